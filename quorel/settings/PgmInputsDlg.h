#pragma once

#include "platform/ui/MapDialog.h"
#include "quorel/settings/LogicalInputsPane.h"
#include "quorel/settings/model/PgmInputsMap.h"

class CQuorelDoc;

// "Programmable Inputs" (dialog 173): which physical inputs I1 to I8 drive each of the 29 logical inputs and with
// which sense, the logical inputs pane with each input's function and AND/OR logic, the names of I1 to I8, and
// the Feedbacks (Other Inputs) and Controls dialogs for the other sources. It works on copies of the document's
// programmable inputs record (CPgmInputsMap) and writes them back on OK, after which the breaker contact check
// may show its message; m_bChanged then tells the opener whether anything changed.
class CPgmInputsDlg : public CMapDialog
{
public:
    explicit CPgmInputsDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    CPgmInputsMap& Map() { return m_map; }
    const CLogicalInputsPane& Pane() const { return m_pane; }

    int m_bChanged = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
    void OnOK() override;

private:
    void OnFeedbacks();
    void OnControls();

    CQuorelDoc& m_doc;
    CPgmInputsMap m_map;
    CLogicalInputsPane m_pane;
};

// The pictures of the input maps' cell states: not mapped, enabled closed, enabled opened.
std::vector<int> InputMapImages();
