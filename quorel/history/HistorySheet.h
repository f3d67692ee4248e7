#pragma once

#include "quorel/controls/IconTabCtrl.h"

#include "platform/ui/PropertySheet.h"

#include <functional>
#include <memory>

class CCounter;
class CFaultRecordsPage;
class CFaultSummaryPage;
class CHistoryLegendDlg;
class CInitHistoryPage;
class COpRecSheet;
class CQuorelDoc;

// What the History sheet's Print, Save and Read buttons do: each runs the operation connected to it, with the
// sheet (its active tab, the first page's ticks). A button whose operation is not connected stays disabled.
enum EHistorySheetOperation : int
{
    kHistoryPrint, // "Print" (3352): the history report
    kHistorySave,  // "Save File" (3353): the history files
    kHistoryRead,  // "Read File" (3354)
    kHistoryOperationCount,
};

// The sheet of the History window: the first page "History" that ticks the kinds of a multi-kind operation,
// the Fault Summary, Fault Records, Operations Records and Operations Summary tabs (their indexes are those of
// the document's history data states), six buttons (Download To Relay, never enabled; Upload From Relay,
// Print, Save File, Read File, Close), the legend of the tab icons and tabs that show where each kind's data came
// from. Every record it shows lives in the document, except the counters of the Operations Summary tab, which
// are the History window's.
class CHistorySheet : public CPropertySheet
{
public:
    // The tabs, in the order of the document's history data states.
    enum ETab : int
    {
        kTabHistory,
        kTabFaultSummary,
        kTabFaultRecords,
        kTabOperationRecords,
        kTabOperationsSummary,
        kTabCount,
    };

    using COperation = std::function<void(CHistorySheet&)>;

    CHistorySheet(CQuorelDoc& doc, CCounter& counter, QWidget* pParentWnd = nullptr);
    ~CHistorySheet() override;

    CQuorelDoc& GetDocument() const { return m_doc; }
    CCounter& GetCounter() const { return m_counter; }
    CInitHistoryPage& GetInitPage() const { return *m_pInit; }
    CFaultSummaryPage& GetFaultSummaryPage() const { return *m_pSummary; }
    CFaultRecordsPage& GetFaultRecordsPage() const { return *m_pRecords; }
    COpRecSheet& GetOpRecPage() const { return *m_pOperationRecords; }
    CIconTabCtrl& GetIconTabs() { return m_tabCtrl; }

    // Stores the data state of a history kind in the document and shows its icon on the kind's tab.
    void SetTabState(int nTab, int nState);
    // Upload when bEnable and the document is on line; Print, Save and Read by bEnable (and their operation).
    void EnableTransferButtons(int bEnable);
    // The program-wide flag: the document's operation records were fetched as unreported.
    static void SetOpRecUnreported(int bUnreported);
    static int GetOpRecUnreported();

    // Reads the file at path into the kind of the tab (1 to 4) and, when it was read, marks the tab as data from a
    // file and shows it on the active page; the reader tells the user why a file was refused. True when read.
    bool ReadTabFile(int nTab, const std::string& path);
    // Shows the document's records again on the active page.
    void RefreshActivePage();

    // Connects an operation (an empty one disconnects it); sheets opened afterwards offer the button.
    static void SetOperation(EHistorySheetOperation nOperation, COperation operation);

    // What Close does once the sheet is hidden: the History window goes.
    void SetCloseHandler(std::function<void()> handler) { m_fnClose = std::move(handler); }

    void OnUploadFromRelay();
    void OnPrint() { RunOperation(kHistoryPrint); }
    void OnSaveFile() { RunOperation(kHistorySave); }
    void OnReadFile() { RunOperation(kHistoryRead); }
    void OnCloseSheet();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void RunOperation(EHistorySheetOperation nOperation);

    CQuorelDoc& m_doc;
    CCounter& m_counter;
    std::unique_ptr<CInitHistoryPage> m_pInit;
    std::unique_ptr<CFaultSummaryPage> m_pSummary;
    std::unique_ptr<CFaultRecordsPage> m_pRecords;
    std::unique_ptr<COpRecSheet> m_pOperationRecords;
    std::unique_ptr<CPropertyPage> m_pCounters;
    std::function<void()> m_fnShowCounters;
    std::function<int(const std::string&)> m_fnReadCounters;
    CHistoryLegendDlg* m_pLegend = nullptr;
    std::function<void()> m_fnClose;
    CIconTabCtrl m_tabCtrl;
};
