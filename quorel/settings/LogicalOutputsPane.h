#pragma once

#include "quorel/settings/model/LogicalOutputsColumn.h"

#include "platform/ui/Dialog.h"

class CQuorelDoc;

// The column of logical output names at the left of the programmable output maps (child dialog 190): row i, label
// 10 + i, shows the function of map row i; a click on a row the user may change opens the logical-output chooser.
// The owner creates the window with Create, reads the row count, the rows' codes (WriteBack) or label texts, and
// the changed flag.
class CLogicalOutputsPane : public CDialog
{
public:
    // Shows the document's programmable outputs record unless the owner names its own copy.
    explicit CLogicalOutputsPane(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    void Create(QWidget* parent, const CPgmOutputs* pRecord = nullptr);

    const CLogicalOutputsColumn& Column() const { return m_column; }
    int RowCount() const { return m_column.RowCount(); }
    bool IsChanged() const { return m_column.IsChanged(); }

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CQuorelDoc& m_doc;
    const CPgmOutputs* m_pRecord;
    CLogicalOutputsColumn m_column;
};
