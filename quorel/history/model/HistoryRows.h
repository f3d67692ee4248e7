#pragma once

#include "quorel/records/FaultRecordLong.h"
#include "quorel/records/OperationRecordLong.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CQuorelDoc;

// What the history pages show of the document's history arrays: which elements are present, the rows of the
// fault summary list and the fields of the fault record shown, as the texts the user reads. Plain C++.
namespace HistoryRows
{
// The pages show and the uploads fill the first 32 elements of each fault array.
inline constexpr int kFaultRows = 32;

// The document's two fault arrays.
using CFaultArray = std::array<CFaultRecordLong, 35>;
CFaultArray& FaultRecords(CQuorelDoc& doc);
const CFaultArray& FaultRecords(const CQuorelDoc& doc);
CFaultArray& FaultSummaries(CQuorelDoc& doc);
const CFaultArray& FaultSummaries(const CQuorelDoc& doc);

// The record members the history names: a fault record's or summary's element index, reclose-sequence code
// (bit 4 primary, bit 5 alternate 1, neither alternate 2; the low four bits the shot, 5 to 15 lockout) and fault
// number; its zero-sequence values, which only some special firmware fills.
inline int32_t ElementIndex(const CFaultRecordLong& r)
{
    return r.m_values.m_nFaultCode;
}
inline int32_t RecloseCode(const CFaultRecordLong& r)
{
    return r.m_values.m_nHeadValue;
}
inline int32_t FaultNumber(const CFaultRecordLong& r)
{
    return r.m_values.m_nSequence;
}

// Presence: a summary while its record number is non-zero, a fault record while its reclose-sequence code is
// non-zero, an operation record while its record code is non-zero. Every list stops at the first absent one.
inline bool IsSummaryPresent(const CFaultRecordLong& r)
{
    return r.m_nSequence != 0;
}
inline bool IsFaultRecordPresent(const CFaultRecordLong& r)
{
    return RecloseCode(r) != 0;
}
inline bool IsOperationPresent(const COperationRecordLong& r)
{
    return r.m_nSequence != 0;
}

// "Prim-", "Alt1-" or "Alt2-" by the group bits, then the shot 0 to 4 or "L" for 5 to 15.
std::string RecloseSequenceText(int32_t nCode);

// The ten cells of a fault summary row: "Rec.", "No.", "Reclose Seq.", "Element", "Date", "Time", "Ia", "Ib",
// "Ic", "In".
using CSummaryRow = std::array<std::string, 10>;
// The rows of the present summaries from the first, at most 32; element names by the IEC naming flag.
std::vector<CSummaryRow> FaultSummaryRows(const CFaultArray& summaries, bool bIec);

// The six cells of an operation record row: "Rec." (or "Unrep Rec."), "No.", "Type", "Date", "Time", "Value".
using COperationRow = std::array<std::string, 6>;
inline constexpr int kOperationRows = 256;
// The first column's title of the operation list.
inline const char* OperationNumberTitle(bool bUnreported)
{
    return bUnreported ? "Unrep Rec." : "Rec.";
}
// The rows of the operation list, from the first row. In normal order the present records from the first,
// numbered from 1. In unreported order the first nUnreported present records (at most 256), the last fetched
// first: record p is row nUnreported - 1 - p, numbered by its row. Event names by the IEC naming and
// special-firmware flags.
std::vector<COperationRow> OperationRows(const std::array<COperationRecordLong, kOperationRows>& records,
                                         bool bUnreported, int nUnreported, bool bIec, bool bSpecialFirmware);

// The texts of the fault record page's value fields, each formatted as the page shows it.
struct CFaultRecordTexts
{
    std::string m_strNumber, m_strElement, m_strDate, m_strTime, m_strDistance, m_strResistance, m_strTripTime,
        m_strClearTime, m_strReclose;
    std::array<std::string, 4> m_astrPhaseMag, m_astrPhaseAngle; // Ia, Ib, Ic, In
    std::array<std::string, 3> m_astrSeqMag, m_astrSeqAngle;     // I0, I1, I2
    std::string m_str3V0Mag, m_str3V0Angle, m_str3I0Mag, m_str3I0Angle;
    std::array<std::string, 3> m_astrPhaseKv, m_astrPhaseKvAngle; // a, b, c
    std::array<std::string, 2> m_astrSeqKv, m_astrSeqKvAngle;     // kV1, kV2
    std::string m_strRecord;                                      // "n of 32"
};
// The fields of record number nRecord (1 to 32) of the array. The 3V0 and 3I0 magnitudes are filled only for a
// special-firmware relay (bShowZeroSequence); their angles always.
CFaultRecordTexts FaultRecordTexts(const CFaultRecordLong& record, int nRecord, bool bIec, bool bShowZeroSequence);
// The record number after a step of the spin control: current minus delta, kept within 1 to 32.
int StepRecordNumber(int nCurrent, int nDelta);

// The labels of the three phase voltages: phase to phase when bit 13 of the configuration's option word is set.
std::array<std::string, 3> PhaseVoltageLabels(int32_t nOptionWord);
} // namespace HistoryRows
