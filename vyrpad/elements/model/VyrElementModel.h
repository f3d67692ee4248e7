#pragma once

#include "vyrpad/controls/model/SettingCellDescriptor.h"
#include "vyrpad/records/VyrSettings.h"

#include <deque>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vyr
{
// The rules every VYR element dialog shares (differential, winding and ground overcurrent): the dialog edits its
// own copy of one settings group; each value is a cell described by a SettingCellDescriptor whose value pointers lead
// into that copy; showing a cell's value anew runs the rule of that cell, which enables or disables the cells
// that depend on it, switches a shared cell between its two settings and renames a label. A disabled cell keeps
// its value and is copied back with the others. The window shows what this holds.
class CVyrElementModel
{
public:
    // bThreeWindings: the relay has a third winding (model codes 3 and 5).
    CVyrElementModel(const CVyrSettings& group, bool bThreeWindings);
    virtual ~CVyrElementModel() = default;
    CVyrElementModel(const CVyrElementModel&) = delete;
    CVyrElementModel& operator=(const CVyrElementModel&) = delete;

    // The dialog opens: every descriptor is filled, cell 0 is marked enabled, then every cell enabled at that
    // moment is shown in cell order (a cell that an earlier cell's rule disabled is skipped).
    void Open();
    // A cell's value was shown anew (opened, or confirmed in its editor): the cell's rule runs.
    void ShowValue(int nCell);
    // The values the dialog edits, into the caller's group.
    virtual void CopyValuesTo(CVyrSettings& group) const = 0;
    // Whether the cell's control takes clicks at all (false: a cell the relay lacks).
    virtual bool IsCellAttached(int) const { return true; }

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    SettingCellDescriptor& Cell(int nCell) { return m_cells[static_cast<size_t>(nCell)]; }
    const SettingCellDescriptor& Cell(int nCell) const { return m_cells[static_cast<size_t>(nCell)]; }
    bool IsCellEnabled(int nCell) const { return Cell(nCell).m_bEnabled != 0; }
    // The cell shown by a value control; -1 for another control.
    int FindCell(int nValueControl) const;
    // Label controls whose text a rule set (control id, text); the others keep the template's text.
    const std::map<int, std::string>& GetLabelTexts() const { return m_labelTexts; }
    const CVyrSettings& GetSettings() const { return m_settings; }
    CVyrSettings& GetSettings() { return m_settings; }
    bool HasThreeWindings() const { return m_bThreeWindings; }

protected:
    // One cell as the dialogs' tables list it.
    struct CCellRow
    {
        int32_t* m_plValue;
        int32_t* m_plSecondValue; // nullptr: the cell has one setting
        int32_t m_nRow;           // 0 for a choice
        int32_t m_nSecondRow;
        std::span<const char* const> m_choices; // empty for a number
        std::string m_strCaption;
        std::string m_strSecondCaption;
        std::string m_strLabel;
        std::string m_strSecondLabel;
        int m_nValueControl;
        int m_nLabelControl; // 0: the label has no id and is never enabled or disabled
    };

    // Fills the descriptors of every cell (AddCell in cell order).
    virtual void SetupCells() = 0;
    // The rule of a cell whose value was shown.
    virtual void OnValueShown(int) {}
    // After the initial display.
    virtual void OnOpened() {}

    void AddCell(const CCellRow& row);
    // Enables or disables a cell's control and its label.
    void EnableCell(int nCell, bool bEnable);
    void EnableCells(int nFirst, int nLast, bool bEnable);
    // Enables the cells and shows them again in order, so that their own rules run.
    void EnableAndShowCells(int nFirst, int nLast);
    // Which of its two settings a cell shows and edits.
    void UseSecond(int nCell, bool bSecond) { Cell(nCell).m_bUseSecond = bSecond ? 1 : 0; }
    int32_t ValueOf(int nCell) const;
    void SetLabelText(int nCell, const std::string& text);
    // A special text for the row's maximum (the Level Detect pickups' "Disable  ").
    void SetSpecial(int nCell, const std::string& text);
    // The listed values of the dialog's copy, into the caller's group (an element's CopyValuesTo).
    void CopyMembersTo(CVyrSettings& group, std::initializer_list<int32_t CVyrSettings::*> members) const;

    // The rules the winding and ground dialogs share, on the cells of one element.
    // An instantaneous curve: "Disable  " disables pickup and time dial, "Standard" only the time dial; the
    // time dial edits the delay with "Definite Time".
    void UpdateByInstantaneousCurve(int nCurveCell);
    // An enable choice: pickup and delay enabled unless it is "Disable  ".
    void UpdateByEnable(int nEnableCell);

    // The curve values of the lists.
    static constexpr int32_t kTimeCurveDefiniteTime = 4;
    static constexpr int32_t kTimeCurveDisable = 9;
    static constexpr int32_t kInstantaneousDisable = 0;
    static constexpr int32_t kInstantaneousStandard = 1;
    static constexpr int32_t kInstantaneousDefiniteTime = 3;

    CVyrSettings m_settings;

private:
    bool m_bThreeWindings;
    std::vector<SettingCellDescriptor> m_cells;
    std::deque<std::vector<std::string>> m_choiceTexts; // the descriptors point into these
    std::map<int, std::string> m_labelTexts;
};
} // namespace vyr
