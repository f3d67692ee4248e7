#pragma once

#include "HistoryManager.h"

#include "vyrpad/controls/VyrIconTabCtrl.h"

#include "platform/ui/Dialog.h"

#include <memory>

class CPropertySheet;

namespace vyr
{
class CHistoryInitialPage;
class CHistoryLegendDlg;
class CVyrDiffFaultPage;
class CVyrOpRecPage;
class CVyrRestraintPage;
class CVyrThroughFaultPage;

// The window of the VYR history sheet: a popup "History" with the six tabs (the first page, Differential Fault
// Records, Through Fault, Harmonic Restraint, Operations Records, Operations Summary) with their state icons, the
// six buttons in two rows and the tab icon legend beside them. Its pages are made with it; what they show lives
// in the CHistoryManager.
class CHistoryManagerWnd : public CDialog
{
public:
    CHistoryManagerWnd(CHistoryManager& manager, QWidget* pParentWnd);
    ~CHistoryManagerWnd() override;

    CPropertySheet& Sheet() const { return *m_pSheet; }
    CVyrIconTabCtrl& IconTabs() { return m_tabCtrl; }
    CHistoryInitialPage& FirstPage() const { return *m_pInitial; }
    CVyrDiffFaultPage& DiffFaultPage() const { return *m_pDiff; }
    CVyrThroughFaultPage& ThroughFaultPage() const { return *m_pThrough; }
    CVyrRestraintPage& RestraintPage() const { return *m_pRestraint; }
    CVyrOpRecPage& OpRecPage() const { return *m_pOpRec; }
    CPropertyPage& CounterPage() const { return *m_counters.m_pPage; }
    void RefreshCounters() const;
    // Shows a tab's image.
    void ShowTabImage(int nTab, int nImage);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;
    // The close box closes the window as Close does.
    void OnCancel() override;

private:
    void OnUpload();
    void OnPrint();
    void OnSave();
    void OnRead();
    void OnCloseSheet();

    CHistoryManager& m_manager;
    std::unique_ptr<CHistoryInitialPage> m_pInitial;
    std::unique_ptr<CVyrDiffFaultPage> m_pDiff;
    std::unique_ptr<CVyrThroughFaultPage> m_pThrough;
    std::unique_ptr<CVyrRestraintPage> m_pRestraint;
    std::unique_ptr<CVyrOpRecPage> m_pOpRec;
    CHistoryCounterPage m_counters;
    CPropertySheet* m_pSheet = nullptr;
    CHistoryLegendDlg* m_pLegend = nullptr;
    CVyrIconTabCtrl m_tabCtrl;
};
} // namespace vyr
