/*
 * Shows the state of each user logical output as a painted lamp and sends one choice per output to
 * the relay. LoadStatus is the hub: it runs at opening, on Refresh and after a download, reads
 * names and states into the two records and puts the drop-downs back to normal. The lamps are not
 * controls but are painted from m_LogIO in paintEvent, so the button handlers call update() after
 * LoadStatus. Labels, drop-downs, choices and lamps all share the same index, counted from 0.
 */
#include "SetClrULO.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/control/model/UserLogicalOutputs.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QPainter>

namespace
{
constexpr int kRowsPerColumn = 8;

// Where ULO k's row sits: its label, lamp and drop-down, in dialog units.
struct CUloPlace
{
    int m_nLabelX, m_nLampX, m_nComboX, m_nTop;
};
// Splits the rows into two columns of eight, 16 units apart: index 7 is the last on the left at
// top 26 + 16 * 7 = 138, and index 10 is the third on the right at 26 + 16 * 2 = 58. BuildTemplate
// and paintEvent both use it, which keeps each lamp level with its label and drop-down.
CUloPlace PlaceOf(int nUlo)
{
    if (nUlo < kRowsPerColumn)
        return {17, 103, 134, 26 + 16 * nUlo};
    return {223, 313, 345, 26 + 16 * (nUlo - kRowsPerColumn)};
}

constexpr int kLampSize = 13;
} // namespace

SetClrULO::SetClrULO(CQuorelDoc& doc, QWidget* pParentWnd) : CDialog(IDD_SET_CLEAR_ULOS, pParentWnd), m_pDoc(&doc)
{
    m_UserLogicalIO.Initialize();
}

void SetClrULO::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Set/Clear ULO's").DialogSize(481, 215);
    for (int nSide = 0; nSide < 2; ++nSide)
    {
        const int x = nSide == 0 ? 10 : 216;
        t.GroupBox(IDC_STATIC, "User Logical Output").At(x, 12, 86, 146);
        t.GroupBox(IDC_STATIC, "Status").At(x + 87, 12, 33, 146);
        t.GroupBox(IDC_STATIC, "Control").At(x + 121, 12, 82, 146);
    }
    for (int k = 0; k < CUserLogicalOutputs::kUlos; ++k)
    {
        const CUloPlace place = PlaceOf(k);
        t.Text(kUloLabelIds[k], CUserLogicalOutputs::Label(k, m_UserLogicalIO), SS_LEFTNOWORDWRAP | SS_NOPREFIX)
            .At(place.m_nLabelX, place.m_nTop + 2, 76, 9);
        // The entries stand in the order of kChoices, because Choices() passes on the selected
        // index and not the text.
        t.Combo(kUloComboIds[k], CBS_DROPDOWNLIST | WS_TABSTOP,
                {CUserLogicalOutputs::kChoices[0], CUserLogicalOutputs::kChoices[1], CUserLogicalOutputs::kChoices[2]})
            .At(place.m_nComboX, place.m_nTop - 1, 66, 12);
    }
    t.Text(IDC_STATIC, "De-Energized").At(425, 110, 50, 9);
    t.Text(IDC_STATIC, "Energized").At(432, 142, 40, 9);
    t.Button(IDC_ULO_DOWNLOAD, "Download to Relay", BS_PUSHBUTTON | WS_TABSTOP).At(76, 184, 73, 14);
    t.Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).At(172, 184, 50, 14);
    t.Button(IDC_ULO_REFRESH, "Refresh", BS_PUSHBUTTON | WS_TABSTOP).At(239, 184, 50, 14);
}

bool SetClrULO::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CQuorelDoc& doc = *m_pDoc;
    EnableDlgItem(IDC_ULO_DOWNLOAD, doc.m_model.m_bOnLine != 0);
    const CUserLogicalOutputs ulos(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware,
                                   doc.m_model.m_bSpecialFirmware != 0);
    // Outputs the relay does not offer stay visible but disabled. This is done once, as the relay
    // type and firmware are taken from the document at opening.
    for (int k = 0; k < CUserLogicalOutputs::kUlos; ++k)
    {
        EnableDlgItem(kUloLabelIds[k], ulos.IsOffered(k));
        EnableDlgItem(kUloComboIds[k], ulos.IsOffered(k));
    }
    LoadStatus();
    return true;
}

bool SetClrULO::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && nID == IDC_ULO_DOWNLOAD)
    {
        OnDownload();
        return true;
    }
    if (nCode == BN_CLICKED && nID == IDC_ULO_REFRESH)
    {
        ULORefresh();
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

void SetClrULO::LoadStatus()
{
    CQuorelDoc& doc = *m_pDoc;
    // Cleared before any read, so that off line or without a link the lamps do not go on showing
    // earlier states.
    CUserLogicalOutputs::ClearStates(m_LogIO);
    if (doc.m_model.m_bOnLine)
    {
        CRelayOperation operation(doc);
        if (!operation.Open())
            MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        else
        {
            const CUserLogicalOutputs ulos(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware,
                                           doc.m_model.m_bSpecialFirmware != 0);
            // Starts true so that a relay whose names are not read still gets its labels, from the
            // record as it stands.
            bool bNames = true;
            if (ulos.ReadsNames())
            {
                m_UserLogicalIO.m_fFirmware = doc.m_model.m_fFirmware;
                bNames = ProtoGetUlOutputNames(&m_UserLogicalIO) != 0;
            }
            if (bNames)
                for (int k = 0; k < CUserLogicalOutputs::kUlos; ++k)
                    SetDlgItemText(kUloLabelIds[k], CUserLogicalOutputs::Label(k, m_UserLogicalIO));
            else
                MessageBox(CUserLogicalOutputs::kNamesFailed);
            // The status is read even when the names failed, so the user may see both messages in
            // turn.
            m_LogIO.m_fFirmware = doc.m_model.m_fFirmware;
            if (!ProtoGetLogIoStatus(&m_LogIO))
                MessageBox(CUserLogicalOutputs::kStatusFailed);
        }
    }
    // Runs on every path, off line and after errors too, so choices not yet sent are lost on
    // Refresh.
    for (int nCombo : kUloComboIds)
        GetDlgItemAs<QComboBox>(nCombo)->setCurrentIndex(CUserLogicalOutputs::kNormal);
}

void SetClrULO::OnDownload()
{
    CQuorelDoc& doc = *m_pDoc;
    {
        CRelayOperation operation(doc);
        // A refused password leaves the whole method, skipping LoadStatus, so the choices stay in
        // the drop-downs.
        if (!CPasswordDlg::AskRelayPassword(doc, false, this))
            return;
        m_Contacts.m_strPassword = doc.m_strPassword;
        CUserLogicalOutputs::Prepare(m_Contacts, Choices());
        CWaitCursor wait;
        if (!operation.Open())
            MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        else if (ProtoSendResetCmd(&m_Contacts))
            MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
        else
            MessageBox(CUserLogicalOutputs::kSendFailed);
    }
    // Reached after a failed send as well: the lamps show what the relay reports, not what was
    // asked of it.
    LoadStatus();
    update();
}

void SetClrULO::ULORefresh()
{
    CWaitCursor wait;
    LoadStatus();
    update();
}

// Entry k belongs to output k because kUloComboIds is walked in the order BuildTemplate used it.
std::vector<int> SetClrULO::Choices() const
{
    std::vector<int> choices;
    for (int nCombo : kUloComboIds)
        choices.push_back(GetDlgItemAs<QComboBox>(nCombo)->currentIndex());
    return choices;
}

int SetClrULO::LampState(int nUlo) const
{
    return CUserLogicalOutputs::State(nUlo, m_LogIO);
}

void SetClrULO::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    const CQuorelDoc& doc = *m_pDoc;
    const CUserLogicalOutputs ulos(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware,
                                   doc.m_model.m_bSpecialFirmware != 0);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    const auto lamp = [&](int x, int y, bool bOn)
    {
        // A QRect made of two points includes both corners, hence the - 1: edges that convert to
        // pixels 200 and 226 give 200 to 225, a width of 26. Converting the far edge itself keeps
        // rounding from shifting it.
        const QRect rect(
            QPoint(DialogUnitsToPixelsX(x, font()), DialogUnitsToPixelsY(y, font())),
            QPoint(DialogUnitsToPixelsX(x + kLampSize, font()) - 1, DialogUnitsToPixelsY(y + kLampSize, font()) - 1));
        painter.setBrush(bOn ? QColor(255, 0, 0) : QColor(255, 255, 255));
        painter.drawRect(rect);
    };
    // These two are the legend, one lamp under each of the texts "De-Energized" and "Energized",
    // drawn whatever the relay reports.
    lamp(446, 122, false);
    lamp(446, 154, true);
    for (int k = 0; k < CUserLogicalOutputs::kUlos; ++k)
        if (ulos.HasLamp(k))
            lamp(PlaceOf(k).m_nLampX, PlaceOf(k).m_nTop, LampState(k) != 0);
}
