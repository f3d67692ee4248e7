#pragma once

#include "vyrpad/history/model/VyrHistorySheetModel.h"
#include "vyrpad/shell/ChildSheet.h"
#include "vyrpad/shell/VyrHistoryRecords.h"

#include <QPointer>

#include <functional>
#include <memory>

class CPropertyPage;

namespace vyr
{
class CHistoryManager;
class CHistoryManagerWnd;
class IVyrHistoryHost;

// The operations behind the history sheet's Upload, Save, Read and Print buttons, connected from outside the
// sheet. Each upload or file transfer handles one record type (1 to 5) and returns true on success; the sheet
// decides which types run and marks their tabs. A button whose operation is not connected does nothing.
struct CHistorySheetOperations
{
    // Uploads a record type; bRefreshNow: its page redraws at once (CHistoryManager::RefreshPage), else when
    // next shown.
    std::function<bool(CHistoryManager& sheet, int nType, bool bRefreshNow)> m_fnUploadRecords;
    // Asks for a file and writes (bRead false) or reads a record type's history text file.
    std::function<bool(CHistoryManager& sheet, int nType, bool bRead)> m_fnTransferFile;
    // Builds and prints the history report of the sheet.
    std::function<void(CHistoryManager& sheet)> m_fnPrint;
};

// The Operations Summary tab's page and how it redraws its counters.
struct CHistoryCounterPage
{
    std::unique_ptr<CPropertyPage> m_pPage;
    std::function<void()> m_fnRefreshDisplay;
};

// The VYR relay's history sheet: every history record of the relay, held whether its window is open or not, shown
// on one page per record type in a popup window with six buttons (Download, never enabled; Upload, Print, Save,
// Read, Close). The first page ticks the record types the buttons act on; any other page makes them act on its
// type alone. Closing the window keeps the records, tab marks and ticks; the next Show makes a new window over
// them. The mode object keeps it from the first History command until the plug-in is unloaded.
class CHistoryManager : public CChildSheet
{
public:
    using CCounterPageMaker = std::function<CHistoryCounterPage(CHistoryManager& sheet)>;

    // Every record, the counters and the selection at their defaults, the tabs at state 20.
    CHistoryManager(IVyrHistoryHost& host, QWidget* pParent);
    ~CHistoryManager() override;

    // Connects the buttons' operations (empty members disconnect them).
    static void SetOperations(CHistorySheetOperations operations);
    // Who makes the Operations Summary page (an empty maker: the page that stands in for it).
    static void SetCounterPageMaker(CCounterPageMaker maker);
    // The Operations Summary page of a new window.
    CHistoryCounterPage MakeCounterPage();

    // Brings the window to the top, or creates it as a popup owned by the parent window, in the middle of the main
    // window.
    void Show() override;
    // With records marked since the window was set up, asks whether to save them; Yes saves every type.
    void PromptSaveOnClose();
    // The buttons after a change of the connection: on the first page they follow its ticks, else enabled.
    void UpdateButtonStates();
    // Upload with bEnable and a connected relay; Print, Save and Read with bEnable. Nothing without a window.
    void EnableButtons(bool bEnable);
    // Stores a tab's state and shows its image.
    void SetTabState(int nTab, int nState);
    // A record type's page shows its records at once (bNow) or when it is next shown.
    void RefreshPage(int nType, bool bNow);

    CVyrHistoryRecords& Records() { return m_records; }
    CVyrHistorySheetModel& Model() { return m_model; }
    IVyrHistoryHost& Host() { return m_host; }
    // The window, or null while it is closed.
    CHistoryManagerWnd* GetWindow() const;
    // The active tab (the first page while there is no window).
    int GetActiveTab() const;

    void OnUpload();
    void OnPrint();
    void OnSave();
    void OnRead();
    void OnCloseSheet();

private:
    // Every tab's image from its stored state.
    void ShowTabStates();

    IVyrHistoryHost& m_host;
    CVyrHistoryRecords m_records;
    CVyrHistorySheetModel m_model;
    QPointer<CHistoryManagerWnd> m_pWnd;
    // The window Close took away, until its deferred deletion.
    QPointer<CHistoryManagerWnd> m_pClosingWnd;
};
} // namespace vyr
