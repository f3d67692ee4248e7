/*
 * Measures a live dialog into plain data that can be checked or written out without its widgets.
 * DescribeDialog shows the window and lets its layout settle first, then records each control's
 * place, state and text measures, and two lists of the controls Tab reaches: in the order the
 * dialog lists them and in the order Qt's focus chain visits them. Places are kept both in pixels,
 * for exact comparison, and in dialog units worked out from the window's font. DialogJsonLines
 * writes the result as one JSON object per line.
 */
#include "DialogDescription.h"

#include "DialogRegistry.h"

#include "platform/ui/ControlMakers.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MapViewport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
// The kind of a widget that no template made.
std::string KindOfWidget(const QWidget* w)
{
    if (qobject_cast<const QPushButton*>(w))
        return "button";
    if (qobject_cast<const QCheckBox*>(w))
        return "check";
    if (qobject_cast<const QRadioButton*>(w))
        return "radio";
    if (qobject_cast<const QComboBox*>(w))
        return "combo";
    if (qobject_cast<const QListWidget*>(w))
        return "list";
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return "edit";
    if (qobject_cast<const QProgressBar*>(w))
        return "progress";
    if (qobject_cast<const QGroupBox*>(w))
        return "groupbox";
    if (qobject_cast<const QLabel*>(w))
        return "static";
    // QLabel, QListWidget and QPlainTextEdit derive from QFrame, so this test must follow theirs;
    // placed earlier it would call all of them frames.
    if (qobject_cast<const QFrame*>(w))
        return "frame";
    return "custom";
}

// The text as shown: a '&' marks the next letter as the mnemonic, "&&" is one '&'.
QString Shown(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i)
    {
        // Stepping over the '&' and then adding whatever follows handles both cases: "Save &&
        // E&xit" becomes "Save & Exit". A '&' at the very end has nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The width of a text's widest line: a multi-line button breaks its text at each line end.
int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int nWidest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        nWidest = std::max(nWidest, metrics.horizontalAdvance(line));
    return nWidest;
}

// The blank a label leaves between its frame and its text on the side the text is aligned to: its indent, which a
// label with a frame takes as half an 'x' when none is set.
int LabelIndent(const QLabel& label)
{
    // QLabel reports a negative indent when none is set; a set indent of 0 is used as it is.
    if (label.indent() >= 0)
        return label.indent();
    return label.frameWidth() > 0 ? QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

// The widest word of a text, words being parted by blanks and line ends.
int WidestWord(const QFontMetrics& metrics, const QString& text)
{
    int nWidest = 0;
    // Empty parts are skipped, so runs of blanks do not count as words, and a text of blanks alone
    // gives 0.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        nWidest = std::max(nWidest, metrics.horizontalAdvance(word));
    return nWidest;
}

// The control's text, what it needs and the room it has.
void MeasureText(const QWidget* w, CControlDescription& c)
{
    // The branches fill in different measures, and a control without text returns before any is
    // set, so it has nothing to be clipped.
    const QFontMetrics metrics(w->font());
    const QStyle* style = w->style();
    if (auto* label = qobject_cast<const QLabel*>(w))
    {
        c.m_strText = label->text().toStdString();
        if (label->text().isEmpty())
            return;
        const QString shown = label->textFormat() == Qt::PlainText ? label->text() : Shown(label->text());
        // contentsRect already leaves out the frame, but not the label's margin, which is taken
        // off here on all four sides.
        QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        // The indent narrows the room only on the side the text is aligned to; a text centred
        // across loses nothing.
        if (label->alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + LabelIndent(*label));
        else if (label->alignment() & Qt::AlignRight)
            room.setRight(room.right() - LabelIndent(*label));
        if (label->wordWrap())
        {
            // The text is laid out at the label's real width in a rectangle too tall to limit it,
            // so the result is the height all its lines need. A text that needs 39 pixels in a
            // label 26 high then counts as clipped.
            c.m_nTextNeeded = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, shown).height();
            c.m_nTextRoom = room.height();
            // Height alone would not show that a caption was broken over two lines that happen to
            // fit. These widths let CheckDialogLayout tell a text that fits on its own lines from
            // one that word wrap had to break.
            c.m_nLineWidth = WidestLine(metrics, shown);
            c.m_nWordWidth = WidestWord(metrics, shown);
            c.m_nWrapRoom = room.width();
        }
        else
        {
            // Without word wrap the need and the room are widths, not heights as above.
            c.m_nTextNeeded = metrics.horizontalAdvance(shown);
            c.m_nTextRoom = room.width();
        }
        return;
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
    {
        c.m_strText = button->text().toStdString();
        if (button->text().isEmpty())
            return;
        c.m_nTextNeeded = WidestLine(metrics, Shown(button->text()));
        // The box and the gap after it come out of the text's room: a check box 100 wide with an
        // indicator of 13 and a spacing of 6 leaves 81. The sizes come from the widget's style, so
        // the result follows the style in use.
        if (qobject_cast<const QCheckBox*>(w))
            c.m_nTextRoom = w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
                            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        else if (qobject_cast<const QRadioButton*>(w))
            c.m_nTextRoom = w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) -
                            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        else
            c.m_nTextRoom = w->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        return;
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w))
    {
        c.m_strText = group->title().toStdString();
        if (!group->title().isEmpty())
        {
            c.m_nTextNeeded = metrics.horizontalAdvance(Shown(group->title()));
            c.m_nTextRoom = w->width();
        }
        return;
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w))
    {
        c.m_strText = combo->currentText().toStdString();
        if (combo->currentText().isEmpty())
            return;
        // The style works out where the edit field lies from this option, so it must carry the
        // combo's own size, frame and editable state. The field leaves out the arrow, which the
        // combo's full width would wrongly count as room for text.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // Only the current choice is measured, not the longest in the list, and a '&' is counted
        // as a character because a combo's entries have no mnemonics.
        c.m_nTextNeeded = metrics.horizontalAdvance(combo->currentText());
        c.m_nTextRoom =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        return;
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        c.m_strText = edit->text().toStdString(); // an edit box scrolls its text
    else if (auto* text = qobject_cast<const QPlainTextEdit*>(w))
        c.m_strText = text->toPlainText().toStdString();
}

bool IsChecked(const QWidget* w)
{
    auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isCheckable() && button->isChecked();
}

bool IsReadOnly(const QWidget* w)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->isReadOnly();
    return false;
}

bool IsPassword(const QWidget* w)
{
    auto* edit = qobject_cast<const QLineEdit*>(w);
    // Any echo mode but Normal counts, so a field that shows nothing at all is reported as a
    // password too.
    return edit && edit->echoMode() != QLineEdit::Normal;
}

bool IsContainer(const QWidget* w, const std::string& kind)
{
    if (kind == "groupbox" || kind == "frame" || qobject_cast<const QGroupBox*>(w))
        return true;
    auto* label = qobject_cast<const QLabel*>(w);
    // An empty label with a frame serves as a drawn box around other controls. One with a text or
    // a picture has content of its own that a control over it would hide, so it is no container.
    return label && label->text().isEmpty() && label->pixmap().isNull() && label->frameShape() != QFrame::NoFrame;
}

// Reaches the control with Tab: it takes the focus from the keyboard and the user can reach it.
bool TakesTab(const QWidget* w, const QWidget* window)
{
    // TabFocus is one bit of the policy: StrongFocus includes it, ClickFocus does not. isVisibleTo
    // asks about the control within the window, so the answer does not depend on the window itself
    // being on screen.
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled();
}

// A widget shows only what lies inside the widgets that hold it, up to the window: a control reaching past one of
// them is cut there. A pane that scrolls inside a viewport is meant to reach past it.
bool CutByItsHolder(const QWidget* w, const QWidget* window)
{
    // Each step compares a widget with its direct parent, so a control that fits its pane is still
    // found when the pane itself reaches past the window.
    for (const QWidget* child = w; child != window && child->parentWidget(); child = child->parentWidget())
    {
        const QWidget* holder = child->parentWidget();
        // The holder is a scrolling viewport, either a map viewport or the child a scroll area
        // shows its content through. The climb ends here, so nothing further out is checked
        // either.
        if (dynamic_cast<const CMapViewport*>(holder) ||
            (holder->parentWidget() && qobject_cast<const QAbstractScrollArea*>(holder->parentWidget())))
            return false;
        // geometry() is given in the parent's coordinates, as is the parent's rect(), so the two
        // compare without mapping.
        if (!holder->rect().contains(child->geometry()))
            return true;
    }
    return false;
}

int ToUnitsX(int nPixels, const QFont& font)
{
    // Rounds to the nearest unit: at a base of 6 pixels, 301 pixels are 200.67 units and give 201.
    // Turning units back into pixels can therefore miss the true size slightly.
    return static_cast<int>(std::lround(nPixels * 4.0 / DialogBaseUnitX(font)));
}

int ToUnitsY(int nPixels, const QFont& font)
{
    return static_cast<int>(std::lround(nPixels * 8.0 / DialogBaseUnitY(font)));
}

std::string Json(const std::string& text)
{
    std::string out = "\"";
    // The bytes are read as unsigned so that those of a UTF-8 letter, 0x80 and above, are not
    // negative where char is signed; they would then pass the test for control characters below
    // and be escaped.
    for (unsigned char c : text)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            }
            else
                out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
} // namespace

CDialogDescription DescribeDialog(const CDialogRow& row, CDialogUnderTest& under)
{
    CDialogDescription d;
    d.m_nTemplate = row.m_nTemplate;
    d.m_strName = row.m_strName;
    d.m_strModule = row.m_strModule;
    d.m_bCaptionExpected = row.m_bCaption;
    const std::vector<CDialog::CControl> controls = under.Controls();
    QWidget* window = under.Window();
    // Without a window the description carries only what the row says and lists no controls.
    if (!window)
        return d;
    // The order matters: the window is shown, fitted to its content, and the pending events are
    // run so that the layouts place their widgets. Measured sooner, the controls could still have
    // sizes from before the layout.
    window->show();
    window->adjustSize();
    QApplication::processEvents();

    // The window's font sets the units for every control, even one with a font of its own, so that
    // all places share one scale.
    const QFont font = window->font();
    d.m_strCaption = window->windowTitle().toStdString();
    d.m_cx = ToUnitsX(window->width(), font);
    d.m_cy = ToUnitsY(window->height(), font);
    d.m_pixels = window->size();
    d.m_strFont = font.family().toStdString() + " " + std::to_string(font.pointSize());
    d.m_nBaseUnitX = DialogBaseUnitX(font);
    d.m_nBaseUnitY = DialogBaseUnitY(font);

    std::map<const QWidget*, size_t> indexOf;
    for (const CDialog::CControl& control : controls)
    {
        const QWidget* w = control.m_pWnd;
        // Skipped controls get no entry, so positions in m_controls can differ from those in
        // controls; the Tab lists use the former.
        if (!w)
            continue;
        CControlDescription c;
        c.m_nID = control.m_nID;
        c.m_strKind = ControlKindOf(w);
        if (c.m_strKind.empty())
            c.m_strKind = KindOfWidget(w);
        // Mapped to the window, so that controls with different parents can be tested for overlap
        // against each other.
        c.m_rect = QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        c.m_x = ToUnitsX(c.m_rect.x(), font);
        c.m_y = ToUnitsY(c.m_rect.y(), font);
        c.m_cx = ToUnitsX(c.m_rect.width(), font);
        c.m_cy = ToUnitsY(c.m_rect.height(), font);
        auto* push = qobject_cast<const QPushButton*>(w);
        c.m_bDefault = push && push->isDefault();
        // The button type is a value within the style's low bits, not a flag, so it is masked out
        // before it is compared.
        c.m_bTemplateDefault = c.m_strKind == "button" && (control.m_nStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        c.m_bHidden = !w->isVisibleTo(window);
        c.m_bDisabled = !w->isEnabled();
        c.m_bChecked = IsChecked(w);
        c.m_bReadOnly = IsReadOnly(w);
        c.m_bPassword = IsPassword(w);
        c.m_bTabStop = (w->focusPolicy() & Qt::TabFocus) != 0;
        c.m_bGroup = (control.m_nStyle & WS_GROUP) != 0;
        c.m_bContainer = IsContainer(w, c.m_strKind);
        c.m_bOutside = !c.m_bHidden && CutByItsHolder(w, window);
        MeasureText(w, c);
        // Taken before the push_back below, the size is the position this control is about to get.
        indexOf[w] = d.m_controls.size();
        if (TakesTab(w, window))
            d.m_tabTemplate.push_back(d.m_controls.size());
        d.m_controls.push_back(std::move(c));
    }
    // The focus chain is a ring through all the window's widgets, so the walk ends on coming back
    // to the window. Inner parts of a control are in the ring but not in the map and drop out;
    // TakesTab filters as it did for the template's list, which keeps the two comparable.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (auto found = indexOf.find(w); found != indexOf.end() && TakesTab(w, window))
            d.m_tabChain.push_back(found->second);
    return d;
}

std::string DialogJsonLines(const CDialogDescription& d)
{
    std::string out = "{\"template\":" + std::to_string(d.m_nTemplate) + ",\"name\":" + Json(d.m_strName) +
                      ",\"module\":" + Json(d.m_strModule) + ",\"caption\":" + Json(d.m_strCaption) +
                      ",\"cx\":" + std::to_string(d.m_cx) + ",\"cy\":" + std::to_string(d.m_cy) +
                      ",\"font\":" + Json(d.m_strFont) + "}\n";
    // Each control's line repeats the template number, so it can be matched to its dialog when the
    // lines of several dialogs are joined.
    for (const CControlDescription& c : d.m_controls)
    {
        std::string flags;
        const std::pair<bool, const char*> named[] = {
            {c.m_bDefault, "default"}, {c.m_bHidden, "hidden"},      {c.m_bDisabled, "disabled"},
            {c.m_bChecked, "checked"}, {c.m_bReadOnly, "read-only"}, {c.m_bPassword, "password"},
            {c.m_bTabStop, "tabstop"}, {c.m_bGroup, "group"},
        };
        // The comma goes before each name but the first, so a control with no flag set gets an
        // empty list, and one with two gets "default","tabstop".
        for (const auto& [bSet, pszName] : named)
            if (bSet)
                flags += std::string(flags.empty() ? "" : ",") + Json(pszName);
        out += "{\"template\":" + std::to_string(d.m_nTemplate) + ",\"id\":" + std::to_string(c.m_nID) +
               ",\"kind\":" + Json(c.m_strKind) + ",\"text\":" + Json(c.m_strText) + ",\"x\":" + std::to_string(c.m_x) +
               ",\"y\":" + std::to_string(c.m_y) + ",\"cx\":" + std::to_string(c.m_cx) +
               ",\"cy\":" + std::to_string(c.m_cy) + ",\"style\":[" + flags + "]}\n";
    }
    return out;
}
