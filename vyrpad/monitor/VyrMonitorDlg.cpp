/*
 * Runs the life of a modeless monitor window through three hooks that the derived windows supply:
 * a first read on opening, a refresh for each poll command, and a release on closing. The first
 * two run under a CMonitorLinkHold. ApplyScreen carries the texts, enabling and colours that the
 * rules decided to the controls with the same ids.
 */
#include "VyrMonitorDlg.h"

#include "MonitorManager.h"

#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/monitor/model/MonitorIds.h"
#include "vyrpad/monitor/model/MonitorScreen.h"

#include <QCloseEvent>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace vyr
{
namespace
{
QColor MeterColor(EMeterColor color)
{
    switch (color)
    {
    case EMeterColor::kAmperes:
        return QColor(192, 0, 0);
    case EMeterColor::kVoltage:
        return QColor(0, 0, 192);
    case EMeterColor::kPower:
        return QColor(0, 128, 0);
    case EMeterColor::kFrequency:
        return QColor(192, 0, 192);
    case EMeterColor::kDefault:
        break;
    }
    // kDefault gives an invalid QColor; ApplyScreen tests for it first and does not ask for its
    // colour.
    return {};
}
} // namespace

CVyrMonitorDlg::CVyrMonitorDlg(CMonitorManager* pManager, IVyrMonitorRelay& relay, int nIDTemplate)
    : CDialog(nIDTemplate, nullptr), m_pManager(pManager), m_relay(relay)
{
}

bool CVyrMonitorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The hold lasts until the method returns, so it covers the whole first read and display.
    CMonitorLinkHold hold(m_relay);
    InitializeScreen();
    return true;
}

void CVyrMonitorDlg::Refresh()
{
    CMonitorLinkHold hold(m_relay);
    RefreshScreen();
}

bool CVyrMonitorDlg::OnCommand(int nID, int)
{
    // The report buttons (3691, 3692) come with the metering reports; no command reaches the dialog's own OK and
    // Cancel, so Enter and Esc leave the window open.
    if (nID == ID_VYR_MONITOR_REFRESH)
        Refresh();
    return true;
}

void CVyrMonitorDlg::closeEvent(QCloseEvent* event)
{
    // The pointer is null after DetachManager; the close then only frees the records and ends the
    // dialog.
    if (m_pManager)
        m_pManager->OnMonitorClosed(GetTemplateId());
    ReleaseScreen();
    event->accept();
    done(IDCANCEL);
}

void CVyrMonitorDlg::ApplyScreen(const CMonitorScreen& screen)
{
    for (const auto& [nID, state] : screen.Controls())
    {
        // The rules may name a control that the template does not have; it is skipped.
        QWidget* control = GetDlgItem(nID);
        if (!control)
            continue;
        // A control for which the rules set no text keeps the one it has.
        if (state.m_bHasText)
            SetDlgItemText(nID, state.m_strText);
        control->setEnabled(state.m_bEnabled);
        if (state.m_color != EMeterColor::kDefault)
        {
            // Only the active and inactive groups are coloured. The disabled group keeps its own
            // colour, so a disabled field still looks grey.
            QPalette palette = control->palette();
            palette.setColor(QPalette::Active, QPalette::WindowText, MeterColor(state.m_color));
            palette.setColor(QPalette::Inactive, QPalette::WindowText, MeterColor(state.m_color));
            control->setPalette(palette);
        }
    }
}
} // namespace vyr
