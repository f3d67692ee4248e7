#pragma once

#include "platform/MapGridCells.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CPgmOutputs;

// The five maps that the programmable outputs editors open beside their output map: the feedbacks FB01 to FB08
// (with or without their pickup and dropout timers) and the three groups of programmable LEDs. Each one shows 31
// rows of logical outputs against its columns; a cell is 1 (selected) when the row's logical output drives the
// column's feedback or LED. The record's words, by what they hold:
//   m_adwOutputOr   the feedback map words, FB01 to FB08; m_nOutputOption the AND/OR word of outputs and
//                   feedbacks (FBn is bit 7 + n); m_anTimerB the feedback timers (pickup FB01 to FB08, then dropout)
//   m_adwUserMask   the target map words, LED n at n - 1; m_dwUserOption their AND/OR word (LED n is bit n - 1);
//   m_aszUserName   the LED names.
// Map words are active-low, with 31 rows: row 0 owns bit 0 and row r bit r + 1 (bit 1 belongs to no row). LED1
// and LED13 are in no map: their words, names and logic bits are carried through.
enum class EOutputSubMap
{
    kFeedbacks,
    kFeedbacksTimers,
    kTargets1,
    kTargets2,
    kTargets3,
};

class COutputSubMap
{
public:
    static constexpr int kRows = 31;
    static constexpr int kMaxColumns = 8;
    static constexpr int kTimers = 16;
    static constexpr int kNameLength = 8;
    static constexpr int kMaxScroll = 18;

    explicit COutputSubMap(EOutputSubMap kind);

    EOutputSubMap Kind() const { return m_kind; }
    int Columns() const { return static_cast<int>(m_anColumn.size()); }
    bool IsTargets() const { return m_kind >= EOutputSubMap::kTargets1; }
    bool HasTimers() const { return m_kind == EOutputSubMap::kFeedbacksTimers; }
    // "FB01" ... or "LED2" ...: the column's feedback number or LED number n.
    std::string ColumnLabel(int nColumn) const;
    int ColumnNumber(int nColumn) const { return m_anColumn[static_cast<size_t>(nColumn)]; }
    // The bit of the AND/OR word the column owns, and all of them.
    unsigned LogicBit(int nColumn) const;
    uint32_t OwnedLogicBits() const;
    // The bit of a map word that row r owns.
    static unsigned RowBit(int nRow) { return nRow == 0 ? 0u : static_cast<unsigned>(nRow + 1); }

    // The editor hands over its working copy: the map words of the columns and the full AND/OR word; and takes
    // them back on its own OK, each map changing only its own words and logic bits.
    void Load(const CPgmOutputs& record);
    void Store(CPgmOutputs& record) const;

    // The dialog's window: opened from the working words; the timers and LED names from the document.
    void Open(const CPgmOutputs& document);
    CMapGridCells Cells() const;
    std::string LogicText(int nColumn) const;
    // A click on an AND/OR text: the text changes and so does the changed flag (which Cancel keeps).
    void ToggleLogic(int nColumn);
    const std::string& Name(int nColumn) const { return m_astrName[static_cast<size_t>(nColumn)]; }
    void SetName(int nColumn, const std::string& text);
    int32_t Timer(int nTimer) const { return m_anTimer[static_cast<size_t>(nTimer)]; }
    // A timer the value editor accepted.
    void SetTimer(int nTimer, int32_t lValue);
    // The timer of a pickup (0 to 7) or dropout (8 to 15) field and the editor's label for it.
    static std::string TimerLabel(int nTimer);

    // The dialog's OK: the map words from the grid, the AND/OR bits it owns from the texts (the other bits of the
    // working word stay), and straight into the document the timers or the LED names.
    void Commit(const CMapGridCells& cells, CPgmOutputs& document);

    uint32_t Word(int nColumn) const { return m_adwWord[static_cast<size_t>(nColumn)]; }
    void SetWord(int nColumn, uint32_t dwWord) { m_adwWord[static_cast<size_t>(nColumn)] = dwWord; }
    uint32_t Logic() const { return m_dwLogic; }
    void SetLogic(uint32_t dwLogic) { m_dwLogic = dwLogic; }

    bool IsChanged() const { return m_bChanged; }
    void ClearChanged() { m_bChanged = false; }

private:
    EOutputSubMap m_kind;
    std::vector<int> m_anColumn; // FB number or LED number of each column
    std::array<uint32_t, kMaxColumns> m_adwWord{};
    uint32_t m_dwLogic = 0;
    uint32_t m_dwShownLogic = 0; // the AND/OR texts as shown
    std::array<std::string, kMaxColumns> m_astrName;
    std::array<std::string, kMaxColumns> m_astrStartName;
    std::array<int32_t, kTimers> m_anTimer{};
    bool m_bChanged = false;
};
