/*
 * Turns the rows of a dialog template into widgets and Qt layouts on a dialog. Create hands the
 * root block to CLayoutBuilder, whose BuildBlock walks the rows in order and comes back to itself
 * through BuildNested for blocks within blocks, while Make has a plain control built by the maker
 * of its kind. Widgets made either way pass through Register, which adds them to the dialog's
 * control list. StackInTemplateOrder works from the order of that list, so it runs last. One
 * CMakeContext, living on Create's stack, is shared by the whole walk and carries the current
 * radio group from control to control.
 */
#include "DialogTemplate.h"

#include "ControlMakers.h"
#include "Dialog.h"
#include "DialogTemplateItems.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

using namespace DialogTemplateItems;

namespace
{
QString LayoutText(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

namespace
{
// A multi-line push button breaks its text between words where a line would not fit, as the system's do.
void WrapButtonText(QPushButton& button)
{
    const QString text = button.text();
    // A text that already has line breaks keeps them as they are.
    if (text.contains(QLatin1Char('\n')))
        return;
    const QFontMetrics metrics(button.font());
    // Measured from the button's present width, so the geometry must be set before this is called.
    const int nRoom = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const QStringList words = text.split(QLatin1Char(' '));
    QStringList lines;
    QString line;
    for (const QString& word : words)
    {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The test for an empty line keeps a first word that is wider than the room from leaving a
        // blank line above it; such a word gets a line to itself and is not split.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > nRoom)
        {
            lines << line;
            line = word;
        }
        else
            line = longer;
    }
    lines << line;
    if (lines.size() > 1)
        button.setText(lines.join(QLatin1Char('\n')));
}

// A group box or a frame: it only draws around other controls.
bool IsFramingControl(const CDialog::CControl& control)
{
    const QWidget* w = control.m_pWnd;
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    const std::string kind = ControlKindOf(w);
    if (kind == "groupbox" || kind == "frame")
        return true;
    if (kind == "static")
    {
        const unsigned nType = control.m_nStyle & SS_TYPEMASK;
        return nType == SS_BLACKFRAME || nType == SS_GRAYFRAME || nType == SS_ETCHEDFRAME;
    }
    // The class is compared exactly because QLabel and other widgets derive from QFrame: a
    // qobject_cast would take them for frames too.
    return w->metaObject() == &QFrame::staticMetaObject; // the frame of a BeginFrame block
}

// Tells whether an item can use up a row's spare width, in which case BuildBlock adds no stretch
// after it. A nested block counts as growing; a control of an unknown kind does not.
bool GrowsAcross(const CDialogTemplate::CItem& item)
{
    if (item.m_nKind == kBlock)
        return true;
    const CControlKind* kind = FindControlKind(item.m_strControlKind);
    return kind && kind->m_bGrowsAcross;
}

// Builds the layout of a block (its rows), making its controls in order.
class CLayoutBuilder
{
public:
    explicit CLayoutBuilder(CMakeContext& build) : m_build(build) {}

    // Makes the controls of a block row by row and returns its layout. With a container the layout
    // is installed there, which also makes the container the parent of the widgets in it; without
    // one the caller must add the returned layout to another. Rows of a grid share their columns,
    // while rows of other blocks are separate horizontal lines in a column.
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
        // A nested grid keeps zero margins, as nothing is drawn around it and its cells should
        // line up with the rows beside it.
        if (bRoot || block.m_nKind == kGroup || block.m_nKind == kFrame)
        {
            int nX = m_build.X(bRoot ? block.m_nMargin : kGapX), nY = m_build.Y(bRoot ? block.m_nMargin : kGapY);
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
            // A stretch alone in its row takes spare height, between rows. In a grid it falls
            // through and is handled as an ordinary cell.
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
                // The last item of a short grid row spans the columns left over: with 4 columns
                // and a row of 2 items, the second sits in column 1 and spans 3. In a full row the
                // span comes to 1.
                int nSpan = (grid && i + 1 == row.size()) ? static_cast<int>(nColumns) - nColumn : 1;
                if (item.m_nKind == kStretch)
                {
                    bElastic = true;
                    if (line)
                        line->addStretch(1);
                    // In a grid a stretch only leaves its column empty, so the items after it keep
                    // their places.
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
                // A placed control has its own geometry: it is made and registered in its turn,
                // but enters no layout and uses up no grid column.
                if (item.m_bPlaced)
                    continue;
                if (!item.m_bPlaced && GrowsAcross(item))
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
    // Sets exactly one of the two results: a grid gives a bare layout with no widget and no entry
    // in the control list, any other block a group box or frame with its layout already installed.
    void BuildNested(const CDialogTemplate::CItem& item, QWidget*& widget, QLayout*& inner)
    {
        const auto& block = *item.m_pBlock;
        if (block.m_nKind == kGrid)
        {
            inner = BuildBlock(block, nullptr, false);
            return;
        }
        if (block.m_nKind == kGroup)
            widget = new QGroupBox(LayoutText(block.m_strText), &m_build.m_dlg);
        else
        {
            auto* frame = new QFrame(&m_build.m_dlg);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            widget = frame;
        }
        // Registered before its contents are built, so that an outer frame comes before the
        // controls and frames inside it in the control list.
        Register(item, widget);
        BuildBlock(block, widget, false);
    }

    QWidget* Make(const CDialogTemplate::CItem& item)
    {
        const CControlKind* kind = FindControlKind(item.m_strControlKind);
        // An unknown kind is passed over without an entry in the control list; in a grid its
        // column still stays reserved.
        if (!kind || !kind->m_maker)
            return nullptr;
        const CTemplateControl control{item.m_nID,   item.m_strText, item.m_nStyle,
                                       item.m_items, item.m_nImage,  item.m_factory};
        QWidget* widget = kind->m_maker(m_build, control);
        if (!widget)
            return nullptr;
        widget->setProperty("controlKind", QString::fromStdString(item.m_strControlKind));
        if (item.m_bPlaced)
        {
            // No layout will adopt a placed control, so it gets the dialog as its parent here.
            widget->setParent(&m_build.m_dlg);
            // The template's size holds, below the smallest size a control in a row takes.
            widget->setMinimumSize(0, 0);
            widget->setGeometry(m_build.X(item.m_x), m_build.Y(item.m_y), m_build.X(item.m_cx), m_build.Y(item.m_cy));
            if (auto* button = qobject_cast<QPushButton*>(widget); button && (item.m_nStyle & BS_MULTILINE))
                WrapButtonText(*button);
            // A text static with room for more than one line breaks its text between words, as the system's do.
            auto* label = qobject_cast<QLabel*>(widget);
            if (label && item.m_strControlKind == "static" && (item.m_nStyle & SS_TYPEMASK) <= SS_RIGHT &&
                item.m_cy >= 16)
                label->setWordWrap(true);
        }
        else if (item.m_cx || item.m_cy)
        {
            auto* label = qobject_cast<QLabel*>(widget);
            bool bWraps =
                label && item.m_strControlKind == "static" && item.m_cx && (item.m_nStyle & SS_TYPEMASK) <= SS_RIGHT;
            if (bWraps)
            {
                // The height of a wrapping label depends on its width, so the width is fixed, not
                // just given a lower bound as for other controls.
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
        // A radio group lasts over an unbroken run of radio buttons. With radio, radio, check box,
        // radio, the check box clears the group, so the maker of the last button does not find
        // that of the first two.
        if (item.m_strControlKind != "radio")
            m_build.m_pRadioGroup = nullptr;
        else
            widget->setProperty("quorelRadio", true);
        // The item's disabled flag is merged into the style, so the list records the control as
        // disabled whichever way the template said it.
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

    CMakeContext& m_build;
};
} // namespace

void CDialogTemplate::Create(CDialog& dlg) const
{
    CMakeContext build{dlg, dlg.font()};
    if (!m_strCaption.empty())
        dlg.setWindowTitle(LayoutText(m_strCaption));
    bool bWindow = dlg.isWindow();
    QSize size(build.X(m_cx), build.Y(m_cy));
    // A template whose rows are all empty counts as having none and only gets its size.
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
        // Placed controls add nothing to the layout's size, so in a template made up of them alone
        // this minimum is what gives the dialog its size.
        outer->setColumnMinimumWidth(0, size.width());
        outer->setRowMinimumHeight(0, size.height());
        // The window then follows its layout's size hint, growing or shrinking when rows are shown
        // or hidden.
        if (bWindow)
            outer->setSizeConstraint(QLayout::SetFixedSize);
    }
    else if (bWindow && (m_cx || m_cy))
        dlg.setFixedSize(size);
    else if (m_cx || m_cy)
        dlg.setMinimumSize(size);
    StackInTemplateOrder(dlg);
}

// Runs while CDialog::CreateControls is still under way; GetControls calls that again, and its
// m_bCreatingControls guard returns at once. Lowering a widget only moves it among those with the
// same parent.
void CDialogTemplate::StackInTemplateOrder(CDialog& dlg)
{
    // The first control of the template lies on top, as the system's dialogs stack theirs; group boxes and frames
    // lie under every control beside them, so that a click inside one reaches the control it frames.
    const std::vector<CDialog::CControl>& controls = dlg.GetControls();
    // Each control goes beneath those before it: A, B, C end with A on top and C at the bottom.
    for (const CDialog::CControl& control : controls)
        if (control.m_pWnd)
            control.m_pWnd->lower();
    // Going backwards puts the template's first frame lowest, so an outer frame lies beneath one
    // registered after it.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (it->m_pWnd && IsFramingControl(*it))
            it->m_pWnd->lower();
}
