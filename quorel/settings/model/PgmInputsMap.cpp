/*
 * Lets the inputs map be edited on working copies of the record's words. Open takes the copies,
 * the Cells methods turn map and sense bits into three-state grids, the Take methods turn edited
 * grids back into bits, and WriteBack stores the result. Inputs and feedbacks share one map word
 * and one sense word per row, the low byte for inputs and the next for feedbacks, so each Take
 * method must preserve the other's byte. Control words are separate, and control names bypass the
 * copies and go directly between record and caller.
 */
#include "PgmInputsMap.h"

#include "LogicalInputsColumn.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/PgmInputs.h"

#include "platform/ResourceModule.h"

#include <algorithm>
#include <cstring>

namespace
{
// The string numbers of the breaker contacts' messages and of the KZR6100's other-inputs texts.
constexpr unsigned kNeitherIncludedText = 45370;
constexpr unsigned kOneIncludedText = 45371;
constexpr unsigned kNotMappedText = 45372;
constexpr unsigned kOtherInputsText = 45410;
constexpr unsigned kOtherInputsCaption = 45411;
constexpr unsigned kInputNotMappedText = 45791;

constexpr uint32_t kNoSource16 = 0xFFFF;
// Feedbacks and controls both begin at bit 8, but of different words: the input words and the
// control words.
constexpr int kFeedbackFirstBit = 8;
constexpr uint32_t kControlMapAlwaysSet = (1u << 14) | (1u << 15);

// A cell read from a map word and a sense word: not mapped, else the sense.
int CellState(uint32_t dwMap, uint32_t dwSense, unsigned nBit)
{
    // The map bit is tested first and outweighs the sense: a set bit gives 0 whatever the sense
    // holds. With it clear, a set sense bit gives 1 and a clear one 2.
    if (TestBit(dwMap, nBit))
        return 0;
    return TestBit(dwSense, nBit) ? 1 : 2;
}

bool IsLaterModel(int nRelayType)
{
    return nRelayType >= 6 && nRelayType <= 8;
}
} // namespace

std::string ShownName(const char* pszName, int nSize)
{
    // strnlen bounds the read, so a slot filled to its end without a terminator is not overrun.
    std::string text(pszName, strnlen(pszName, static_cast<size_t>(nSize)));
    // For an empty or all-blank name find_last_not_of returns npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void StoreName(char* pszSlot, int nLength, const std::string& text)
{
    // Zeroing nLength + 1 bytes first removes the old name's tail and leaves the terminator in
    // place, as the copy below takes at most nLength bytes. "AB" in a slot for 8 characters is
    // followed by seven zero bytes.
    std::memset(pszSlot, 0, static_cast<size_t>(nLength) + 1);
    std::memcpy(pszSlot, text.data(), std::min(text.size(), static_cast<size_t>(nLength)));
}

std::string CPgmInputsMap::BreakerCheckMessage(EBreakerCheck check)
{
    switch (check)
    {
    case EBreakerCheck::kNeitherIncluded:
        return LoadString(kNeitherIncludedText);
    case EBreakerCheck::kOneIncluded:
        return LoadString(kOneIncludedText);
    case EBreakerCheck::kNotMapped:
        return LoadString(kNotMappedText);
    case EBreakerCheck::kFine:
        break;
    }
    return {};
}

CPgmInputsMap::EBreakerCheck CPgmInputsMap::CheckBreakerContacts(const uint32_t (&anCode)[kRows],
                                                                 const uint32_t (&adwMap)[kRows])
{
    constexpr uint32_t k52A = 0, k52B = 1;
    bool b52A = false, b52B = false, bMapped52A = false, bMapped52B = false;
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        // Only the low 16 bits count: 0xFFFF has no source, while 0xFFFE has the source of bit 0
        // mapped.
        const bool bMapped = (adwMap[nRow] & kNoSource16) != kNoSource16;
        if (anCode[nRow] == k52A)
        {
            b52A = true;
            // The flag accumulates over rows, so a later unmapped 52A row cannot undo an earlier
            // mapped one.
            bMapped52A = bMapped52A || bMapped;
        }
        else if (anCode[nRow] == k52B)
        {
            b52B = true;
            bMapped52B = bMapped52B || bMapped;
        }
    }
    // Presence is judged before mapping, so a missing contact is reported even when the other one
    // is also unmapped.
    if (!b52A && !b52B)
        return EBreakerCheck::kNeitherIncluded;
    if (!b52A || !b52B)
        return EBreakerCheck::kOneIncluded;
    if (!bMapped52A || !bMapped52B)
        return EBreakerCheck::kNotMapped;
    return EBreakerCheck::kFine;
}

CPgmInputsMap::CPgmInputsMap(const CLogicalProfile& profile) : m_profile(profile) {}

void CPgmInputsMap::Open(const CPgmInputs& record)
{
    // The last argument gives the direction: 1 here for display order, 0 in WriteBack for the
    // relay's order. The control words below are copied without any reordering.
    RemapInputMasks(m_adwInputMap, record.m_adwInputMaskA, kRows, m_profile.m_nRelayType, 1);
    RemapInputMasks(m_adwInputSense, record.m_adwInputMaskC, kRows, m_profile.m_nRelayType, 1);
    std::copy(std::begin(record.m_adwInputMaskD), std::end(record.m_adwInputMaskD), m_adwControlSense);
    std::copy(std::begin(record.m_adwInputMaskE), std::end(record.m_adwInputMaskE), m_adwControlMap);
    for (int i = 0; i < kInputNames + kOtherNames; ++i)
        m_astrName[static_cast<size_t>(i)] = ShownName(record.m_aszInputName[i], CPgmInputs::kNameSize - 1);
    // The reference names are taken after trimming, so trailing blanks in the record do not count
    // as a change in WriteBack.
    m_astrStartName = m_astrName;
    m_bChanged = false;
}

bool CPgmInputsMap::ControlsEnabled() const
{
    return HasProgrammableInputs51(m_profile.m_fFirmware, m_profile.m_bOciOption) && !m_profile.m_bSpecialFirmware;
}

bool CPgmInputsMap::FeedbacksShown() const
{
    return !IsLaterModel(m_profile.m_nRelayType);
}

std::string CPgmInputsMap::FeedbacksButtonText() const
{
    return HasOtherInputs() ? LoadString(kOtherInputsText) : "Feedbacks";
}

bool CPgmInputsMap::HasInputs7And8() const
{
    return !IsLaterModel(m_profile.m_nRelayType);
}

bool CPgmInputsMap::HasOtherInputs() const
{
    return m_profile.m_nRelayType == kKzr6100;
}

std::string CPgmInputsMap::FeedbacksCaption() const
{
    return HasOtherInputs() ? LoadString(kOtherInputsCaption) : "Programmable Inputs - Feedbacks";
}

std::string CPgmInputsMap::FeedbacksLegend() const
{
    return HasOtherInputs() ? LoadString(kInputNotMappedText) : "=  Feedback not Mapped";
}

std::string CPgmInputsMap::FeedbackColumnLabel(int nColumn) const
{
    static const char* const kOther[kFeedbackColumns] = {"  I9", " I10", " I11", " I12", " I13", "43A", "52A", "52B"};
    // The bounds test protects the table lookup below; a column outside 0 to 7 gets an empty
    // label.
    if (nColumn < 0 || nColumn >= kFeedbackColumns)
        return {};
    return HasOtherInputs() ? kOther[nColumn] : "FB" + std::to_string(nColumn + 1);
}

CMapGridCells CPgmInputsMap::InputCells() const
{
    CMapGridCells cells(kRows, kInputColumns, 3);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kInputColumns; ++c)
            cells.SetState(r, c, CellState(m_adwInputMap[r], m_adwInputSense[r], static_cast<unsigned>(c)));
    if (!HasInputs7And8())
    {
        // Columns count from 0, so 6 and 7 are I7 and I8. TakeInputCells relies on the hidden mark
        // to keep their bits.
        cells.HideColumn(6);
        cells.HideColumn(7);
    }
    return cells;
}

CMapGridCells CPgmInputsMap::FeedbackCells() const
{
    // Column c stands for bit 8 + c, so the eight columns cover bits 8 to 15 of the same words
    // InputCells reads from bit 0.
    CMapGridCells cells(kRows, kFeedbackColumns, 3);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kFeedbackColumns; ++c)
            cells.SetState(
                r, c, CellState(m_adwInputMap[r], m_adwInputSense[r], static_cast<unsigned>(kFeedbackFirstBit + c)));
    return cells;
}

CMapGridCells CPgmInputsMap::ControlCells() const
{
    CMapGridCells cells(kRows, kControlColumns, 3);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kControlColumns; ++c)
            cells.SetState(
                r, c,
                CellState(m_adwControlMap[r], m_adwControlSense[r], static_cast<unsigned>(kFeedbackFirstBit + c)));
    return cells;
}

void CPgmInputsMap::TakeInputCells(const CMapGridCells& cells)
{
    // The flag is only ever raised here, so an unchanged grid does not cancel an earlier change.
    if (cells.IsChanged())
        m_bChanged = true;
    for (int r = 0; r < kRows; ++r)
    {
        // Keeps the feedback byte and starts the input byte at 0, so the loop only has to set
        // bits. For example, a map word 0x12FF with I1 in state 1, I2 in state 2 and the other six
        // in state 0 becomes 0x12FC, and the low byte of the sense word becomes 0xFD.
        uint32_t dwMap = m_adwInputMap[r] & 0xFF00;
        uint32_t dwSense = m_adwInputSense[r] & 0xFF00;
        for (int c = 0; c < kInputColumns; ++c)
        {
            const unsigned nBit = static_cast<unsigned>(c);
            if (cells.IsColumnHidden(c))
            {
                // A column the relay does not have is not shown: its bits go back as they came.
                SetBit(dwMap, nBit, TestBit(m_adwInputMap[r], nBit));
                SetBit(dwSense, nBit, TestBit(m_adwInputSense[r], nBit));
                continue;
            }
            switch (cells.State(r, c))
            {
            case 0:
                SetBit(dwMap, nBit, 1);
                SetBit(dwSense, nBit, 1);
                break;
            case 1:
                SetBit(dwSense, nBit, 1);
                break;
            // State 2 is both bits clear, which they already are.
            default:
                break;
            }
        }
        m_adwInputMap[r] = dwMap;
        m_adwInputSense[r] = dwSense;
    }
}

void CPgmInputsMap::TakeFeedbackCells(const CMapGridCells& cells)
{
    if (cells.IsChanged())
        m_bChanged = true;
    for (int r = 0; r < kRows; ++r)
    {
        // The mirror of TakeInputCells: the input byte is kept and the feedback byte rebuilt from
        // 0.
        uint32_t dwMap = m_adwInputMap[r] & 0x00FF;
        uint32_t dwSense = m_adwInputSense[r] & 0x00FF;
        for (int c = 0; c < kFeedbackColumns; ++c)
        {
            const unsigned nBit = static_cast<unsigned>(kFeedbackFirstBit + c);
            const int nState = cells.State(r, c);
            // Unlike an input, an unmapped feedback sets its map bit alone. CellState ignores the
            // sense of an unmapped source, so the grid looks the same when shown again.
            if (nState == 0)
                SetBit(dwMap, nBit, 1);
            else if (nState == 1)
                SetBit(dwSense, nBit, 1);
        }
        m_adwInputMap[r] = dwMap;
        m_adwInputSense[r] = dwSense;
    }
}

void CPgmInputsMap::TakeControlCells(const CMapGridCells& cells)
{
    if (cells.IsChanged())
        m_bChanged = true;
    for (int r = 0; r < kRows; ++r)
    {
        // Only the map word is rebuilt. The sense word is edited in place, which is how an
        // unmapped control keeps its sense bit; state 2 therefore has to clear that bit
        // explicitly.
        uint32_t dwMap = m_adwControlMap[r] & 0x00FF;
        for (int c = 0; c < kControlColumns; ++c)
        {
            const unsigned nBit = static_cast<unsigned>(kFeedbackFirstBit + c);
            switch (cells.State(r, c))
            {
            case 0:
                SetBit(dwMap, nBit, 1);
                break;
            case 1:
                SetBit(m_adwControlSense[r], nBit, 1);
                break;
            default:
                SetBit(m_adwControlSense[r], nBit, 0);
                break;
            }
        }
        // With the six controls unmapped the loop sets 0x3F00, and bits 14 and 15 bring the high
        // byte to 0xFF.
        m_adwControlMap[r] = dwMap | kControlMapAlwaysSet;
    }
}

void CPgmInputsMap::SetName(int nInput, const std::string& text)
{
    // An index outside 0 to 12 is ignored.
    if (nInput >= 0 && nInput < kInputNames + kOtherNames)
        m_astrName[static_cast<size_t>(nInput)] = text.substr(0, kNameLength);
}

CPgmInputsMap::EBreakerCheck CPgmInputsMap::WriteBack(CPgmInputs& record, const CLogicalInputsColumn& column)
{
    // Compares with the names from Open, so a name edited and then restored is no change.
    if (m_astrName != m_astrStartName)
        m_bChanged = true;
    for (int i = 0; i < kInputNames + kOtherNames; ++i)
        StoreName(record.m_aszInputName[i], kNameLength, m_astrName[static_cast<size_t>(i)]);
    if (column.IsChanged())
        m_bChanged = true;
    // The column must write first: the mask on the next line trims the logic word in the record,
    // and the breaker check at the end reads the function codes from it.
    column.WriteBack(record);
    record.m_dwInputSense &= (1u << kRows) - 1; // the logic word holds the 29 inputs and nothing above them
    RemapInputMasks(record.m_adwInputMaskA, m_adwInputMap, kRows, m_profile.m_nRelayType, 0);
    RemapInputMasks(record.m_adwInputMaskC, m_adwInputSense, kRows, m_profile.m_nRelayType, 0);
    record.m_fFirmware = m_profile.m_fFirmware;
    std::copy(std::begin(m_adwControlSense), std::end(m_adwControlSense), record.m_adwInputMaskD);
    std::copy(std::begin(m_adwControlMap), std::end(m_adwControlMap), record.m_adwInputMaskE);
    // The record is complete by this point, so the verdict only informs the caller and holds
    // nothing back. m_bChanged also stays set until the next Open.
    if (HasOtherInputs())
        return EBreakerCheck::kFine;
    // The codes come from the record just written, the map from the working copy in display order.
    return CheckBreakerContacts(record.m_adwInputMaskB, m_adwInputMap);
}

std::array<std::string, CPgmInputsMap::kControlColumns> CPgmInputsMap::ControlNames(const CPgmInputs& record)
{
    std::array<std::string, kControlColumns> names;
    for (int i = 0; i < kControlColumns; ++i)
        names[static_cast<size_t>(i)] = ShownName(record.m_aszBlockName[i], CPgmInputs::kNameSize - 1);
    return names;
}

void CPgmInputsMap::WriteControlNames(CPgmInputs& record, const std::array<std::string, kControlColumns>& names)
{
    // Being static, this cannot raise m_bChanged; a caller that wants the change noted has to use
    // MarkChanged. Index i is the same control as in ControlNames.
    for (int i = 0; i < kControlColumns; ++i)
        StoreName(record.m_aszBlockName[i], kNameLength, names[static_cast<size_t>(i)]);
}
