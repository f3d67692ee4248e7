#pragma once

#include "vyrpad/settings/model/VyrPgmOutputsMap.h"

#include "platform/ui/MapDialog.h"

#include <memory>

namespace vyr
{
class CVyrPgmOutputs;

// The element names column at the left of the outputs maps (child template 190): the element of each of the 32
// rows, from the map's working state. In the map a click on a row but the first opens the logical-output chooser.
class CVyrLogicalOutputsPane : public CDialog
{
public:
    explicit CVyrLogicalOutputsPane(CVyrPgmOutputsMap& map, QWidget* pParentWnd = nullptr);

    // Creates the window as a child of parent, filled from the map.
    void Create(QWidget* parent);
    void ShowTexts();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

    CVyrPgmOutputsMap& m_map;
    bool m_bClickable = true;
};

// The feedbacks dialog's copy of the names column: the same rows (unsaved choices included), not clickable.
class CVyrLogicalOutputsCopyPane : public CVyrLogicalOutputsPane
{
public:
    explicit CVyrLogicalOutputsCopyPane(CVyrPgmOutputsMap& map, QWidget* pParentWnd = nullptr);
};

// "Programmable Outputs" (template 189): which element rows operate each output contact, with each output's
// AND/OR logic, timer and name; on the VYR6100X six outputs and the Feedbacks dialog, on the VYR6100 seven. It
// edits copies (CVyrPgmOutputsMap) and writes the record on OK; DoModal gives 1 when OK changed something, else 2.
class CVyrPgmOutputsDlg : public CMapDialog
{
public:
    CVyrPgmOutputsDlg(CVyrPgmOutputs& record, int relayType, float fFirmware, QWidget* pParentWnd = nullptr);

    int DoModal() override;
    CVyrPgmOutputsMap& Map() { return m_map; }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    void EditTimer(int nOutput);

    CVyrPgmOutputs& m_record;
    CVyrPgmOutputsMap m_map;
    CVyrLogicalOutputsPane m_pane;
};

// "Programmable Outputs - Feedbacks" (template 192): FB01 to FB08 of the VYR6100X against the map's rows, with
// their AND/OR logic. Its OK hands its masks and logic to the map; they reach the record only with the map's OK.
// DoModal gives 1 when OK came after a change, else 2.
class CVyrOutputFeedbackDlg : public CMapDialog
{
public:
    CVyrOutputFeedbackDlg(CVyrPgmOutputsMap& map, QWidget* pParentWnd = nullptr);

    int DoModal() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    CVyrPgmOutputsMap& m_map;
    CVyrOutputFeedbacks m_feedbacks;
    CVyrLogicalOutputsCopyPane m_pane;
    int m_bChanged = 0;
};
} // namespace vyr
