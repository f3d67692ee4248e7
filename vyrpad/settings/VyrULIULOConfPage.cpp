/*
 * Shows the pairs of one user logical I/O record and lets a click switch a pair's connection. The
 * record holds the data and the controls mirror it: RefreshDisplay copies from record to controls,
 * and a click updates both. Since other pages share the record, the display is filled anew at each
 * activation. Transfers go through the manager by tab number.
 */
#include "VyrULIULOConfPage.h"

#include "SettingsManager.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrRegisterPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/records/UserLogicalIO.h"

#include "resources/vyrpad/ResourceSwitch.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrULIULOConfPage::CVyrULIULOConfPage(CSettingsManager& manager, CUserLogicalIO* pUserLogicalIO)
    : CBasePropertyPage(manager, kTabUlioConfig), m_pUserLogicalIO(pUserLogicalIO)
{
}

void CVyrULIULOConfPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(SheetPageRow(kTabUlioConfig).m_szCaption).DialogSize(490, 201);
    t.Row().Space(4);
    t.BeginGrid();
    for (int nPair = 0; nPair < kVyrUlioPairs; ++nPair)
    {
        // Pairs count from 0 in the control IDs and the record calls but from 1 on screen: nPair 2
        // is the row ULI3 / ULO3.
        const int nNumber = nPair + 1;
        t.Row().Stretch();
        // A ULI name holds up to 20 characters.
        t.Text(IDC_VYR_FIRST_ULI + nPair, "ULI" + std::to_string(nNumber) + ":  (USER NAME)", SS_LEFTNOWORDWRAP)
            .Size(130, 12)
            .Space(10);
        // SS_NOTIFY makes the static text send STN_CLICKED, which OnCommand waits for.
        t.Text(IDC_VYR_FIRST_CONNECTION + nPair, "CONNECTION", SS_CENTER | SS_NOTIFY | SS_SUNKEN)
            .Size(70, 12)
            .Space(10);
        t.Text(IDC_VYR_FIRST_ULO + nPair, "  ULO" + std::to_string(nNumber) + ":  (USER NAME)", SS_LEFTNOWORDWRAP)
            .Size(100, 12);
        t.Stretch();
    }
    t.EndGrid();
    t.Row().Stretch();
    AddFileSourceRow(t);
}

bool CVyrULIULOConfPage::OnSetActive()
{
    RefreshDisplay();
    return CBasePropertyPage::OnSetActive();
}

void CVyrULIULOConfPage::RefreshDisplay()
{
    // Before initialization there are no controls to fill; a later activation fills them.
    if (!IsInitialized())
        return;
    CResourceSwitch resources;
    ShowFileSource();
    const CUserLogicalIO& io = *m_pUserLogicalIO;
    for (int nPair = 0; nPair < kVyrUlioPairs; ++nPair)
    {
        SetDlgItemText(IDC_VYR_FIRST_ULI + nPair, VyrUliLabel(io, nPair));
        SetDlgItemText(IDC_VYR_FIRST_ULO + nPair, VyrUloLabel(io, nPair));
        SetDlgItemText(IDC_VYR_FIRST_CONNECTION + nPair, VyrConnectionText(io, nPair));
    }
}

bool CVyrULIULOConfPage::OnCommand(int nID, int nCode)
{
    const int nPair = nID - IDC_VYR_FIRST_CONNECTION;
    // An ID below the first connection field gives a negative nPair, so both ends of the range are
    // checked before the record is touched.
    if (nCode == STN_CLICKED && nPair >= 0 && nPair < kVyrUlioPairs)
    {
        CResourceSwitch resources;
        std::string shown = GetDlgItemText(nID);
        ToggleVyrConnection(*m_pUserLogicalIO, nPair, shown);
        SetDlgItemText(nID, shown);
        SetPageModified(true);
    }
    return CBasePropertyPage::OnCommand(nID, nCode);
}

int CVyrULIULOConfPage::DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage)
{
    return m_manager.RecordTransfers().DownloadToRelay(GetTab(), password, newPassword, bSinglePage) ? 1 : 0;
}

int CVyrULIULOConfPage::UploadFromRelay(bool bSinglePage)
{
    if (!m_manager.RecordTransfers().UploadFromRelay(GetTab(), bSinglePage))
        return 0;
    // When more than this page is read, the controls are left alone and catch up in OnSetActive.
    if (bSinglePage)
        RefreshDisplay();
    return 1;
}
} // namespace vyr
