/*
 * Maps the labels of the synchronism check dialog to the working copies of eleven values. Five
 * labels share the flags word k25Select, so InitialText, Request and OnAccept first ask FlagOf
 * whether a label is a bit, and then treat it as a two-entry list. The phase select is a list of
 * names, and the remaining labels are numbers handled by the base class. The breaker close time
 * has a special state: outside its row it reads as "Disable", and Commit brings it into one stored
 * form. Commit changes a working value, so it has to run before the working values go to the
 * group.
 */
#include "SyncCheckRules.h"

#include "SyncVoltageIds.h"

#include "quorel/records/FirmwareRules.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <iterator>

namespace
{
using V = CSettings::EValue;
constexpr int kSyncDisable = CSettingValueEditor::kKindDisable;
constexpr int kSyncPlain = CSettingValueEditor::kKindPlain;
// Every value's editor has the caption "Select"; the labels and the caption come from the string table.
constexpr unsigned kSyncSelect = IDS_SELECT_CAPTION;

// Several rows name k25Select because the label, not the value, tells the flags apart. Code that
// looks up a row by its value alone cannot distinguish them.
constexpr CElementValue kSyncValues[] = {
    {IDC_25_SELECT, 2030, V::k25Select, nullptr, nullptr, kSyncPlain, 45175, kSyncSelect},
    {IDC_25_DEAD_BUS_LIVE_LINE, 2031, V::k25Select, nullptr, nullptr, kSyncPlain, 45176, kSyncSelect},
    {IDC_25_LIVE_BUS_DEAD_LINE, 2032, V::k25Select, nullptr, nullptr, kSyncPlain, 45177, kSyncSelect},
    {IDC_25_DEAD_BUS_DEAD_LINE, 2033, V::k25Select, nullptr, nullptr, kSyncPlain, 45178, kSyncSelect},
    {IDC_25_VOLTAGE_DIFFERENCE, 2034, V::k25VoltageDifference, nullptr, nullptr, kSyncPlain, 45179, kSyncSelect},
    {IDC_25_ANGLE_DIFFERENCE, 2035, V::k25AngleDifference, nullptr, nullptr, kSyncPlain, 45180, kSyncSelect},
    {IDC_25_SYNC_TIME, 2036, V::k25SyncTime, nullptr, nullptr, kSyncPlain, 45181, kSyncSelect},
    {IDC_25_SLIP_FREQUENCY, 2037, V::k25SlipFrequency, nullptr, nullptr, kSyncPlain, 45182, kSyncSelect},
    {IDC_25_PHASE_SELECT, 2038, V::k25PhaseSelect, nullptr, nullptr, kSyncPlain, 45183, kSyncSelect},
    {IDC_25_DEAD_VOLTAGE, 2039, V::k25DeadVoltage, nullptr, nullptr, kSyncPlain, 45184, kSyncSelect},
    {IDC_25_LIVE_VOLTAGE, 2040, V::k25LiveVoltage, nullptr, nullptr, kSyncPlain, 45185, kSyncSelect},
    {IDC_25_DEAD_TIME, 2041, V::k25DeadTime, nullptr, nullptr, kSyncPlain, 45186, kSyncSelect},
    {IDC_79_25_SUPERVISION, 2042, V::k25Select, nullptr, nullptr, kSyncPlain, 45187, kSyncSelect},
    {IDC_25_SYNC_FAIL_TIME, 2043, V::k79_25SupervisionFailTime, nullptr, nullptr, kSyncPlain, 45188, kSyncSelect},
    {IDC_25_BREAKER_CLOSE_TIME, IDC_25_BREAKER_CLOSE_TIME_CAPTION, V::k25BreakerCloseTime, nullptr, nullptr,
     kSyncDisable, 51016, kSyncSelect},
};

// The eleven values of the element, in record order.
constexpr int kSyncEdited[] = {V::k25Select,      V::k25VoltageDifference,     V::k25AngleDifference,
                               V::k25SyncTime,    V::k25SlipFrequency,         V::k25BreakerCloseTime,
                               V::k25PhaseSelect, V::k25DeadVoltage,           V::k25LiveVoltage,
                               V::k25DeadTime,    V::k79_25SupervisionFailTime};
// Catches a value added to or dropped from the range without the list following. It compares the
// count with the distance between first and last, not the order of the entries.
static_assert(V::k79_25SupervisionFailTime - V::k25Select + 1 == std::size(kSyncEdited), "consecutive values");

struct CFlagRow
{
    int m_nControl;
    int32_t m_lBit;
};
// A label that shows a flag needs a row here; without one it would be formatted and edited as if
// the whole flags word were its number.
constexpr CFlagRow kFlagRows[] = {
    {IDC_25_SELECT, CSyncCheckRules::kElementOn},
    {IDC_25_DEAD_BUS_LIVE_LINE, CSyncCheckRules::kDeadBusLiveLine},
    {IDC_25_LIVE_BUS_DEAD_LINE, CSyncCheckRules::kLiveBusDeadLine},
    {IDC_25_DEAD_BUS_DEAD_LINE, CSyncCheckRules::kDeadBusDeadLine},
    {IDC_79_25_SUPERVISION, CSyncCheckRules::kReclosing},
};

constexpr int32_t kWordMask = 0xFFFF;
} // namespace

CSyncCheckRules::CSyncCheckRules(CSettings& group, const CSettingRangeTable& table, CElementContext context)
    : CElementModel(group, table, std::move(context), kSyncValues, kSyncEdited)
{
}

// Zero can mean "no flag" because every bit in the table is nonzero, which lets callers test and
// keep the result in one condition.
int32_t CSyncCheckRules::FlagOf(int nControl)
{
    for (const CFlagRow& row : kFlagRows)
        if (row.m_nControl == nControl)
            return row.m_lBit;
    return 0;
}

// Clearing 0x02 in 0x13 gives 0x11, and the other choices survive. The two directions differ above
// bit 15: 0x10003 with 0x02 cleared becomes 0x0001, while setting a bit leaves the upper part as
// it was.
int32_t CSyncCheckRules::WithFlag(int32_t lFlags, int32_t lBit, bool bSet)
{
    return bSet ? (lFlags | lBit) : (lFlags & (kWordMask & ~lBit));
}

std::vector<std::string> CSyncCheckRules::EnableTexts() const
{
    // The minimum keeps the end iterator inside the list when fewer than two texts are loaded.
    const std::vector<std::string>& texts = m_group.m_astrChoice[CSettings::kChoiceEnable];
    // "Disable", "Enable": the third, empty text is never offered.
    return {texts.begin(), texts.begin() + std::min<ptrdiff_t>(2, std::ssize(texts))};
}

std::vector<std::string> CSyncCheckRules::PhaseNames() const
{
    const auto& names = m_group.m_bIecTable ? CSettings::kIecVoltageNames : CSettings::kAnsiVoltageNames;
    return {std::begin(names), std::end(names)};
}

// Both ends count as outside, so a value below the minimum reads as "Disable" just like one above
// the maximum. InitialText, Request and Commit share this test and therefore agree on the state.
bool CSyncCheckRules::BreakerCloseTimeOutside() const
{
    const int nRow = Row(V::k25BreakerCloseTime);
    const int32_t lValue = Working(V::k25BreakerCloseTime);
    return lValue > m_table.GetSettingMax(nRow) || lValue < m_table.GetSettingMin(nRow);
}

bool CSyncCheckRules::Enabled(int nControl) const
{
    const bool bBreakerCloseTime = HasSyncBreakerCloseTime(m_context.m_fFirmware);
    switch (nControl)
    {
    // The select must stay usable while the element is off, or the element could not be switched
    // on again.
    case IDC_25_SELECT:
        return true;
    // Handled before the caption range below, because its id, 3646, lies outside 2030 to 2043. It
    // depends on the firmware alone, whereas its value label also needs the element on.
    case IDC_25_BREAKER_CLOSE_TIME_CAPTION:
        return bBreakerCloseTime;
    case IDC_25_BREAKER_CLOSE_TIME:
        return ElementOn() && bBreakerCloseTime;
    case IDC_25_SYNC_FAIL_TIME:
        return ElementOn() && (Working(V::k25Select) & kReclosing) != 0;
    default:
        break;
    }
    // The caption labels stay as the template made them.
    if (nControl >= IDC_25_SELECT_CAPTION && nControl <= IDC_25_SYNC_FAIL_TIME_CAPTION)
        return true;
    // Value labels without a case of their own follow the element's select; a control that Find
    // does not know stays enabled.
    return Find(nControl) ? ElementOn() : true;
}

std::string CSyncCheckRules::InitialText(const CElementValue& value) const
{
    // The bit is reduced to list position 0 or 1: kReclosing is 0x10, and the masked word itself
    // would be 16, no position in a list of two.
    if (const int32_t lBit = FlagOf(value.m_nControl))
        return ChoiceText(EnableTexts(), (Working(V::k25Select) & lBit) ? 1 : 0);
    if (value.m_nControl == IDC_25_PHASE_SELECT)
        return ChoiceText(PhaseNames(), Working(V::k25PhaseSelect));
    if (value.m_nControl == IDC_25_BREAKER_CLOSE_TIME && BreakerCloseTimeOutside())
        return DisableText();
    return Format(Working(value.m_nValue), Row(value.m_nValue));
}

std::optional<CEditorRequest> CSyncCheckRules::Request(const CElementValue& value)
{
    if (const int32_t lBit = FlagOf(value.m_nControl))
        return ListRequest(value, EnableTexts(), 2, (Working(V::k25Select) & lBit) ? 1 : 0);
    if (value.m_nControl == IDC_25_PHASE_SELECT)
        return ListRequest(value, PhaseNames(), 6, Working(V::k25PhaseSelect));
    // Only the request's start value is adjusted below; the working value keeps what was stored
    // until a result is accepted or Commit runs.
    CEditorRequest request = *CElementModel::Request(value);
    // A stored value outside the row opens as "Disable": the editor is given the stored form of "Disable".
    if (value.m_nControl == IDC_25_BREAKER_CLOSE_TIME && BreakerCloseTimeOutside())
        request.m_nValue = request.m_range.m_lMax + request.m_range.m_lStep;
    return request;
}

void CSyncCheckRules::OnAccept(const CElementValue& value, int32_t nResult, const std::string& text)
{
    // The result is a list position, not a flags word, so it is merged into the word here and the
    // base class is bypassed. Only this label's text is renewed, since the other flags keep their
    // bits.
    if (const int32_t lBit = FlagOf(value.m_nControl))
    {
        Work(V::k25Select) = WithFlag(Working(V::k25Select), lBit, nResult == 1);
        m_texts[value.m_nControl] = ChoiceText(EnableTexts(), nResult);
        return;
    }
    CElementModel::OnAccept(value, nResult, text);
}

void CSyncCheckRules::Commit()
{
    // Without a modification an odd stored value is left alone, so opening the dialog and pressing
    // OK does not rewrite the record.
    if (m_bModified != 1 || !BreakerCloseTimeOutside())
        return;
    const int nRow = Row(V::k25BreakerCloseTime);
    // With a row ending at 200 in steps of 5, for example, a working value of 0 below the minimum
    // or of 900 becomes 205. That is again above the row, so it still reads as "Disable" at the
    // next opening.
    Work(V::k25BreakerCloseTime) = m_table.GetSettingMax(nRow) + m_table.GetSettingStep(nRow);
}
