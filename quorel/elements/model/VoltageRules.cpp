#include "VoltageRules.h"

#include "SyncVoltageIds.h"

#include "quorel/records/FirmwareRules.h"
#include "resources/quorel/Resource.h"

#include <algorithm>
#include <iterator>

namespace
{
using V = CSettings::EValue;
constexpr unsigned kVoltageSelect = IDS_SELECT_CAPTION;
constexpr unsigned kPickupVolts = IDS_SELECT_PICKUP_VOLTS;
constexpr unsigned kTimeDelay = IDS_SELECT_TIME_DELAY;
constexpr int kPlain = CSettingValueEditor::kKindPlain;

constexpr CElementValue kVoltageValues[] = {
    // The editor's label and caption come from the string table by number.
    {IDC_27_SELECT, 2044, V::k27Select, nullptr, nullptr, kPlain, 45075, kVoltageSelect},
    {IDC_27_PICKUP, 2045, V::k27Pickup, nullptr, nullptr, kPlain, 45076, kPickupVolts},
    {IDC_27_DELAY, 2046, V::k27TimeDelay, nullptr, nullptr, kPlain, 45077, kTimeDelay},
    {IDC_59_SELECT, 2047, V::k59Select, nullptr, nullptr, kPlain, 45078, kVoltageSelect},
    {IDC_59_PICKUP, 2048, V::k59Pickup, nullptr, nullptr, kPlain, 45079, kPickupVolts},
    {IDC_59_DELAY, 2049, V::k59TimeDelay, nullptr, nullptr, kPlain, 45080, kTimeDelay},
    {IDC_59G_SELECT, 2050, V::k59GSelect, nullptr, nullptr, kPlain, 131, kVoltageSelect},
    {IDC_59G_PICKUP, 2051, V::k59GPickup, nullptr, nullptr, kPlain, 132, kPickupVolts},
    {IDC_59G_DELAY, 2052, V::k59GTimeDelay, nullptr, nullptr, kPlain, 133, kTimeDelay},
    {IDC_47_SELECT, 2053, V::k47Select, nullptr, nullptr, kPlain, 108, kVoltageSelect},
    {IDC_47_PICKUP, 2054, V::k47Pickup, nullptr, nullptr, kPlain, 109, kPickupVolts},
    {IDC_47_DELAY, 2055, V::k47TimeDelay, nullptr, nullptr, kPlain, 110, kTimeDelay},
};
constexpr int kVoltageEdited[] = {V::k27Select,     V::k27Pickup,    V::k27TimeDelay, V::k59Select,
                                  V::k59Pickup,     V::k59TimeDelay, V::k59GSelect,   V::k59GPickup,
                                  V::k59GTimeDelay, V::k47Select,    V::k47Pickup,    V::k47TimeDelay};
static_assert(std::size(kVoltageValues) == std::size(kVoltageEdited), "one value a label");

constexpr bool CaptionsFollowValues()
{
    for (const CElementValue& value : kVoltageValues)
        if (value.m_nCaption != value.m_nControl + kVoltageCaptionOffset)
            return false;
    return true;
}
static_assert(CaptionsFollowValues(), "the caption of label v is v + 754");

// Each element is three labels in a row: Select, Pickup, Time Delay.
constexpr int kLabelsPerElement = 3;
constexpr size_t k27Labels = 3;

// The highest Select value each list is opened with.
constexpr int32_t kHighest59TwoChoice = 1;
constexpr int32_t kHighest59G = 2;
constexpr int32_t kHighest59GSecondTable = 3;
constexpr int32_t kHighest47 = 2;

std::span<const CElementValue> ValuesOf(CVoltageRules::ELayout nLayout)
{
    return nLayout == CVoltageRules::k27Only ? std::span<const CElementValue>(kVoltageValues, k27Labels)
                                             : std::span<const CElementValue>(kVoltageValues);
}
std::span<const int> EditedOf(CVoltageRules::ELayout nLayout)
{
    return nLayout == CVoltageRules::k27Only ? std::span<const int>(kVoltageEdited, k27Labels)
                                             : std::span<const int>(kVoltageEdited);
}
} // namespace

CVoltageRules::CVoltageRules(CSettings& group, const CSettingRangeTable& table, CElementContext context,
                             ELayout nLayout)
    : CElementModel(group, table, std::move(context), ValuesOf(nLayout), EditedOf(nLayout)), m_nLayout(nLayout)
{
}

bool CVoltageRules::Supports59G() const
{
    return m_nLayout == kAllElements &&
           Supports59GElement(m_context.m_nRelayType, m_context.m_fFirmware, m_context.m_bSpecialFirmware != 0);
}

bool CVoltageRules::Supports47() const
{
    return m_nLayout == kAllElements &&
           Supports47Element(m_context.m_nRelayType, m_context.m_fFirmware, m_context.m_bSpecialFirmware != 0);
}

bool CVoltageRules::Supported(int nSelectControl) const
{
    if (nSelectControl == IDC_59G_SELECT)
        return Supports59G();
    if (nSelectControl == IDC_47_SELECT)
        return Supports47();
    return true;
}

int CVoltageRules::SelectOf(int nControl) const
{
    const CElementValue* pValue = FindCaption(nControl);
    if (!pValue)
        return 0;
    const int nOffset = (pValue->m_nControl - IDC_27_SELECT) % kLabelsPerElement;
    return pValue->m_nControl - nOffset;
}

std::vector<std::string> CVoltageRules::SelectTexts(int nControl) const
{
    auto first = [this](CSettings::EChoice nChoice, ptrdiff_t nCount)
    {
        const std::vector<std::string>& texts = m_group.m_astrChoice[nChoice];
        return std::vector<std::string>(texts.begin(), texts.begin() + std::min(nCount, std::ssize(texts)));
    };
    switch (nControl)
    {
    case IDC_59_SELECT:
        return m_context.m_bSpecialFirmware ? first(CSettings::kChoice59Select, 4) : first(CSettings::kChoiceEnable, 2);
    case IDC_59G_SELECT:
        return first(CSettings::kChoice59GSelect, 2);
    case IDC_47_SELECT:
        return first(CSettings::kChoice47Select, 2);
    default:
        return first(CSettings::kChoiceEnable, 2);
    }
}

bool CVoltageRules::Apply59PickupRow()
{
    const bool bV2 = m_context.m_bSpecialFirmware && Working(V::k59Select) == k59SelectV2;
    m_n59Row = bV2 ? k59V2PickupRow : k59PickupRow;
    const int32_t lBefore = Working(V::k59Pickup);
    if (bV2)
        Work(V::k59Pickup) = std::min(lBefore, m_table.GetSettingMax(m_n59Row));
    else
        Work(V::k59Pickup) = std::max(lBefore, m_table.GetSettingMin(m_n59Row));
    m_texts[IDC_59_PICKUP] = Format(Working(V::k59Pickup), m_n59Row);
    return Working(V::k59Pickup) != lBefore;
}

void CVoltageRules::OnOpen()
{
    // An element the relay lacks is switched off in the copy; OK keeps that as a change, Cancel leaves the group.
    for (V select : {V::k59GSelect, V::k47Select})
    {
        const bool bSupported = select == V::k59GSelect ? Supports59G() : Supports47();
        if (m_nLayout == kAllElements && !bSupported && Working(select) != 0)
        {
            Work(select) = 0;
            m_bModified = 1;
        }
    }
    if (m_nLayout == kAllElements)
    {
        m_n59Row = Row(V::k59Pickup);
        if (Apply59PickupRow())
            m_bModified = 1;
    }
}

std::string CVoltageRules::InitialText(const CElementValue& value) const
{
    const int nSelect = SelectOf(value.m_nControl);
    if (!Supported(nSelect))
        return {};
    if (value.m_nControl == nSelect)
        return ChoiceText(SelectTexts(nSelect), Working(value.m_nValue));
    if (value.m_nControl == IDC_59_PICKUP)
        return Format(Working(V::k59Pickup), m_n59Row);
    return Format(Working(value.m_nValue), Row(value.m_nValue));
}

bool CVoltageRules::Enabled(int nControl) const
{
    const int nSelect = SelectOf(nControl);
    if (nSelect == 0)
        return true;
    if (!Supported(nSelect))
        return false;
    const bool bSelectLabel = nControl == nSelect || nControl == nSelect + kVoltageCaptionOffset;
    return bSelectLabel || Text(nSelect) != DisableText();
}

void CVoltageRules::LowerSelect(int nValue, int32_t lHighest)
{
    if (Working(nValue) <= lHighest)
        return;
    Work(nValue) = lHighest;
    m_bModified = 1;
}

std::optional<CEditorRequest> CVoltageRules::Request(const CElementValue& value)
{
    const int nControl = value.m_nControl;
    if (nControl == SelectOf(nControl))
    {
        if (nControl == IDC_59_SELECT && !m_context.m_bSpecialFirmware)
            LowerSelect(V::k59Select, kHighest59TwoChoice);
        else if (nControl == IDC_59G_SELECT)
            LowerSelect(V::k59GSelect, m_group.m_bIecTable ? kHighest59GSecondTable : kHighest59G);
        else if (nControl == IDC_47_SELECT)
            LowerSelect(V::k47Select, kHighest47);
        const std::vector<std::string> texts = SelectTexts(nControl);
        m_texts[nControl] = ChoiceText(texts, Working(value.m_nValue));
        return ListRequest(value, texts, static_cast<int>(texts.size()), Working(value.m_nValue));
    }
    if (nControl == IDC_59_PICKUP)
        return NumberRequest(value, V::k59Pickup, m_n59Row);
    return CElementModel::Request(value);
}

void CVoltageRules::OnAccept(const CElementValue& value, int32_t nResult, const std::string& text)
{
    CElementModel::OnAccept(value, nResult, text);
    if (value.m_nControl == IDC_59_SELECT)
        Apply59PickupRow();
}

void CVoltageRules::Commit()
{
    if (m_nLayout == kAllElements)
        SetRow(V::k59Pickup, m_n59Row);
}
