/*
 * Keeps working copies of a programmable outputs record for the outputs map and, through
 * CVyrOutputFeedbacks, for the feedbacks dialog. Open fills the copies, the editing methods change
 * them, and WriteBack combines them with the output cells into the record. The AND/OR bits of
 * outputs and feedbacks share one status word, held here as two copies that WriteBack joins. The
 * feedbacks object works on a copy of its own, which reaches the map through Commit and the record
 * only with a later WriteBack.
 */
#include "VyrPgmOutputsMap.h"

#include "VyrPgmInputsMap.h"

#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/records/InputElementNames.h"
#include "vyrpad/records/OutputElementNames.h"
#include "vyrpad/records/VyrPgmOutputs.h"

#include "resources/vyrpad/Resource.h"

namespace vyr
{
namespace
{
// The AND/OR bit of OUT1 to OUT7 in the status word.
constexpr unsigned kPgmOutputLogicBits[CVyrPgmOutputsMap::kOutputs] = {7, 6, 5, 3, 1, 4, 2};
// FB01's bit; FB02 to FB08 take bits 8 to 14.
constexpr unsigned kPgmFeedback1LogicBit = 2;
// The first feedback's bit 2 is also the bit of the seventh output in kPgmOutputLogicBits. One
// status word cannot hold both, which is why WriteBack takes one or the other by HasOutput7.
constexpr unsigned kPgmFeedback2LogicBit = 8;

// The first feedback's mask lies in a field of its own and the others follow in the array, so
// index 3 is m_adwLogicWord[2]. The reference lets WriteBack assign through the same mapping that
// Open reads.
uint32_t& PgmFeedbackWord(CVyrPgmOutputs& record, int nFeedback)
{
    return nFeedback == 0 ? record.m_dwEighthMask : record.m_adwLogicWord[nFeedback - 1];
}

uint32_t PgmFeedbackWord(const CVyrPgmOutputs& record, int nFeedback)
{
    return nFeedback == 0 ? record.m_dwEighthMask : record.m_adwLogicWord[nFeedback - 1];
}

// The masks are inverted: a clear bit is a selected cell (state 1), a set bit an unselected one
// (state 0). A mask of 0xFFFFFFFE shows only row 0 selected. pMasks must hold at least nColumns
// words.
CMapGridCells PgmSelectedCells(const uint32_t* pMasks, int nColumns)
{
    CMapGridCells cells(CVyrPgmOutputsMap::kRows, nColumns, 2);
    for (int c = 0; c < nColumns; ++c)
        for (int r = 0; r < CVyrPgmOutputsMap::kRows; ++r)
            cells.SetState(r, c, (pMasks[c] >> r) & 1u ? 0 : 1);
    return cells;
}
} // namespace

uint32_t VyrSelectedRowsMask(const CMapGridCells& cells, int nColumn)
{
    // Starts with no row selected and clears one bit for each selected row: rows 0 and 3 give
    // 0xFFFFFFF6. Rows from 32 on are left out, since a 32-bit word has no bit for them and the
    // shift would be undefined.
    uint32_t mask = 0xFFFFFFFFu;
    for (int r = 0; r < cells.Rows() && r < 32; ++r)
        if (cells.State(r, nColumn) == 1)
            mask &= ~(uint32_t{1} << r);
    return mask;
}

CVyrPgmOutputsMap::CVyrPgmOutputsMap(int relayType, float fFirmware) : m_nRelayType(relayType), m_fFirmware(fFirmware)
{
}

std::span<const char* const> CVyrPgmOutputsMap::ElementNames() const
{
    return GetOutputElementNames(m_nRelayType, m_fFirmware);
}

unsigned CVyrPgmOutputsMap::OutputLogicBit(int nOutput)
{
    // The index is not checked, so callers must pass 0 to kOutputs - 1. The bits do not follow the
    // output order: index 0 gives bit 7, index 4 gives bit 1.
    return kPgmOutputLogicBits[nOutput];
}

unsigned CVyrPgmOutputsMap::FeedbackLogicBit(int nFeedback)
{
    return nFeedback == 0 ? kPgmFeedback1LogicBit : kPgmFeedback2LogicBit + static_cast<unsigned>(nFeedback - 1);
}

void CVyrPgmOutputsMap::Open(const CVyrPgmOutputs& record)
{
    m_nTimerRow = record.m_index.m_anRow[0];
    for (int c = 0; c < kOutputs; ++c)
    {
        m_adwMask[static_cast<size_t>(c)] = record.m_adwOutputMask[c];
        m_alTimer[static_cast<size_t>(c)] = record.m_alOutputTimer[c];
        // The seventh output's name and timer belong to the VYR6100 only.
        const bool bShown = c < OutputColumns();
        m_astrStartName[static_cast<size_t>(c)] = m_astrName[static_cast<size_t>(c)] =
            bShown ? VyrShownName(record.m_aszOutputName[c], kNameLength) : std::string();
    }
    for (int r = 0; r < kRows; ++r)
        m_anNumber[static_cast<size_t>(r)] = record.m_anFunction[r];
    m_dwShownLogic = static_cast<uint32_t>(record.m_nStatusWord);
    // Both copies start as the whole status word. ToggleLogic changes only the shown one, so the
    // two can disagree about an output until WriteBack settles it.
    m_dwFeedbackLogic = static_cast<uint32_t>(record.m_nStatusWord);
    for (int k = 0; k < kFeedbacks; ++k)
        m_adwFeedback[static_cast<size_t>(k)] = PgmFeedbackWord(record, k);
    m_bChanged = false;
}

std::string CVyrPgmOutputsMap::RowText(int nRow) const
{
    return ElementShortName(ElementNames(), Number(nRow));
}

void CVyrPgmOutputsMap::Choose(int nRow, const std::string& shortName)
{
    if (!CanChooseRow(nRow))
        return;
    m_anNumber[static_cast<size_t>(nRow)] = ElementNumberOf(ElementNames(), shortName);
    m_bChanged = true;
}

std::string CVyrPgmOutputsMap::LogicText(int nOutput) const
{
    return (m_dwShownLogic >> OutputLogicBit(nOutput)) & 1u ? LoadVyrString(IDS_VYR_LOGIC_AND)
                                                            : LoadVyrString(IDS_VYR_LOGIC_OR);
}

void CVyrPgmOutputsMap::ToggleLogic(int nOutput)
{
    if (nOutput < 0 || nOutput >= kOutputs)
        return;
    m_dwShownLogic ^= uint32_t{1} << OutputLogicBit(nOutput);
    m_bChanged = true;
}

CMapGridCells CVyrPgmOutputsMap::OutputCells() const
{
    return PgmSelectedCells(m_adwMask.data(), OutputColumns());
}

void CVyrPgmOutputsMap::SetName(int nOutput, const std::string& text)
{
    if (nOutput >= 0 && nOutput < kOutputs)
        m_astrName[static_cast<size_t>(nOutput)] = text.substr(0, kNameLength);
}

std::string CVyrPgmOutputsMap::TimerText(int nOutput) const
{
    return m_table.FormatSettingValue(Timer(nOutput), m_nTimerRow);
}

void CVyrPgmOutputsMap::SetTimer(int nOutput, int32_t lValue)
{
    if (nOutput < 0 || nOutput >= kOutputs)
        return;
    m_alTimer[static_cast<size_t>(nOutput)] = lValue;
    m_bChanged = true;
}

std::string CVyrPgmOutputsMap::TimerLabel(int nOutput)
{
    return LoadVyrString(IDS_OUT_TIMER_FIRST + static_cast<unsigned>(nOutput));
}

void CVyrPgmOutputsMap::TakeFeedbacks(const std::array<uint32_t, kFeedbacks>& adwMasks, uint32_t dwLogic)
{
    // The new logic word replaces the old one entirely. Coming from Commit it holds feedback bits
    // alone, without the output bits that Open had left in it.
    m_adwFeedback = adwMasks;
    m_dwFeedbackLogic = dwLogic;
}

void CVyrPgmOutputsMap::WriteBack(CVyrPgmOutputs& record, const CMapGridCells& outputCells)
{
    // Only the columns shown are written; the mask of an output this relay does not show stays as
    // the record had it.
    for (int c = 0; c < OutputColumns(); ++c)
        record.m_adwOutputMask[c] = VyrSelectedRowsMask(outputCells, c);
    if (outputCells.IsChanged())
        m_bChanged = true;
    for (int r = 0; r < kRows; ++r)
        record.m_anFunction[r] = m_anNumber[static_cast<size_t>(r)];

    // The outputs' AND/OR bits come from their texts; an output on OR also clears its bit in the feedbacks' word,
    // which still holds the whole word read from the record when the feedbacks dialog was not opened.
    uint32_t logic = 0;
    // The seventh output is left out here because its bit may belong to the first feedback.
    // Example for a relay without that output: the word read is 0x80 (first output on AND) and the
    // user toggles it to OR. Without clearing bit 7 in the feedbacks' word, the merge below would
    // bring the AND back.
    for (int c = 0; c < kOutputs - 1; ++c)
    {
        const uint32_t bit = uint32_t{1} << OutputLogicBit(c);
        if (m_dwShownLogic & bit)
            logic |= bit;
        else
            m_dwFeedbackLogic &= ~bit;
    }
    if (HasOutput7())
    {
        const uint32_t bit = uint32_t{1} << OutputLogicBit(kOutputs - 1);
        if (m_dwShownLogic & bit)
            logic |= bit;
    }
    else
    {
        // The feedback bits join the word only on relays without the seventh output; with it, the
        // word consists of the seven output bits alone.
        logic |= m_dwFeedbackLogic;
    }
    record.m_nStatusWord = static_cast<int32_t>(logic);

    // Runs over all outputs, unlike the masks and timers. For an output not shown, Open took an
    // empty name, so its slot in the record is cleared unless SetName gave it a text.
    for (int c = 0; c < kOutputs; ++c)
    {
        VyrStoreName(record.m_aszOutputName[c], kNameLength, m_astrName[static_cast<size_t>(c)]);
        if (m_astrName[static_cast<size_t>(c)] != m_astrStartName[static_cast<size_t>(c)])
            m_bChanged = true;
    }
    for (int c = 0; c < OutputColumns(); ++c)
        record.m_alOutputTimer[c] = m_alTimer[static_cast<size_t>(c)];
    for (int k = 0; k < kFeedbacks; ++k)
        PgmFeedbackWord(record, k) = m_adwFeedback[static_cast<size_t>(k)];
}

CVyrOutputFeedbacks::CVyrOutputFeedbacks(const CVyrPgmOutputsMap& map) : m_dwLogic(map.FeedbackLogic())
{
    // The masks are copied, so leaving the dialog without Commit changes nothing in the map.
    for (int k = 0; k < CVyrPgmOutputsMap::kFeedbacks; ++k)
        m_adwMask[static_cast<size_t>(k)] = map.FeedbackMask(k);
}

CMapGridCells CVyrOutputFeedbacks::Cells() const
{
    return PgmSelectedCells(m_adwMask.data(), CVyrPgmOutputsMap::kFeedbacks);
}

std::string CVyrOutputFeedbacks::LogicText(int nFeedback) const
{
    return (m_dwLogic >> CVyrPgmOutputsMap::FeedbackLogicBit(nFeedback)) & 1u ? LoadVyrString(IDS_VYR_LOGIC_AND)
                                                                              : LoadVyrString(IDS_VYR_LOGIC_OR);
}

void CVyrOutputFeedbacks::ToggleLogic(int nFeedback)
{
    if (nFeedback < 0 || nFeedback >= CVyrPgmOutputsMap::kFeedbacks)
        return;
    m_dwLogic ^= uint32_t{1} << CVyrPgmOutputsMap::FeedbackLogicBit(nFeedback);
    m_bChanged = true;
}

void CVyrOutputFeedbacks::Commit(const CMapGridCells& cells, CVyrPgmOutputsMap& map)
{
    std::array<uint32_t, CVyrPgmOutputsMap::kFeedbacks> masks{};
    uint32_t logic = 0;
    for (int k = 0; k < CVyrPgmOutputsMap::kFeedbacks; ++k)
    {
        masks[static_cast<size_t>(k)] = VyrSelectedRowsMask(cells, k);
        const uint32_t bit = uint32_t{1} << CVyrPgmOutputsMap::FeedbackLogicBit(k);
        // m_dwLogic may still carry output bits from the whole status word, so just the feedbacks'
        // own bits are picked out: bit 2 and bits 8 to 14, together 0x7F04. WriteBack takes the
        // output bits from the shown logic instead.
        logic |= m_dwLogic & bit;
    }
    if (cells.IsChanged())
        m_bChanged = true;
    map.TakeFeedbacks(masks, logic);
}
} // namespace vyr
