#pragma once

#include "platform/MapGridCells.h"
#include "quorel/records/LogicalFunctions.h"

#include <array>
#include <cstdint>
#include <string>

class CLogicalOutputsColumn;
class COutputSubMap;
class CPgmOutputs;

// The two layouts of the programmable outputs editor: the classic one with one timer per output, and the one
// with a pickup and a dropout timer per output (from firmware 5.2 on relay types above 1 without the special
// firmware).
enum class EPgmOutputsLayout
{
    kClassic,
    kSoftTimers,
};

// The programmable outputs map as its editor sees it. The record's words, by what they hold:
//   m_adwOutputAnd   the output map words, Out-1 to Out-8 (active-low: a clear bit means the logical output of
//                    the row that owns the bit drives the output)
//   m_nOutputOption  the AND/OR word: Out-1 to Out-8 are bits 7, 6, 5, 3, 4, 2, 8, 9 (a set bit: AND); bits 8
//                    to 15 are the feedbacks' on every type but the KZR6100, which has Out-7 and Out-8 there
//   m_aszOutputName  the output names; m_anTimer the output timers (hundredths of a second): one per output in
//                    the classic layout, the six pickup timers and then the six dropout timers in the other.
// With 32 rows (the KZR6100) row r owns bit r; with 31 rows row 0 owns bit 0 and row r bit r + 1, and bit 1 is
// set after OK. Everything is a working copy until WriteBack, which changes only the bits the editor owns.
class CPgmOutputsMap
{
public:
    static constexpr int kMaxOutputs = 8;
    static constexpr int kMaxTimers = 12;
    static constexpr int kNameLength = 8;
    static constexpr int kMaxScroll = 18;

    CPgmOutputsMap(const CLogicalProfile& profile, EPgmOutputsLayout layout);

    // The layout the Programmable I/O page opens for a relay.
    static EPgmOutputsLayout LayoutFor(float fFirmware, int nRelayType, bool bSpecialFirmware);
    // The bit of the AND/OR word of output nOutput (0 for Out-1).
    static unsigned LogicBit(int nOutput);
    // The bit of a map word that row nRow owns with nRows rows.
    static unsigned RowBit(int nRows, int nRow);

    EPgmOutputsLayout Layout() const { return m_layout; }
    int Rows() const { return m_nRows; }
    // Out-1 to Out-8 on the KZR6100 in the classic layout, otherwise Out-1 to Out-6.
    int Outputs() const { return m_nOutputs; }
    int Timers() const;
    bool FeedbacksShown() const;
    // The three LED buttons: from firmware 5.1 without the special firmware, with the front-panel option.
    bool TargetsEnabled() const;

    void Open(const CPgmOutputs& record);

    CMapGridCells Cells() const;
    std::string LogicText(int nOutput) const;
    void ToggleLogic(int nOutput);
    const std::string& Name(int nOutput) const { return m_astrName[static_cast<size_t>(nOutput)]; }
    void SetName(int nOutput, const std::string& text);
    int32_t Timer(int nTimer) const { return m_anTimer[static_cast<size_t>(nTimer)]; }
    void SetTimer(int nTimer, int32_t lValue);
    // The value editor's label of a timer (an output timer, or a pickup or dropout timer), by its string number.
    std::string TimerLabel(int nTimer) const;

    // A sub-dialog reported a change.
    void MarkChanged() { m_bChanged = true; }
    bool IsChanged() const { return m_bChanged; }

    // The editor's OK: the map words from the grid, the rows' functions from the column, the AND/OR bits of the
    // outputs, the names and the timers; the feedbacks' words and bits from their working copy (not on the
    // KZR6100, whose bits 8 and 9 are Out-7 and Out-8); the firmware version; and, from firmware 5.1 with the
    // front-panel option, the target words and bits from the three target maps. A grid, column or name change
    // marks the map changed.
    struct CSubMaps
    {
        const COutputSubMap* m_pFeedbacks = nullptr;
        std::array<const COutputSubMap*, 3> m_apTargets{};
    };
    void WriteBack(CPgmOutputs& record, const CMapGridCells& cells, const CLogicalOutputsColumn& column,
                   const CSubMaps& subMaps);

private:
    CLogicalProfile m_profile;
    EPgmOutputsLayout m_layout;
    int m_nRows;
    int m_nOutputs;
    std::array<uint32_t, kMaxOutputs> m_adwMap{};
    uint32_t m_dwShownLogic = 0;
    std::array<std::string, kMaxOutputs> m_astrName;
    std::array<std::string, kMaxOutputs> m_astrStartName;
    std::array<int32_t, kMaxTimers> m_anTimer{};
    bool m_bChanged = false;
};
