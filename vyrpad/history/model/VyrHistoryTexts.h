#pragma once

#include "quorel/records/HistoryTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vyr
{
class CDiffRecord;
class CFaultRecord3;
class CRestraintRecord;
class CVyrFaultRecord;
class CVyrOperationRecord;

// What the VYR history pages and their detail dialogs show of a record, control by control: the texts are the
// relay family's own forms (a leading blank, " N/A", taps in fiftieths scaled by 0.02). Showing a record on a page
// also rewrites the record's date and time texts in the page's forms, as a file saved afterwards carries them.
namespace VyrHistoryTexts
{
struct CControlText
{
    int m_nID;
    std::string m_strText;
};
using CControlTexts = std::vector<CControlText>;

// Records a page reaches with its spinner, and the operations list's rows.
inline constexpr int kFaultRecords = 32;
inline constexpr int kOperationRecords = 128;

// " Prim" (flags bit 0), else " Alt1" (bit 1), else " Alt2".
std::string ActiveSetText(int32_t nFlags);
// " 2nd Harm" (flags bit 4), else " 2nd & 5th Harm" (bit 5), else " All Harm".
std::string RestrainingModeText(int32_t nFlags);
// " DD-Mon-YYYY" of a time stamp; a month outside 1 to 12 shows "---".
std::string DateText(const int32_t (&anTime)[kHistoryTimeFields]);
// " HH:MM:SS." and the fraction, printed with "%d" or, bTwoDigitFraction, "%02d".
std::string TimeText(const int32_t (&anTime)[kHistoryTimeFields], bool bTwoDigitFraction);
// A tap as shown: multiplied by 0.02 when the status word has bit 2 set.
float ShownTap(float fTap, int32_t nStatusWord);
// The spinner's text: " n of count" for the record index (from 0).
std::string RecordOfText(int nIndex, int nCount);
// The record index after a spinner step: the index plus the step, held within 0 to nCount - 1.
int StepRecordIndex(int nIndex, int nDelta, int nCount);

// The differential page (bPage: also the operate currents and the IG magnitude and angle, and the record's date
// and time texts rewritten) or the head texts of its detail dialog.
CControlTexts DiffFaultTexts(CDiffRecord& record, bool bPage);
// The detail dialog's 92 value cells: operate currents, harmonics, line and sequence currents, restraint
// currents and the ground current.
CControlTexts DiffDetailCells(const CDiffRecord& record);
// The through-fault page's seven texts and 44 value cells; the record's date and time texts are rewritten.
CControlTexts ThroughFaultTexts(CVyrFaultRecord& record, const CFaultRecord3& winding3);
// The harmonic restraint page's texts (bCopyTexts: the record's date and time texts rewritten).
CControlTexts RestraintTexts(CRestraintRecord& record, bool bCopyTexts);
// The detail dialog's start and stop values.
CControlTexts RestraintDetailTexts(const CRestraintRecord& record);

// One row of the operations list: row number, record number, event name by winding count, date, time, value.
std::array<std::string, 6> OperationRow(int nRow, const CVyrOperationRecord& record, bool bThreeWindings);
// The number of leading records with a non-zero validity field (the rows the list fills).
int ListedOperations(const CVyrOperationRecord* pRecords, int nCount);

// The controls a two-winding relay shows disabled: the differential page, its detail dialog, the through-fault
// page, the harmonic restraint page and its detail dialog.
const std::vector<int>& DiffPageWinding3Controls();
const std::vector<int>& DiffDetailWinding3Controls();
const std::vector<int>& ThroughFaultWinding3Controls();
const std::vector<int>& RestraintPageWinding3Controls();
const std::vector<int>& RestraintDetailWinding3Controls();
} // namespace VyrHistoryTexts
} // namespace vyr
