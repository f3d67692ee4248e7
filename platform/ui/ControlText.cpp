/*
 * Gives one text interface over several Qt widget classes: a read or write casts the control to
 * one class after another and uses the accessor of the first that fits. A static holds two texts,
 * the one it was given in a dynamic property and the one it shows in the label, so a read returns
 * what was written. The no-prefix mark is looked at only while a text is being set, so it has to
 * be put on a static before its text. The typing limits of an edit box live together in one
 * validator, made when the first limit is set.
 */
#include "ControlText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>
#include <QVariant>

namespace
{
// A static keeps its text as given, mnemonics included; it shows it without them unless it shows '&' as is.
constexpr const char* kRawText = "quorelText";
constexpr const char* kNoPrefix = "quorelNoPrefix";

QString QText(const std::string& text)
{
    return QString::fromStdString(text);
}

// What the user may type into an edit box: a length and digits only. A validator, because a line edit checks
// typing against it but takes text set by the program as it is.
class CEditValidator : public QValidator
{
public:
    explicit CEditValidator(QObject* parent) : QValidator(parent) {}

    // Invalid makes the line edit reject the keystroke. With m_nChars at 4 a fifth character is
    // refused; at 0 the length test is skipped. An empty text passes both rules.
    State validate(QString& input, int&) const override
    {
        if (m_nChars > 0 && input.size() > m_nChars)
            return Invalid;
        if (m_bDigitsOnly)
            for (QChar c : input)
                if (!c.isDigit())
                    return Invalid;
        return Acceptable;
    }

    int m_nChars = 0;
    bool m_bDigitsOnly = false;
};

// Reuses the validator already on the edit box, so a length limit and the digits rule set by
// separate calls add up instead of replacing each other. Null for a control that is no QLineEdit,
// a multi-line box included; the callers then do nothing.
CEditValidator* EditValidator(QWidget* control)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        return nullptr;
    // QLineEdit hands its validator out as const; the cast is needed because the callers change
    // its limits.
    if (auto* validator = dynamic_cast<CEditValidator*>(const_cast<QValidator*>(edit->validator())))
        return validator;
    auto* validator = new CEditValidator(edit);
    edit->setValidator(validator);
    return validator;
}
} // namespace

void LimitEditText(QWidget* control, int nChars)
{
    if (CEditValidator* validator = EditValidator(control))
        validator->m_nChars = nChars;
}

void SetEditDigitsOnly(QWidget* control)
{
    if (CEditValidator* validator = EditValidator(control))
        validator->m_bDigitsOnly = true;
}

void SetEditMasked(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
    {
        edit->setEchoMode(QLineEdit::Password);
        // 42 is the code of '*'; the echo mode alone would leave the mask character to the widget
        // style.
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
}

std::string StripMnemonics(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The index steps past the second '&' of a pair so that it cannot start another: "R&&D"
        // gives "R&D" and "&&&A" gives "&A". A lone '&' at the end is dropped.
        if (text[i] != '&')
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == '&')
            shown += text[++i];
    }
    return shown;
}

void SetControlNoPrefix(QWidget* control)
{
    if (control)
        control->setProperty(kNoPrefix, true);
}

std::string GetControlText(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
    {
        // The property is missing on a label whose text was not set through SetControlText; its
        // visible text is the answer then.
        QVariant raw = label->property(kRawText);
        return raw.isValid() ? raw.toString().toStdString() : label->text().toStdString();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(control))
        return edit->toPlainText().toStdString();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdString();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title().toStdString();
    // With an edit box the typed text counts even when no item is current; a plain list needs a
    // current item.
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable() || combo->currentIndex() >= 0 ? combo->currentText().toStdString() : std::string();
    return {};
}

bool SetControlText(QWidget* control, const std::string& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
    {
        label->setProperty(kRawText, QText(text));
        label->setText(QText(label->property(kNoPrefix).toBool() ? text : StripMnemonics(text)));
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control))
    {
        edit->setText(QText(text));
        return true;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control))
    {
        edit->setPlainText(QText(text));
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
    {
        button->setText(QText(text));
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(control))
    {
        group->setTitle(QText(text));
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
    {
        combo->setEditText(QText(text));
        return true;
    }
    return false;
}

void SetValueFieldText(QWidget* control, const std::string& text)
{
    if (!control)
        return;
    SetControlText(control, text);
    control->setToolTip(QString::fromStdString(text).trimmed());
}
