#pragma once

#include "platform/Export.h"

namespace vyr
{
class CDiffRecord;
class CFaultRecord3;
class CLoadProfile;
class CRestraintRecord;
class CUserLogicalIO;
class CVyrAlarm;
class CVyrConfig;
class CVyrCounter;
class CVyrEnergizeOutputContacts;
class CVyrFaultRecord;
class CVyrFli;
class CVyrInNames;
class CVyrMeteringDemand;
class CVyrMeteringDiff;
class CVyrMeteringDiff3;
class CVyrMeteringLoad;
class CVyrMeteringLoad3;
class CVyrOperationRecord;
class CVyrOutNames;
class CVyrPeakData;
class CVyrPgmInputs;
class CVyrPgmLogIO;
class CVyrPgmLogInput;
class CVyrPgmOutputs;
class CVyrPgmPhysicalIO;
class CVyrSettings;
class CVyrWaveCapture;
class CVyrWcapDataRecd;
struct CVyrDiffCurve;
struct CVyrOutputTimers;
struct CVyrUnrepCounts;
} // namespace vyr

// The exports of VyrProtocol that only the VYR family has: each moves one data set between the relay and the
// VYR plug-in's record, in place, on the handle and unit address the caller handed the library. Each returns
// 1 on success and 0 on failure; a null record gives 0 without I/O. Reads need no password; every write sends
// nothing and returns 0 unless the record's password text has exactly 4 characters. Model codes 3 and 5 (three
// windings) add the third-winding blocks, 4 and 5 (voltage inputs) the voltage blocks; any failed step ends
// the export with 0, and a read keeps what its earlier steps stored. No export shows a message except
// GetNextLoadProfile, and none keeps the record.

// ---------------------------------------------------------------------------------------------------------
// Settings groups

// Reads the group of the record's group id (8 primary, 9 alternate 1, 10 alternate 2): 3-4-8, 3-4-9 or 3-4-10
// (25 units, block sum and echo) with the status byte; a three-winding model also 33 words at 0x0C85, 0x0D05
// or 0x0D85. A time dial and a delay share one place on the relay: a read stores the value as the delay, and
// as the dial when it is 20 or more (time elements; 10 to 100 for instantaneous elements), else 20 (10). Any
// other group id gives 0 without I/O.
QUOREL_EXPORT_C int GetVyrSettings(vyr::CVyrSettings* record);
// Writes the group: 3-11-g (26 units, head 0x20, block sum, retried), the delay sent in place of the dial when
// the element's curve is Definite Time; a three-winding model also the 33 words and the commit at 0x0C81,
// 0x0D01 or 0x0D81. Any other group id gives 0 without I/O.
QUOREL_EXPORT_C int SendVyrSettings(vyr::CVyrSettings* record);

// ---------------------------------------------------------------------------------------------------------
// Alarms, configuration, counters

// 3-4-13 (17 units): thresholds 1 to 15; a three-winding model also 2 words at 0x0F05 (thresholds 17, 18).
QUOREL_EXPORT_C int GetVyrAlarm(vyr::CVyrAlarm* record);
// 3-11-13 (18 units, head 0x00); a three-winding model also the 2 words and the commit at 0x0F01.
QUOREL_EXPORT_C int SendVyrAlarm(vyr::CVyrAlarm* record);
// 3-4-11 (21 units): the configuration block; with firmware above 2.09 or three windings also the test
// password (2 words at 0x05A0) and the status word (0x043C); with three windings the CT words at 0x0E05.
QUOREL_EXPORT_C int GetVyrConfig(vyr::CVyrConfig* record);
// 3-11-11 (22 units, head 0x20): the new relay password travels when the password-change flag is 2, else the
// write's own password again; then the test password and the commit at 0x0581, the CT words and the commit
// at 0x0E01, as for the read.
QUOREL_EXPORT_C int SendVyrConfig(vyr::CVyrConfig* record);
// 3-4-12 (7 units): counters 1 to 7; a three-winding model also 3 words at 0x0E85.
QUOREL_EXPORT_C int GetVyrCount(vyr::CVyrCounter* record);
// 3-11-12 (8 units, head 0x00); a three-winding model also the 3 words and the commit at 0x0E81.
QUOREL_EXPORT_C int SendVyrCount(vyr::CVyrCounter* record);

// ---------------------------------------------------------------------------------------------------------
// Metering (reads by command test the echo, memory byte reads 3-1-1 the echo 0x11; none a block sum)

// 3-5-1 (29 units): the mode word and the 14 current pairs.
QUOREL_EXPORT_C int GetVyrLoadMeterVals(vyr::CVyrMeteringLoad* record);
// 102 bytes at 0x0300: voltages (x 0.001), angles, powers and energies, frequency (x 0.01), power factor.
QUOREL_EXPORT_C int GetVyrLoadMeterVolts(vyr::CVyrMeteringLoad* record);
// 3-5-6 (3 units): the averages' status byte and the signed 24-bit average.
QUOREL_EXPORT_C int GetVyrMeterAvg(vyr::CVyrMeteringLoad* record);
// 3 bytes at 0x0006 (mode word), then 132 bytes at 0x0200: the three-winding currents.
QUOREL_EXPORT_C int GetVyrLoadMeterVals3(vyr::CVyrMeteringLoad3* record);
// 3-5-2 (6 units): the current demands; a voltage model also 32 bytes at 0x0410, the power demands.
QUOREL_EXPORT_C int GetVyrDemandVals(vyr::CVyrMeteringDemand* record);
// 3-5-3 and 3-5-4 (12 units each): the current maxima and minima with dates and times; a voltage model also
// 79 bytes at 0x0528 and at 0x0628, the power maxima and minima.
QUOREL_EXPORT_C int GetVyrPeakVals(vyr::CVyrPeakData* record);
// 3-5-7 (18 units): the two-winding differential values; the caller stores the catalog number first, whose
// range character divides the taps.
QUOREL_EXPORT_C int GetVyrDiffMeterVals(vyr::CVyrMeteringDiff* record);
// 3 bytes at 0x0006, then 72 bytes at 0x0100: the three-winding differential values.
QUOREL_EXPORT_C int GetVyrDiffMeterVals3(vyr::CVyrMeteringDiff3* record);
// 3-5-8 with the address unit 0, 0, 0 (28 units): the word of reply bytes 3-4 into the record's parameter
// word; then the same with 0, 1, 1, whose data are not kept.
QUOREL_EXPORT_C int GetVyrDiffRecParam(vyr::CVyrMeteringDiff* record);

// ---------------------------------------------------------------------------------------------------------
// Programmable logic, names and timers (setting blocks head 0x00; names 8 characters, blank-padded on write)

// 3-4-1 to 3-4-4: input masks and functions, second masks, the logic word, the 13 input names.
QUOREL_EXPORT_C int ReceiveVyrPgmInputs(vyr::CVyrPgmInputs* record);
// 3-11-1 to 3-11-4, stopping at the first failure.
QUOREL_EXPORT_C int SendVyrPgmInputs(vyr::CVyrPgmInputs* record);
// 3-4-5, 3-4-6, 3-4-7, 3-4-15: output masks (wire value 1 also into the eighth mask), logic words, status word
// and functions, 14 names, the 7 timers; masks and timers in the relay's order 4, 6, 3, 5, 2, 1, 0.
QUOREL_EXPORT_C int ReceiveVyrPgmOutputs(vyr::CVyrPgmOutputs* record);
// 3-11-5, 3-11-6, 3-11-7, 3-11-15; the eighth mask in place of wire value 1 when the transfer flag is above 0.
QUOREL_EXPORT_C int SendVyrPgmOutputs(vyr::CVyrPgmOutputs* record);
// 3-4-15 / 3-11-15 alone: the seven output timers.
QUOREL_EXPORT_C int GetVyrPgmOutputTimers(vyr::CVyrOutputTimers* record);
QUOREL_EXPORT_C int SendVyrPgmOutputTimers(vyr::CVyrOutputTimers* record);
// 16 words at 0x0885: the 32 forced-logical-input indices, one byte each.
QUOREL_EXPORT_C int GetVyrFliIndices(vyr::CVyrFli* record);
// One write of 20 words at 0x0881 carrying the commit words, the password and the 32 indices; no separate
// commit.
QUOREL_EXPORT_C int SendVyrFliIndices(vyr::CVyrFli* record);
// 64 words at 0x0895 and at 0x08D5: the 32 user names.
QUOREL_EXPORT_C int GetVyrFliUsrNames(vyr::CVyrFli* record);
// The two name blocks, then the commit at 0x0881; 1 only when all three succeed.
QUOREL_EXPORT_C int SendVyrFliUsrNames(vyr::CVyrFli* record);
// 3-4-4 (37 units): the first 9 of the relay's 13 input names.
QUOREL_EXPORT_C int GetVyrInUserNames(vyr::CVyrInNames* record);
// 3-4-7 (39 units): the 7 output contact names.
QUOREL_EXPORT_C int GetVyrUserNames(vyr::CVyrOutNames* record);
// 3-11-4 (38 units): the 9 input names, then blanks in the relay's last 4 name places.
QUOREL_EXPORT_C int SendVyrInUserNames(vyr::CVyrInNames* record);
// 37 words at 0x0785: the user logical I/O configuration word and the 9 output names.
QUOREL_EXPORT_C int GetUlOutputNames(vyr::CUserLogicalIO* record);
// 36 words at 0x0805: the 9 input names.
QUOREL_EXPORT_C int GetUlInputNames(vyr::CUserLogicalIO* record);
// One write of 41 words at 0x0781: the commit words, the password, the configuration word, the 9 output names.
QUOREL_EXPORT_C int SendUlOutputNames(vyr::CUserLogicalIO* record);
// One write of 40 words at 0x0801: the commit words, the password, the 9 input names.
QUOREL_EXPORT_C int SendUlInputNames(vyr::CUserLogicalIO* record);
// The configuration word at 0x0785, then the commit at 0x0781; a failed write sends no commit.
QUOREL_EXPORT_C int SendUlioCfg(vyr::CUserLogicalIO* record);

// ---------------------------------------------------------------------------------------------------------
// Forcing, resets, logical I/O status

// 9 bytes at 0x0824 (kind 4, inputs) or 0x0828 (outputs): forced points get 'E' or 'D', others stay.
QUOREL_EXPORT_C int GetVyrForcePhys(vyr::CVyrPgmPhysicalIO* record);
// 3-9-5 (inputs) or 3-9-7 (outputs), 6 units: the point, forced and energized masks built from the state
// characters, which the record keeps.
QUOREL_EXPORT_C int SendVyrForcePhys(vyr::CVyrPgmPhysicalIO* record);
// 8 bytes at 0x082C: every logical input marked 'F' with 'E' or 'D', or ' ' with 'N'.
QUOREL_EXPORT_C int GetVyrFliInfo(vyr::CVyrPgmLogInput* record);
// 3-9-6 (8 units): the forced and energized masks from the state characters; the record stays.
QUOREL_EXPORT_C int SendVyrFliInfo(vyr::CVyrPgmLogInput* record);
// 3-9-3 (11 units, head 0x20): the set and select maps; a three-winding model also its two bytes at 0x05A4
// and the commit at 0x05A0.
QUOREL_EXPORT_C int SendVyrResetCmd(vyr::CVyrEnergizeOutputContacts* record);
// 3-0-7 (13 units, block sum and echo): the 32 status bytes; with extension non-zero also 4 bytes at 0x0818 and
// 8 at 0x0834. The flags of every group are spread from the status bytes the record then holds.
QUOREL_EXPORT_C int GetVyrLogIoStatus(vyr::CVyrPgmLogIO* record, int extension);

// ---------------------------------------------------------------------------------------------------------
// History records. Request code 99 asks for the first (first-request flag 1) or next record, any other code n
// for record n; the relay's count of records to come lands in the validity field. A count of 0 to a request
// other than 0 and 1 gives 1 with the rest of the record untouched.

// 3-0-4 (4 units): the four counts of unreported records.
QUOREL_EXPORT_C int GetVyrUnrepCount(vyr::CVyrUnrepCounts* record);
// 3-5-12 first, 3-5-13 next, 3-6-15 with n, n, n (5 units).
QUOREL_EXPORT_C int GetVyrOperRec(vyr::CVyrOperationRecord* record);
// 3-6-8 first, 3-6-9 next, 3-6-13 with n, n, n (30 units); currents word x ratio / 800.
QUOREL_EXPORT_C int GetVyrFaultRec(vyr::CVyrFaultRecord* record);
// 3-1-4 with 0x12, 0x01, 0x42 and m, 0, 0 (23 units): the third winding and ground of the fault record.
QUOREL_EXPORT_C int GetFaultRec3(vyr::CFaultRecord3* record);
// 3-6-10 first, 3-6-11 next, 3-6-14 with n, n, n (42 units); a three-winding model also 3-1-4 (0x13, 0x01,
// 0x56).
QUOREL_EXPORT_C int GetRestRec(vyr::CRestraintRecord* record);
// Two parts by 3-5-8 first, 3-5-9 next (0, 0, 0 and 0, 1, 1), 3-6-12 (n, 0, n and n, 1, n + 1), 28 units each;
// a three-winding model also 3-1-4 (0x11, 0x01, 0x5E).
QUOREL_EXPORT_C int GetDiffRec(vyr::CDiffRecord* record);

// ---------------------------------------------------------------------------------------------------------
// Waveform capture

// 3-14-11 (2 units): the three status bytes.
QUOREL_EXPORT_C int GetVyrWcapStat(vyr::CVyrWaveCapture* record);
// Command only, retried: 3-14-2 (start) when start is non-zero, else 3-14-3 (stop).
QUOREL_EXPORT_C int VyrWcapStartStop(int start);
// 3-14-1 (9 units): the settings; a running capture is stopped first and started again after.
QUOREL_EXPORT_C int GetVyrWcapSet(vyr::CVyrWaveCapture* record);
// 3-14-0 (5 units, head 0x00); a running capture is stopped first and started again after.
QUOREL_EXPORT_C int SendVyrWcapSet(vyr::CVyrWaveCapture* record);
// 3-14-4 (38 units): the headers of the eight stored records.
QUOREL_EXPORT_C int GetVyrWcapHeaders(vyr::CVyrWaveCapture* record);
// The stored record of the data record's number (0 to 7; any other gives 0 without I/O), as many blocks as its
// size code in headers gives; a block part that fails is asked again up to three times.
QUOREL_EXPORT_C int GetVyrWcapRecord(vyr::CVyrWaveCapture* headers, vyr::CVyrWcapDataRecd* record);

// ---------------------------------------------------------------------------------------------------------
// Load profile and differential curves

// 3-6-6 (header choice non-zero) or 3-6-3, 17 units: scales, start time text, unit name; an impossible start
// time gives 0 with the scales and the text stored.
QUOREL_EXPORT_C int ReportLoadProfileHead(vyr::CLoadProfile* record);
// 3-6-4, after a failure up to three tries of 3-6-5: 1 when a block is stored, 99 when the relay has no further
// block, 0 on a failure or a byte count above 126. A block time that names no local time shows
// "mktime FAILED" and gives 0.
QUOREL_EXPORT_C int GetNextLoadProfile(vyr::CLoadProfile* record);
// 3-13-11 and three 3-13-12 reads (block sum and echo): the curve's parameters and points.
QUOREL_EXPORT_C int GetDiffCurveData(vyr::CVyrDiffCurve* record);
// 3-13-8, 3-13-9, 3-13-10 twice (retried): the parameters and the three point parts.
QUOREL_EXPORT_C int SendDiffCurveData(vyr::CVyrDiffCurve* record);
