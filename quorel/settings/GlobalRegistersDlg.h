#pragma once

#include "quorel/common/GlobalRegisterRules.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The register list dialog (template 210): 32 numbered values, each a sunken field that opens the value editor on
// a click. The "Global Register Mapping" page edits the global registers with it, the "Miscellaneous" page the
// communications configurable settings. The caller sets the string numbers of the texts, the range row and the
// values, runs DoModal and takes the values back after 1 (OK after a change in this run).
class CGlobalRegistersDlg : public CDialog
{
public:
    static constexpr int kTemplate = 210;

    CGlobalRegistersDlg(CQuorelDoc& doc, QWidget* pParentWnd);

    // 1 when OK ended a run in which a value was changed, else 2.
    int DoModal() override;

    int m_nRangeIndex = 0;
    // The string numbers of the row label, the caption and the heading; the global registers' until set.
    unsigned m_nRowLabel = IDS_REGISTER_ROW_LABEL;
    unsigned m_nCaption = IDS_GLOBAL_REGISTER_MAPPING;
    unsigned m_nHeading = IDS_GLOBAL_REGISTERS;
    GlobalRegisterRules::CRegisterList m_list;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CQuorelDoc& m_doc;
};
