#pragma once

#include "platform/Export.h"
#include "platform/ui/Dialog.h"

#include <string>

// The mechanics of an "Enter String" dialog: one or two edits under the caller's caption and labels (the
// template's own label texts never show), both masked when both are asked for, the hidden ones left out. The
// caller reads m_strFirst and m_strSecond after IDOK. The family's dialog gives its template: the ids, the sizes,
// the text length and where the focus goes when neither edit is shown.
class QUOREL_EXPORT CEnterStringDlgBase : public CDialog
{
public:
    struct CEnterStringLayout
    {
        int m_nTemplate = 0;
        int m_nFirst = 0; // the edits
        int m_nSecond = 0;
        int m_nLabel1 = 0; // above the first edit
        int m_nLabel2 = 0; // above the second edit
        int m_nLabel3 = 0; // at the top
        std::string m_strLabel3Text;
        int m_nWidth = 0; // the dialog's size and its rows' width, in dialog units
        int m_nHeight = 0;
        int m_nRowWidth = 0;
        int m_nEditLimit = 15;
        bool m_bFocusFirstWhenNoneShown = false;
    };

    explicit CEnterStringDlgBase(CEnterStringLayout layout, QWidget* pParentWnd = nullptr);

    std::string m_strCaption;
    int m_bShowFirst = 0;
    int m_bShowSecond = 0;
    std::string m_strFirst;  // input and result
    std::string m_strSecond; // input and result
    std::string m_strLabel1;
    std::string m_strLabel2;
    std::string m_strLabel3;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // How many characters each edit takes.
    virtual int EditLimit() const { return m_layout.m_nEditLimit; }
    int FirstEdit() const { return m_layout.m_nFirst; }

private:
    CEnterStringLayout m_layout;
};
