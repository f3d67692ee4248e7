/*
 * Runs an element dialog on working copies of one settings group. Open loads the copies, lets
 * OnOpen correct them and then builds the label texts. Click asks Request what the editor is to
 * offer, Accept hands the answer to OnAccept, and WriteBack stores the copies in the group. A text
 * depends on the working copy and on the range row named by the group's index, so both have to be
 * right before the text is built. Derived dialogs change these steps through the virtual methods.
 */
#include "ElementModel.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <utility>

namespace
{
// A text of a row: the string table's when the row names its number.
std::string TextOf(const char* pszText, unsigned nString)
{
    if (nString)
        return LoadString(nString);
    return pszText ? pszText : std::string();
}
} // namespace

// The group, the table and the two spans are referred to, not copied, so they must outlive the
// model.
CElementModel::CElementModel(CSettings& group, const CSettingRangeTable& table, CElementContext context,
                             std::span<const CElementValue> values, std::span<const int> edited)
    : m_group(group), m_table(table), m_context(std::move(context)), m_values(values), m_edited(edited)
{
}

std::string CElementModel::DisableText()
{
    return LoadString(IDS_DISABLE);
}

const std::vector<std::string>& CElementModel::RecloserNumberCurves()
{
    // A stored curve code is a position in this list, so the order must stay: code 7 is "Disable".
    static const std::vector<std::string> curves = {"2",  "3",       "8",      "8*",     "8+",    "9",
                                                    "11", "Disable", "User 1", "User 2", "User 3"};
    return curves;
}

void CElementModel::Open()
{
    // Cleared before OnOpen, which may set it again for a correction.
    m_bModified = 0;
    for (int nValue : m_edited)
        Work(nValue) = m_group.m_alValue[nValue];
    // Corrections need the loaded copies, and the texts below need the corrected ones.
    OnOpen();
    for (const CElementValue& value : m_values)
        m_texts[value.m_nControl] = InitialText(value);
}

std::optional<CEditorRequest> CElementModel::Click(int nControl)
{
    const CElementValue* pValue = Find(nControl);
    if (!pValue || !Enabled(nControl))
        return std::nullopt;
    return Request(*pValue);
}

void CElementModel::Accept(int nControl, int32_t nResult, const std::string& text)
{
    if (const CElementValue* pValue = Find(nControl))
        OnAccept(*pValue, nResult, text);
}

void CElementModel::WriteBack()
{
    // A value that a label shows but the edited list lacks would open as 0 and never reach the
    // group.
    for (int nValue : m_edited)
        m_group.m_alValue[nValue] = Working(nValue);
}

std::string CElementModel::Text(int nControl) const
{
    const auto it = m_texts.find(nControl);
    return it == m_texts.end() ? std::string() : it->second;
}

bool CElementModel::Enabled(int) const
{
    return true;
}

std::optional<CEditorRequest> CElementModel::Request(const CElementValue& value)
{
    return NumberRequest(value, value.m_nValue, Row(value.m_nValue));
}

void CElementModel::OnAccept(const CElementValue& value, int32_t nResult, const std::string& text)
{
    Work(value.m_nValue) = nResult;
    m_texts[value.m_nControl] = text;
}

std::string CElementModel::InitialText(const CElementValue& value) const
{
    return NumberText(value.m_nValue, value.m_nKind);
}

const CElementValue* CElementModel::Find(int nControl) const
{
    for (const CElementValue& value : m_values)
        if (value.m_nControl == nControl)
            return &value;
    return nullptr;
}

const CElementValue* CElementModel::FindCaption(int nControl) const
{
    for (const CElementValue& value : m_values)
        if (value.m_nControl == nControl || (value.m_nCaption != 0 && value.m_nCaption == nControl))
            return &value;
    return nullptr;
}

int CElementModel::Row(int nValue) const
{
    const int nEntry = CSettings::IndexEntryOf(nValue);
    // A value without an index entry falls back to row 0, and SetRow ignores it.
    return nEntry < 0 ? 0 : m_group.m_index.m_anRow[nEntry];
}

void CElementModel::SetRow(int nValue, int nRow)
{
    const int nEntry = CSettings::IndexEntryOf(nValue);
    if (nEntry >= 0)
        m_group.m_index.m_anRow[nEntry] = nRow;
}

void CElementModel::RaiseToRowMinimum(int nValue)
{
    // The minimum comes from the row as it stands now, so a SetRow for the same value has to run
    // first.
    const int32_t lMin = m_table.GetSettingMin(Row(nValue));
    if (Working(nValue) < lMin)
    {
        Work(nValue) = lMin;
        m_bModified = 1;
    }
}

std::string CElementModel::Format(int32_t lRaw, int nRow) const
{
    return m_table.FormatSettingValue(lRaw, nRow);
}

std::string CElementModel::NumberText(int nValue, int nKind) const
{
    const int nRow = Row(nValue);
    const int32_t lRaw = Working(nValue);
    // With a row maximum of 100, a raw 101 reads "Disable" for kKindDisable but is formatted as a
    // number for kKindPlain.
    if (nKind == CSettingValueEditor::kKindDisable && lRaw > m_table.GetSettingMax(nRow))
        return DisableText();
    return Format(lRaw, nRow);
}

std::string CElementModel::ChoiceText(const std::vector<std::string>& choices, int32_t nIndex)
{
    // With three texts, both -1 and 3 give the placeholder.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= choices.size())
        return kNoChoiceText;
    return choices[static_cast<size_t>(nIndex)];
}

// The value and its row are passed separately because a label can show another value than the one
// its table row names.
CEditorRequest CElementModel::NumberRequest(const CElementValue& value, int nValue, int nRow) const
{
    CEditorRequest request;
    request.m_strCaption = TextOf(value.m_szCaption, value.m_nCaptionString);
    request.m_strLabel = TextOf(value.m_szLabel, value.m_nLabelString);
    request.m_range = m_table.GetSettingRange(nRow);
    request.m_nValue = Working(nValue);
    request.m_nKind = value.m_nKind;
    return request;
}

CEditorRequest CElementModel::ListRequest(const CElementValue& value, const std::vector<std::string>& choices,
                                          int nCount, int32_t nCurrent) const
{
    CEditorRequest request;
    request.m_strCaption = TextOf(value.m_szCaption, value.m_nCaptionString);
    request.m_strLabel = TextOf(value.m_szLabel, value.m_nLabelString);
    request.m_bList = true;
    // A count below the list's size hides the last choices; a larger one is cut to the size, so
    // the copy stays inside the list.
    request.m_choices.assign(choices.begin(), choices.begin() + std::min<ptrdiff_t>(nCount, std::ssize(choices)));
    // A stored choice without a text opens with nothing chosen: the stored code stays until the user picks one.
    request.m_nSelected = nCurrent >= 0 && nCurrent < std::ssize(request.m_choices) ? nCurrent : -1;
    return request;
}
