/*
 * Looks a control up by id, checks its Qt type, then changes or reads the widget. Where the code
 * below sends a command itself, the dialog's handlers run without real mouse or keyboard input.
 * The helpers that return nothing stop at a failed ASSERT, which ends only the helper and not the
 * calling test; those with a result use ADD_FAILURE and still return a value.
 */
#include "DialogDriver.h"

#include "platform/ui/ControlStyles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>

namespace DialogDriver
{
namespace
{
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

void Click(CDialog& dlg, int nID)
{
    auto* button = dlg.GetDlgItemAs<QAbstractButton>(nID);
    ASSERT_NE(button, nullptr) << "no button " << nID;
    button->setFocus();
    button->click();
}

void Choose(CDialog& dlg, int nID, const std::string& text)
{
    if (auto* combo = dlg.GetDlgItemAs<QComboBox>(nID))
    {
        const int nItem = combo->findText(Q(text), Qt::MatchStartsWith);
        ASSERT_GE(nItem, 0) << "no item " << text << " in " << nID;
        combo->setCurrentIndex(nItem);
        // Sent by hand after the index is set, so a handler that reads the box finds the new
        // choice; it goes out even if that item was already current.
        dlg.SendCommand(nID, CBN_SELCHANGE);
        return;
    }
    auto* list = dlg.GetDlgItemAs<QListWidget>(nID);
    ASSERT_NE(list, nullptr) << "no list " << nID;
    // Without Qt::MatchCaseSensitive the prefix matches in either case: "on" also finds "Only".
    const auto found = list->findItems(Q(text), Qt::MatchStartsWith);
    ASSERT_FALSE(found.isEmpty()) << "no item " << text << " in " << nID;
    list->setCurrentItem(found.front()); // a notifying list box tells its dialog itself
}

void EnterText(CDialog& dlg, int nID, const std::string& text)
{
    QWidget* control = dlg.GetDlgItem(nID);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) ||
                qobject_cast<QComboBox*>(control))
        << "no edit box " << nID;
    dlg.SetDlgItemText(nID, text);
}

void Type(CDialog& dlg, int nID, const std::string& text)
{
    EnterText(dlg, nID, text);
    // The text is in place before the kill-focus command, so a handler that reads the box sees it.
    // The real focus does not move.
    dlg.SendCommand(nID, EN_KILLFOCUS);
}

std::vector<std::string> Items(CDialog& dlg, int nID)
{
    std::vector<std::string> items;
    if (auto* combo = dlg.GetDlgItemAs<QComboBox>(nID))
    {
        for (int n = 0; n < combo->count(); ++n)
            items.push_back(combo->itemText(n).toStdString());
    }
    else if (auto* list = dlg.GetDlgItemAs<QListWidget>(nID))
    {
        for (int n = 0; n < list->count(); ++n)
            items.push_back(list->item(n)->text().toStdString());
    }
    else
        ADD_FAILURE() << "no list " << nID;
    return items;
}

std::string Current(CDialog& dlg, int nID)
{
    if (auto* combo = dlg.GetDlgItemAs<QComboBox>(nID))
        return combo->currentText().toStdString();
    // A list with no current item gives an empty string, not a failure.
    if (auto* list = dlg.GetDlgItemAs<QListWidget>(nID))
        return list->currentItem() ? list->currentItem()->text().toStdString() : std::string();
    if (!dlg.GetDlgItem(nID))
        ADD_FAILURE() << "no control " << nID;
    return dlg.GetDlgItemText(nID);
}

bool Enabled(const CDialog& dlg, int nID)
{
    if (!dlg.GetDlgItem(nID))
        ADD_FAILURE() << "no control " << nID;
    return dlg.IsDlgItemEnabled(nID);
}

bool Visible(const CDialog& dlg, int nID)
{
    if (!dlg.GetDlgItem(nID))
        ADD_FAILURE() << "no control " << nID;
    return dlg.IsDlgItemVisible(nID);
}

bool ShowsOnOneLine(const CDialog& dlg, int nID)
{
    const auto* label = qobject_cast<const QLabel*>(dlg.GetDlgItem(nID));
    if (!label)
    {
        ADD_FAILURE() << "no text control " << nID;
        return false;
    }
    // The margin counts on both sides, and a negative indent (Qt's default is -1) counts as none:
    // contents 100 wide with margin 2 and indent -1 leave 96 pixels, and a text of exactly 96
    // still fits.
    const int nRoom = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    return !label->text().contains(QLatin1Char('\n')) &&
           QFontMetrics(label->font()).horizontalAdvance(label->text()) <= nRoom;
}
} // namespace DialogDriver
