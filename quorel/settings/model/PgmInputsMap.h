#pragma once

#include "platform/MapGridCells.h"
#include "quorel/records/LogicalFunctions.h"

#include <array>
#include <cstdint>
#include <string>

class CPgmInputs;
class CLogicalInputsColumn;

// The programmable inputs map as its editor and the editor's Feedbacks and Controls dialogs see it. The record's
// words, by what they hold:
//   m_adwInputMaskA  input map (sources I1 to I8 and the feedbacks or other inputs; a set bit: not mapped)
//   m_adwInputMaskC  input sense (a set bit: "Enable-closed, Disable-opened")
//   m_dwInputSense   the AND/OR logic of the 29 logical inputs (bit i set: input i combines its sources with AND)
//   m_adwInputMaskB  the function code of each logical input (255: not used)
//   m_adwInputMaskE  control map (bits 8 to 13: C1 to C6; a set bit: not mapped)
//   m_adwInputMaskD  control sense (bits 8 to 13: C1 to C6)
//   m_aszInputName   the names of I1 to I13; m_aszBlockName the names of the controls C1 to C6.
//
// The editor works on copies in display order (bits 0 to 7 I1 to I8, bits 8 to 15 FB1 to FB8, or on the KZR6100
// I9 to I13, 43A, 52A and 52B); the Feedbacks and Controls dialogs write into those copies on their own OK, and
// only the editor's OK puts the copies back into the record. A cell's state: 0 not mapped, 1 "Enable-closed,
// Disable-opened", 2 "Enable-opened, Disable-closed".
class CPgmInputsMap
{
public:
    static constexpr int kRows = 29;
    static constexpr int kInputColumns = 8;
    static constexpr int kFeedbackColumns = 8;
    static constexpr int kControlColumns = 6;
    static constexpr int kInputNames = 8;
    static constexpr int kOtherNames = 5;
    static constexpr int kNameLength = 8;

    // The verdict of the check of the breaker contact inputs made on OK.
    enum class EBreakerCheck
    {
        kFine,
        kNeitherIncluded, // neither 52A nor 52B is a selected logical input
        kOneIncluded,     // only one of them is
        kNotMapped,       // both are, but one has no physical input
    };
    // The message of a verdict; empty for kFine.
    static std::string BreakerCheckMessage(EBreakerCheck check);
    // Which of the logical inputs are 52A (code 0) and 52B (code 1) and whether each has a source mapped (its
    // 16-bit map word is not all ones). Every row counts: a mapped 52A row anywhere marks 52A mapped.
    static EBreakerCheck CheckBreakerContacts(const uint32_t (&anCode)[kRows], const uint32_t (&adwMap)[kRows]);

    explicit CPgmInputsMap(const CLogicalProfile& profile);

    // Takes the record's words into the working copies and the names as they are shown; nothing changed yet.
    void Open(const CPgmInputs& record);

    // The window rules.
    bool ControlsEnabled() const;
    bool FeedbacksShown() const;
    std::string FeedbacksButtonText() const;
    // Relay types 6 to 8 have six physical inputs: I7 and I8 are not shown (their cells keep their values).
    bool HasInputs7And8() const;
    // On the KZR6100 the feedback columns are the other inputs I9 to I13, 43A, 52A and 52B with names of their own.
    bool HasOtherInputs() const;
    std::string FeedbacksCaption() const;
    std::string FeedbacksLegend() const;
    std::string FeedbackColumnLabel(int nColumn) const;

    // The grids as the working copies show them, and the user's grids taken back on a dialog's OK (a changed
    // grid marks the map changed).
    CMapGridCells InputCells() const;
    CMapGridCells FeedbackCells() const;
    CMapGridCells ControlCells() const;
    // I1 to I8: an unmapped source keeps its sense bit set; a hidden column keeps its bits as they were.
    void TakeInputCells(const CMapGridCells& cells);
    // The feedback columns: an unmapped source has its sense bit clear.
    void TakeFeedbackCells(const CMapGridCells& cells);
    // The control columns: an unmapped control keeps its sense bit; bits 14 and 15 of every control map word are
    // set.
    void TakeControlCells(const CMapGridCells& cells);

    // The names of I1 to I13 (0 to 12) as shown, trailing blanks removed; a name is cut to 8 characters.
    const std::string& Name(int nInput) const { return m_astrName[static_cast<size_t>(nInput)]; }
    void SetName(int nInput, const std::string& text);

    // The editor's OK: the names, the pane's functions and AND/OR logic (the bits above the 29 inputs become 0),
    // the input map and sense back in the relay's order, the firmware version and the control map and sense go
    // into the record; the verdict of the breaker contact check (kFine on the KZR6100, which has no such check).
    EBreakerCheck WriteBack(CPgmInputs& record, const CLogicalInputsColumn& column);

    // The control names of the record (C1 to C6), trailing blanks removed, and the Controls dialog's OK, which
    // writes them straight into the record (at most 8 characters each).
    static std::array<std::string, kControlColumns> ControlNames(const CPgmInputs& record);
    static void WriteControlNames(CPgmInputs& record, const std::array<std::string, kControlColumns>& names);

    // Set by a changed grid taken back, a changed name or a changed pane on OK.
    bool IsChanged() const { return m_bChanged; }
    void MarkChanged() { m_bChanged = true; }

    const uint32_t (&InputMap() const)[kRows] { return m_adwInputMap; }
    const uint32_t (&InputSense() const)[kRows] { return m_adwInputSense; }
    const uint32_t (&ControlMap() const)[kRows] { return m_adwControlMap; }
    const uint32_t (&ControlSense() const)[kRows] { return m_adwControlSense; }

private:
    CLogicalProfile m_profile;
    uint32_t m_adwInputMap[kRows] = {};
    uint32_t m_adwInputSense[kRows] = {};
    uint32_t m_adwControlSense[kRows] = {};
    uint32_t m_adwControlMap[kRows] = {};
    std::array<std::string, kInputNames + kOtherNames> m_astrName;
    std::array<std::string, kInputNames + kOtherNames> m_astrStartName;
    bool m_bChanged = false;
};

// A stored name as shown: up to its terminator and at most nSize characters, trailing blanks removed.
std::string ShownName(const char* pszName, int nSize);
// Puts text, cut to nLength characters, into a slot of nLength + 1 bytes with its terminator.
void StoreName(char* pszSlot, int nLength, const std::string& text);
