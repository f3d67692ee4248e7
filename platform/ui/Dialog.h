#pragma once

#include "platform/CmdTarget.h"
#include "platform/Export.h"

#include <QDialog>
#include <QPointer>

#include <string>
#include <vector>

class CDataExchange;
class CDialogTemplate;

// The base of the program's dialogs. A dialog describes its template (BuildTemplate: controls with the system's
// numeric ids, texts and styles), reaches every control by id (GetDlgItem, SetDlgItemText, CheckDlgButton,
// EnableDlgItem ...), moves its members to and from the controls in DoDataExchange, and handles control
// notifications and commands in its command map. Its life follows the system's: the controls are built once,
// OnInitDialog runs each time the dialog is shown, OK validates through the data exchange (a refused value keeps
// the dialog open), Cancel, Esc and the close box end it with IDCANCEL. DoModal runs it through the modal runner
// in force, so that tests answer it in advance. Texts are UTF-8.
class QUOREL_EXPORT CDialog : public QDialog, public CCmdTarget
{
public:
    explicit CDialog(int nIDTemplate = 0, QWidget* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; IDOK, IDCANCEL or the code given to EndDialog.
    virtual int DoModal();
    // Shows the dialog without waiting (a modeless window); false when it is shown already.
    bool CreateModeless(QWidget* pParentWnd = nullptr);
    // Ends the dialog with nResult. While OnInitDialog runs, the dialog ends once it is up.
    void EndDialog(int nResult);

    int GetTemplateId() const { return m_nIDTemplate; }

    // The first control with id nID, or nullptr. The controls are built on first use.
    QWidget* GetDlgItem(int nID) const;
    template <class T> T* GetDlgItemAs(int nID) const { return dynamic_cast<T*>(GetDlgItem(nID)); }
    void SetDlgItemText(int nID, const std::string& text);
    std::string GetDlgItemText(int nID) const;
    void SetDlgItemInt(int nID, int nValue, bool bSigned = true);
    // The control's text as a whole number (blanks around it allowed); 0 with *pTranslated false when it is not one.
    int GetDlgItemInt(int nID, bool* pTranslated = nullptr, bool bSigned = true) const;
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    void CheckDlgButton(int nID, int nCheck);
    int IsDlgButtonChecked(int nID) const;
    // Checks nIDCheck and clears the other buttons with ids from nIDFirst to nIDLast.
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    // The id of the checked button from nIDFirst to nIDLast, 0 when none is checked.
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const;
    void EnableDlgItem(int nID, bool bEnable = true);
    bool IsDlgItemEnabled(int nID) const;
    void ShowDlgItem(int nID, bool bShow = true);
    bool IsDlgItemVisible(int nID) const;
    // Gives control nID the focus (an edit box with its text selected).
    void GotoDlgCtrl(int nID);
    // The button that Enter presses when the focus is not on a push button (the template's BS_DEFPUSHBUTTON, else
    // IDOK).
    void SetDefID(int nID);
    int GetDefID() const { return m_nDefID; }
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // Moves the members to the controls (false) or the controls to the members with validation (true). False
    // when a value was refused: its message was shown and its control has the focus.
    bool UpdateData(bool bSaveAndValidate = true);

    // The controls in template order (the tab order), with the styles the template gave them.
    struct CControl
    {
        int m_nID;
        QPointer<QWidget> m_pWnd;
        unsigned m_nStyle;
    };
    const std::vector<CControl>& GetControls() const;

    // What the template's controls do with their notifications: hand them to OnCommand or OnNotify.
    void SendCommand(int nID, int nCode);
    void SendNotify(CNotify& notify);
    // Builds the controls from the template, once (also done on first show and first GetDlgItem).
    void CreateControls();
    // Adds a control made by the template (used by CDialogTemplate).
    void AddControl(int nID, QWidget* control, unsigned nStyle);

    // Whether OnInitDialog has run for the current showing; runs it now when not.
    bool IsInitialized() const { return m_bInitialized; }
    void InitDialog();

protected:
    // Describes the template. Called once, before the controls are first needed; the default has no controls.
    virtual void BuildTemplate(CDialogTemplate& dlgTemplate);
    // Called each time the dialog is shown, after the controls exist. The default moves the members into the
    // controls. True: the focus goes to the first control that takes it; false: the dialog set it itself.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // OK: the members are taken from the controls; the dialog ends with IDOK unless a value was refused.
    virtual void OnOK();
    // Cancel, Esc, the close box: the dialog ends with IDCANCEL.
    virtual void OnCancel();
    // A notification or command from a control; the default looks it up in the command map. True when handled.
    virtual bool OnCommand(int nID, int nCode);
    const CCommandMapBase* GetCommandMap() const override;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public:
    // Qt's ways of ending a dialog go the system's way: accept is IDOK, reject (Esc, close box) is Cancel.
    void accept() override;
    void reject() override;
    void done(int nResult) override;
    // The controls exist before the window is first sized for showing.
    void setVisible(bool bVisible) override;

private:
    void FocusFirstControl();
    // Lays the dialog out until its size no longer changes, every layout inside it worked out anew.
    void SettleLayout();

    int m_nIDTemplate;
    int m_nDefID = 1; // IDOK
    bool m_bControlsCreated = false;
    bool m_bCreatingControls = false;
    bool m_bInitialized = false;
    bool m_bInInitDialog = false;
    bool m_bDestroying = false;
    std::vector<CControl> m_controls;
};
