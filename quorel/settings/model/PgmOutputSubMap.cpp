/*
 * Edits one group of map columns and moves it between the outputs record and a grid of 0/1 cells.
 * Load must run before Open, because Open copies the shown AND/OR bits from the word that Load
 * took, and Cells needs the loaded map words. Commit reads the grid back into those words and
 * sends names or timers straight to the document, while map words and logic bits reach a record
 * only through Store. The column numbers chosen at construction decide which words, names and
 * logic bits are touched.
 */
#include "PgmOutputSubMap.h"

#include "PgmInputsMap.h"

#include "quorel/records/BitHelpers.h"
#include "quorel/records/PgmOutputs.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

namespace
{
constexpr int kFirstFeedbackLogicBit = 7; // FBn is bit 7 + n of the AND/OR word

std::vector<int> ColumnsOf(EOutputSubMap kind)
{
    switch (kind)
    {
    case EOutputSubMap::kFeedbacks:
    case EOutputSubMap::kFeedbacksTimers:
        return {1, 2, 3, 4, 5, 6, 7, 8};
    case EOutputSubMap::kTargets1:
        return {2, 3, 4, 5, 6, 7, 8, 9};
    case EOutputSubMap::kTargets2:
        return {10, 11, 12, 14, 15, 16, 17, 18}; // LED13 is in no map
    case EOutputSubMap::kTargets3:
        break;
    }
    return {19, 20, 21, 22, 23, 24};
}
} // namespace

COutputSubMap::COutputSubMap(EOutputSubMap kind) : m_kind(kind), m_anColumn(ColumnsOf(kind))
{
    // A selected row is a cleared bit, so these words show an empty grid until Load or SetWord
    // replaces them.
    m_adwWord.fill(CPgmOutputs::kNoRow);
}

std::string COutputSubMap::ColumnLabel(int nColumn) const
{
    const int n = ColumnNumber(nColumn);
    if (IsTargets())
        return "LED" + std::to_string(n);
    return std::string(n < 10 ? "FB0" : "FB") + std::to_string(n);
}

unsigned COutputSubMap::LogicBit(int nColumn) const
{
    const int n = ColumnNumber(nColumn);
    // LED2 gives bit 1, and FB03 gives bit 10.
    return static_cast<unsigned>(IsTargets() ? n - 1 : kFirstFeedbackLogicBit + n);
}

// For the feedback maps this gives bits 8 to 15 (0xFF00); for LED19 to LED24 it gives bits 18 to
// 23 (0xFC0000).
uint32_t COutputSubMap::OwnedLogicBits() const
{
    uint32_t dwOwned = 0;
    for (int c = 0; c < Columns(); ++c)
        dwOwned |= 1u << LogicBit(c);
    return dwOwned;
}

void COutputSubMap::Load(const CPgmOutputs& record)
{
    for (int c = 0; c < Columns(); ++c)
    {
        const int n = ColumnNumber(c);
        // The working words are indexed by column, the record by number: column 3 of the second
        // target map is LED14 and reads m_adwUserMask[13].
        m_adwWord[static_cast<size_t>(c)] = IsTargets() ? record.m_adwUserMask[n - 1] : record.m_adwOutputOr[n - 1];
    }
    m_dwLogic = IsTargets() ? record.m_dwUserOption : static_cast<uint32_t>(record.m_nOutputOption);
}

void COutputSubMap::Store(CPgmOutputs& record) const
{
    // Masking lets several target maps be stored into the same record one after another without
    // undoing each other's AND/OR bits.
    const uint32_t dwOwned = OwnedLogicBits();
    for (int c = 0; c < Columns(); ++c)
    {
        const int n = ColumnNumber(c);
        (IsTargets() ? record.m_adwUserMask[n - 1] : record.m_adwOutputOr[n - 1]) = m_adwWord[static_cast<size_t>(c)];
    }
    if (IsTargets())
        record.m_dwUserOption = (record.m_dwUserOption & ~dwOwned) | (m_dwLogic & dwOwned);
    else
        record.m_nOutputOption =
            static_cast<int32_t>((static_cast<uint32_t>(record.m_nOutputOption) & ~dwOwned) | (m_dwLogic & dwOwned));
}

void COutputSubMap::Open(const CPgmOutputs& document)
{
    m_bChanged = false;
    // Clicks alter this copy only, so a toggle that was never committed disappears at the next
    // Open.
    m_dwShownLogic = m_dwLogic;
    if (IsTargets())
        for (int c = 0; c < Columns(); ++c)
            m_astrName[static_cast<size_t>(c)] =
                ShownName(document.m_aszUserName[ColumnNumber(c) - 1], CPgmOutputs::kNameSize - 1);
    // The baseline is the text as shown, so a difference between the stored and the shown form
    // does not count as an edit.
    m_astrStartName = m_astrName;
    if (HasTimers())
        for (int i = 0; i < kTimers; ++i)
            m_anTimer[static_cast<size_t>(i)] = document.m_anTimerB[i];
}

CMapGridCells COutputSubMap::Cells() const
{
    CMapGridCells cells(kRows, Columns(), 2);
    for (int c = 0; c < Columns(); ++c)
        for (int r = 0; r < kRows; ++r)
            cells.SetState(r, c, TestBit(m_adwWord[static_cast<size_t>(c)], RowBit(r)) ? 0 : 1);
    return cells;
}

std::string COutputSubMap::LogicText(int nColumn) const
{
    return LoadString(TestBit(m_dwShownLogic, LogicBit(nColumn)) ? IDS_LOGIC_AND : IDS_LOGIC_OR);
}

void COutputSubMap::ToggleLogic(int nColumn)
{
    m_dwShownLogic ^= 1u << LogicBit(nColumn);
    m_bChanged = true;
}

void COutputSubMap::SetName(int nColumn, const std::string& text)
{
    // The changed flag is left alone here; Commit compares with the start names, so a name typed
    // back to its old text is no change.
    m_astrName[static_cast<size_t>(nColumn)] = text.substr(0, kNameLength);
}

void COutputSubMap::SetTimer(int nTimer, int32_t lValue)
{
    // A timer number outside 0 to 15 is ignored and does not mark the map changed.
    if (nTimer < 0 || nTimer >= kTimers)
        return;
    m_anTimer[static_cast<size_t>(nTimer)] = lValue;
    m_bChanged = true;
}

std::string COutputSubMap::TimerLabel(int nTimer)
{
    // The string numbers of the eight pickup timers' labels (Out-1 to Out-8), then of the dropout timers'.
    constexpr unsigned kPickupTimer = 45305, kDropoutTimer = 45313;
    const auto nIndex = static_cast<unsigned>(nTimer);
    // Timer 2 is a pickup and gives 45307; timer 10 is the third dropout and gives 45315.
    return LoadString(nIndex < 8 ? kPickupTimer + nIndex : kDropoutTimer + nIndex - 8);
}

void COutputSubMap::Commit(const CMapGridCells& cells, CPgmOutputs& document)
{
    // The flag is only ever raised here, so an earlier toggle or timer edit stays recorded.
    if (cells.IsChanged())
        m_bChanged = true;
    for (int c = 0; c < Columns(); ++c)
    {
        // Starting from kNoRow rather than the old word clears earlier selections, and gives the
        // bit that no row owns a fixed value.
        uint32_t dwWord = CPgmOutputs::kNoRow;
        for (int r = 0; r < kRows; ++r)
            if (cells.State(r, c) == 1)
                SetBit(dwWord, RowBit(r), 0);
        m_adwWord[static_cast<size_t>(c)] = dwWord;
    }
    // Each map rebuilds only the logic bits of its own columns; the rest of the working word stays.
    const uint32_t dwOwned = OwnedLogicBits();
    m_dwLogic = (m_dwLogic & ~dwOwned) | (m_dwShownLogic & dwOwned);
    if (HasTimers())
        for (int i = 0; i < kTimers; ++i)
            document.m_anTimerB[i] = m_anTimer[static_cast<size_t>(i)];
    if (IsTargets())
    {
        if (m_astrName != m_astrStartName)
            m_bChanged = true;
        for (int c = 0; c < Columns(); ++c)
            StoreName(document.m_aszUserName[ColumnNumber(c) - 1], kNameLength, m_astrName[static_cast<size_t>(c)]);
    }
}
