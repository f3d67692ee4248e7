/*
 * Moves values between a dialog's controls and variables, in the direction m_bSaveAndValidate
 * selects: true reads the controls, false fills them. A DDX function first asks CDataExchange for
 * its control, which is also recorded as the last one. A DDV check works on that record, so it
 * must directly follow the DDX call for the same value. A refusal shows a message and then leaves
 * the exchange by a CDataExchangeFailure, while variables read before it keep their new values.
 * When the dialog lacks a control, the variable stays as it was.
 */
#include "DataExchange.h"

#include "ControlStyles.h"
#include "ControlText.h"
#include "Dialog.h"
#include "MessageBoxService.h"
#include "UiCodes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace
{
constexpr const char* kRadioProperty = "quorelRadio"; // set by the template on its radio buttons

// The framework's texts for values it cannot take.
constexpr const char* kParseInt = "Please enter an integer.";
constexpr const char* kParseUInt = "Please enter a positive integer.";
constexpr const char* kParseReal = "Please enter a number.";
constexpr const char* kParseIntRange = "Please enter an integer between %1 and %2.";
constexpr const char* kParseRealRange = "Please enter a number between %1 and %2.";
constexpr const char* kParseStringSize = "Please enter no more than %1 characters.";

// Replaces the first "%1" and the first "%2"; a mark that the text lacks is skipped. With "1" and
// "10", kParseIntRange reads "Please enter an integer between 1 and 10."
std::string Fill(std::string text, const std::string& first, const std::string& second = {})
{
    for (auto [mark, value] : {std::pair<const char*, const std::string*>{"%1", &first}, {"%2", &second}})
        if (size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, *value);
    return text;
}

// The message has to come first because Fail leaves by an exception. Callers rely on that: the
// code after a call to Refuse runs only with an accepted value.
[[noreturn]] void Refuse(CDataExchange* pDX, const std::string& message)
{
    MessageBox(message, {}, MB_ICONEXCLAMATION, pDX->m_pDlgWnd);
    pDX->Fail();
}

// A text of nothing but spaces and tabs becomes empty, which both parsers refuse.
std::string Trim(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole number that fits TValue, read in the "C" locale; blanks around it allowed.
template <class TValue> bool ParseWhole(const std::string& text, TValue& value, bool bAllowSign)
{
    std::string trimmed = Trim(text);
    // Without bAllowSign even "+5" is refused, not just "-5".
    if (trimmed.empty() || (!bAllowSign && (trimmed[0] == '-' || trimmed[0] == '+')))
        return false;
    std::istringstream in(trimmed);
    in.imbue(std::locale::classic());
    long long whole = 0;
    in >> whole;
    // eof is reached only when the number used up the whole text, so "12a" and "1.5" are refused.
    // A number too long for long long sets fail.
    if (in.fail() || !in.eof())
        return false;
    // The whole > 0 test guards the unsigned cast, which would turn a negative number into a huge
    // one and refuse it. 3000000000 is read without trouble but is refused for a 32-bit int and
    // accepted for a 32-bit unsigned.
    if (whole < static_cast<long long>(std::numeric_limits<TValue>::min()) ||
        (whole > 0 && static_cast<unsigned long long>(whole) > std::numeric_limits<TValue>::max()))
        return false;
    value = static_cast<TValue>(whole);
    return true;
}

bool ParseReal(const std::string& text, double& value)
{
    std::string trimmed = Trim(text);
    if (trimmed.empty())
        return false;
    std::istringstream in(trimmed);
    in.imbue(std::locale::classic());
    double real = 0;
    in >> real;
    // Exponents are accepted ("1e3" is 1000), but a number beyond the range of double, such as
    // "1e999", is refused.
    if (in.fail() || !in.eof() || !std::isfinite(real))
        return false;
    value = real;
    return true;
}

// A number as the framework shows it: the fewest digits that read back as the same value.
std::string FormatReal(double value, int nDigits)
{
    // %g drops trailing zeros, so 2.50 is written with 2.5's digits. With the 6 or 15 digits the
    // callers pass, a result stays at about two dozen characters, well within the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", nDigits, value);
    return text;
}

// Parses into a local and assigns it only after success, so a refused entry leaves the caller's
// variable unchanged.
template <class TValue>
void ExchangeWhole(CDataExchange* pDX, int nID, TValue& value, bool bSigned, const char* pszRefusal)
{
    QWidget* control = pDX->PrepareEditCtrl(nID);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(control, std::to_string(value));
        return;
    }
    TValue read{};
    if (!ParseWhole(GetControlText(control), read, bSigned))
        Refuse(pDX, pszRefusal);
    value = read;
}

template <class TValue> void ExchangeReal(CDataExchange* pDX, int nID, TValue& value, int nDigits)
{
    QWidget* control = pDX->PrepareEditCtrl(nID);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(control, FormatReal(value, nDigits));
        return;
    }
    double read = 0;
    // The second test matters for float: 1e39 is a finite double but lies above the largest float,
    // about 3.4e38, and must not reach the cast below.
    if (!ParseReal(GetControlText(control), read) ||
        std::fabs(read) > static_cast<double>(std::numeric_limits<TValue>::max()))
        Refuse(pDX, kParseReal);
    value = static_cast<TValue>(read);
}

// Both limits are allowed values: with 1 and 10, both 1 and 10 pass. Nothing is checked while the
// dialog is being filled, so a variable outside its range is still shown.
template <class TValue> void CheckRange(CDataExchange* pDX, TValue value, TValue nMin, TValue nMax, const char* pszText)
{
    if (!pDX->m_bSaveAndValidate || (value >= nMin && value <= nMax))
        return;
    if constexpr (std::is_floating_point_v<TValue>)
    {
        // Reals go through FormatReal because std::to_string would write 0.5 as "0.500000". The
        // digits follow the type, so a float limit of 0.1 reads "0.1" and not the longer digits of
        // its double value.
        int nDigits = std::is_same_v<TValue, float> ? FLT_DIG : DBL_DIG;
        Refuse(pDX, Fill(pszText, FormatReal(nMin, nDigits), FormatReal(nMax, nDigits)));
    }
    else
        Refuse(pDX, Fill(pszText, std::to_string(nMin), std::to_string(nMax)));
}

// The position of the first item starting with text (without regard to case), -1 when none.
template <class TCount, class TItem> int FindPrefix(const std::string& text, TCount nCount, TItem item)
{
    // List order decides between several matches: for "com1", the items "COM10", "COM1" give 0.
    QString prefix = QString::fromStdString(text);
    for (int i = 0; i < nCount; ++i)
        if (item(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    return -1;
}
} // namespace

const char* CDataExchangeFailure::what() const noexcept
{
    return "a value of the dialog was refused";
}

CDataExchange::CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

QWidget* CDataExchange::PrepareCtrl(int nID)
{
    QWidget* control = m_pDlgWnd->GetDlgItem(nID);
    if (!control)
        std::fprintf(stderr, "dialog %d exchanges data with control %d, which it does not have\n",
                     m_pDlgWnd->GetTemplateId(), nID);
    // Recorded even when null, so that a later Fail does not put the focus on the control of an
    // earlier exchange.
    m_pLastControl = control;
    m_bEditLastControl = false;
    return control;
}

QWidget* CDataExchange::PrepareEditCtrl(int nID)
{
    QWidget* control = PrepareCtrl(nID);
    // Has to follow PrepareCtrl, which clears this flag.
    m_bEditLastControl = true;
    return control;
}

// Throws in either direction, with or without a last control. The focus moves only when reading,
// and the text of a line edit is selected so that the next typing replaces the refused entry.
void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_pLastControl)
    {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl); edit && m_bEditLastControl)
            edit->selectAll();
    }
    throw CDataExchangeFailure();
}

// A string is taken as it is and cannot be refused here; a length limit is the work of
// DDV_MaxChars.
void DDX_Text(CDataExchange* pDX, int nID, std::string& value)
{
    QWidget* control = pDX->PrepareEditCtrl(nID);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = GetControlText(control);
    else
        SetControlText(control, value);
}

void DDX_Text(CDataExchange* pDX, int nID, int& value)
{
    ExchangeWhole(pDX, nID, value, true, kParseInt);
}

void DDX_Text(CDataExchange* pDX, int nID, unsigned& value)
{
    ExchangeWhole(pDX, nID, value, false, kParseUInt);
}

void DDX_Text(CDataExchange* pDX, int nID, long& value)
{
    ExchangeWhole(pDX, nID, value, true, kParseInt);
}

void DDX_Text(CDataExchange* pDX, int nID, float& value)
{
    ExchangeReal(pDX, nID, value, FLT_DIG);
}

void DDX_Text(CDataExchange* pDX, int nID, double& value)
{
    ExchangeReal(pDX, nID, value, DBL_DIG);
}

void DDX_Check(CDataExchange* pDX, int nID, int& value)
{
    // The state is exchanged through the dialog by id; this call makes sure that the control
    // exists and records it as the last one.
    if (!pDX->PrepareCtrl(nID))
        return;
    if (pDX->m_bSaveAndValidate)
        value = pDX->m_pDlgWnd->IsDlgButtonChecked(nID);
    else
        pDX->m_pDlgWnd->CheckDlgButton(nID, value);
}

// The value is a position in the group, not a control id. With radio buttons 10, 11 and 12 and nID
// 10, a checked 11 gives 1, and -1 stands for no checked button.
void DDX_Radio(CDataExchange* pDX, int nID, int& value)
{
    if (!pDX->PrepareCtrl(nID))
        return;
    // The group: the radio buttons from nID up to the next control that starts a group or is no radio button.
    std::vector<QAbstractButton*> group;
    bool bInGroup = false;
    for (const auto& control : pDX->m_pDlgWnd->GetControls())
    {
        auto* button = qobject_cast<QAbstractButton*>(control.m_pWnd.data());
        bool bRadio = button && button->property(kRadioProperty).toBool();
        // The control nID itself takes this branch, so its own WS_GROUP does not end the group
        // that it starts.
        if (!bInGroup)
            bInGroup = control.m_nID == nID;
        else if (!bRadio || (control.m_nStyle & WS_GROUP))
            break;
        if (bInGroup && bRadio)
            group.push_back(button);
    }
    if (pDX->m_bSaveAndValidate)
    {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                value = static_cast<int>(i);
        return;
    }
    // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
    // lifted around the change and then restored. This is what lets a value of -1 leave the whole
    // group unchecked.
    for (size_t i = 0; i < group.size(); ++i)
        if (static_cast<int>(i) != value && group[i]->isChecked())
        {
            QButtonGroup* buttons = group[i]->group();
            bool bExclusive = buttons && buttons->exclusive();
            if (bExclusive)
                buttons->setExclusive(false);
            group[i]->setChecked(false);
            if (bExclusive)
                buttons->setExclusive(true);
        }
    // A value outside the group checks nothing, and the loop above has already cleared the rest.
    if (value >= 0 && static_cast<size_t>(value) < group.size())
        group[static_cast<size_t>(value)]->setChecked(true);
}

void DDX_CBIndex(CDataExchange* pDX, int nID, int& value)
{
    // The cast gives null for a missing control and for one that is no combo box; both leave value
    // unchanged.
    auto* combo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nID));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
}

void DDX_LBIndex(CDataExchange* pDX, int nID, int& value)
{
    auto* list = qobject_cast<QListWidget*>(pDX->PrepareCtrl(nID));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // A list can have a current row that is not selected, so the selection is tested before
        // the row is trusted.
        value = list->selectedItems().isEmpty() ? -1 : list->currentRow();
        return;
    }
    QSignalBlocker quiet(list); // a selection set by the program is no user's choice
    list->clearSelection();
    if (value >= 0 && value < list->count())
        list->setCurrentRow(value);
    else
        list->setCurrentRow(-1);
}

void DDX_CBString(CDataExchange* pDX, int nID, std::string& value)
{
    auto* combo = qobject_cast<QComboBox*>(pDX->PrepareEditCtrl(nID));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        value = GetControlText(combo);
        return;
    }
    // Used only for filling; reading returns the control's own text, which in an editable box need
    // not be one of the items.
    int nFound = FindPrefix(value, combo->count(), [combo](int i) { return combo->itemText(i); });
    if (combo->isEditable())
    {
        if (nFound >= 0)
            combo->setCurrentIndex(nFound);
        // Must come after setCurrentIndex, which puts the item's full text into the edit box. For
        // "CO" and an item "COM1" the item becomes current, yet the box shows "CO".
        combo->setEditText(QString::fromStdString(value));
    }
    else
        combo->setCurrentIndex(nFound);
}

void DDX_LBString(CDataExchange* pDX, int nID, std::string& value)
{
    auto* list = qobject_cast<QListWidget*>(pDX->PrepareCtrl(nID));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        QListWidgetItem* item = list->currentItem();
        // An item that is current but not selected counts as no choice and reads as an empty
        // string.
        value = item && item->isSelected() ? item->text().toStdString() : std::string();
        return;
    }
    int nFound = FindPrefix(value, list->count(), [list](int i) { return list->item(i)->text(); });
    QSignalBlocker quiet(list);
    list->clearSelection();
    // When nothing matched, nFound is -1 and the list is left with no current row and no
    // selection.
    list->setCurrentRow(nFound);
}

// Filling the dialog puts the limit on the control of the preceding DDX call. Reading checks the
// length again, because text set by the program is not held to the typing limit.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate)
    {
        LimitEditText(pDX->GetLastControl(), nChars);
        return;
    }
    // Counts in QString units, as the edit validator does, and not in UTF-8 bytes: "é" takes two
    // bytes but counts as 1.
    if (QString::fromStdString(value).size() > nChars)
        Refuse(pDX, Fill(kParseStringSize, std::to_string(nChars)));
}

// When it follows the DDX_Text of the same variable, the number is already stored: with limits 1
// and 10, an entry of 12 sets the variable to 12 and is then refused.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int nMin, int nMax)
{
    CheckRange(pDX, value, nMin, nMax, kParseIntRange);
}

void DDV_MinMaxUInt(CDataExchange* pDX, unsigned value, unsigned nMin, unsigned nMax)
{
    CheckRange(pDX, value, nMin, nMax, kParseIntRange);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long nMin, long nMax)
{
    CheckRange(pDX, value, nMin, nMax, kParseIntRange);
}

// The limits appear in the message with at most FLT_DIG (6) significant digits; the comparison
// itself uses the full values.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float fMin, float fMax)
{
    CheckRange(pDX, value, fMin, fMax, kParseRealRange);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double fMin, double fMax)
{
    CheckRange(pDX, value, fMin, fMax, kParseRealRange);
}
