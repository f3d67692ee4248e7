/*
 * Turns the history records into the texts of the sheet's pages and detail dialogs, as pairs of
 * control id and text. Many ids are computed from a first id plus an offset, so the record's array
 * layout and the templates' numbering must stay in step. The page functions may also store the
 * date and time texts in the record itself, while the detail functions leave it unchanged. The
 * functions at the end list the controls that belong to the third winding and must cover the same
 * ids that the text functions fill.
 */
#include "VyrHistoryTexts.h"

#include "VyrHistoryIds.h"

#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrHistoryTime.h"
#include "vyrpad/records/VyrOperationRecord.h"
#include "vyrpad/shell/ValueFormatter.h"
#include "vyrpad/shell/VyrHistoryNames.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vyr::VyrHistoryTexts
{
namespace
{
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// One fiftieth, the unit of a tap stored as a whole number of 0.02 steps.
constexpr float kFiftieth = 0.02f;
constexpr int32_t kRestrainingMode2nd = 0x10;
constexpr int32_t kRestrainingMode2ndAnd5th = 0x20;

// The attribute lets the compiler check the arguments against the format, counting the format as
// parameter 1.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...)
{
    char text[64];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length < 0)
        return {};
    // vsnprintf returns the length the full text would have had. For 80 characters only the 63 in
    // the buffer are taken, which keeps the copy inside it.
    return std::string(text, std::min(static_cast<size_t>(length), sizeof text - 1));
}

// A record's fixed-width text gets a shown text, cut to what the field holds.
void CopyText(char (&field)[kHistoryTextSize], const std::string& text)
{
    // Clearing the whole field first removes the rest of a longer earlier text, and copying at
    // most one less than its size keeps a terminator.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

std::string Long(int32_t nValue)
{
    CValueFormatter cell(0, CValueFormatter::kLong);
    // The formatter is given the address of the parameter, which stays valid until Format has
    // returned.
    cell.m_plValue = &nValue;
    return cell.Format();
}

std::string Float(float fValue, int nFormat)
{
    CValueFormatter cell(nFormat, CValueFormatter::kFloat);
    cell.m_pfValue = &fValue;
    return cell.Format();
}

// Adds ids first, first + 1, ... for a run of controls.
std::vector<int> Run(int nFirst, int nLast)
{
    std::vector<int> ids;
    // Both ends are included: 3677 to 3681 gives five ids.
    for (int nID = nFirst; nID <= nLast; ++nID)
        ids.push_back(nID);
    return ids;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> ids;
    for (const std::vector<int>& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}
} // namespace

std::string ActiveSetText(int32_t nFlags)
{
    // The bits are tested in order, so Prim wins if several are set, and Alt2 stands for neither
    // of the two bits.
    if (nFlags & kActiveGroupPrimary)
        return " Prim";
    if (nFlags & kActiveGroupAlternate1)
        return " Alt1";
    return " Alt2";
}

std::string RestrainingModeText(int32_t nFlags)
{
    // With both bits set (0x30) the 2nd harmonic text is shown; with neither, all harmonics.
    if (nFlags & kRestrainingMode2nd)
        return " 2nd Harm";
    if (nFlags & kRestrainingMode2ndAnd5th)
        return " 2nd & 5th Harm";
    return " All Harm";
}

std::string DateText(const int32_t (&anTime)[kHistoryTimeFields])
{
    const int32_t nMonth = anTime[kHistoryMonth];
    // The range check protects the table index: month 3 reads entry 2, and month 0 or 13 shows
    // dashes. Day 5, month 3, year 2001 gives " 05-Mar-2001".
    const char* pszMonth = nMonth >= 1 && nMonth <= 12 ? kMonths[nMonth - 1] : "---";
    return Format(" %02d-%s-%d", anTime[kHistoryDay], pszMonth, anTime[kHistoryYear]);
}

std::string TimeText(const int32_t (&anTime)[kHistoryTimeFields], bool bTwoDigitFraction)
{
    // The flag only decides the padding: a fraction of 7 shows as ".07" with it and ".7" without
    // it, while 45 is ".45" either way.
    return Format(bTwoDigitFraction ? " %02d:%02d:%02d.%02d" : " %02d:%02d:%02d.%d", anTime[kHistoryHour],
                  anTime[kHistoryMinute], anTime[kHistorySecond], anTime[kHistoryFraction]);
}

float ShownTap(float fTap, int32_t nStatusWord)
{
    // A stored 250 with the flag set is shown as 5; without the flag the value is already the tap.
    return (nStatusWord & CDiffRecord::kTapsInFiftieths) ? fTap * kFiftieth : fTap;
}

std::string RecordOfText(int nIndex, int nCount)
{
    return Format(" %d of %d", nIndex + 1, nCount);
}

int StepRecordIndex(int nIndex, int nDelta, int nCount)
{
    // Stepping past either end stays there: index 4 plus 1 of 5 records remains 4. The count must
    // be at least 1, since std::clamp needs its upper bound not below the lower one.
    return std::clamp(nIndex + nDelta, 0, nCount - 1);
}

CControlTexts DiffFaultTexts(CDiffRecord& r, bool bPage)
{
    const std::string date = DateText(r.m_anTime);
    const std::string time = TimeText(r.m_anTime, false);
    // Only the page stores the texts in the record; a dialog call leaves the record as it was.
    if (bPage)
    {
        CopyText(r.m_szDate, date);
        CopyText(r.m_szTime, time);
    }
    CControlTexts texts = {
        {IDC_VYR_DIFF_SET, ActiveSetText(r.m_nFlags)},
        {IDC_VYR_DIFF_NUMBER, Format(" %d", r.m_nDiffNumber)},
        {IDC_VYR_DIFF_ELEMENT, VyrHistoryNames::FaultElementText(r.m_nFaultElement)},
        {IDC_VYR_DIFF_DATE, date},
        {IDC_VYR_DIFF_TIME, time},
        {IDC_VYR_DIFF_CLEAR_TIME, Format(" %.3f", double(r.m_fClearTime))},
    };
    // The ids go up in twos, so the windings land on 3661, 3663 and 3665 and step over the label
    // at 3664.
    for (int w = 0; w < CDiffRecord::kWindings; ++w)
        texts.push_back({IDC_VYR_DIFF_TAP1 + 2 * w, Format(" %.2f", double(ShownTap(r.m_afTap[w], r.m_nStatusWord)))});
    // The detail dialog gets the operate and ground values from DiffDetailCells under the same
    // ids, so they are added here for the page alone.
    if (bPage)
    {
        for (int p = 0; p < CDiffRecord::kPhases; ++p)
            texts.push_back({IDC_VYR_DIFF_OPERATE_A + 2 * p, Format(" %.2f", double(r.m_afOperate[p]))});
        // The ground current is the last line current, behind the four entries of each winding.
        constexpr int kGround = CDiffRecord::kLineCurrents - 1;
        texts.push_back({IDC_VYR_DIFF_IG_MAG, Format(" %d", r.m_alLineCurrent[kGround])});
        texts.push_back({IDC_VYR_DIFF_IG_ANGLE, Format(" %d", r.m_anLineAngle[kGround])});
    }
    return texts;
}

CControlTexts DiffDetailCells(const CDiffRecord& r)
{
    CControlTexts cells;
    for (int p = 0; p < CDiffRecord::kPhases; ++p)
        cells.push_back({IDC_VYR_DIFF_OPERATE_A + 2 * p, Float(r.m_afOperate[p], 1)});
    // Harmonics 2nd, 5th, all of phase A, B, C, winding by winding.
    const std::vector<int> harmonicIds =
        Join({{3670, 3671, 3672, 3673}, Run(3677, 3681), Run(3682, 3690), {3691}, Run(3700, 3707)});
    // The list holds 27 ids, nine per winding, so kHarmonics must not exceed that. Winding 3
    // starts at entry 18 with 3691, the number the record pages use for their Details button, and
    // goes on with 3700 to 3707.
    for (int h = 0; h < CDiffRecord::kHarmonics; ++h)
        cells.push_back({harmonicIds[size_t(h)], Float(r.m_afHarmonic[h], 0)});
    // IA, IB, IC, IN, I0, I1, I2 of each winding: the magnitude row, then the angle row.
    constexpr int kMagnitudeRows[CDiffRecord::kWindings] = {3792, 3810, 3832};
    constexpr int kAngleRows[CDiffRecord::kWindings] = {3801, 3825, 3839};
    // Each winding has four line currents and three sequence currents in the record but one row of
    // seven cells on screen. For winding 2, IN is entry 7 and goes to 3813 with its angle in 3828;
    // I0 is sequence entry 3 and goes to 3814 and 3829.
    for (int w = 0; w < CDiffRecord::kWindings; ++w)
    {
        for (int i = 0; i < 4; ++i)
        {
            cells.push_back({kMagnitudeRows[w] + i, Long(r.m_alLineCurrent[4 * w + i])});
            cells.push_back({kAngleRows[w] + i, Long(r.m_anLineAngle[4 * w + i])});
        }
        for (int s = 0; s < 3; ++s)
        {
            cells.push_back({kMagnitudeRows[w] + 4 + s, Long(r.m_alSequence[3 * w + s])});
            cells.push_back({kAngleRows[w] + 4 + s, Long(r.m_anSequenceAngle[3 * w + s])});
        }
    }
    // Restraint current per phase: magnitude, then angle.
    constexpr int kRestraintRows[CDiffRecord::kWindings] = {3711, 3719, 3727};
    // Magnitude and angle alternate: winding 3, phase C is entry 8 and fills 3731 and 3732.
    for (int w = 0; w < CDiffRecord::kWindings; ++w)
        for (int p = 0; p < CDiffRecord::kPhases; ++p)
        {
            cells.push_back({kRestraintRows[w] + 2 * p, Float(r.m_afRestraint[3 * w + p], 1)});
            cells.push_back({kRestraintRows[w] + 2 * p + 1, Long(r.m_anRestraintAngle[3 * w + p])});
        }
    constexpr int kGround = CDiffRecord::kLineCurrents - 1;
    cells.push_back({IDC_VYR_DIFF_IG_MAG, Long(r.m_alLineCurrent[kGround])});
    cells.push_back({IDC_VYR_DIFF_IG_ANGLE, Long(r.m_anLineAngle[kGround])});
    return cells;
}

CControlTexts ThroughFaultTexts(CVyrFaultRecord& r, const CFaultRecord3& r3)
{
    const std::string date = DateText(r.m_anTime);
    const std::string time = TimeText(r.m_anTime, false);
    // Unlike the differential and restraint functions, this one has no flag and stores the texts
    // on every call.
    CopyText(r.m_szDate, date);
    CopyText(r.m_szTime, time);
    // A negative relay time is shown as not available instead of as a number.
    CControlTexts texts = {
        {IDC_VYR_THRU_ELEMENT, VyrHistoryNames::FaultElementText(r.m_nFaultElement)},
        {IDC_VYR_THRU_SET, ActiveSetText(r.m_nFlags)},
        {IDC_VYR_THRU_NUMBER, Format(" %ld", long(r.m_nFaultNumber))},
        {IDC_VYR_THRU_DATE, date},
        {IDC_VYR_THRU_TIME, time},
        {IDC_VYR_THRU_CLEAR_TIME, Format(" %.3f", double(r.m_fClearTime))},
        {IDC_VYR_THRU_RELAY_TIME, r.m_fRelayTime < 0 ? " N/A" : Format(" %.3f", double(r.m_fRelayTime))},
    };
    // Ia, Ib, Ic, In, I1, I2, I0 of a winding: magnitudes and angles side by side.
    constexpr int kSequenceOrder[3] = {1, 2, 0};
    // Each winding takes 14 consecutive ids, from 3657 and from 3671. The record keeps I0 first
    // but the page shows it last: for winding 2 it is sequence entry 3 and goes to 3683, its angle
    // to 3684.
    for (int w = 0; w < 2; ++w)
    {
        const int nFirst = 3657 + 14 * w;
        for (int i = 0; i < 4; ++i)
        {
            texts.push_back({nFirst + 2 * i, Long(r.m_alCurrent[4 * w + i])});
            texts.push_back({nFirst + 2 * i + 1, Long(r.m_anAngle[4 * w + i])});
        }
        for (int k = 0; k < 3; ++k)
        {
            texts.push_back({nFirst + 8 + 2 * k, Long(r.m_alSequence[3 * w + kSequenceOrder[k]])});
            texts.push_back({nFirst + 9 + 2 * k, Long(r.m_anSequenceAngle[3 * w + kSequenceOrder[k]])});
        }
    }
    // Winding 3 comes from the separate record, with ids four apart and the angle two after its
    // magnitude: 3776 and 3778 up to 3800 and 3802. It is filled for two-winding models too, for
    // which the upload does not request that part.
    for (int i = 0; i < 4; ++i)
    {
        texts.push_back({3776 + 4 * i, Long(r3.m_alCurrent[i])});
        texts.push_back({3778 + 4 * i, Long(r3.m_anAngle[i])});
    }
    for (int k = 0; k < 3; ++k)
    {
        texts.push_back({3792 + 4 * k, Long(r3.m_alSequence[kSequenceOrder[k]])});
        texts.push_back({3794 + 4 * k, Long(r3.m_anSequenceAngle[kSequenceOrder[k]])});
    }
    // The ground current is also taken from the third-winding record, which is why its controls
    // are in ThroughFaultWinding3Controls.
    constexpr int kGround = CFaultRecord3::kCurrents - 1;
    texts.push_back({IDC_VYR_THRU_IG_MAG, Long(r3.m_alCurrent[kGround])});
    texts.push_back({IDC_VYR_THRU_IG_ANGLE, Long(r3.m_anAngle[kGround])});
    return texts;
}

CControlTexts RestraintTexts(CRestraintRecord& r, bool bCopyTexts)
{
    const std::string date = DateText(r.m_anTime);
    // Restraint times show a two-digit fraction, unlike those of the two fault types.
    const std::string time = TimeText(r.m_anTime, true);
    if (bCopyTexts)
    {
        CopyText(r.m_szDate, date);
        CopyText(r.m_szTime, time);
    }
    CControlTexts texts = {
        {IDC_VYR_REST_NUMBER, Format(" %ld", long(r.m_nRestraintNumber))},
        {IDC_VYR_REST_MODE, RestrainingModeText(r.m_nFlags)},
        {IDC_VYR_REST_SET, ActiveSetText(r.m_nFlags)},
        {IDC_VYR_REST_DATE, date},
        {IDC_VYR_REST_TIME, time},
        {IDC_VYR_REST_DURATION, Format(" %.3f", double(r.m_fDuration))},
    };
    // The tap shown is that of set 0, the set whose other values go to the start controls. Here
    // the ids are consecutive, 3872 to 3874.
    for (int w = 0; w < CRestraintRecord::kWindings; ++w)
        texts.push_back({IDC_VYR_REST_TAP1 + w, Format(" %.3f", double(ShownTap(r.m_aafTap[w][0], r.m_nStatusWord)))});
    return texts;
}

CControlTexts RestraintDetailTexts(const CRestraintRecord& r)
{
    // RestraintTexts takes a record it may write to, so the const record is copied, and false
    // keeps it from storing the texts.
    CRestraintRecord copy = r;
    CControlTexts texts = RestraintTexts(copy, false);
    const int kHarmonicIds[CRestraintRecord::kSets] = {IDC_VYR_REST_HARMONIC_START, IDC_VYR_REST_HARMONIC_STOP};
    const int kIopIds[CRestraintRecord::kSets] = {IDC_VYR_REST_IOP_START, IDC_VYR_REST_IOP_STOP};
    const int kMagIds[CRestraintRecord::kSets] = {IDC_VYR_REST_MAG_START, IDC_VYR_REST_MAG_STOP};
    const int kAngleIds[CRestraintRecord::kSets] = {IDC_VYR_REST_ANGLE_START, IDC_VYR_REST_ANGLE_STOP};
    // The value index comes first in the record and the set second. Harmonic 26 is the last of
    // each set and goes to 3904 for the start and 3931 for the stop.
    for (int s = 0; s < CRestraintRecord::kSets; ++s)
    {
        for (int h = 0; h < CRestraintRecord::kHarmonics; ++h)
            texts.push_back({kHarmonicIds[s] + h, Format(" %.1f%%", double(r.m_aafHarmonic[h][s]))});
        for (int p = 0; p < CRestraintRecord::kPhases; ++p)
            texts.push_back({kIopIds[s] + p, Format(" %.2f", double(r.m_aafOperate[p][s]))});
        for (int i = 0; i < CRestraintRecord::kRestraints; ++i)
        {
            texts.push_back({kMagIds[s] + i, Format(" %.2f", double(r.m_aafRestraint[i][s]))});
            texts.push_back({kAngleIds[s] + i, Format(" %ld", long(r.m_aanRestraintAngle[i][s]))});
        }
    }
    return texts;
}

std::array<std::string, 6> OperationRow(int nRow, const CVyrOperationRecord& r, bool bThreeWindings)
{
    // strnlen stops at the field's size, so a date or time that fills its field without a
    // terminator is still read within bounds. The numbers are padded to three places: 7 becomes
    // three spaces and a 7.
    return {Format(" %3d", nRow),
            Format(" %3d", r.m_nRecordNumber),
            VyrHistoryNames::EventName(r.m_nEventCode, bThreeWindings),
            std::string(r.m_szDate, strnlen(r.m_szDate, sizeof r.m_szDate)),
            std::string(r.m_szTime, strnlen(r.m_szTime, sizeof r.m_szTime)),
            Format(" %3d", r.m_nEventValue)};
}

int ListedOperations(const CVyrOperationRecord* pRecords, int nCount)
{
    int n = 0;
    // The bound is tested before the record is read. Counts of 3, 2, 1, 0 give 3, and older
    // records behind the 0 are not listed.
    while (n < nCount && pRecords[n].m_nValidity != 0)
        ++n;
    return n;
}

const std::vector<int>& DiffPageWinding3Controls()
{
    // The list is built on the first call and then shared. Ids 3664 to 3669 cover the winding 3
    // tap and the ground current with their labels.
    static const std::vector<int> ids = Run(IDC_VYR_DIFF_TAP3_LABEL, IDC_VYR_DIFF_IG_ANGLE);
    return ids;
}

const std::vector<int>& DiffDetailWinding3Controls()
{
    // These are the winding 3 ids that DiffDetailCells fills, plus their labels: nine harmonics,
    // seven magnitudes, seven angles and six restraint cells. The Details id stands here for the
    // first of the harmonics.
    static const std::vector<int> ids =
        Join({{IDC_VYR_DIFF_TAP3_LABEL, IDC_VYR_DIFF_TAP3, IDC_VYR_DIFF_HARMONIC3_LABEL, IDC_VYR_HISTORY_DETAILS},
              Run(3700, 3707),
              {IDC_VYR_DIFF_MAG3_LABEL},
              Run(3832, 3838),
              {IDC_VYR_DIFF_ANGLE3_LABEL},
              Run(3839, 3845),
              {IDC_VYR_DIFF_RESTRAINT3_LABEL},
              Run(3727, 3732)});
    return ids;
}

const std::vector<int>& ThroughFaultWinding3Controls()
{
    // The first run spans the winding 3 cells that ThroughFaultTexts fills from 3776 to 3802, the
    // second the ground cells 3744 and 3746.
    static const std::vector<int> ids = Join({Run(3775, 3802), Run(3743, 3746)});
    return ids;
}

const std::vector<int>& RestraintPageWinding3Controls()
{
    // The page shows nothing of winding 3 but its tap; the harmonics and restraint currents appear
    // only in the detail dialog.
    static const std::vector<int> ids = {IDC_VYR_REST_TAP3_LABEL, IDC_VYR_REST_TAP3};
    return ids;
}

const std::vector<int>& RestraintDetailWinding3Controls()
{
    // Winding 3 is the last third of each block: harmonics 18 to 26 of 27 give 3878 + 18 = 3896 to
    // 3904, and restraint values 6 to 8 of 9 give 3953 + 6 = 3959 to 3961. Moving a block's first
    // id means changing its run here as well.
    static const std::vector<int> ids =
        Join({{IDC_VYR_REST_TAP3_LABEL, IDC_VYR_REST_TAP3, IDC_VYR_REST_W3_START_LABEL},
              Run(3896, 3904),
              {IDC_VYR_REST_W3_STOP_LABEL},
              Run(3923, 3931),
              {IDC_VYR_REST_W3_LABEL_1, IDC_VYR_REST_W3_LABEL_2, IDC_VYR_REST_W3_LABEL_3},
              Run(3959, 3961),
              Run(3977, 3979),
              Run(3986, 3988),
              Run(3995, 3997)});
    return ids;
}
} // namespace vyr::VyrHistoryTexts
