#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/UiCodes.h"

namespace vyr
{
class CMonitorManager;
class CMonitorScreen;
class IVyrMonitorRelay;

// The base of the plug-in's modeless monitor windows: the poll's refresh command (2000) refreshes it, every other
// command is taken and dropped (Enter and Esc do not close it: only its close box does), and closing it tells the
// manager, frees what the window read and hides it; the object stays for the next opening.
class CVyrMonitorDlg : public CDialog
{
public:
    CVyrMonitorDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, int nIDTemplate);

    // The manager is going: the window no longer reports its close.
    void DetachManager() { m_pManager = nullptr; }
    // What the poll tick does: one refresh, with the link held over its relay calls and messages.
    void Refresh();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void closeEvent(QCloseEvent* event) override;

    // The window's first read and display (the records made), and each later one.
    virtual void InitializeScreen() = 0;
    virtual void RefreshScreen() = 0;
    // Frees the records the window read into.
    virtual void ReleaseScreen() = 0;
    // Puts what the rules decided on the controls.
    void ApplyScreen(const CMonitorScreen& screen);

    CMonitorManager* m_pManager;
    IVyrMonitorRelay& m_relay;
};
} // namespace vyr
