#pragma once

#include "platform/ui/MapDialog.h"
#include "quorel/settings/LogicalInputsPane.h"
#include "quorel/settings/model/PgmInputsMap.h"

#include <memory>

class CQuorelDoc;

// "Programmable Inputs - Controls" (dialog 294): the front-panel controls C1 to C6 as sources of the 29 logical
// inputs, with their names, beside a read-only copy of the editor's logical inputs pane. OK writes the grid into
// the editor's working copies and the names straight into the document (they stay even when the editor is then
// cancelled); m_bChanged tells whether the grid or a name changed. Cancel changes nothing.
class CPgmInputControlsDlg : public CMapDialog
{
public:
    CPgmInputControlsDlg(CQuorelDoc& doc, CPgmInputsMap& map, const CLogicalInputsPane* pEditorPane);
    explicit CPgmInputControlsDlg(CQuorelDoc& doc);

    int m_bChanged = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CQuorelDoc& m_doc;
    std::unique_ptr<CPgmInputsMap> m_pOwnMap;
    CPgmInputsMap& m_map;
    const CLogicalInputsPane* m_pEditorPane;
    CLogicalInputsPane m_pane;
};
