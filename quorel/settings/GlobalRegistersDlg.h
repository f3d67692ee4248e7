#pragma once

#include "quorel/common/GlobalRegisterRules.h"

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The register list dialog (template 210): 32 numbered values, each a sunken field that opens the value editor on
// a click. The "Global Register Mapping" page edits the global registers with it, the "Miscellaneous" page the
// communications configurable settings. The caller sets the texts, the range row and the values, runs DoModal and
// takes the values back after 1 (OK after a change in this run).
class CGlobalRegistersDlg : public CDialog
{
public:
    static constexpr int kTemplate = 210;

    CGlobalRegistersDlg(CQuorelDoc& doc, QWidget* pParentWnd);

    // 1 when OK ended a run in which a value was changed, else 2.
    int DoModal() override;

    int m_nRangeIndex = 0;
    std::string m_strRowLabel = "Register";
    std::string m_strCaption = "Global Register Mapping";
    std::string m_strHeading = "Global Registers";
    GlobalRegisterRules::CRegisterList m_list;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CQuorelDoc& m_doc;
};
