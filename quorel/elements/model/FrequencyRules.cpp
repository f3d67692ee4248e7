/*
 * Decides which frequency labels can be used, how their values read and what the editor offers for
 * them. Stages turns the 81 select into a mask of stage bits, and Enabled tests a label's bit from
 * kStageRows against it, then checks whether the pickup belonging to a time delay is switched off.
 * That last check reads the label texts, so it holds only once Open has built them. On opening,
 * overlong 81R delays are corrected before the base class makes the texts.
 */
#include "FrequencyRules.h"

#include "resources/quorel/Resource.h"

#include "ElementsIds.h"

#include <iterator>

namespace
{
using V = CSettings::EValue;
constexpr int kDisable = CSettingValueEditor::kKindDisable;
constexpr int kFrequencyPlain = CSettingValueEditor::kKindPlain;

// The editor's labels and captions come from the string table.
constexpr CElementValue kFrequencyValues[] = {
    {IDC_81_SELECT, IDC_81_SELECT_CAPTION, V::k81Select, nullptr, nullptr, kFrequencyPlain, 45150, IDS_SELECT_CAPTION},
    {IDC_81S1_PICKUP, IDC_81S1_PICKUP_CAPTION, V::k81S1Pickup, nullptr, nullptr, kDisable, 45151,
     IDS_SELECT_PICKUP_FREQUENCY},
    {IDC_81S1_DELAY, IDC_81S1_DELAY_CAPTION, V::k81S1TimeDelay, nullptr, nullptr, kFrequencyPlain, 45152,
     IDS_SELECT_TIME_DELAY},
    {IDC_81S2_PICKUP, IDC_81S2_PICKUP_CAPTION, V::k81S2Pickup, nullptr, nullptr, kDisable, 45153,
     IDS_SELECT_PICKUP_FREQUENCY},
    {IDC_81S2_DELAY, IDC_81S2_DELAY_CAPTION, V::k81S2TimeDelay, nullptr, nullptr, kFrequencyPlain, 45154,
     IDS_SELECT_TIME_DELAY},
    {IDC_81R1_PICKUP, IDC_81R1_PICKUP_CAPTION, V::k81R1Pickup, nullptr, nullptr, kDisable, 45155,
     IDS_SELECT_PICKUP_FREQUENCY},
    {IDC_81R1_DELAY, IDC_81R1_DELAY_CAPTION, V::k81R1TimeDelay, nullptr, nullptr, kFrequencyPlain, 45156,
     IDS_SELECT_TIME_DELAY},
    {IDC_81R2_PICKUP, IDC_81R2_PICKUP_CAPTION, V::k81R2Pickup, nullptr, nullptr, kDisable, 45157,
     IDS_SELECT_PICKUP_FREQUENCY},
    {IDC_81R2_DELAY, IDC_81R2_DELAY_CAPTION, V::k81R2TimeDelay, nullptr, nullptr, kFrequencyPlain, 45158,
     IDS_SELECT_TIME_DELAY},
    {IDC_81V_PICKUP, IDC_81V_PICKUP_CAPTION, V::k81VPickup, nullptr, nullptr, kFrequencyPlain, 45160,
     IDS_SELECT_PICKUP_VOLTS},
};

// Each value named in kFrequencyValues has to appear here too, since only these are loaded and
// written back.
constexpr int kFrequencyEdited[] = {V::k81Select,      V::k81S1Pickup, V::k81S1TimeDelay, V::k81R1Pickup,
                                    V::k81R1TimeDelay, V::k81S2Pickup, V::k81S2TimeDelay, V::k81R2Pickup,
                                    V::k81R2TimeDelay, V::k81VPickup};

// Which stage bit each value label (and its caption) follows; 0: always enabled.
struct CStageRow
{
    int m_nControl;
    // The label can be used while this bit is in the mask that Stages returns.
    unsigned m_nStage;
    int m_nPickup; // the pickup whose "Disable" disables this time delay; 0 for the others
};
constexpr CStageRow kStageRows[] = {
    {IDC_81_SELECT, 0, 0},
    {IDC_81S1_PICKUP, CFrequencyRules::kStage1, 0},
    {IDC_81S1_DELAY, CFrequencyRules::kStage1, IDC_81S1_PICKUP},
    {IDC_81R1_PICKUP, CFrequencyRules::kStage1, 0},
    {IDC_81R1_DELAY, CFrequencyRules::kStage1, IDC_81R1_PICKUP},
    {IDC_81S2_PICKUP, CFrequencyRules::kStage2, 0},
    {IDC_81S2_DELAY, CFrequencyRules::kStage2, IDC_81S2_PICKUP},
    {IDC_81R2_PICKUP, CFrequencyRules::kStage2, 0},
    {IDC_81R2_DELAY, CFrequencyRules::kStage2Delay, IDC_81R2_PICKUP},
    {IDC_81V_PICKUP, CFrequencyRules::k81V, 0},
};
// This compares the sizes only: a label whose id has no stage row would count as enabled.
static_assert(std::size(kStageRows) == std::size(kFrequencyValues), "one stage row a value label");

// The catalog position of the nominal frequency and the switched-off pickups.
constexpr size_t kPosFrequency = 9;
constexpr int32_t kSwitchedOff60Hz = 6401;
constexpr int32_t kSwitchedOff50Hz = 5401;
// The RKV choice is number 3, the last one, so offering three choices (0 to 2) hides it.
constexpr int kSelectChoicesWithRkv = 4;
constexpr int kSelectChoices = 3;

const CStageRow* StageRow(int nControl)
{
    for (const CStageRow& row : kStageRows)
        if (row.m_nControl == nControl)
            return &row;
    return nullptr;
}
} // namespace

CFrequencyRules::CFrequencyRules(CSettings& group, const CSettingRangeTable& table, CElementContext context)
    : CElementModel(group, table, std::move(context), kFrequencyValues, kFrequencyEdited)
{
}

unsigned CFrequencyRules::Stages(int32_t nSelect)
{
    switch (nSelect)
    {
    case kSelectDisable:
        return 0;
    case kSelectStage1:
        return kStage1 | k81V;
    case kSelectRkv:
        // The mask is 1 + 4 + 8 = 13. Without bit 2 the 81S #2 labels and the 81R #2 pickup are
        // off, while the 81R #2 delay keeps its own bit.
        return kStage1 | kStage2Delay | k81V;
    default:
        return kStage1 | kStage2 | kStage2Delay | k81V;
    }
}

int32_t CFrequencyRules::SwitchedOffPickup(const std::string& catalog)
{
    // A catalog number of nine characters or fewer has no position 9 and ends up with 0.
    const char cFrequency = catalog.size() > kPosFrequency ? catalog[kPosFrequency] : '\0';
    return cFrequency == '6' ? kSwitchedOff60Hz : cFrequency == '5' ? kSwitchedOff50Hz : 0;
}

int CFrequencyRules::SelectChoices() const
{
    // This shortens only the editor's list. A stored 3 on a relay without the option still shows
    // its text if the record has one, but the editor opens with nothing chosen.
    return m_context.m_flags.m_bFrequencyOption ? kSelectChoicesWithRkv : kSelectChoices;
}

const std::vector<std::string>& CFrequencyRules::SelectTexts() const
{
    return m_group.m_astrChoice[m_group.m_bIecTable ? CSettings::kChoice81SelectShort : CSettings::kChoice81Select];
}

bool CFrequencyRules::PickupSwitchedOff(int nPickupControl) const
{
    // The text is compared, not the raw value, so an editor answer of "Disable" counts whatever
    // raw value came with it.
    return Text(nPickupControl) == DisableText();
}

bool CFrequencyRules::Enabled(int nControl) const
{
    // A caption is resolved to its value label first, so the two are enabled together.
    const CElementValue* pValue = FindCaption(nControl);
    const CStageRow* pRow = pValue ? StageRow(pValue->m_nControl) : nullptr;
    if (!pRow || pRow->m_nStage == 0)
        return true;
    // With select 1 the mask is 1 + 8 = 9; the 81S #2 pickup needs bit 2, and 9 & 2 is 0, so it is
    // off.
    if (!(Stages(Working(V::k81Select)) & pRow->m_nStage))
        return false;
    return pRow->m_nPickup == 0 || !PickupSwitchedOff(pRow->m_nPickup);
}

void CFrequencyRules::OnOpen()
{
    // A relay or file can hold an 81R delay that the short row cannot show; the copy is brought into the row, and
    // the group takes it only when the user keeps the dialog's values with OK.
    for (V delay : {V::k81R1TimeDelay, V::k81R2TimeDelay})
        if (Row(delay) == kShortDelayRow && Working(delay) > kShortRowLimit)
        {
            // A stored 1200 becomes 10, not the limit, while 999 stays as it is. The flag survives
            // because Open clears it before this call.
            Work(delay) = kShortRowDelay;
            m_bModified = 1;
        }
}

std::string CFrequencyRules::InitialText(const CElementValue& value) const
{
    if (value.m_nControl == IDC_81_SELECT)
        return ChoiceText(SelectTexts(), Working(V::k81Select));
    if (value.m_nKind == CSettingValueEditor::kKindDisable)
    {
        const int32_t lOff = SwitchedOffPickup(m_context.m_strCatalog);
        // The match is exact and depends on the catalog: 6401 reads "Disable" with '6' at position
        // 9 but is formatted as a number with '5'. The test for 0 keeps a stored 0 from reading
        // "Disable" when the frequency is unknown.
        if (lOff != 0 && Working(value.m_nValue) == lOff)
            return DisableText();
    }
    return Format(Working(value.m_nValue), Row(value.m_nValue));
}

std::optional<CEditorRequest> CFrequencyRules::Request(const CElementValue& value)
{
    if (value.m_nControl == IDC_81_SELECT)
        return ListRequest(value, SelectTexts(), SelectChoices(), Working(V::k81Select));
    return CElementModel::Request(value);
}
