#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>

class CMessObj;

// Live metering of a KZR relay: load values, load currents, demand, maximum and minimum demand with their time
// stamps, and the power-quality monitoring counters and worst-case records. Reads only, no password. Every
// reply is taken with its echo byte checked and no block sum. Values are converted as they are stored: 16-bit
// values unsigned, 24- and 32-bit ones signed, scaled ones as floats.

inline constexpr CRelayCommand kCmdLoadMetering{5, 1};
inline constexpr CRelayCommand kCmdDemandMetering{5, 2};
inline constexpr CRelayCommand kCmdMaximumDemand{5, 3};
inline constexpr CRelayCommand kCmdMinimumDemand{5, 4};
inline constexpr CRelayCommand kCmdLoadCurrents{5, 5};

// ---------------------------------------------------------------------------------------------------------
// Load values (3-5-1 and memory reads of bytes)

inline constexpr int kLoadUnits = 35;
inline constexpr int kLoadCurrentUnits = 4;
// Where the relay keeps the measurements the 3-5-1 reply lacks: a signed 32-bit value (x 0.001) and a 16-bit
// angle each.
inline constexpr uint16_t kSensitiveEarthAddress = 0x0190; // followed by the auxiliary voltage
inline constexpr uint16_t kAuxiliaryVoltageAddress = 0x0196;
inline constexpr uint16_t kZeroSequenceVoltageAddress = 0x01A1;

// What GetLoadMeterVals moves: the load record's members of the same names. m_RelayType, m_Firmware and
// m_VTConnection are the caller's; the read fills the rest as far as the relay type and firmware ask.
struct CLoadMeterValues
{
    int32_t m_RelayType = 0;
    float m_Firmware = 0.0f;
    int32_t m_Flags = 0;
    int32_t m_IA = 0, m_IAAngle = 0, m_IB = 0, m_IBAngle = 0, m_IC = 0, m_ICAngle = 0, m_IN = 0, m_INAngle = 0;
    float m_kVAN = 0.0f;
    int32_t m_kVANAngle = 0;
    float m_kVBN = 0.0f;
    int32_t m_kVBNAngle = 0;
    float m_kVCN = 0.0f;
    int32_t m_kVCNAngle = 0;
    int32_t m_kWA = 0, m_kWB = 0, m_kWC = 0, m_kW3P = 0;
    int32_t m_kVARA = 0, m_kVARB = 0, m_kVARC = 0, m_kVAR3P = 0;
    int32_t m_kWHrA = 0, m_kWHrB = 0, m_kWHrC = 0, m_kWHr3P = 0;
    int32_t m_kVARHrA = 0, m_kVARHrB = 0, m_kVARHrC = 0, m_kVARHr3P = 0;
    int32_t m_I0 = 0, m_I0Angle = 0, m_I1 = 0, m_I1Angle = 0, m_I2 = 0, m_I2Angle = 0;
    float m_3kV0 = 0.0f;
    int32_t m_3kV0Angle = 0;
    float m_kV1 = 0.0f;
    int32_t m_kV1Angle = 0;
    float m_kV2 = 0.0f;
    int32_t m_kV2Angle = 0;
    float m_Frequency = 0.0f;
    float m_PowerFactor = 0.0f;
    int32_t m_Leading = 0;
    float m_SEAmps = 0.0f;
    int32_t m_SEAngle = 0;
    float m_kVAux = 0.0f;
    int32_t m_kVAuxAngle = 0;
    int32_t m_VTConnection = 0;
};

// The 3-5-1 reply (kLoadUnits units): flags, currents, voltages, powers, energies, sequence quantities,
// frequency and the power-factor byte (low 7 bits x 0.01; bit 7 clear: leading).
void DecodeLoadReply(const uint8_t reply[kLoadUnits * 3], CLoadMeterValues& load);
// Reads 3-5-1, then the memory reads the relay type and firmware call for: the sensitive-earth current for
// types 3, 4, 5, 7 and 8 (with the auxiliary voltage for 4, 5 and 8), the auxiliary voltage again from its newer
// place for types 4 and 5 on firmware 4.1 to 100, the zero-sequence voltage for types 2 and up with VT
// connection 0 or 1 on firmware 4.1 to 100. A failed step ends the read; what earlier steps stored stays.
CTransferResult ReadLoadMetering(CMessObj& link, CLoadMeterValues& load);
// Reads 3-5-5: the four currents IA, IB, IC and IN; nothing changes on failure.
CTransferResult ReadLoadCurrents(CMessObj& link, CLoadMeterValues& load);

// ---------------------------------------------------------------------------------------------------------
// Demand (3-5-2)

inline constexpr int kDemandUnits = 12;

struct CDemandValues
{
    int32_t m_Flags = 0;
    int32_t m_IA = 0, m_IB = 0, m_IC = 0, m_IN = 0;
    int32_t m_kWA = 0, m_kWB = 0, m_kWC = 0, m_kW3P = 0;
    int32_t m_kVARA = 0, m_kVARB = 0, m_kVARC = 0, m_kVAR3P = 0;
};

// Nothing changes on failure.
CTransferResult ReadDemandMetering(CMessObj& link, CDemandValues& demand);

// ---------------------------------------------------------------------------------------------------------
// Maximum or minimum demand (3-5-3 or 3-5-4)

inline constexpr int kPeakUnits = 32;
inline constexpr int kPeakValueCount = 12;
inline constexpr int kCurrentPeaks = 4;

struct CPeakValue
{
    int32_t m_Value = 0;
    char m_Date[11] = {}; // "MM/DD/YYYY"
    char m_Time[9] = {};  // "HH:MM"
};
struct CPeakValues
{
    int32_t m_Maximum = 0; // the caller's: non-zero reads the maximum values, zero the minimum ones
    int32_t m_Flags = 0;
    CPeakValue m_Peak[kPeakValueCount] = {};
};

// The reply: the flags byte, then four entries of a 16-bit value, a date (year, month, day) and a time (hour,
// minute) from byte 4, and eight of a signed 24-bit value, a date and a time from byte 32.
void DecodePeakReply(const uint8_t reply[kPeakUnits * 3], CPeakValues& peaks);
// Reads the set m_Maximum chooses; nothing changes on failure.
CTransferResult ReadPeakDemand(CMessObj& link, CPeakValues& peaks);

// ---------------------------------------------------------------------------------------------------------
// Power-quality monitoring (eight memory reads of words)

inline constexpr int kPqmDurationClasses = 3;
inline constexpr uint16_t kPqmResetStampAddress = 0x0A81;
inline constexpr uint16_t kPqmSwellAddresses[kPqmDurationClasses] = {0x0A88, 0x0A98, 0x0AA8};
inline constexpr uint16_t kPqmSagAddresses[kPqmDurationClasses] = {0x0AB8, 0x0AC8, 0x0AD8};
inline constexpr uint16_t kPqmCountersAddress = 0x0AE8;

struct CPqmWorstValues
{
    char m_Date[11] = {}; // exactly 11 characters, no terminator
    char m_Time[9] = {};
    int32_t m_Duration = 0;
    int32_t m_EventClass = 0;
    int32_t m_OperType = 0;
    int32_t m_PreEvCurrent = 0;
    int32_t m_PreEvQuant = 0;
    int32_t m_PostEvQuant = 0;
};
struct CPqmMonitorReadings
{
    char m_ResetDate[11] = {}; // exactly 11 characters, no terminator
    char m_ResetTime[9] = {};
    int32_t m_StampYear = 0, m_StampMonth = 0, m_StampDay = 0, m_StampHour = 0, m_StampMinute = 0, m_StampSecond = 0;
    int32_t m_SwellCount[kPqmDurationClasses] = {};
    CPqmWorstValues m_SwellWorst[kPqmDurationClasses] = {};
    int32_t m_SagCount[kPqmDurationClasses] = {};
    CPqmWorstValues m_SagWorst[kPqmDurationClasses] = {};
    int32_t m_InterruptionMomentary = 0;
    int32_t m_InterruptionSustained = 0;
    int32_t m_InterruptionTemporary = 0;
    int32_t m_OvervoltageCount = 0;
    int32_t m_UndervoltageCount = 0;
    int32_t m_HarmonicEventCount1 = 0;
    int32_t m_HarmonicEventCount2 = 0;
};

// "DD-Mon-YYYY" in exactly 11 characters (no terminator; a longer text is cut) and "HH:MM:SS" with its
// terminator in 9 bytes. The month name is "Jan" to "Dec" for months 1 to 12 and "err" for any other value; years
// below 80 count from 2000, others from 1900.
void FormatPqmDate(int32_t day, int32_t month, int32_t year, char date[11]);
void FormatPqmTime(int32_t hour, int32_t minute, int32_t second, char time[9]);
int32_t PqmYear(int32_t relayYear);

// Reads the reset stamp, the six worst-case blocks (swell instantaneous, momentary, temporary, then sag) and
// the counter block, in that order. A failed read ends it; the blocks read before it stay stored. The stamp
// values hold the last time stamp decoded.
CTransferResult ReadPqmMonitor(CMessObj& link, CPqmMonitorReadings& pqm);
