#pragma once

#include "platform/ui/MapDialog.h"
#include "quorel/settings/OutputNamesColumn.h"
#include "quorel/settings/model/PgmOutputSubMap.h"

class CLogicalOutputsPane;
class CQuorelDoc;

// The frame of the five maps the programmable outputs editors open (the feedbacks, the feedbacks with their
// timers, the three LED target groups): a column of the logical output names beside a grid of 31 rows, the
// AND/OR text of each column, and the timers or the LED names. The editor that owns the dialog loads its working
// words into m_map (m_map.Load) and names its logical outputs pane before DoModal, and takes the words back after
// its own OK (m_map.Store); without an editor the dialog starts from the document's record and shows the
// record's names. OK puts the grid and the AND/OR texts into m_map and the timers or LED names straight into the
// document; m_bChanged then tells whether anything changed (a clicked AND/OR text counts even after Cancel).
class CPgmOutputMapDlg : public CMapDialog
{
public:
    CPgmOutputMapDlg(CQuorelDoc& doc, EOutputSubMap kind, QWidget* pParentWnd);

    COutputSubMap m_map;
    const CLogicalOutputsPane* m_pNamesPane = nullptr;
    int m_bChanged = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    std::vector<std::string> RowNames() const;
    void EditTimer(int nTimer, int nID);

    CQuorelDoc& m_doc;
    COutputNamesColumn m_names;
};

// "Programmable Outputs - Feedbacks" (192): FB01 to FB08.
class CPgmFeedbacksDlg : public CPgmOutputMapDlg
{
public:
    explicit CPgmFeedbacksDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};

// "Programmable Outputs - Feedbacks1" (312): FB01 to FB08 with their pickup and dropout timers.
class CPgmFeedbacksTimersDlg : public CPgmOutputMapDlg
{
public:
    explicit CPgmFeedbacksTimersDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};

// "Programmable Outputs - Targets 1" (291): LED2 to LED9.
class CPgmTargets1Dlg : public CPgmOutputMapDlg
{
public:
    explicit CPgmTargets1Dlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};

// "Programmable Outputs - Targets 2" (293): LED10 to LED12 and LED14 to LED18.
class CPgmTargets2Dlg : public CPgmOutputMapDlg
{
public:
    explicit CPgmTargets2Dlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};

// "Programmable Outputs - Targets 3" (298): LED19 to LED24.
class CPgmTargets3Dlg : public CPgmOutputMapDlg
{
public:
    explicit CPgmTargets3Dlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};

// The AND/OR text control of a column of a map, and the template and caption of a map.
int OutputMapLogicId(EOutputSubMap kind, int nColumn);
int OutputMapTemplate(EOutputSubMap kind);
