#pragma once

#include "quorel/settings/model/LogicalInputsColumn.h"

#include "platform/ui/Dialog.h"

class CQuorelDoc;

// The column of the 29 logical inputs at the left of the programmable input maps (child dialog 177): each row's
// function name and its AND/OR text. In the inputs editor (editable) a click on an AND/OR text toggles it and a
// click on a name opens the logical-input chooser; the Controls and Feedbacks dialogs show a read-only copy. The
// owner creates the window with Create, reads the rows' codes and bits (WriteBack) or their texts, and the
// changed flag.
class CLogicalInputsPane : public CDialog
{
public:
    // Shows the document's programmable inputs record unless the owner names its own copy.
    explicit CLogicalInputsPane(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // Creates the window as a child of parent, filled from the record.
    void Create(QWidget* parent, const CPgmInputs* pRecord = nullptr);

    const CLogicalInputsColumn& Column() const { return m_column; }
    bool IsChanged() const { return m_column.IsChanged(); }

    int m_bEditable = 0; // set by the owner

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CQuorelDoc& m_doc;
    const CPgmInputs* m_pRecord;
    CLogicalInputsColumn m_column;
};
