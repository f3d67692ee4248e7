/*
 * Builds the Qt widget for a template control and turns its signals into numbered commands to the
 * dialog. Kinds maps a kind's name to its maker; a maker reads the control's style bits, creates
 * the widget as a child of the dialog and connects it so that actions reach SendCommand with the
 * control's id. The make context passes through the makers and carries what links one control to
 * another: the open radio group and the previous control, which a spin button may take as its
 * buddy.
 */
#include "ControlMakers.h"

#include "ControlText.h"
#include "Dialog.h"
#include "DialogUnits.h"
#include "ProgramImages.h"
#include "SpinButton.h"
#include "platform/CmdTarget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace
{
// Heights of the system's dialogs, in dialog units.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kLineHeight = 10;
// The area a picture keeps, in pixels, while its image does not exist.
constexpr int kEmptyPicture = 32;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A static that reports clicks to its dialog (SS_NOTIFY).
class CNotifyLabel : public QLabel
{
public:
    CNotifyLabel(CDialog& dlg, int nID, QWidget* parent) : QLabel(parent), m_dlg(dlg), m_nID(nID) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // Qt sends the release to the label that was pressed even when the pointer has left it, so
        // a press dragged off the label is dropped here.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_dlg.SendCommand(m_nID, STN_CLICKED);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt delivers a double click as press, release, double click, release, so the dialog gets
        // STN_CLICKED, STN_DBLCLK and STN_CLICKED again.
        QLabel::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            m_dlg.SendCommand(m_nID, STN_DBLCLK);
    }

private:
    CDialog& m_dlg;
    int m_nID;
};

// Tells the dialog when an edit box or combo box gains or loses the focus.
class CFocusNotifier : public QObject
{
public:
    // The dialog owns the notifier, so makers create it with new and keep no pointer to it.
    CFocusNotifier(CDialog& dlg, int nID, int nSetFocus, int nKillFocus)
        : QObject(&dlg), m_dlg(dlg), m_nID(nID), m_nSetFocus(nSetFocus), m_nKillFocus(nKillFocus)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_dlg.SendCommand(m_nID, m_nSetFocus);
        else if (event->type() == QEvent::FocusOut)
            m_dlg.SendCommand(m_nID, m_nKillFocus);
        // The base class returns false, which lets the focus event go on to the control; returning
        // true would swallow it.
        return QObject::eventFilter(watched, event);
    }

private:
    CDialog& m_dlg;
    int m_nID;
    int m_nSetFocus;
    int m_nKillFocus;
};

Qt::Alignment TextAlignment(unsigned nAlign)
{
    // Statics and edits share these values: 1 is centred, 2 is right, and the rest, 0 included, is
    // left.
    switch (nAlign)
    {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// A static text or frame, or the frame of a picture.
QLabel* MakeLabel(CMakeContext& context, const CTemplateControl& control, bool bText)
{
    CDialog& dlg = context.m_dlg;
    const unsigned nStyle = control.m_nStyle;
    QLabel* label = (nStyle & SS_NOTIFY) ? new CNotifyLabel(dlg, control.m_nID, &dlg) : new QLabel(&dlg);
    // Without this QLabel guesses the format, and a text that looks like markup would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    unsigned nType = nStyle & SS_TYPEMASK;
    if (nType == SS_BLACKFRAME || nType == SS_GRAYFRAME)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    else if (nType == SS_ETCHEDFRAME)
        label->setFrameStyle(QFrame::Box | QFrame::Sunken);
    else if (bText)
    {
        label->setAlignment(TextAlignment(nType == SS_LEFTNOWORDWRAP ? 0 : nType) | Qt::AlignVCenter);
        if (nStyle & SS_NOPREFIX)
            SetControlNoPrefix(label);
        SetControlText(label, control.m_strText);
    }
    // Comes after the frame types because it replaces the frame style one of them may have set.
    // The minimum height keeps a value field one line tall while its text is still empty.
    if (nStyle & SS_SUNKEN)
    {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(1);
        label->setMinimumHeight(context.Y(kLineHeight));
    }
    return label;
}

QWidget* MakeStatic(CMakeContext& context, const CTemplateControl& control)
{
    return MakeLabel(context, control, true);
}

QWidget* MakePicture(CMakeContext& context, const CTemplateControl& control)
{
    QLabel* label = MakeLabel(context, control, false);
    label->setProperty("imageId", control.m_nImage);
    const QPixmap picture = LoadImage(control.m_nImage);
    if (picture.isNull())
        label->setMinimumSize(kEmptyPicture, kEmptyPicture);
    else
    {
        label->setPixmap(picture);
        // The size in layout units, not in image pixels: a picture 64 pixels wide with a device
        // pixel ratio of 2 takes 32.
        label->setFixedSize(picture.deviceIndependentSize().toSize());
    }
    return label;
}

QWidget* MakeMultiLineEdit(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    auto* edit = new QPlainTextEdit(&dlg);
    edit->setReadOnly(control.m_nStyle & ES_READONLY);
    edit->setLineWrapMode((control.m_nStyle & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of being typed into the text.
    edit->setTabChangesFocus(true);
    QObject::connect(edit, &QPlainTextEdit::textChanged, &dlg, [&dlg, nID] { dlg.SendCommand(nID, EN_CHANGE); });
    edit->installEventFilter(new CFocusNotifier(dlg, nID, EN_SETFOCUS, EN_KILLFOCUS));
    return edit;
}

QWidget* MakeEdit(CMakeContext& context, const CTemplateControl& control)
{
    const unsigned nStyle = control.m_nStyle;
    if (nStyle & ES_MULTILINE)
        return MakeMultiLineEdit(context, control);
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    auto* edit = new QLineEdit(&dlg);
    // The low two bits of an edit's style hold its alignment.
    edit->setAlignment(TextAlignment(nStyle & 0x3) | Qt::AlignVCenter);
    edit->setReadOnly(nStyle & ES_READONLY);
    if (nStyle & ES_PASSWORD)
        SetEditMasked(edit);
    if (nStyle & ES_NUMBER)
        SetEditDigitsOnly(edit);
    if (nStyle & (ES_UPPERCASE | ES_LOWERCASE))
    {
        bool bUpper = nStyle & ES_UPPERCASE;
        // textEdited comes from the user's editing and not from setText, so the recasing below
        // does not call itself again, and text set by the program keeps its case.
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         [edit, bUpper](const QString& typed)
                         {
                             QString cased = bUpper ? typed.toUpper() : typed.toLower();
                             if (cased != typed)
                             {
                                 // setText moves the cursor to the end, so its place is put back:
                                 // typing "b" into "AC" gives "AbC" with the cursor at 2, and it
                                 // stays at 2 in "ABC".
                                 int nCursor = edit->cursorPosition();
                                 edit->setText(cased);
                                 edit->setCursorPosition(nCursor);
                             }
                         });
    }
    // textChanged also fires for text the program sets, so EN_CHANGE alone does not mean the user
    // typed; a dialog that cares has to mark its own writes, as CClockDlgBase::WriteField does.
    QObject::connect(edit, &QLineEdit::textChanged, &dlg, [&dlg, nID] { dlg.SendCommand(nID, EN_CHANGE); });
    edit->installEventFilter(new CFocusNotifier(dlg, nID, EN_SETFOCUS, EN_KILLFOCUS));
    return edit;
}

QWidget* MakeButton(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    auto* button = new QPushButton(Q(control.m_strText), &dlg);
    // Push buttons in a QDialog are auto-default unless told otherwise and would take over Enter
    // when focused; the default button is the one the template names.
    button->setAutoDefault(false);
    if ((control.m_nStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
    {
        button->setDefault(true);
        dlg.SetDefID(nID);
    }
    // A lower limit only, so a long caption can still widen the button.
    button->setMinimumSize(context.X(kButtonWidth), context.Y(kButtonHeight));
    QObject::connect(button, &QPushButton::clicked, &dlg, [&dlg, nID] { dlg.SendCommand(nID, BN_CLICKED); });
    return button;
}

// A check box or radio button; drawn as a push button that stays down with BS_PUSHLIKE.
QAbstractButton* MakeCheckable(CMakeContext& context, const CTemplateControl& control, bool bRadio)
{
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    const unsigned nStyle = control.m_nStyle;
    QAbstractButton* button = nullptr;
    // The push-like form has two states even with a three-state type, since a QPushButton has no
    // partly checked state.
    if (nStyle & BS_PUSHLIKE)
    {
        auto* push = new QPushButton(Q(control.m_strText), &dlg);
        push->setAutoDefault(false);
        push->setCheckable(true);
        button = push;
    }
    else if (!bRadio)
    {
        auto* check = new QCheckBox(Q(control.m_strText), &dlg);
        unsigned nType = nStyle & BS_TYPEMASK;
        check->setTristate(nType == BS_3STATE || nType == BS_AUTO3STATE);
        button = check;
    }
    else
        button = new QRadioButton(Q(control.m_strText), &dlg);
    // Right-to-left layout puts the box or circle to the right of its text.
    if (nStyle & BS_LEFTTEXT)
        button->setLayoutDirection(Qt::RightToLeft);
    // clicked, not toggled: a setChecked by the program sends no command, nor does the radio
    // button that goes off when another is chosen.
    QObject::connect(button, &QAbstractButton::clicked, &dlg, [&dlg, nID] { dlg.SendCommand(nID, BN_CLICKED); });
    return button;
}

QWidget* MakeCheck(CMakeContext& context, const CTemplateControl& control)
{
    return MakeCheckable(context, control, false);
}

QWidget* MakeRadio(CMakeContext& context, const CTemplateControl& control)
{
    QAbstractButton* button = MakeCheckable(context, control, true);
    // Radio buttons from one that starts a group (or follows another kind of control) are exclusive.
    if ((control.m_nStyle & WS_GROUP) || !context.m_pRadioGroup)
    {
        // Qt would make all radio buttons under one parent exclusive, and here every control has
        // the dialog as its parent, so each group needs its own QButtonGroup. It also makes
        // push-like radio buttons exclusive. With WS_GROUP on the first and third of four in a
        // row, the groups are 1-2 and 3-4.
        context.m_pRadioGroup = new QButtonGroup(&context.m_dlg);
        context.m_pRadioGroup->setExclusive(true);
    }
    context.m_pRadioGroup->addButton(button);
    return button;
}

QWidget* MakeCombo(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    auto* combo = new QComboBox(&dlg);
    bool bEditable = (control.m_nStyle & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
    combo->setEditable(bEditable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Sorts a copy, as the template control is const. The order is by byte value, so "Z" comes
    // before "a".
    std::vector<std::string> sorted = control.m_items;
    if (control.m_nStyle & CBS_SORT)
        std::sort(sorted.begin(), sorted.end());
    for (const std::string& item : sorted)
        combo->addItem(Q(item));
    // A combo box selects the first item added to it; this takes that back, so it starts with no
    // choice.
    combo->setCurrentIndex(-1);
    // activated reports the user's choice only, even when the same item is picked again;
    // setCurrentIndex in code sends nothing.
    QObject::connect(combo, &QComboBox::activated, &dlg, [&dlg, nID] { dlg.SendCommand(nID, CBN_SELCHANGE); });
    if (bEditable)
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &dlg,
                         [&dlg, nID] { dlg.SendCommand(nID, CBN_EDITCHANGE); });
    return combo;
}

QWidget* MakeList(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    const unsigned nStyle = control.m_nStyle;
    auto* list = new QListWidget(&dlg);
    list->setSortingEnabled(nStyle & LBS_SORT);
    // The first matching style wins: LBS_NOSEL goes before the others, and LBS_EXTENDEDSEL before
    // LBS_MULTIPLESEL.
    if (nStyle & LBS_NOSEL)
        list->setSelectionMode(QAbstractItemView::NoSelection);
    else if (nStyle & LBS_EXTENDEDSEL)
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (nStyle & LBS_MULTIPLESEL)
        list->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without LBS_NOTIFY the list sends the dialog no commands. With it, LBN_SELCHANGE also
    // follows a selection made by the program.
    if (nStyle & LBS_NOTIFY)
    {
        QObject::connect(list, &QListWidget::itemSelectionChanged, &dlg,
                         [&dlg, nID] { dlg.SendCommand(nID, LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg,
                         [&dlg, nID] { dlg.SendCommand(nID, LBN_DBLCLK); });
    }
    return list;
}

QWidget* MakeSpin(CMakeContext& context, const CTemplateControl& control)
{
    CDialog& dlg = context.m_dlg;
    const int nID = control.m_nID;
    auto* spin = new CSpinButton(&dlg, control.m_nStyle);
    // The buddy is the control before this one in the context, so the template has to put the edit
    // directly ahead of its spin button.
    if ((control.m_nStyle & UDS_AUTOBUDDY) && context.m_pPrevious)
        spin->SetBuddy(context.m_pPrevious);
    spin->SetDeltaHandler(
        [&dlg, nID](int nPos, int nDelta)
        {
            // The dialog answers through the notification itself: the handler returns true when
            // m_nResult is 0 after SendNotify, and false when the dialog has set it to something
            // else.
            CNotify notify{nID, UDN_DELTAPOS, nPos, nDelta};
            dlg.SendNotify(notify);
            return notify.m_nResult == 0;
        });
    return spin;
}

QWidget* MakeProgress(CMakeContext& context, const CTemplateControl&)
{
    auto* bar = new QProgressBar(&context.m_dlg);
    bar->setRange(0, 100);
    // A new progress bar stands below its minimum until it gets a value, so it is put at 0.
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

QWidget* MakeGroupBox(CMakeContext& context, const CTemplateControl& control)
{
    return new QGroupBox(Q(control.m_strText), &context.m_dlg);
}

QWidget* MakeCustom(CMakeContext& context, const CTemplateControl& control)
{
    // A control without a factory becomes a plain empty widget, which still holds its place in the
    // dialog.
    return control.m_factory ? control.m_factory(&context.m_dlg) : new QWidget(&context.m_dlg);
}

std::map<std::string, CControlKind, std::less<>>& Kinds()
{
    // Filled on first use, so a kind registered during start-up finds the built-in kinds already
    // there and is not overwritten by them later. The transparent std::less<> lets find take a
    // string_view without building a string.
    static std::map<std::string, CControlKind, std::less<>> kinds = []
    {
        const CControlKind builtIn[] = {
            {"static", MakeStatic, false},   {"edit", MakeEdit, true},          {"button", MakeButton, false},
            {"check", MakeCheck, false},     {"radio", MakeRadio, false},       {"combo", MakeCombo, true},
            {"list", MakeList, true},        {"spin", MakeSpin, false},         {"progress", MakeProgress, true},
            {"picture", MakePicture, false}, {"groupbox", MakeGroupBox, false}, {"custom", MakeCustom, true},
        };
        std::map<std::string, CControlKind, std::less<>> table;
        for (const CControlKind& kind : builtIn)
            table[kind.m_strName] = kind;
        return table;
    }();
    return kinds;
}
} // namespace

int CMakeContext::X(int nUnits) const
{
    // Dialog units scale with the font, so the same number of units gives more pixels in a larger
    // one.
    return DialogUnitsToPixelsX(nUnits, m_font);
}

int CMakeContext::Y(int nUnits) const
{
    return DialogUnitsToPixelsY(nUnits, m_font);
}

void RegisterControlKind(CControlKind kind)
{
    std::string name = kind.m_strName;
    // A name already in the table gets the new kind, built-in ones included. The entry is assigned
    // in place, so a pointer from an earlier FindControlKind stays valid and then shows the new
    // kind.
    Kinds()[name] = std::move(kind);
}

const CControlKind* FindControlKind(std::string_view name)
{
    auto found = Kinds().find(name);
    return found == Kinds().end() ? nullptr : &found->second;
}

std::string ControlKindOf(const QWidget* control)
{
    // A widget without the property gives an empty string, just as nullptr does.
    return control ? control->property("controlKind").toString().toStdString() : std::string();
}
