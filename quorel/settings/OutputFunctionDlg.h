#pragma once

#include "quorel/settings/model/LogicalChooser.h"

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The logical-output function chooser (dialog 195, "Programmable Outputs"): one output function of the relay from
// a sorted drop-down list. The caller sets the name now shown (m_strSelection), runs the dialog, and after a
// result of 1 keeps m_strSelection (the chosen entry's full text) up to its first colon.
class COutputFunctionDlg : public CDialog
{
public:
    explicit COutputFunctionDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // 1 when OK closed the dialog on another entry than the one selected when it opened, else 2.
    int DoModal() override;

    std::string m_strSelection;
    int16_t m_nCurrentIndex = -1;
    int m_nInitialIndex = -1;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnSelchangeFunction();

private:
    CQuorelDoc& m_doc;
    CLogicalChooser m_chooser;
};
