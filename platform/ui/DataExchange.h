#pragma once

#include "platform/Export.h"

#include <exception>
#include <string>

class CDialog;
class QWidget;

// Thrown by CDataExchange::Fail to abandon an exchange; UpdateData catches it.
class QUOREL_EXPORT CDataExchangeFailure : public std::exception
{
public:
    const char* what() const noexcept override;
};

// One run of a dialog's DoDataExchange: members to controls (loading), or controls to members with validation
// (saving). The DDX_ functions move one value between a member and a control by id; the DDV_ functions check a
// value just moved. A value that cannot be taken shows the system's message and fails the exchange: the control
// gets the focus (an edit box with its text selected) and the members after it are not moved. As in the system,
// the members before it (and the refused one, when a DDV_ check refused it) have taken their new values: a
// dialog's caller reads its members only once it ended with OK.
class QUOREL_EXPORT CDataExchange
{
public:
    CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate);

    const bool m_bSaveAndValidate;
    CDialog* const m_pDlgWnd;

    // The control nID, remembered as the one a failure points at; nullptr (with a note on the error output) when
    // the dialog has no such control.
    QWidget* PrepareCtrl(int nID);
    // The same for an edit box: a failure selects its text.
    QWidget* PrepareEditCtrl(int nID);
    // The control prepared last.
    QWidget* GetLastControl() const { return m_pLastControl; }
    // Ends the exchange as failed; the message was shown by the caller.
    [[noreturn]] void Fail();

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// Texts and numbers of edit boxes and statics. Numbers are read in the "C" locale, blanks around them allowed;
// a text that is not a number shows "Please enter an integer." (or "Please enter a positive integer.", "Please
// enter a number.") and fails.
QUOREL_EXPORT void DDX_Text(CDataExchange* pDX, int nID, std::string& value);
QUOREL_EXPORT void DDX_Text(CDataExchange* pDX, int nID, int& value);
QUOREL_EXPORT void DDX_Text(CDataExchange* pDX, int nID, unsigned& value);
QUOREL_EXPORT void DDX_Text(CDataExchange* pDX, int nID, long& value);
QUOREL_EXPORT void DDX_Text(CDataExchange* pDX, int nID, float& value);
QUOREL_EXPORT void DDX_Text(CDataExchange* pDX, int nID, double& value);
// A check box: BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
QUOREL_EXPORT void DDX_Check(CDataExchange* pDX, int nID, int& value);
// A group of radio buttons, from control nID (which starts the group) up to the next control that starts one:
// the position of the checked button in the group, -1 when none is checked.
QUOREL_EXPORT void DDX_Radio(CDataExchange* pDX, int nID, int& value);
// The selected position of a combo box or list box, -1 when none.
QUOREL_EXPORT void DDX_CBIndex(CDataExchange* pDX, int nID, int& value);
QUOREL_EXPORT void DDX_LBIndex(CDataExchange* pDX, int nID, int& value);
// The text of a combo box (its edit text, or the selected item). Loading selects the first item that starts
// with the text (without regard to case); a combo box with an edit box shows the text even when no item does.
QUOREL_EXPORT void DDX_CBString(CDataExchange* pDX, int nID, std::string& value);
// The text of the selected item of a list box; loading selects the first item that starts with it.
QUOREL_EXPORT void DDX_LBString(CDataExchange* pDX, int nID, std::string& value);

// Checks, when saving, of the value just moved by a DDX_ call. DDV_MaxChars also limits the edit box's length
// when loading.
QUOREL_EXPORT void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);
QUOREL_EXPORT void DDV_MinMaxInt(CDataExchange* pDX, int value, int nMin, int nMax);
QUOREL_EXPORT void DDV_MinMaxUInt(CDataExchange* pDX, unsigned value, unsigned nMin, unsigned nMax);
QUOREL_EXPORT void DDV_MinMaxLong(CDataExchange* pDX, long value, long nMin, long nMax);
QUOREL_EXPORT void DDV_MinMaxFloat(CDataExchange* pDX, float value, float fMin, float fMax);
QUOREL_EXPORT void DDV_MinMaxDouble(CDataExchange* pDX, double value, double fMin, double fMax);
