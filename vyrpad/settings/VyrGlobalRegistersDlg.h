#pragma once

#include "vyrpad/settings/model/VyrRegisterPages.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace vyr
{
class CSettingRangeTable;

// The register list (template 210): 32 numbered values, each a sunken field that opens the value entry dialog on a
// click. The Global Register Mapping page edits the 32 global registers with it, the Miscellaneous page the 32
// communications configurable settings. The opener sets the use (texts and scale row) and the values, runs DoModal
// and takes the values back after 1: OK after at least one value was changed in this run; else 2.
class CVyrGlobalRegistersDlg : public CDialog
{
public:
    CVyrGlobalRegistersDlg(const CSettingRangeTable& table, QWidget* pParentWnd = nullptr);

    int DoModal() override;

    CRegisterListUse m_use = {IDS_GLOBAL_MAPPING_TITLE, IDS_GLOBAL_REGISTERS_HEADER, IDS_GLOBAL_REGISTER_PREFIX,
                              kVyrRegisterRow};
    GlobalRegisterRules::CRegisterList m_list;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    void EditValue(int nValue);

    const CSettingRangeTable& m_table;
};
} // namespace vyr
