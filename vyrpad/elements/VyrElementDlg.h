#pragma once

#include "vyrpad/controls/SettingListener.h"
#include "vyrpad/elements/model/VyrElementModel.h"

#include "platform/ui/Dialog.h"

#include <memory>
#include <span>
#include <vector>

namespace vyr
{
class CSettingValueCell;

// The frame of the VYR element dialogs (differential, winding and ground overcurrent): every value is a value
// cell over a sunken static that opens the choice or numeric dialog on a click; the dialog listens to its cells
// and shows what its rules decide (texts, enabled cells and labels, renamed labels). It edits its own copy of the
// group: DoModal is IDOK or IDCANCEL, m_nModified is 1 when a value changed, and the caller then takes the values
// with CopyValuesTo. OK only closes the dialog.
class CVyrElementDlg : public CDialog, public CSettingListener
{
public:
    CVyrElementDlg(int nTemplate, QWidget* pParentWnd);
    ~CVyrElementDlg() override;

    // The values the dialog edits into the caller's group.
    void CopyValuesTo(CVyrSettings& group) const { Model().CopyValuesTo(group); }
    // A cell's value was shown anew: its rules run and the dialog shows their outcome.
    void ShowValue(CSettingValueCell& cell, int nControlId) override;

    virtual CVyrElementModel& Model() = 0;
    virtual const CVyrElementModel& Model() const = 0;

protected:
    // One label and value pair of an element's block (label IDC_STATIC: a label without an id).
    struct CLabelledValue
    {
        int m_nLabel;
        const char* m_szLabel;
        int m_nValue;
    };
    // The block of one element: its title, then one row of label and value for each pair.
    static void ElementBlock(CDialogTemplate& t, int x, int y, const char* szTitle,
                             std::span<const CLabelledValue> values, int cxLabel, int cxValue);
    static constexpr int kRowHeight = 13;
    // The overcurrent dialogs (winding and ground) hold three blocks side by side: the time and instantaneous
    // elements with their curve names, then the enable-only elements with short values. Each label column is wide
    // enough for its longest label ("Time Dial or Delay") and each value field for the longest curve name it can
    // show ("Short Time Extremely Inverse") in the dialogs' font: 470 dialog units across, against the templates'
    // 420.
    struct COvercurrentColumn
    {
        int m_x; // from the left of the first block
        int m_cxLabel;
        int m_cxValue;
    };
    static constexpr COvercurrentColumn kOvercurrentColumns[3] = {{0, 70, 105}, {179, 70, 105}, {358, 46, 40}};
    static constexpr int kOvercurrentWidth = 470, kOvercurrentMargin = 7, kOvercurrentButtonWidth = 50;

    bool OnInitDialog() override;
    // Every value text, every cell's and label's enabled state and the labels the rules renamed.
    void Refresh();

private:
    std::vector<std::unique_ptr<CSettingValueCell>> m_cells;
};
} // namespace vyr
