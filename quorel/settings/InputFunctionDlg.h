#pragma once

#include "quorel/settings/model/LogicalChooser.h"

#include "platform/ui/Dialog.h"

#include <string>

class CQuorelDoc;

// The logical-input function chooser (dialog 182, "Programmable Inputs"): one function of the relay's logical
// inputs from a sorted drop-down list. The caller sets the title, the name now shown (m_strSelection) and where
// the function is stored (m_use), runs the dialog, and after a result of 1 keeps m_strSelection (the chosen
// entry's full text) up to its first colon.
class CInputFunctionDlg : public CDialog
{
public:
    explicit CInputFunctionDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);

    // 1 when OK closed the dialog on another entry than the one selected when it opened, else 2.
    int DoModal() override;

    std::string m_strSelection;
    int m_nCurrentIndex = -1;
    int m_nInitialIndex = -1;
    std::string m_strTitle = "No Title";
    ELogicalInputUse m_use = ELogicalInputUse::kForcedInputs;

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
