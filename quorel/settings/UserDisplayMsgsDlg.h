#pragma once

#include "quorel/common/MiscellaneousRules.h"

#include "platform/ui/Dialog.h"

#include <array>
#include <string>

class CQuorelDoc;

// The user display messages dialog (template 216, "Miscellaneous"): the four lines the relay shows, each at most
// 19 typed characters. OK stores the four lines as shown in the document's CUserDisplayMsgs; DoModal is 1 when a
// line differs from what the dialog opened with.
class CUserDisplayMsgsDlg : public CDialog
{
public:
    static constexpr int kTemplate = 216;

    CUserDisplayMsgsDlg(CQuorelDoc& doc, QWidget* pParentWnd);

    int DoModal() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CQuorelDoc& m_doc;
    std::array<std::string, MiscellaneousRules::kLines> m_astrLine;
    std::array<std::string, MiscellaneousRules::kLines> m_astrLoaded;
    bool m_bOk = false;
};
