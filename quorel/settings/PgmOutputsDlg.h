#pragma once

#include "platform/ui/MapDialog.h"
#include "quorel/settings/LogicalOutputsPane.h"
#include "quorel/settings/PgmOutputMapDlg.h"
#include "quorel/settings/model/PgmOutputsMap.h"

#include <memory>

class CQuorelDoc;

// "Programmable Outputs": which logical outputs drive each output contact, whether they are AND-ed or OR-ed, the
// outputs' names and timers, and the feedback and LED target maps it opens. The editor works on copies (CPgmOutputsMap
// and the sub-dialogs' working words, which last for one run of the editor) and writes them into the document's
// programmable outputs record on OK; m_bChanged then tells the opener whether anything changed. Two layouts: the
// classic one (dialog 189, one timer per output, Out-7 and Out-8 on the KZR6100) and the one with a pickup and a
// dropout timer per output (dialog 311), each its own class below.
class CPgmOutputsEditor : public CMapDialog
{
public:
    CPgmOutputsMap& Map() { return m_map; }
    const CLogicalOutputsPane& Pane() const { return m_pane; }
    CPgmOutputMapDlg& FeedbacksDlg() { return *m_pFeedbacks; }

    int m_bChanged = 0;

protected:
    CPgmOutputsEditor(CQuorelDoc& doc, EPgmOutputsLayout layout, QWidget* pParentWnd);

    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    int TimerId(int nTimer) const;
    void EditTimer(int nTimer);
    void RunSubMap(CPgmOutputMapDlg& dlg);
    bool IsSoftTimers() const { return m_map.Layout() == EPgmOutputsLayout::kSoftTimers; }

    CQuorelDoc& m_doc;
    CPgmOutputsMap m_map;
    CLogicalOutputsPane m_pane;
    std::unique_ptr<CPgmOutputMapDlg> m_pFeedbacks;
    CPgmTargets1Dlg m_targets1;
    CPgmTargets2Dlg m_targets2;
    CPgmTargets3Dlg m_targets3;
};

// The classic editor (dialog 189).
class CPgmOutputsDlg : public CPgmOutputsEditor
{
public:
    explicit CPgmOutputsDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};

// The editor with the pickup and dropout timers of Out-1 to Out-6 (dialog 311).
class CPgmOutputsSoftTimersDlg : public CPgmOutputsEditor
{
public:
    explicit CPgmOutputsSoftTimersDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
};
