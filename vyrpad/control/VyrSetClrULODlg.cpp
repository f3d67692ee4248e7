/*
 * Shows the state of each user logical output and sends the chosen changes. RefreshUlos is the
 * shared read path: opening, the Refresh button and a download that returned a message go through
 * it, and each caller takes the link hold first. It updates m_states and m_names, resets the
 * drop-downs and asks for a repaint. The lamps are not controls: paintEvent draws them from
 * m_states, at places that must match the rows laid out by BuildTemplate.
 */
#include "VyrSetClrULODlg.h"

#include "VyrControlPassword.h"

#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QPainter>

namespace vyr
{
namespace
{
// The lamps' places in dialog units.
constexpr int kUloLampLeft = 140;
constexpr int kUloLampTop = 26;
// Row k starts at 26 + 16 * k, so ULO9 (k = 8) starts at 154 and its lamp ends at 167, just inside
// the group boxes, which end at 168.
constexpr int kUloLampStep = 16;
constexpr int kUloLampSize = 13;
constexpr int kUloLegendLeft = 266;
constexpr int kUloLegendOffTop = 122;
constexpr int kUloLegendOnTop = 154;
} // namespace

CVyrSetClrULODlg::CVyrSetClrULODlg(CVyrRelayState& state, IVyrMonitorRelay& relay, QWidget* pParentWnd)
    : CDialog(IDD_VYR_SET_CLEAR_ULOS, pParentWnd), m_state(state), m_relay(relay)
{
    // BuildTemplate makes the labels from m_names, so the names must be initialized before the
    // template is built.
    m_names.Initialize();
    m_command.m_nRelayType = 0;
}

void CVyrSetClrULODlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Set/Clear ULO's").DialogSize(340, 200);
    t.GroupBox(IDC_STATIC, "User Logical Output").At(7, 12, 124, 156);
    t.GroupBox(IDC_STATIC, "Status").At(133, 12, 28, 156);
    t.GroupBox(IDC_STATIC, "Control").At(163, 12, 90, 156);
    for (int k = 0; k < CVyrUserLogicalOutputs::kUlos; ++k)
    {
        // Same formula as the lamps in paintEvent. For k = 2, y is 58: the label goes to 60 and
        // the drop-down to 57, which lines them up with the lamp at 58.
        const int y = kUloLampTop + kUloLampStep * k;
        t.Text(kVyrUloLabelIds[k], CVyrUserLogicalOutputs::Label(k, m_names), SS_LEFTNOWORDWRAP | SS_NOPREFIX)
            .At(12, y + 2, 115, 9);
        // The order counts: ChoiceIndexes sends positions in this list, and RefreshUlos resets to
        // position 0.
        t.Combo(kVyrUloComboIds[k], CBS_DROPDOWNLIST | WS_TABSTOP,
                {CVyrUserLogicalOutputs::kChoices[0], CVyrUserLogicalOutputs::kChoices[1],
                 CVyrUserLogicalOutputs::kChoices[2]})
            .At(168, y - 1, 80, 12);
    }
    t.Text(IDC_STATIC, "De-Energized").At(kUloLegendLeft + 18, kUloLegendOffTop + 3, 50, 9);
    t.Text(IDC_STATIC, "Energized").At(kUloLegendLeft + 18, kUloLegendOnTop + 3, 50, 9);
    t.Button(IDC_VYR_ULO_DOWNLOAD, "Download to Relay", BS_PUSHBUTTON | WS_TABSTOP).At(40, 178, 80, 14);
    t.Button(IDC_VYR_ULO_REFRESH, "Refresh", BS_PUSHBUTTON | WS_TABSTOP).At(130, 178, 60, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(200, 178, 60, 14);
}

const CCommandMapBase* CVyrSetClrULODlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrSetClrULODlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_ULO_DOWNLOAD, &CVyrSetClrULODlg::OnDownload),
                          Map::Control(BN_CLICKED, IDC_VYR_ULO_REFRESH, &CVyrSetClrULODlg::OnRefresh)});
    return &map;
}

bool CVyrSetClrULODlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableDlgItem(IDC_VYR_ULO_DOWNLOAD, m_relay.IsConnected());
    CMonitorLinkHold hold(m_relay);
    RefreshUlos();
    return true;
}

// Expects the caller to hold the link, as it takes no hold itself.
void CVyrSetClrULODlg::RefreshUlos()
{
    CVyrUserLogicalOutputs::CRefresh refresh;
    {
        CWaitCursor wait;
        refresh = m_rules.Refresh(m_relay, m_names);
    }
    // The new states are taken over whether or not the refresh brought messages.
    m_states = refresh.m_states;
    // When the names were not read, the labels keep their present text.
    if (refresh.m_bNamesRead)
        for (int k = 0; k < CVyrUserLogicalOutputs::kUlos; ++k)
            SetDlgItemText(kVyrUloLabelIds[k], CVyrUserLogicalOutputs::Label(k, m_names));
    for (const std::string& message : refresh.m_messages)
        MessageBox(message, {}, MB_OK);
    // Back to the first choice, so that an earlier selection is not sent again by the next
    // download.
    for (int k = 0; k < CVyrUserLogicalOutputs::kUlos; ++k)
        if (auto* combo = GetDlgItemAs<QComboBox>(kVyrUloComboIds[k]))
            combo->setCurrentIndex(0);
    // The lamps are painted by hand, so new states appear only after a repaint.
    update();
}

// Gives one list position per output, in order. A missing drop-down counts as 0, the first choice.
std::vector<int> CVyrSetClrULODlg::ChoiceIndexes() const
{
    std::vector<int> choices;
    for (int k = 0; k < CVyrUserLogicalOutputs::kUlos; ++k)
    {
        const auto* combo = GetDlgItemAs<QComboBox>(kVyrUloComboIds[k]);
        choices.push_back(combo ? combo->currentIndex() : 0);
    }
    return choices;
}

void CVyrSetClrULODlg::OnDownload()
{
    CMonitorLinkHold hold(m_relay);
    std::optional<std::string> message;
    {
        // Handed over empty to the password step; anything put in it ends before the message box.
        std::optional<CWaitCursor> wait;
        message = m_rules.Download(m_relay, m_command, ChoiceIndexes(), VyrSendingPasswordStep(m_state, wait),
                                   &LoadVyrString);
    }
    // Without a message nothing is read again, and the drop-downs keep their selection.
    if (!message)
        return;
    MessageBox(*message, {}, MB_OK);
    RefreshUlos();
}

void CVyrSetClrULODlg::OnRefresh()
{
    CMonitorLinkHold hold(m_relay);
    RefreshUlos();
}

void CVyrSetClrULODlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // Converts both corners from dialog units separately, so each edge lands where a control at
    // the same units would. A lamp at x = 140 spans units 140 to 153.
    const auto square = [this](int x, int y)
    {
        const QPoint topLeft(DialogUnitsToPixelsX(x, font()), DialogUnitsToPixelsY(y, font()));
        const QPoint bottomRight(DialogUnitsToPixelsX(x + kUloLampSize, font()),
                                 DialogUnitsToPixelsY(y + kUloLampSize, font()));
        return QRect(topLeft, bottomRight);
    };
    painter.setBrush(Qt::white);
    painter.drawRect(square(kUloLegendLeft, kUloLegendOffTop));
    painter.setBrush(Qt::red);
    painter.drawRect(square(kUloLegendLeft, kUloLegendOnTop));
    for (int k = 0; k < CVyrUserLogicalOutputs::kUlos; ++k)
    {
        // Any nonzero state is drawn red, matching the "Energized" legend square.
        painter.setBrush(m_states[static_cast<size_t>(k)] ? Qt::red : Qt::white);
        painter.drawRect(square(kUloLampLeft, kUloLampTop + kUloLampStep * k));
    }
}
} // namespace vyr
