#include "Dialog.h"

#include "ControlId.h"
#include "ControlStyles.h"
#include "ControlText.h"
#include "DataExchange.h"
#include "DialogTemplate.h"
#include "IdleUpdate.h"
#include "MainWindow.h"
#include "ModalRunner.h"
#include "UiCodes.h"
#include "platform/CommandMap.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace
{
// Sets a button's check state, also clearing the checked button of an exclusive group.
void SetButtonCheck(QAbstractButton* button, int nCheck)
{
    if (auto* check = qobject_cast<QCheckBox*>(button); check && check->isTristate())
    {
        check->setCheckState(nCheck == BST_CHECKED         ? Qt::Checked
                             : nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                           : Qt::Unchecked);
        return;
    }
    bool bCheck = nCheck != BST_UNCHECKED;
    QButtonGroup* group = button->group();
    if (!bCheck && group && group->exclusive() && button->isChecked())
    {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    bool bAutoExclusive = button->autoExclusive();
    if (!bCheck)
        button->setAutoExclusive(false);
    button->setChecked(bCheck);
    button->setAutoExclusive(bAutoExclusive);
}

int GetButtonCheck(const QAbstractButton* button)
{
    if (auto* check = qobject_cast<const QCheckBox*>(button); check && check->isTristate())
        return check->checkState() == Qt::Checked            ? BST_CHECKED
               : check->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                             : BST_UNCHECKED;
    return button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

bool TakesFocus(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(widget->window()) &&
           (widget->focusPolicy() & Qt::TabFocus);
}
} // namespace

CDialog::CDialog(int nIDTemplate, QWidget* pParentWnd) : QDialog(pParentWnd), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog()
{
    // The controls go first, while the dialog can still hear (and ignore) what they say on their way out (an
    // edit box losing the focus).
    m_bDestroying = true;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

int CDialog::DoModal()
{
    CreateControls();
    return ::DoModal(*this);
}

bool CDialog::CreateModeless(QWidget* pParentWnd)
{
    if (isVisible())
        return false;
    if (pParentWnd)
        setParent(pParentWnd, windowFlags());
    CreateControls();
    show();
    return true;
}

void CDialog::EndDialog(int nResult)
{
    if (m_bInInitDialog)
    {
        // The dialog is not up yet: end it as soon as it is.
        PostToEventLoop(*this, [this, nResult] { done(nResult); });
        return;
    }
    done(nResult);
}

void CDialog::BuildTemplate(CDialogTemplate&) {}

void CDialog::CreateControls()
{
    if (m_bControlsCreated || m_bCreatingControls)
        return;
    m_bCreatingControls = true;
    CDialogTemplate dlgTemplate;
    BuildTemplate(dlgTemplate);
    dlgTemplate.Create(*this);
    m_bCreatingControls = false;
    m_bControlsCreated = true;
}

void CDialog::AddControl(int nID, QWidget* control, unsigned nStyle)
{
    if (!control)
        return;
    SetControlId(control, nID);
    m_controls.push_back({nID, control, nStyle});
}

const std::vector<CDialog::CControl>& CDialog::GetControls() const
{
    const_cast<CDialog*>(this)->CreateControls();
    return m_controls;
}

QWidget* CDialog::GetDlgItem(int nID) const
{
    for (const CControl& control : GetControls())
        if (control.m_nID == nID && control.m_pWnd)
            return control.m_pWnd;
    // A control the dialog made itself, outside its template.
    return FindControl(this, nID);
}

void CDialog::SetDlgItemText(int nID, const std::string& text)
{
    if (QWidget* control = GetDlgItem(nID))
        SetControlText(control, text);
}

std::string CDialog::GetDlgItemText(int nID) const
{
    QWidget* control = GetDlgItem(nID);
    return control ? GetControlText(control) : std::string();
}

void CDialog::SetDlgItemInt(int nID, int nValue, bool bSigned)
{
    SetDlgItemText(nID, bSigned ? std::to_string(nValue) : std::to_string(static_cast<unsigned>(nValue)));
}

int CDialog::GetDlgItemInt(int nID, bool* pTranslated, bool bSigned) const
{
    if (pTranslated)
        *pTranslated = false;
    std::string text = GetDlgItemText(nID);
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (!bSigned && *begin == '-')
        return 0;
    char* end = nullptr;
    errno = 0;
    long long value = bSigned ? std::strtoll(begin, &end, 10) : static_cast<long long>(std::strtoull(begin, &end, 10));
    if (end == begin || errno == ERANGE)
        return 0;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return 0;
    if (bSigned ? (value < INT32_MIN || value > INT32_MAX) : (value < 0 || value > UINT32_MAX))
        return 0;
    if (pTranslated)
        *pTranslated = true;
    return static_cast<int>(value);
}

void CDialog::CheckDlgButton(int nID, int nCheck)
{
    if (auto* button = GetDlgItemAs<QAbstractButton>(nID))
        SetButtonCheck(button, nCheck);
}

int CDialog::IsDlgButtonChecked(int nID) const
{
    auto* button = GetDlgItemAs<QAbstractButton>(nID);
    return button ? GetButtonCheck(button) : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck)
{
    // Clear first, so that an exclusive group never holds two checked buttons.
    for (const CControl& control : GetControls())
        if (control.m_nID >= nIDFirst && control.m_nID <= nIDLast && control.m_nID != nIDCheck)
            if (auto* button = qobject_cast<QAbstractButton*>(control.m_pWnd.data()))
                SetButtonCheck(button, BST_UNCHECKED);
    if (nIDCheck >= nIDFirst && nIDCheck <= nIDLast)
        CheckDlgButton(nIDCheck, BST_CHECKED);
}

int CDialog::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    for (const CControl& control : GetControls())
        if (control.m_nID >= nIDFirst && control.m_nID <= nIDLast)
            if (auto* button = qobject_cast<QAbstractButton*>(control.m_pWnd.data()); button && button->isChecked())
                return control.m_nID;
    return 0;
}

void CDialog::EnableDlgItem(int nID, bool bEnable)
{
    if (QWidget* control = GetDlgItem(nID))
        control->setEnabled(bEnable);
}

bool CDialog::IsDlgItemEnabled(int nID) const
{
    QWidget* control = GetDlgItem(nID);
    return control && control->isEnabled();
}

void CDialog::ShowDlgItem(int nID, bool bShow)
{
    if (QWidget* control = GetDlgItem(nID))
        control->setVisible(bShow);
}

bool CDialog::IsDlgItemVisible(int nID) const
{
    QWidget* control = GetDlgItem(nID);
    return control && control->isVisibleTo(const_cast<CDialog*>(this));
}

void CDialog::GotoDlgCtrl(int nID)
{
    QWidget* control = GetDlgItem(nID);
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void CDialog::SetDefID(int nID)
{
    m_nDefID = nID;
    for (const CControl& control : m_controls)
        if (auto* button = qobject_cast<QPushButton*>(control.m_pWnd.data()); button && !button->isCheckable())
            button->setDefault(control.m_nID == nID);
}

void CDialog::SetWindowText(const std::string& text)
{
    setWindowTitle(QString::fromStdString(text));
}

std::string CDialog::GetWindowText() const
{
    return windowTitle().toStdString();
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    CreateControls();
    CDataExchange exchange(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&exchange);
    }
    catch (const CDataExchangeFailure&)
    {
        return false;
    }
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(int nID, int nCode)
{
    return OnCmdMsg(nID, nCode);
}

const CCommandMapBase* CDialog::GetCommandMap() const
{
    using Map = CCommandMap<CDialog>;
    static const Map map(CCmdTarget::GetCommandMap(), {
                                                          Map::Command(IDOK, &CDialog::OnOK),
                                                          Map::Command(IDCANCEL, &CDialog::OnCancel),
                                                      });
    return &map;
}

void CDialog::SendCommand(int nID, int nCode)
{
    if (!m_bDestroying)
        OnCommand(nID, nCode);
}

void CDialog::SendNotify(CNotify& notify)
{
    if (!m_bDestroying)
        OnNotify(notify);
}

void CDialog::InitDialog()
{
    if (m_bInitialized)
        return;
    CreateControls();
    m_bInitialized = true;
    m_bInInitDialog = true;
    bool bFocus = OnInitDialog();
    m_bInInitDialog = false;
    if (bFocus)
        FocusFirstControl();
}

void CDialog::FocusFirstControl()
{
    for (const CControl& control : m_controls)
        if (TakesFocus(control.m_pWnd))
        {
            control.m_pWnd->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(control.m_pWnd.data()))
                edit->selectAll();
            return;
        }
}

void CDialog::showEvent(QShowEvent* event)
{
    InitDialog();
    // Controls that OnInitDialog shows or hides change the size of a dialog that fits its rows: the size is settled
    // here, before the dialog is centred and put on the screen, not by a resize once it is up (which the window
    // manager may place anew, at the corner of the screen).
    if (layout())
        SettleLayout();
    // A window that the program has not placed (OnInitDialog included) opens in the middle of its owner.
    const bool bPlace = isWindow() && !event->spontaneous() && !testAttribute(Qt::WA_Moved);
    QDialog::showEvent(event);
    if (bPlace)
    {
        // Qt's own placement centres on the owner's size as it is now; a main window that is being maximised
        // reaches its size only later.
        CentreOnOwner(*this, GetOwnerWindow(GetWindowOwner(*this)));
        setAttribute(Qt::WA_Moved, false); // placed anew at the next showing
    }
}

void CDialog::SettleLayout()
{
    // The rows hidden or shown ask their frames to be laid out again first, then the frames ask the dialog. A
    // control inside a frame or page that OnInitDialog changed without asking (a tab row given its icons) keeps the
    // size it had in the layouts around it until they are worked out anew: every layout is, innermost first, until
    // the dialog's size stays, so that the window is centred at the size it opens with.
    constexpr int kPasses = 4;
    for (int nPass = 0; nPass < kPasses; ++nPass)
    {
        const QSize before = size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<QWidget*> inner = findChildren<QWidget*>();
        for (auto it = inner.rbegin(); it != inner.rend(); ++it)
            if (QLayout* innerLayout = (*it)->layout())
            {
                innerLayout->invalidate();
                innerLayout->activate();
            }
        layout()->invalidate();
        layout()->activate();
        if (size() == before)
            break;
    }
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    bool bEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                  !(event->modifiers() & ~Qt::KeypadModifier);
    bool bEscape = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (!isWindow() && (bEnter || bEscape))
    {
        // A dialog inside another (a property page) leaves Enter and Esc to the window around it.
        event->ignore();
        return;
    }
    if (bEnter)
    {
        // Enter presses the push button that has the focus, else the default button.
        int nID = m_nDefID;
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && !button->isCheckable())
            if (int nFocusID = GetControlId(button); nFocusID != 0)
                nID = nFocusID;
        QWidget* control = GetDlgItem(nID);
        if (!control || control->isEnabled())
            SendCommand(nID, BN_CLICKED);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDialog::accept()
{
    EndDialog(IDOK);
}

void CDialog::reject()
{
    SendCommand(IDCANCEL, BN_CLICKED);
}

void CDialog::setVisible(bool bVisible)
{
    if (bVisible)
    {
        CreateControls();
        // A window is owned by a window of the program, so that it never goes behind the window it belongs to: a
        // modal one by the window the user works in, a modeless one (a monitor or history window) by the main
        // window, with which it is minimised. A window with a parent is its parent's window's already.
        if (isWindow() && !parentWidget())
        {
            QWidget* main = GetMainWindow();
            const bool bMain = windowModality() == Qt::NonModal && main && main->isVisible();
            SetWindowOwner(*this, bMain ? main : GetOwnerWindow());
        }
    }
    QDialog::setVisible(bVisible);
}

void CDialog::done(int nResult)
{
    m_bInitialized = false;
    QDialog::done(nResult);
}
