#pragma once

#include "quorel/records/Counter.h"

#include "platform/ui/Dialog.h"

class CHistorySheet;
class CQuorelDoc;

// The History window (dialog 186, modeless, one per document): it holds the History sheet and the counters the
// Operations Summary tab uploads (the document's own counters are not touched). Every 100 ms (timer 400) it
// disables Upload once the document has gone off line; only the first page's ticks enable it again. The document
// knows the open window by its sheet; the window forgets itself there when it goes.
class CHistoryDlg : public CDialog
{
public:
    CHistoryDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
    ~CHistoryDlg() override;

    // Opens the document's History window, or brings the open one to the top.
    static CHistoryDlg* Open(CQuorelDoc& doc, QWidget* pParentWnd);
    // The window of a sheet the document holds.
    static CHistoryDlg* Of(CHistorySheet* pSheet);

    CHistorySheet* GetSheet() const { return m_pSheet; }
    CCounter& GetCounter() { return m_counter; }
    // Closes the window; it is deleted once its events are done.
    void Destroy();
    // Upload goes once the document is off line (checked each time the program goes idle).
    void DisableUploadOffLine();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    CQuorelDoc& m_doc;
    CCounter m_counter;
    CHistorySheet* m_pSheet = nullptr;
    bool m_bWatching = false; // the idle update that greys Upload off line is installed
};
