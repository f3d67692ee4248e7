#pragma once

#include "platform/ui/MapDialog.h"
#include "quorel/settings/LogicalInputsPane.h"
#include "quorel/settings/model/PgmInputsMap.h"

#include <memory>

class CQuorelDoc;

// "Programmable Inputs - Feedbacks" (dialog 179): the feedback sources FB1 to FB8 of the 29 logical inputs, or on
// the KZR6100 (captioned for its other inputs) the other inputs I9 to I13, 43A, 52A and 52B with the names of
// I9 to I13. A read-only copy of the editor's logical inputs pane sits beside the grid. OK writes the grid and the
// names into the editor's working copies (m_bChanged: the grid changed); Cancel changes nothing.
class CPgmInputFeedbacksDlg : public CMapDialog
{
public:
    // The editor's working copies and pane; without an editor the dialog works on a copy of its own.
    CPgmInputFeedbacksDlg(CQuorelDoc& doc, CPgmInputsMap& map, const CLogicalInputsPane* pEditorPane);
    explicit CPgmInputFeedbacksDlg(CQuorelDoc& doc);

    int m_bChanged = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<CPgmInputsMap> m_pOwnMap;
    CPgmInputsMap& m_map;
    const CLogicalInputsPane* m_pEditorPane;
    CLogicalInputsPane m_pane;
};

// Fills a read-only pane with the texts the editor's pane shows (its names and AND/OR texts).
void CopyPaneTexts(const CLogicalInputsPane* pFrom, CLogicalInputsPane& to);
