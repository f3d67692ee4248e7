/*
 * Clickable texts show and change the front-panel button settings held in the caller's CConfig.
 * OnCommand changes the record at once, sets m_bModified, and has ShowTexts rebuild every label
 * from the record, so the display follows the data. The button texts toggle directly, while the
 * breaker text opens a list dialog. Because the record is held by reference, it must outlive this
 * dialog.
 */
#include "OciFrontPanelDlg.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/SettingsIds.h"

#include "quorel/records/Config.h"
#include "quorel/settings/model/OciFrontPanelRules.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

using namespace OciFrontPanelRules;

COciFrontPanelDlg::COciFrontPanelDlg(CConfig& config, QWidget* pParentWnd)
    : CDialog(IDD_OCI_FRONT_PANEL, pParentWnd), m_config(config)
{
}

void COciFrontPanelDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("OCI Front Panel").DialogSize(200, 150);
    constexpr unsigned kToggle = SS_CENTER | SS_NOTIFY | SS_SUNKEN;
    t.BeginGroup(IDC_STATIC, "Select");
    t.BeginGrid();
    // Each button owns two neighbouring control numbers: kFirstSelect + 2n for its select text and
    // the next one for its operation text. C3 has n = 2, so its texts are at offsets 4 and 5.
    for (int n = 0; n < kButtons; ++n)
        t.Row()
            .Text(IDC_STATIC, "C" + std::to_string(n + 1))
            .Size(14, 12)
            .Text(kFirstSelect + 2 * n, "Disable", kToggle)
            .Size(60, 12);
    t.EndGrid();
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "Operation");
    for (int n = 0; n < kButtons; ++n)
        t.Row().Text(kFirstSelect + 2 * n + 1, "Momentary", kToggle).Size(60, 12);
    t.EndGroup();
    t.Row().Text(3732, "Brkr Ctrl Buttons").Size(74, 12).Text(kBreakerButtons, "", kToggle).Size(60, 12).Stretch();
    // The only button is IDCANCEL, so the opener has to look at m_bModified, not at an OK result,
    // to learn of changes.
    t.Row().Stretch().Button(IDCANCEL, "Close", BS_DEFPUSHBUTTON | WS_TABSTOP);
}

bool COciFrontPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowTexts();
    return true;
}

void COciFrontPanelDlg::ShowTexts()
{
    SetDlgItemText(kBreakerButtons, BreakerText(m_config));
    for (int n = 0; n < kButtons; ++n)
    {
        SetDlgItemText(kFirstSelect + 2 * n, SelectText(m_config, n));
        SetDlgItemText(kFirstSelect + 2 * n + 1, OperationText(m_config, n));
    }
}

bool COciFrontPanelDlg::OnCommand(int nID, int nCode)
{
    if (nCode != STN_CLICKED)
        return CDialog::OnCommand(nID, nCode);
    int nButton = 0;
    bool bOperation = false;
    // On a match this fills in the button's index and which of its two texts was clicked.
    if (IsButtonText(nID, nButton, bOperation))
    {
        // Toggle is given the text on display as well as the record.
        Toggle(m_config, nButton, bOperation, GetDlgItemText(nID));
        m_bModified = 1;
        ShowTexts();
        return true;
    }
    if (nID == kBreakerButtons)
    {
        CSettingValueDlg dlg(this);
        dlg.m_strCaption = LoadString(IDS_SELECT_CAPTION);
        dlg.m_strLabel = LoadString(IDS_BREAKER_CONTROL_BUTTONS);
        dlg.m_bListMode = 1;
        dlg.m_pChoices = m_config.m_astrBreakerButton;
        dlg.m_nChoiceCount = 3;
        // A stored choice outside 0 to 2 opens the list on entry 0; a stored 5, for instance,
        // shows entry 0. The record keeps its 5 unless the dialog returns 1.
        dlg.m_nSelected =
            m_config.m_nBreakerButton >= 0 && m_config.m_nBreakerButton < 3 ? m_config.m_nBreakerButton : 0;
        if (dlg.DoModal() == 1)
        {
            m_config.m_nBreakerButton = dlg.m_nSelected;
            m_bModified = 1;
            ShowTexts();
        }
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}
