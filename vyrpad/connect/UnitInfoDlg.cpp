/*
 * Shows seven facts about a unit, such as its catalog number and software versions, in a modal
 * dialog. ReadAndShow gets them through the caller's read function, SetInfo stores them as texts
 * in m_astrText, and OnInitDialog copies these into the controls once they exist.
 */
#include "UnitInfoDlg.h"

#include "vyrpad/connect/model/UnitInfoTexts.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/controls/model/ControlStrings.h"

#include "quorel/records/UnitInfo.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <array>

namespace vyr
{
namespace
{
// The order must match UnitInfoTexts and the ids from IDC_UNIT_PRODUCT on, since one index n links
// label, control and text.
constexpr const char* kLabels[7] = {"Product ID:",
                                    "Catalog Number:",
                                    "CPU Software Version:",
                                    "DSP Software Version:",
                                    "Front Panel Software Version:",
                                    "Rear Comm Software Version:",
                                    "Serial Number:"};
} // namespace

CUnitInfoDlg::CUnitInfoDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_UNIT_INFO, pParentWnd) {}

void CUnitInfoDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Unit Information").DialogSize(220, 130);
    t.BeginGrid();
    for (int n = 0; n < 7; ++n)
        t.Row().Text(IDC_STATIC, kLabels[n]).Text(IDC_UNIT_PRODUCT + n, "", SS_SUNKEN).Size(90, 0);
    t.EndGrid();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP);
}

bool CUnitInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int n = 0; n < 7; ++n)
        SetDlgItemText(IDC_UNIT_PRODUCT + n, m_astrText[n]);
    return true;
}

void CUnitInfoDlg::SetInfo(const CUnitInfo& info)
{
    const std::array<std::string, 7> texts = UnitInfoTexts(info);
    for (size_t n = 0; n < texts.size(); ++n)
        m_astrText[n] = texts[n];
}

bool CUnitInfoDlg::ReadAndShow(const CReadUnitInfo& read)
{
    CUnitInfo info;
    // An unset read function counts as a failed read. The box belongs to the parent because this
    // dialog is not opened in that case.
    if (!read || !read(info))
    {
        MessageBeep(MB_ICONWARNING);
        MessageBox(LoadVyrString(IDS_UNIT_INFO_READ_FAILED), {}, MB_OK | MB_ICONWARNING, parentWidget());
        return false;
    }
    // The texts must be stored before DoModal, as OnInitDialog takes them from m_astrText.
    SetInfo(info);
    DoModal();
    return true;
}
} // namespace vyr
