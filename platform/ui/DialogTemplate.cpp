#include "DialogTemplate.h"

#include "ControlText.h"
#include "Dialog.h"
#include "DialogUnits.h"
#include "SpinButton.h"
#include "platform/CmdTarget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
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
#include <cstdio>

namespace
{
enum EItemKind
{
    kStatic,
    kEdit,
    kButton,
    kCheck,
    kRadio,
    kCombo,
    kList,
    kSpin,
    kProgress,
    kPicture,
    kGroupBox,
    kCustom,
    kStretch,
    kSpace,
    kBlock,
};

enum EBlockKind
{
    kRoot,
    kGroup,
    kFrame,
    kGrid,
};

// Margins and gaps of the system's dialogs, in dialog units.
constexpr int kMargin = 7;
constexpr int kGapX = 4;
constexpr int kGapY = 3;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kLineHeight = 10;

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
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_dlg.SendCommand(m_nID, STN_CLICKED);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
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
} // namespace

struct CDialogTemplate::CItem
{
    int m_nKind = kStatic;
    int m_nID = IDC_STATIC;
    std::string m_strText;
    unsigned m_nStyle = 0;
    std::vector<std::string> m_items;
    int m_nImage = 0;
    CFactory m_factory;
    int m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
    bool m_bPlaced = false;
    bool m_bDisabled = false;
    bool m_bHidden = false;
    std::unique_ptr<CBlock> m_pBlock;
};

struct CDialogTemplate::CBlock
{
    int m_nKind = kRoot;
    int m_nID = IDC_STATIC;
    std::string m_strText;
    std::vector<std::vector<std::unique_ptr<CItem>>> m_rows;
};

namespace
{
CDialogTemplate::CItem NewItem(int nKind, int nID = IDC_STATIC, const std::string& text = {}, unsigned nStyle = 0)
{
    CDialogTemplate::CItem item;
    item.m_nKind = nKind;
    item.m_nID = nID;
    item.m_strText = text;
    item.m_nStyle = nStyle;
    return item;
}

// What building a template keeps track of: the dialog, its font, the radio group being filled.
struct CBuild
{
    CDialog& m_dlg;
    QFont m_font;
    QButtonGroup* m_pRadioGroup = nullptr;
    QWidget* m_pPrevious = nullptr; // the control made last

    int X(int nUnits) const { return DialogUnitsToPixelsX(nUnits, m_font); }
    int Y(int nUnits) const { return DialogUnitsToPixelsY(nUnits, m_font); }
};
} // namespace

CDialogTemplate::CDialogTemplate() : m_pRoot(std::make_unique<CBlock>())
{
    m_open.push_back(m_pRoot.get());
}

CDialogTemplate::~CDialogTemplate() = default;
CDialogTemplate::CDialogTemplate(CDialogTemplate&&) noexcept = default;
CDialogTemplate& CDialogTemplate::operator=(CDialogTemplate&&) noexcept = default;

CDialogTemplate& CDialogTemplate::Caption(const std::string& text)
{
    m_strCaption = text;
    return *this;
}

CDialogTemplate& CDialogTemplate::DialogSize(int cx, int cy)
{
    m_cx = cx;
    m_cy = cy;
    return *this;
}

const std::string& CDialogTemplate::GetCaption() const
{
    return m_strCaption;
}

CDialogTemplate& CDialogTemplate::Row()
{
    m_open.back()->m_rows.emplace_back();
    return *this;
}

CDialogTemplate::CItem& CDialogTemplate::Add(CItem item)
{
    CBlock* block = m_open.back();
    if (block->m_rows.empty())
        block->m_rows.emplace_back();
    block->m_rows.back().push_back(std::make_unique<CItem>(std::move(item)));
    m_pLast = block->m_rows.back().back().get();
    return *m_pLast;
}

CDialogTemplate::CItem* CDialogTemplate::Last()
{
    if (!m_pLast)
        std::fprintf(stderr, "dialog template: a size or state given before any control\n");
    return m_pLast;
}

CDialogTemplate& CDialogTemplate::Text(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewItem(kStatic, nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Edit(int nID, unsigned nStyle)
{
    Add(NewItem(kEdit, nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Button(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewItem(kButton, nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Check(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewItem(kCheck, nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Radio(int nID, const std::string& text, unsigned nStyle)
{
    Add(NewItem(kRadio, nID, text, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Combo(int nID, unsigned nStyle, std::vector<std::string> items)
{
    Add(NewItem(kCombo, nID, {}, nStyle)).m_items = std::move(items);
    return *this;
}

CDialogTemplate& CDialogTemplate::List(int nID, unsigned nStyle)
{
    Add(NewItem(kList, nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Spin(int nID, unsigned nStyle)
{
    Add(NewItem(kSpin, nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Progress(int nID, unsigned nStyle)
{
    Add(NewItem(kProgress, nID, {}, nStyle));
    return *this;
}

CDialogTemplate& CDialogTemplate::Picture(int nID, int nImage)
{
    CItem item = NewItem(kPicture, nID);
    item.m_nImage = nImage;
    Add(std::move(item));
    return *this;
}

CDialogTemplate& CDialogTemplate::GroupBox(int nID, const std::string& text)
{
    Add(NewItem(kGroupBox, nID, text));
    return *this;
}

CDialogTemplate& CDialogTemplate::Custom(int nID, CFactory factory, unsigned nStyle)
{
    CItem item = NewItem(kCustom, nID, {}, nStyle);
    item.m_factory = std::move(factory);
    Add(std::move(item));
    return *this;
}

CDialogTemplate& CDialogTemplate::Begin(int nKind, int nID, const std::string& text)
{
    // A block starts a row of its own, unless it is a group or frame that follows another (side by side).
    CBlock* block = m_open.back();
    if (!block->m_rows.empty() && !block->m_rows.back().empty())
    {
        const CItem& previous = *block->m_rows.back().back();
        bool bBoxes = nKind != kGrid && previous.m_nKind == kBlock && previous.m_pBlock->m_nKind != kGrid;
        if (!bBoxes)
            block->m_rows.emplace_back();
    }
    CItem& item = Add(NewItem(kBlock, nID, text));
    item.m_pBlock = std::make_unique<CBlock>();
    item.m_pBlock->m_nKind = nKind;
    item.m_pBlock->m_nID = nID;
    item.m_pBlock->m_strText = text;
    m_open.push_back(item.m_pBlock.get());
    m_pLast = &item;
    return *this;
}

CDialogTemplate& CDialogTemplate::End(int nKind)
{
    if (m_open.size() <= 1)
    {
        std::fprintf(stderr, "dialog template: an end without its beginning\n");
        return *this;
    }
    if (m_open.back()->m_nKind != nKind)
        std::fprintf(stderr, "dialog template: a block ended with the wrong kind of end\n");
    m_open.pop_back();
    return *this;
}

CDialogTemplate& CDialogTemplate::BeginGroup(int nID, const std::string& text)
{
    return Begin(kGroup, nID, text);
}

CDialogTemplate& CDialogTemplate::EndGroup()
{
    return End(kGroup);
}

CDialogTemplate& CDialogTemplate::BeginFrame(int nID)
{
    return Begin(kFrame, nID, {});
}

CDialogTemplate& CDialogTemplate::EndFrame()
{
    return End(kFrame);
}

CDialogTemplate& CDialogTemplate::BeginGrid()
{
    return Begin(kGrid, IDC_STATIC, {});
}

CDialogTemplate& CDialogTemplate::EndGrid()
{
    return End(kGrid);
}

CDialogTemplate& CDialogTemplate::Stretch()
{
    Add(NewItem(kStretch));
    m_pLast = nullptr;
    return *this;
}

CDialogTemplate& CDialogTemplate::Space(int cx)
{
    CItem& item = Add(NewItem(kSpace));
    item.m_cx = cx;
    m_pLast = nullptr;
    return *this;
}

CDialogTemplate& CDialogTemplate::Size(int cx, int cy)
{
    if (CItem* item = Last())
    {
        item->m_cx = cx;
        item->m_cy = cy;
    }
    return *this;
}

CDialogTemplate& CDialogTemplate::At(int x, int y, int cx, int cy)
{
    if (CItem* item = Last(); item && item->m_nKind != kBlock)
    {
        item->m_bPlaced = true;
        item->m_x = x;
        item->m_y = y;
        item->m_cx = cx;
        item->m_cy = cy;
    }
    return *this;
}

CDialogTemplate& CDialogTemplate::Disabled()
{
    if (CItem* item = Last())
        item->m_bDisabled = true;
    return *this;
}

CDialogTemplate& CDialogTemplate::Hidden()
{
    if (CItem* item = Last())
        item->m_bHidden = true;
    return *this;
}

namespace
{
// Makes the widget of one control, with its style and notifications, as a child of parent.
QWidget* MakeControl(CBuild& build, int nKind, int nID, const std::string& text, unsigned nStyle,
                     const std::vector<std::string>& items, const CDialogTemplate::CFactory& factory)
{
    CDialog& dlg = build.m_dlg;
    QWidget* parent = &dlg;
    switch (nKind)
    {
    case kStatic:
    case kPicture:
    {
        QLabel* label = (nStyle & SS_NOTIFY) ? new CNotifyLabel(dlg, nID, parent) : new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        unsigned nType = nStyle & SS_TYPEMASK;
        if (nType == SS_BLACKFRAME || nType == SS_GRAYFRAME)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        else if (nType == SS_ETCHEDFRAME)
            label->setFrameStyle(QFrame::Box | QFrame::Sunken);
        else if (nKind == kStatic)
        {
            label->setAlignment(TextAlignment(nType == SS_LEFTNOWORDWRAP ? 0 : nType) | Qt::AlignVCenter);
            if (nStyle & SS_NOPREFIX)
                SetControlNoPrefix(label);
            SetControlText(label, text);
        }
        if (nStyle & SS_SUNKEN)
        {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setMargin(1);
            label->setMinimumHeight(build.Y(kLineHeight));
        }
        return label;
    }
    case kEdit:
    {
        if (nStyle & ES_MULTILINE)
        {
            auto* edit = new QPlainTextEdit(parent);
            edit->setReadOnly(nStyle & ES_READONLY);
            edit->setLineWrapMode((nStyle & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            edit->setTabChangesFocus(true);
            QObject::connect(edit, &QPlainTextEdit::textChanged, &dlg,
                             [&dlg, nID] { dlg.SendCommand(nID, EN_CHANGE); });
            edit->installEventFilter(new CFocusNotifier(dlg, nID, EN_SETFOCUS, EN_KILLFOCUS));
            return edit;
        }
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(TextAlignment(nStyle & 0x3) | Qt::AlignVCenter);
        edit->setReadOnly(nStyle & ES_READONLY);
        if (nStyle & ES_PASSWORD)
            edit->setEchoMode(QLineEdit::Password);
        if (nStyle & ES_NUMBER)
            SetEditDigitsOnly(edit);
        if (nStyle & (ES_UPPERCASE | ES_LOWERCASE))
        {
            bool bUpper = nStyle & ES_UPPERCASE;
            QObject::connect(edit, &QLineEdit::textEdited, edit,
                             [edit, bUpper](const QString& typed)
                             {
                                 QString cased = bUpper ? typed.toUpper() : typed.toLower();
                                 if (cased != typed)
                                 {
                                     int nCursor = edit->cursorPosition();
                                     edit->setText(cased);
                                     edit->setCursorPosition(nCursor);
                                 }
                             });
        }
        QObject::connect(edit, &QLineEdit::textChanged, &dlg, [&dlg, nID] { dlg.SendCommand(nID, EN_CHANGE); });
        edit->installEventFilter(new CFocusNotifier(dlg, nID, EN_SETFOCUS, EN_KILLFOCUS));
        return edit;
    }
    case kButton:
    {
        auto* button = new QPushButton(Q(text), parent);
        button->setAutoDefault(false);
        if ((nStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        {
            button->setDefault(true);
            dlg.SetDefID(nID);
        }
        button->setMinimumSize(build.X(kButtonWidth), build.Y(kButtonHeight));
        QObject::connect(button, &QPushButton::clicked, &dlg, [&dlg, nID] { dlg.SendCommand(nID, BN_CLICKED); });
        return button;
    }
    case kCheck:
    case kRadio:
    {
        QAbstractButton* button = nullptr;
        if (nStyle & BS_PUSHLIKE)
        {
            auto* push = new QPushButton(Q(text), parent);
            push->setAutoDefault(false);
            push->setCheckable(true);
            button = push;
        }
        else if (nKind == kCheck)
        {
            auto* check = new QCheckBox(Q(text), parent);
            unsigned nType = nStyle & BS_TYPEMASK;
            check->setTristate(nType == BS_3STATE || nType == BS_AUTO3STATE);
            button = check;
        }
        else
            button = new QRadioButton(Q(text), parent);
        if (nStyle & BS_LEFTTEXT)
            button->setLayoutDirection(Qt::RightToLeft);
        if (nKind == kRadio)
        {
            // Radio buttons from one that starts a group (or follows another kind of control) are exclusive.
            if ((nStyle & WS_GROUP) || !build.m_pRadioGroup)
            {
                build.m_pRadioGroup = new QButtonGroup(&dlg);
                build.m_pRadioGroup->setExclusive(true);
            }
            build.m_pRadioGroup->addButton(button);
        }
        QObject::connect(button, &QAbstractButton::clicked, &dlg, [&dlg, nID] { dlg.SendCommand(nID, BN_CLICKED); });
        return button;
    }
    case kCombo:
    {
        auto* combo = new QComboBox(parent);
        bool bEditable = (nStyle & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
        combo->setEditable(bEditable);
        combo->setInsertPolicy(QComboBox::NoInsert);
        std::vector<std::string> sorted = items;
        if (nStyle & CBS_SORT)
            std::sort(sorted.begin(), sorted.end());
        for (const std::string& item : sorted)
            combo->addItem(Q(item));
        combo->setCurrentIndex(-1);
        QObject::connect(combo, &QComboBox::activated, &dlg, [&dlg, nID] { dlg.SendCommand(nID, CBN_SELCHANGE); });
        if (bEditable)
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &dlg,
                             [&dlg, nID] { dlg.SendCommand(nID, CBN_EDITCHANGE); });
        return combo;
    }
    case kList:
    {
        auto* list = new QListWidget(parent);
        list->setSortingEnabled(nStyle & LBS_SORT);
        if (nStyle & LBS_NOSEL)
            list->setSelectionMode(QAbstractItemView::NoSelection);
        else if (nStyle & LBS_EXTENDEDSEL)
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        else if (nStyle & LBS_MULTIPLESEL)
            list->setSelectionMode(QAbstractItemView::MultiSelection);
        else
            list->setSelectionMode(QAbstractItemView::SingleSelection);
        if (nStyle & LBS_NOTIFY)
        {
            QObject::connect(list, &QListWidget::itemSelectionChanged, &dlg,
                             [&dlg, nID] { dlg.SendCommand(nID, LBN_SELCHANGE); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, &dlg,
                             [&dlg, nID] { dlg.SendCommand(nID, LBN_DBLCLK); });
        }
        return list;
    }
    case kSpin:
    {
        auto* spin = new CSpinButton(parent, nStyle);
        if ((nStyle & UDS_AUTOBUDDY) && build.m_pPrevious)
            spin->SetBuddy(build.m_pPrevious);
        spin->SetDeltaHandler(
            [&dlg, nID](int nPos, int nDelta)
            {
                CNotify notify{nID, UDN_DELTAPOS, nPos, nDelta};
                dlg.SendNotify(notify);
                return notify.m_nResult == 0;
            });
        return spin;
    }
    case kProgress:
    {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case kGroupBox:
        return new QGroupBox(Q(text), parent);
    case kCustom:
        return factory ? factory(parent) : new QWidget(parent);
    default:
        return nullptr;
    }
}

bool GrowsAcross(int nKind)
{
    return nKind == kEdit || nKind == kCombo || nKind == kList || nKind == kProgress || nKind == kCustom ||
           nKind == kBlock;
}
} // namespace

namespace
{
// Builds the layout of a block (its rows), making its controls in order.
class CLayoutBuilder
{
public:
    explicit CLayoutBuilder(CBuild& build) : m_build(build) {}

    QLayout* BuildBlock(const CDialogTemplate::CBlock& block, QWidget* container, bool bRoot)
    {
        QLayout* layout = nullptr;
        QGridLayout* grid = nullptr;
        QVBoxLayout* column = nullptr;
        if (block.m_nKind == kGrid)
            layout = grid = new QGridLayout;
        else
            layout = column = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        if (bRoot || block.m_nKind == kGroup || block.m_nKind == kFrame)
        {
            int nX = m_build.X(bRoot ? kMargin : kGapX), nY = m_build.Y(bRoot ? kMargin : kGapY);
            layout->setContentsMargins(nX, nY, nX, nY);
        }
        if (grid)
        {
            grid->setHorizontalSpacing(m_build.X(kGapX));
            grid->setVerticalSpacing(m_build.Y(kGapY));
        }
        else
            column->setSpacing(m_build.Y(kGapY));

        size_t nColumns = 0;
        for (const auto& row : block.m_rows)
            nColumns = std::max(nColumns, row.size());

        int nRow = 0;
        for (const auto& row : block.m_rows)
        {
            if (row.empty())
                continue;
            if (row.size() == 1 && row.front()->m_nKind == kStretch && column)
            {
                column->addStretch(1);
                continue;
            }
            QHBoxLayout* line = nullptr;
            if (column)
            {
                line = new QHBoxLayout;
                line->setSpacing(m_build.X(kGapX));
                column->addLayout(line);
            }
            bool bElastic = false;
            int nColumn = 0;
            for (size_t i = 0; i < row.size(); ++i)
            {
                const auto& item = *row[i];
                int nSpan = (grid && i + 1 == row.size()) ? static_cast<int>(nColumns) - nColumn : 1;
                if (item.m_nKind == kStretch)
                {
                    bElastic = true;
                    if (line)
                        line->addStretch(1);
                    ++nColumn;
                    continue;
                }
                if (item.m_nKind == kSpace)
                {
                    if (line)
                        line->addSpacing(m_build.X(item.m_cx));
                    else
                        grid->addItem(new QSpacerItem(m_build.X(item.m_cx), 0), nRow, nColumn, 1, nSpan);
                    ++nColumn;
                    continue;
                }
                QWidget* widget = nullptr;
                QLayout* inner = nullptr;
                if (item.m_nKind == kBlock)
                    BuildNested(item, widget, inner);
                else
                    widget = Make(item);
                if (item.m_bPlaced)
                    continue;
                if (!item.m_bPlaced && GrowsAcross(item.m_nKind))
                    bElastic = true;
                if (line)
                {
                    if (widget)
                        line->addWidget(widget);
                    else if (inner)
                        line->addLayout(inner);
                }
                else
                {
                    if (widget)
                        grid->addWidget(widget, nRow, nColumn, 1, nSpan);
                    else if (inner)
                        grid->addLayout(inner, nRow, nColumn, 1, nSpan);
                }
                ++nColumn;
            }
            // A row of fixed-size controls keeps them at the left, as the system's templates place them.
            if (line && !bElastic)
                line->addStretch(1);
            ++nRow;
        }
        // Spare width goes to the last column: labels keep their width, the values beside them line up.
        if (grid && nColumns > 0)
            grid->setColumnStretch(static_cast<int>(nColumns) - 1, 1);
        if (container)
            container->setLayout(layout);
        return layout;
    }

private:
    void BuildNested(const CDialogTemplate::CItem& item, QWidget*& widget, QLayout*& inner)
    {
        const auto& block = *item.m_pBlock;
        if (block.m_nKind == kGrid)
        {
            inner = BuildBlock(block, nullptr, false);
            return;
        }
        if (block.m_nKind == kGroup)
            widget = new QGroupBox(Q(block.m_strText), &m_build.m_dlg);
        else
        {
            auto* frame = new QFrame(&m_build.m_dlg);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            widget = frame;
        }
        Register(item, widget);
        BuildBlock(block, widget, false);
    }

    QWidget* Make(const CDialogTemplate::CItem& item)
    {
        QWidget* widget =
            MakeControl(m_build, item.m_nKind, item.m_nID, item.m_strText, item.m_nStyle, item.m_items, item.m_factory);
        if (!widget)
            return nullptr;
        if (item.m_nKind == kPicture)
        {
            widget->setProperty("imageId", item.m_nImage);
            if (!item.m_cx && !item.m_cy)
                widget->setMinimumSize(32, 32);
        }
        if (item.m_bPlaced)
        {
            widget->setParent(&m_build.m_dlg);
            widget->setGeometry(m_build.X(item.m_x), m_build.Y(item.m_y), m_build.X(item.m_cx), m_build.Y(item.m_cy));
        }
        else if (item.m_cx || item.m_cy)
        {
            auto* label = qobject_cast<QLabel*>(widget);
            bool bWraps = label && item.m_nKind == kStatic && item.m_cx && (item.m_nStyle & SS_TYPEMASK) <= SS_RIGHT;
            if (bWraps)
            {
                label->setWordWrap(true);
                label->setFixedWidth(m_build.X(item.m_cx));
            }
            else if (item.m_cx)
                widget->setMinimumWidth(m_build.X(item.m_cx));
            if (item.m_cy)
                widget->setMinimumHeight(m_build.Y(item.m_cy));
        }
        Register(item, widget);
        return widget;
    }

    void Register(const CDialogTemplate::CItem& item, QWidget* widget)
    {
        if (item.m_nKind != kRadio)
            m_build.m_pRadioGroup = nullptr;
        else
            widget->setProperty("quorelRadio", true);
        unsigned nStyle = item.m_nStyle;
        if (item.m_bDisabled)
            nStyle |= WS_DISABLED;
        if (nStyle & WS_DISABLED)
            widget->setEnabled(false);
        if (item.m_bHidden)
            widget->setVisible(false);
        m_build.m_dlg.AddControl(item.m_nID, widget, nStyle);
        m_build.m_pPrevious = widget;
    }

    CBuild& m_build;
};
} // namespace

void CDialogTemplate::Create(CDialog& dlg) const
{
    CBuild build{dlg, dlg.font()};
    if (!m_strCaption.empty())
        dlg.setWindowTitle(Q(m_strCaption));
    bool bWindow = dlg.isWindow();
    QSize size(build.X(m_cx), build.Y(m_cy));
    bool bHasRows =
        std::any_of(m_pRoot->m_rows.begin(), m_pRoot->m_rows.end(), [](const auto& row) { return !row.empty(); });
    if (bHasRows)
    {
        CLayoutBuilder builder(build);
        QLayout* content = builder.BuildBlock(*m_pRoot, nullptr, true);
        // The template's size is the smallest the rows get; a dialog window is as big as its rows need and no
        // bigger (the system's dialogs have no sizing border), a dialog inside another (a page) grows with it.
        auto* outer = new QGridLayout(&dlg);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addLayout(content, 0, 0);
        outer->setColumnMinimumWidth(0, size.width());
        outer->setRowMinimumHeight(0, size.height());
        if (bWindow)
            outer->setSizeConstraint(QLayout::SetFixedSize);
    }
    else if (bWindow && (m_cx || m_cy))
        dlg.setFixedSize(size);
    else if (m_cx || m_cy)
        dlg.setMinimumSize(size);
}
