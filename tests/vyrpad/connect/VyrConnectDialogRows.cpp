// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "quorel/records/UnitInfo.h"
#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/connect/UnitInfoDlg.h"
#include "vyrpad/connect/VyrEnterStringDlg.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/records/VyrRecordStrings.h"
#include "vyrpad/shell/VyrPasswordMemory.h"

#include <cstdio>

// Each row ties a template id and a title to a factory, whose second type is the state object
// handed to the lambda. The lambda sets the dialog's flags, texts or record before it returns the
// dialog, because the caller gets nothing but the finished window and has no later chance to fill
// it.
std::vector<CDialogRow> VyrConnectDialogRows()
{
    return {
        {vyr::IDD_VYR_PASSWORD, "VYR Password", true, true,
         PluginFactory<vyr::CVyrPasswordDlg, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory& memory)
             {
                 auto dlg = std::make_unique<vyr::CVyrPasswordDlg>(memory);
                 // The change box is shown when a change is allowed; without this line the row
                 // would build the window with that box hidden.
                 dlg->m_bAllowChange = 1;
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_ENTER_STRING, "VYR Enter String", true, true,
         PluginFactory<vyr::CVyrEnterStringDlg, vyr::CVyrPasswordMemory>(
             [](vyr::CVyrPasswordMemory&)
             {
                 auto dlg = std::make_unique<vyr::CVyrEnterStringDlg>();
                 dlg->m_strCaption = vyr::LoadVyrString(vyr::IDS_CHANGE_PASSWORD);
                 // Both entry fields are switched on because a new password is typed twice. Labels
                 // 1 and 2 belong to these fields, while label 3 says what is being changed.
                 dlg->m_bShowFirst = 1;
                 dlg->m_bShowSecond = 1;
                 dlg->m_strLabel3 = vyr::LoadVyrString(vyr::IDS_RELAY_PASSWORD_CHANGE);
                 dlg->m_strLabel1 = vyr::LoadVyrString(vyr::IDS_NEW_PASSWORD_LABEL);
                 dlg->m_strLabel2 = vyr::LoadVyrString(vyr::IDS_REENTER_PASSWORD_LABEL);
                 return dlg;
             }),
         kPluginModule},
        {vyr::IDD_VYR_UNIT_INFO, "VYR Unit Information", true, true,
         PluginFactory<vyr::CUnitInfoDlg, CNoState>(
             [](CNoState&)
             {
                 CUnitInfo info;
                 // snprintf cuts the text to the field and always ends it with a zero: the eight
                 // characters of "VYR6100X" take nine bytes.
                 std::snprintf(info.m_szProduct, sizeof info.m_szProduct, "VYR6100X");
                 std::snprintf(info.m_szCatalog, sizeof info.m_szCatalog, "5210SP01-1100");
                 info.m_fCpuVersion = 2.4f;
                 info.m_fDspVersion = 1.05f;
                 info.m_fFrontPanelVersion = 1.1f;
                 info.m_fRearCommVersion = 25.5f;
                 info.m_dwSerialNumber = 123456;
                 auto dlg = std::make_unique<vyr::CUnitInfoDlg>();
                 dlg->SetInfo(info);
                 return dlg;
             }),
         kPluginModule},
    };
}
