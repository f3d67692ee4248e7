#pragma once

#include "quorel/frame/model/MonitorWindow.h"
#include "quorel/monitor/model/MonitorScreen.h"

#include "platform/ui/Dialog.h"

#include <QColor>

#include <string>

class CMeteringLoad;
class CQuorelDoc;
class CQuorelView;

// A metering monitor window (Load Values, Demand, Max/Min Demand, Monitoring PQM): modeless beside the view,
// refreshed once when it opens and then on each refresh of the view's poll. A refresh on line holds the link
// (CLinkInUse), opens it with the document's port record ("Go Online Failed !" when it does not open), runs the
// window's reads and closes it; then the window shows its record, the cleared values off line. Print Screen and
// Save to a File run the metering report of the window's kind. Every command stops here, so Enter and Esc do not
// close the window; its close box takes it out of the view's monitor list and ends it.
class CMeteringMonitorDlg : public CDialog, public IMonitorWindow
{
public:
    // pView: the view whose monitor list holds the window, or null.
    CMeteringMonitorDlg(int nIDTemplate, CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd);

    // The refresh of the poll; one that arrives while a refresh runs is dropped.
    void Refresh() override;
    bool IsBusy() const { return m_bBusy != 0; }

    static inline const QColor kCurrentColor{192, 0, 0};
    static inline const QColor kVoltageColor{0, 0, 192};
    static inline const QColor kPowerColor{0, 128, 0};
    static inline const QColor kFrequencyColor{192, 0, 192};

protected:
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void closeEvent(QCloseEvent* event) override;

    // The window's colours, set once when it opens.
    virtual void SetColors() {}
    // The record's values before the first read, and the document's report copies made.
    virtual void ClearValues() = 0;
    // The window's reads while the link is open; each failed read tells the user and the refresh goes on.
    virtual void ReadValues() = 0;
    // What the window shows of its record.
    virtual CMonitorScreen BuildScreen() = 0;
    // The window's own clean-up when it closes (its report copies).
    virtual void OnClose() {}
    // The Print Screen button's id and the report kind (EMeteringReportKind).
    virtual int PrintButtonId() const = 0;
    virtual int ReportKind() const = 0;
    // The record the load section reads; null for the other kinds.
    virtual const CMeteringLoad* ReportLoad() const { return nullptr; }

    // A message box with an OK button over this window.
    void Tell(const std::string& text);
    void SetColor(int nID, const QColor& color);
    // Gives the controls what the screen says, in its order.
    void ApplyScreen(const CMonitorScreen& screen);

    CQuorelDoc& m_doc;
    CQuorelView* m_pView;

private:
    int m_bBusy = 0;
};
