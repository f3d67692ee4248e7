/*
 * Keeps working copies of a programmable inputs record while it is edited. Open fills them,
 * converting the masks to the program's bit order; the editing methods change only the copies, and
 * WriteBack merges in the input cells and stores the result in the relay's order. Inputs and
 * feedbacks share the same two masks per row, so the code that takes one kind of cell has to
 * preserve the bits of the other. Changes gather in one flag, which Open clears and WriteBack
 * leaves set.
 */
#include "VyrPgmInputsMap.h"

#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/VyrInputMasks.h"
#include "vyrpad/records/VyrPgmInputs.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
namespace
{
constexpr int kPgmInputsVyr6100Columns = 9;
constexpr int kPgmInputsColumns = 8;
// Bit 8 is the first feedback only on relays with eight input columns; with nine columns it
// belongs to the ninth input.
constexpr int kPgmInputsFeedbackBit = 8;

// The VYR6100's conversion for a model that is not known yet, so that columns and conversion agree.
int PgmInputsConversionModel(int relayType)
{
    return relayType < 0 ? 0 : relayType;
}
} // namespace

std::string VyrShownName(const char* pszName, int nSize)
{
    // strnlen keeps the read within nSize characters when a full field has no terminator.
    std::string text(pszName, strnlen(pszName, static_cast<size_t>(nSize)));
    const size_t end = text.find_last_not_of(' ');
    // An empty or all-blank name gives npos and is erased whole. For "PUMP" followed by two blanks
    // the last other character is at 3, so the text is cut from 4.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

void VyrStoreName(char* pszSlot, int nLength, const std::string& text)
{
    // Clearing all nLength + 1 bytes first leaves a terminator behind even a full-length text:
    // with nLength 8, a ten-character text is stored as eight characters and a zero. The slot must
    // really have that extra byte.
    std::memset(pszSlot, 0, static_cast<size_t>(nLength) + 1);
    std::memcpy(pszSlot, text.data(), std::min(text.size(), static_cast<size_t>(nLength)));
}

CVyrPgmInputsMap::CVyrPgmInputsMap(int relayType) : m_nRelayType(relayType) {}

int CVyrPgmInputsMap::InputColumns() const
{
    return m_nRelayType <= 0 ? kPgmInputsVyr6100Columns : kPgmInputsColumns;
}

std::span<const char* const> CVyrPgmInputsMap::ElementNames() const
{
    return GetInputElementNames(m_nRelayType);
}

void CVyrPgmInputsMap::Open(const CVyrPgmInputs& record)
{
    const int model = PgmInputsConversionModel(m_nRelayType);
    RemapVyrInputMasks(m_adwMaskA.data(), record.m_adwInputMask, kRows, model, kRelayToProgram);
    RemapVyrInputMasks(m_adwMaskB.data(), record.m_adwSecondMask, kRows, model, kRelayToProgram);
    for (int r = 0; r < kRows; ++r)
        m_anNumber[static_cast<size_t>(r)] = record.m_anFunction[r];
    m_dwLogic = record.m_dwLogicWord;
    // Both copies are taken after trimming, so WriteBack does not count blanks that were dropped
    // here as a change of name.
    for (int n = 0; n < kNames; ++n)
        m_astrStartName[static_cast<size_t>(n)] = m_astrName[static_cast<size_t>(n)] =
            VyrShownName(record.m_aszInputName[n], kNameLength);
    m_bChanged = false;
}

std::string CVyrPgmInputsMap::NameText(int nRow) const
{
    return ElementShortName(ElementNames(), Number(nRow));
}

std::string CVyrPgmInputsMap::LogicText(int nRow) const
{
    return LoadVyrString(IsAnd(nRow) ? IDS_VYR_LOGIC_AND : IDS_VYR_LOGIC_OR);
}

void CVyrPgmInputsMap::ToggleLogic(int nRow)
{
    if (nRow < 0 || nRow >= kRows)
        return;
    m_dwLogic ^= uint32_t{1} << nRow;
    m_bChanged = true;
}

void CVyrPgmInputsMap::Choose(int nRow, const std::string& shortName)
{
    if (nRow < 0 || nRow >= kRows)
        return;
    m_anNumber[static_cast<size_t>(nRow)] = ElementNumberOf(ElementNames(), shortName);
    m_bChanged = true;
}

int CVyrPgmInputsMap::StateOf(int nRow, int nBit) const
{
    const uint32_t bit = uint32_t{1} << nBit;
    // Mask A is tested first and wins when both bits are set. Such a cell shows state 0, and
    // taking it back from the cells leaves only its mask A bit.
    if (MaskA(nRow) & bit)
        return 0;
    return (MaskB(nRow) & bit) ? 1 : 2;
}

CMapGridCells CVyrPgmInputsMap::InputCells() const
{
    CMapGridCells cells(kRows, InputColumns(), kStates);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < InputColumns(); ++c)
            cells.SetState(r, c, StateOf(r, c));
    return cells;
}

CMapGridCells CVyrPgmInputsMap::FeedbackCells() const
{
    CMapGridCells cells(kRows, kFeedbackColumns, kStates);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kFeedbackColumns; ++c)
            cells.SetState(r, c, StateOf(r, kPgmInputsFeedbackBit + c));
    return cells;
}

void CVyrPgmInputsMap::TakeFeedbackCells(const CMapGridCells& cells)
{
    for (int r = 0; r < kRows; ++r)
    {
        uint32_t& a = m_adwMaskA[static_cast<size_t>(r)];
        uint32_t& b = m_adwMaskB[static_cast<size_t>(r)];
        // The loop below only sets bits, and state 2 sets none, so everything above bit 7 has to
        // be cleared first. Column 2 then goes to bit 8 + 2 = 10, in mask A for state 0 and in
        // mask B for state 1.
        a &= 0xFFu;
        b &= 0xFFu;
        for (int c = 0; c < kFeedbackColumns; ++c)
        {
            const uint32_t bit = uint32_t{1} << (kPgmInputsFeedbackBit + c);
            const int state = cells.State(r, c);
            if (state == 0)
                a |= bit;
            else if (state == 1)
                b |= bit;
        }
    }
    if (cells.IsChanged())
        m_bChanged = true;
}

void CVyrPgmInputsMap::SetName(int nInput, const std::string& text)
{
    // The change flag is not touched here; WriteBack finds a changed name by comparing it with the
    // one read, so a name typed back to its start counts as unchanged.
    if (nInput >= 0 && nInput < kNames)
        m_astrName[static_cast<size_t>(nInput)] = text.substr(0, kNameLength);
}

void CVyrPgmInputsMap::WriteBack(CVyrPgmInputs& record, const CMapGridCells& inputCells)
{
    for (int n = 0; n < kNames; ++n)
    {
        VyrStoreName(record.m_aszInputName[n], kNameLength, m_astrName[static_cast<size_t>(n)]);
        if (m_astrName[static_cast<size_t>(n)] != m_astrStartName[static_cast<size_t>(n)])
            m_bChanged = true;
    }
    record.m_dwLogicWord = m_dwLogic;
    for (int r = 0; r < kRows; ++r)
        record.m_anFunction[r] = m_anNumber[static_cast<size_t>(r)];
    // The input bits come from the cells; the bits above them (the feedbacks) stay as they are.
    const uint32_t keep = InputColumns() == kPgmInputsVyr6100Columns ? 0xFE00u : 0xFF00u;
    // With nine columns bits 9 to 15 are kept, with eight columns bits 8 to 15; bits 16 and above
    // are cleared either way.
    for (int r = 0; r < kRows; ++r)
    {
        uint32_t& a = m_adwMaskA[static_cast<size_t>(r)];
        uint32_t& b = m_adwMaskB[static_cast<size_t>(r)];
        a &= keep;
        b &= keep;
        for (int c = 0; c < InputColumns(); ++c)
        {
            const int state = inputCells.State(r, c);
            if (state == 0)
                a |= uint32_t{1} << c;
            else if (state == 1)
                b |= uint32_t{1} << c;
        }
    }
    if (inputCells.IsChanged())
        m_bChanged = true;
    // The conversion comes last, when both masks hold the input and the feedback bits. It writes
    // into the record only, so the working masks stay in the program's order.
    const int model = PgmInputsConversionModel(m_nRelayType);
    RemapVyrInputMasks(record.m_adwInputMask, m_adwMaskA.data(), kRows, model, kProgramToRelay);
    RemapVyrInputMasks(record.m_adwSecondMask, m_adwMaskB.data(), kRows, model, kProgramToRelay);
}
} // namespace vyr
