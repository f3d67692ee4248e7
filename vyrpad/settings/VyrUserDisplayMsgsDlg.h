#pragma once

#include "quorel/common/MiscellaneousRules.h"

#include "platform/ui/Dialog.h"

#include <array>
#include <string>

namespace vyr
{
// The user display messages (template 216, "Miscellaneous"): the four lines the relay shows, up to 20 characters
// each, shown without trailing blanks. OK writes the four lines as shown into the record, also when none changed;
// DoModal is 1 when a line differs from what the dialog opened with, else 2.
class CVyrUserDisplayMsgsDlg : public CDialog
{
public:
    CVyrUserDisplayMsgsDlg(CUserDisplayMsgs& record, QWidget* pParentWnd = nullptr);

    int DoModal() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CUserDisplayMsgs& m_record;
    std::array<std::string, MiscellaneousRules::kLines> m_astrLine;
    std::array<std::string, MiscellaneousRules::kLines> m_astrLoaded;
    bool m_bOk = false;
};
} // namespace vyr
