#pragma once

#include "vyrpad/shell/SettingRangeTable.h"

#include "platform/MapGridCells.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vyr
{
class CVyrPgmOutputs;

// The programmable outputs map of a VYR relay as its dialog and its feedbacks dialog see it. The record's words,
// by what they hold: the output masks OUT1 to OUT7 and the feedback masks FB01 (the eighth mask) and FB02 to FB08
// (the seven logic words) have bit r clear when element row r drives the output; the function list holds the
// element number of each of the 32 rows (255 none); the status word is the AND/OR word (set: AND) with OUT1 at
// bit 7, OUT2 6, OUT3 5, OUT4 3, OUT5 1, OUT6 4, OUT7 2 (VYR6100 only), FB01 at bit 2 and FB02 to FB08 at bits 8
// to 14 (VYR6100X); the first seven names and the seven timers are those of OUT1 to OUT7.
//
// The VYR6100 has seven outputs and no feedbacks, the VYR6100X six outputs and the feedbacks; a relay whose model
// is not known yet (-1) is mapped as the VYR6100 throughout. A row the user leaves alone keeps the number it was
// read with, also one the table does not hold (shown "?"); the first row's element cannot be changed in the map.
class CVyrPgmOutputsMap
{
public:
    static constexpr int kRows = 32;
    static constexpr int kOutputs = 7;
    static constexpr int kFeedbacks = 8;
    static constexpr int kNameLength = 8;
    static constexpr int kMaxScroll = 18;

    CVyrPgmOutputsMap(int relayType, float fFirmware);

    // Takes the record: masks, numbers, logic, names (trailing blanks removed) and timers; nothing changed yet.
    void Open(const CVyrPgmOutputs& record);

    int RelayType() const { return m_nRelayType; }
    int OutputColumns() const { return m_nRelayType <= 0 ? kOutputs : kOutputs - 1; }
    bool HasOutput7() const { return OutputColumns() == kOutputs; }
    bool FeedbacksShown() const { return !HasOutput7(); }
    std::span<const char* const> ElementNames() const;

    // The element names column.
    std::string RowText(int nRow) const;
    int32_t Number(int nRow) const { return m_anNumber[static_cast<size_t>(nRow)]; }
    static bool CanChooseRow(int nRow) { return nRow > 0 && nRow < kRows; }
    // The user chose an entry for a row: its short name becomes the row's element (255 when the table has none).
    void Choose(int nRow, const std::string& shortName);

    // The AND/OR texts of OUT1 to OUT7 and their toggle.
    std::string LogicText(int nOutput) const;
    void ToggleLogic(int nOutput);
    static unsigned OutputLogicBit(int nOutput);
    static unsigned FeedbackLogicBit(int nFeedback);

    // The grid: a cell is selected (1) when the row drives the output.
    CMapGridCells OutputCells() const;

    const std::string& Name(int nOutput) const { return m_astrName[static_cast<size_t>(nOutput)]; }
    void SetName(int nOutput, const std::string& text);
    // The timers: raw hundredths of a second on the record's timer row, shown as the row formats them.
    int TimerRow() const { return m_nTimerRow; }
    int32_t Timer(int nOutput) const { return m_alTimer[static_cast<size_t>(nOutput)]; }
    std::string TimerText(int nOutput) const;
    // A timer the value dialog accepted.
    void SetTimer(int nOutput, int32_t lValue);
    // The label the value dialog shows for timer 0 to 6, from the string table: "Out-1 Timer (sec)" ...
    static std::string TimerLabel(int nOutput);

    // The feedbacks dialog's working words, which its OK sets and the map's OK puts into the record.
    uint32_t FeedbackMask(int nFeedback) const { return m_adwFeedback[static_cast<size_t>(nFeedback)]; }
    uint32_t FeedbackLogic() const { return m_dwFeedbackLogic; }
    void TakeFeedbacks(const std::array<uint32_t, kFeedbacks>& adwMasks, uint32_t dwLogic);

    // The map's OK: masks from the grid (an output without a column keeps its mask), the element numbers, the
    // AND/OR word, the names (on the VYR6100X the hidden seventh name becomes empty), the timers and the feedback
    // words go into the record.
    void WriteBack(CVyrPgmOutputs& record, const CMapGridCells& outputCells);

    bool IsChanged() const { return m_bChanged; }
    void MarkChanged() { m_bChanged = true; }

private:
    int m_nRelayType;
    float m_fFirmware;
    CSettingRangeTable m_table;
    int m_nTimerRow = 0;
    std::array<uint32_t, kOutputs> m_adwMask{};
    std::array<int32_t, kRows> m_anNumber{};
    uint32_t m_dwShownLogic = 0; // the AND/OR texts of the outputs as shown
    std::array<std::string, kOutputs> m_astrName;
    std::array<std::string, kOutputs> m_astrStartName;
    std::array<int32_t, kOutputs> m_alTimer{};
    std::array<uint32_t, kFeedbacks> m_adwFeedback{};
    uint32_t m_dwFeedbackLogic = 0;
    bool m_bChanged = false;
};

// The feedbacks dialog of the outputs map (VYR6100X): FB01 to FB08 against the 32 element rows, each with its
// AND/OR text, on copies of the map's working words that its OK hands back (Cancel drops them).
class CVyrOutputFeedbacks
{
public:
    explicit CVyrOutputFeedbacks(const CVyrPgmOutputsMap& map);

    CMapGridCells Cells() const;
    std::string LogicText(int nFeedback) const;
    void ToggleLogic(int nFeedback);
    // The dialog's OK: every mask from the cells, the logic word from the texts alone, handed to the map.
    void Commit(const CMapGridCells& cells, CVyrPgmOutputsMap& map);
    bool IsChanged() const { return m_bChanged; }

private:
    std::array<uint32_t, CVyrPgmOutputsMap::kFeedbacks> m_adwMask{};
    uint32_t m_dwLogic = 0;
    bool m_bChanged = false;
};

// Column c's mask from the selected cells: all ones with bit r clear for each selected row r.
uint32_t VyrSelectedRowsMask(const CMapGridCells& cells, int nColumn);
} // namespace vyr
