#pragma once

#include "protocol/common/TransferResult.h"

#include <cstdint>

class CMessObj;

namespace vyr
{
class CVyrMeteringDemand;
class CVyrMeteringDiff;
class CVyrMeteringDiff3;
class CVyrMeteringLoad;
class CVyrMeteringLoad3;
class CVyrPeakData;

// Live metering of a VYR relay, read into the plug-in's metering records. Reads by command (3-5-x) and memory
// byte reads (3-1-1) test the echo byte and no block sum. The first failed read ends a transfer; what earlier
// reads of it stored stays.

// 3-5-1: the mode word and the fourteen current pairs.
CTransferResult ReadVyrLoadValues(CMessObj& link, CVyrMeteringLoad& load);
// 102 bytes at 0x0300: voltages, powers, energies, frequency and power factor.
CTransferResult ReadVyrLoadVolts(CMessObj& link, CVyrMeteringLoad& load);
// 3-5-6: the averages' status byte and the average.
CTransferResult ReadVyrMeterAverage(CMessObj& link, CVyrMeteringLoad& load);
// 3 bytes at 0x0006 (the mode word), then 132 bytes at 0x0200: the three windings' currents.
CTransferResult ReadVyrLoadValues3(CMessObj& link, CVyrMeteringLoad3& load);
// 3-5-2: the current demands; models with voltage inputs also 32 bytes at 0x0410: the power demands.
CTransferResult ReadVyrDemand(CMessObj& link, CVyrMeteringDemand& demand);
// 3-5-3 and 3-5-4: the current maxima and minima; models with voltage inputs also 79 bytes at 0x0528 and at
// 0x0628: the power maxima and minima.
CTransferResult ReadVyrPeaks(CMessObj& link, CVyrPeakData& peaks);
// 3-5-7: the differential values of two windings; the taps divided by the divisors of the record's range
// character.
CTransferResult ReadVyrDiffValues(CMessObj& link, CVyrMeteringDiff& diff);
// 3 bytes at 0x0006, then 72 bytes at 0x0100: the differential values of three windings.
CTransferResult ReadVyrDiffValues3(CMessObj& link, CVyrMeteringDiff3& diff);
// 3-5-8 with the address unit 0, 0, 0 (the word at reply bytes 3-4 into the record's parameter word), then
// again with 0, 1, 1, whose data are not kept.
CTransferResult ReadVyrDiffRecordParameter(CMessObj& link, CVyrMeteringDiff& diff);

// Tap divisors of a range character: two for the two-winding record, three for the three-winding one; 1 for a
// character outside its table.
struct CTapDivisors
{
    int m_anDivisor[3];
};
CTapDivisors TapDivisors2(char range);
CTapDivisors TapDivisors3(char range);

// Wire entry e of a power block (kW A-C, kVar A-C, kW-3P, kVar-3P) is record entry PowerEntry(e) (kW A-C,
// kW-3P, kVar A-C, kVar-3P).
int PowerEntry(int wireEntry);
} // namespace vyr
