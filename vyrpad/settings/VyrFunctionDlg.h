#pragma once

#include "vyrpad/settings/model/VyrFunctionChoices.h"

#include "platform/ui/Dialog.h"

#include <string>

namespace vyr
{
// The frame of the logical-input and logical-output choosers: one element from a drop-down list whose entries read
// a short name, a colon and a description. The caller sets the short name now shown (m_strSelection), runs the
// dialog, and after a result of 1 keeps m_strSelection (the whole chosen entry) up to its first colon.
class CVyrFunctionDlg : public CDialog
{
public:
    // 1 when OK closed the dialog on another entry than the one selected when it opened, else 2.
    int DoModal() override;

    std::string m_strSelection;
    int m_nCurrentIndex = -1;
    int m_nInitialIndex = -1;

protected:
    struct CChooserShape
    {
        int m_nTemplate;
        int m_nListId;
        const char* m_szCaption;
        const char* m_szLabel;
    };
    CVyrFunctionDlg(const CChooserShape& shape, std::vector<std::string> entries, QWidget* pParentWnd);

    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;

private:
    CChooserShape m_shape;
    CVyrFunctionChoice m_choice;
};

// "Programmable Inputs" (template 182): a logical-input element of the relay's model. The caption is the caller's
// (m_strTitle, "No Title" unless set).
class CVyrInputFunctionDlg : public CVyrFunctionDlg
{
public:
    explicit CVyrInputFunctionDlg(int relayType, QWidget* pParentWnd = nullptr);

    std::string m_strTitle = "No Title";

protected:
    bool OnInitDialog() override;
};

// "Programmable Outputs" (template 223): a logical-output element of the relay's model.
class CVyrOutputFunctionDlg : public CVyrFunctionDlg
{
public:
    explicit CVyrOutputFunctionDlg(int relayType, QWidget* pParentWnd = nullptr);
};
} // namespace vyr
