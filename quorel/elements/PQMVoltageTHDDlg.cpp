/*
 * Adds a pair of radio buttons to the value rows of the shared unit dialog. Opening sets the pair
 * from the working window type, and a click on either button goes to m_rules with its check state;
 * other commands go to the base class.
 */
#include "PQMVoltageTHDDlg.h"

#include "quorel/elements/model/PqmIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CPQMVoltageTHDDlg::CPQMVoltageTHDDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPQMUnitDlg(kPqmVoltageTHD, doc, pParentWnd)
{
}

void CPQMVoltageTHDDlg::BuildTemplate(CDialogTemplate& t)
{
    constexpr int kWidth = 196;
    t.Caption("Voltage THD Unit").DialogSize(kWidth, 106);
    ValueRow(t, IDC_STATIC, "Voltage THD", IDC_PQM_VOLTAGE_THD_THRESHOLD, 12);
    t.GroupBox(IDC_STATIC, "Window Type").At(6, 28, kWidth - 12, 30);
    // Only the first button has WS_GROUP, so Profile joins its group and checking one button
    // clears the other.
    t.Radio(IDC_PQM_WINDOW_SLIDING, "Sliding", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP).At(kCaptionX, 41, 60, 10);
    t.Radio(IDC_PQM_WINDOW_PROFILE, "Profile", BS_AUTORADIOBUTTON).At(kValueX, 41, 60, 10);
    ValueRow(t, IDC_PQM_DEMAND_INTERVAL_CAPTION, "Demand Interval", IDC_PQM_DEMAND_INTERVAL, 66);
    OkCancel(t, kWidth, 86);
}

bool CPQMVoltageTHDDlg::OnInitDialog()
{
    CPQMUnitDlg::OnInitDialog();
    // CheckRadioButton clears the buttons between the two ids, so the Sliding id must stay below
    // the Profile id. Working value 0 selects Sliding, any other value Profile.
    CheckRadioButton(IDC_PQM_WINDOW_SLIDING, IDC_PQM_WINDOW_PROFILE,
                     m_rules.Working(kTHDWindowType) == 0 ? IDC_PQM_WINDOW_SLIDING : IDC_PQM_WINDOW_PROFILE);
    return true;
}

bool CPQMVoltageTHDDlg::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && (nID == IDC_PQM_WINDOW_SLIDING || nID == IDC_PQM_WINDOW_PROFILE))
    {
        const bool bChecked = IsDlgButtonChecked(nID) == 1;
        if (nID == IDC_PQM_WINDOW_SLIDING)
            m_rules.ClickSliding(bChecked);
        else
            m_rules.ClickProfile(bChecked);
        return true;
    }
    return CPQMUnitDlg::OnCommand(nID, nCode);
}
