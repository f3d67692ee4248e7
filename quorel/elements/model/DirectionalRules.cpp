/*
 * Decides what the directional dialog shows, offers and stores, given the group's range table, the
 * firmware, the relay type and the catalog number. OnOpen first settles the pickup rows and the
 * stored values; InitialText then turns working values into label texts. An edit runs from
 * Request, which picks a list or a number range, to OnAccept, which stores the result and updates
 * the texts. ShownList and EditedList are kept apart because a label and its editor can use
 * different lists for the same value.
 */
#include "DirectionalRules.h"

#include "ElementsIds.h"

#include "platform/ResourceModule.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"
#include "resources/quorel/Resource.h"

#include <iterator>

namespace
{
using V = CSettings::EValue;
using C = CSettings::EChoice;

constexpr int kDirectionalPlain = CSettingValueEditor::kKindPlain;
// The editor's captions; the labels and the captions come from the string table.
constexpr unsigned kSelect = IDS_SELECT_CAPTION;
constexpr unsigned kCurve = IDS_SELECT_CURVE;
constexpr unsigned kPickup = IDS_SELECT_PICKUP_AMPS;
constexpr unsigned kTime = IDS_SELECT_TIME_DIAL_DELAY;
constexpr unsigned kTorque = 45009; // the torque angle editor's caption

// The time rows name the time dial, but ShownValue swaps in the time delay when the curve is
// definite time, so code that needs a time label's value must ask ShownValue and not read
// m_nValue. A 0 in the second place marks a select without a caption of its own.
constexpr CElementValue kDirectionalValues[] = {
    {IDC_67P_SELECT, 0, V::k67PSelect, nullptr, nullptr, kDirectionalPlain, 45137, kSelect},
    {IDC_67P_CURVE, IDC_67P_CURVE_CAPTION, V::k67PCurve, nullptr, nullptr, kDirectionalPlain, 45125, kCurve},
    {IDC_67P_PICKUP, IDC_67P_PICKUP_CAPTION, V::k67PPickup, nullptr, nullptr, kDirectionalPlain, 45126, kPickup},
    {IDC_67P_TIME, IDC_67P_TIME_CAPTION, V::k67PTimeDial, nullptr, nullptr, kDirectionalPlain, 45127, kTime},
    {IDC_67P_TORQUE_ANGLE, IDC_67P_TORQUE_ANGLE_CAPTION, V::k67PTorqueAngle, nullptr, nullptr, kDirectionalPlain, 45128,
     kTorque},
    {IDC_67N_SELECT, 0, V::k67NSelect, nullptr, nullptr, kDirectionalPlain, 45138, kSelect},
    {IDC_67N_CURVE, IDC_67N_CURVE_CAPTION, V::k67NCurve, nullptr, nullptr, kDirectionalPlain, 45129, kCurve},
    {IDC_67N_PICKUP, IDC_67N_PICKUP_CAPTION, V::k67NPickup, nullptr, nullptr, kDirectionalPlain, 45130, kPickup},
    {IDC_67N_TIME, IDC_67N_TIME_CAPTION, V::k67NTimeDial, nullptr, nullptr, kDirectionalPlain, 45131, kTime},
    {IDC_67N_TORQUE_ANGLE, IDC_67N_TORQUE_ANGLE_CAPTION, V::k67NTorqueAngle, nullptr, nullptr, kDirectionalPlain, 45132,
     kTorque},
    {IDC_32P2_SELECT, IDC_32P2_SELECT_CAPTION, V::k32P2Select, nullptr, nullptr, kDirectionalPlain, 45133, kSelect},
    {IDC_32P2_TORQUE_ANGLE, IDC_32P2_TORQUE_ANGLE_CAPTION, V::k32P2TorqueAngle, nullptr, nullptr, kDirectionalPlain,
     45134, kTorque},
    {IDC_32N2_SELECT, IDC_32N2_SELECT_CAPTION, V::k32N2Select, nullptr, nullptr, kDirectionalPlain, 45135, kSelect},
    {IDC_32N2_TORQUE_ANGLE, IDC_32N2_TORQUE_ANGLE_CAPTION, V::k32N2TorqueAngle, nullptr, nullptr, kDirectionalPlain,
     45136, kTorque},
};

// There are 14 labels but 16 values: each of the two time labels stands for a dial and a delay,
// and both are listed so that whichever one was edited is written back.
constexpr int kDirectionalEdited[] = {
    V::k67PSelect,  V::k67PCurve,        V::k67PPickup,  V::k67PTimeDial,     V::k67PTimeDelay, V::k67PTorqueAngle,
    V::k67NSelect,  V::k67NCurve,        V::k67NPickup,  V::k67NTimeDial,     V::k67NTimeDelay, V::k67NTorqueAngle,
    V::k32P2Select, V::k32P2TorqueAngle, V::k32N2Select, V::k32N2TorqueAngle,
};
static_assert(std::size(kDirectionalEdited) == 16, "the dialog writes back 16 values");

// Each element's select and the labels that its "Disable" greys.
struct CElementRow
{
    int m_nSelect;
    // Places left over are zero, as in the 32P-2 and 32N-2 rows, and Enabled skips them.
    int m_anLabels[4];
};
constexpr CElementRow kElementRows[] = {
    {IDC_67P_SELECT, {IDC_67P_CURVE, IDC_67P_PICKUP, IDC_67P_TIME, IDC_67P_TORQUE_ANGLE}},
    {IDC_67N_SELECT, {IDC_67N_CURVE, IDC_67N_PICKUP, IDC_67N_TIME, IDC_67N_TORQUE_ANGLE}},
    {IDC_32P2_SELECT, {IDC_32P2_TORQUE_ANGLE}},
    {IDC_32N2_SELECT, {IDC_32N2_TORQUE_ANGLE}},
};

// The offered lengths of the curve lists, with and without the user-curve option.
constexpr int kCurves = 9, kCurvesUser = 12, kCurvesSecond = 5, kCurvesSecondUser = 8;
constexpr int kFunctionChoices = 3, kPolarisationChoices = 5, kSevenPositionOffered = 3, kTwoChoices = 2,
              kSequenceChoices = 3;
// The seven-position 67N select value that no list names; relays before the polarisation choice read it as off.
constexpr int32_t kUnusedSevenPosition = 3;
constexpr size_t kPosCurrentRange = 4;

// Torque angles are shown and edited as products. InitialText and Request both ask here, so that
// label and editor treat the same values alike.
bool IsTorqueLabel(int nControl)
{
    return nControl == IDC_67P_TORQUE_ANGLE || nControl == IDC_67N_TORQUE_ANGLE || nControl == IDC_32P2_TORQUE_ANGLE ||
           nControl == IDC_32N2_TORQUE_ANGLE;
}
} // namespace

CDirectionalRules::CDirectionalRules(CSettings& group, const CSettingRangeTable& table, CElementContext context)
    : CElementModel(group, table, std::move(context), kDirectionalValues, kDirectionalEdited)
{
}

// Stored 5, 6, 2 and 1 become positions 1, 2, 4 and 3. Both 0 and 4 give position 0, which
// FromPolarisation returns as 0, so accepting that position on a stored 4 stores 0.
int32_t CDirectionalRules::ToPolarisation(int32_t nStored)
{
    switch (nStored)
    {
    case 5:
        return 1;
    case 6:
        return 2;
    case 4:
        return 0;
    case 2:
        return 4;
    case 1:
        return 3;
    default:
        return nStored;
    }
}

// Reverses ToPolarisation for the stored values 1, 2, 5 and 6: a stored 5 opens the list at
// position 1, and accepting position 1 stores 5 again. The two switches must be changed together.
int32_t CDirectionalRules::FromPolarisation(int32_t nPosition)
{
    switch (nPosition)
    {
    case 3:
        return 1;
    case 4:
        return 2;
    case 2:
        return 6;
    case 1:
        return 5;
    default:
        return nPosition;
    }
}

bool CDirectionalRules::Firmware52() const
{
    return ReachesFirmware52(m_context.m_fFirmware);
}

bool CDirectionalRules::Polarisation() const
{
    return DirectionalHasPolarisation(m_context.m_fFirmware);
}

bool CDirectionalRules::SevenPositionCatalog() const
{
    const std::string& catalog = m_context.m_strCatalog;
    // The index counts from 0, so this is the fifth character. A catalog number of four characters
    // or fewer yields '\0', which matches no digit below and so means no seven-position select.
    const char c = catalog.size() > kPosCurrentRange ? catalog[kPosCurrentRange] : '\0';
    return c == '4' || c == '5' || c == '6';
}

const std::vector<std::string>& CDirectionalRules::Choices(CSettings::EChoice nChoice) const
{
    return m_group.m_astrChoice[nChoice];
}

// A result without texts tells the callers that the label holds a number. The result points into
// the group's own choice lists, so it must not outlive the group or be kept across a change of
// those lists.
CDirectionalRules::CList CDirectionalRules::ShownList(int nControl) const
{
    const int nType = m_context.m_nRelayType;
    const bool bUser = m_context.m_flags.m_bCatalog11OptionA != 0;
    const CList function{&Choices(C::kChoice67Select), kFunctionChoices};
    const CList polarisation{&Choices(C::kChoice67NZeroNeg), kPolarisationChoices};
    const CList seven{&Choices(C::kChoice67NNegZero), kSevenPositionOffered};
    const bool bOldSe = nType == kKzr6100XSE || nType == kKzr6100XSEV;
    switch (nControl)
    {
    case IDC_67P_SELECT:
        return function;
    case IDC_67P_CURVE:
    case IDC_67N_CURVE:
        if (SecondTable())
            return {&Choices(C::kChoiceCurveShort), bUser ? kCurvesSecondUser : kCurvesSecond};
        return {&Choices(C::kChoiceCurve), bUser ? kCurvesUser : kCurves};
    case IDC_67N_SELECT:
        // Special firmware on the second table is settled first, by the catalog digit alone; the
        // polarisation test below would otherwise take such a group when its firmware is recent
        // enough.
        if (SecondTable() && Special())
            return SevenPositionCatalog() ? seven : function;
        // The conditional covers the whole "or": a first-table group gets the polarisation list
        // for any relay type, a second-table group only for types from kKzr6100X to kKzr6100XSYCH.
        if (Polarisation())
            return !SecondTable() || (nType >= kKzr6100X && nType <= kKzr6100XSYCH) ? polarisation : function;
        return bOldSe ? seven : function;
    case IDC_32P2_SELECT:
        return {&Choices(C::kChoiceEnable), kTwoChoices};
    case IDC_32N2_SELECT:
        if (Polarisation())
            return {&Choices(C::kChoice32N2Select), kSequenceChoices};
        return {&Choices(C::kChoiceEnable), kTwoChoices};
    default:
        return {};
    }
}

// Differs from ShownList only for the 67N and 32N-2 selects; other labels are edited from the list
// they are shown from. Request and OnAccept must both use this method, since the position the user
// picks has a meaning only within the list that was offered.
CDirectionalRules::CList CDirectionalRules::EditedList(int nControl) const
{
    const int nType = m_context.m_nRelayType;
    const CList function{&Choices(C::kChoice67Select), kFunctionChoices};
    const CList polarisation{&Choices(C::kChoice67NZeroNeg), kPolarisationChoices};
    switch (nControl)
    {
    case IDC_67N_SELECT:
    {
        if (Polarisation() && !(SecondTable() && Special()))
            return !SecondTable() || (nType >= kKzr6100X && nType <= kKzr6100XSYCH) ? polarisation : function;
        if (nType == kKzr6100XSE)
            return {&Choices(C::kChoice67NNegZero), kSevenPositionOffered};
        if (nType == kKzr6100XSEV)
        {
            // The relay keeps its seven-position coding; the user chooses among the five polarisation texts.
            CList list = polarisation;
            // Translation is dropped only for special firmware on the second table whose catalog
            // digit is not 4, 5 or 6; there the chosen position is stored as it is.
            list.m_bTranslated = !SecondTable() || !Special() || SevenPositionCatalog();
            return list;
        }
        return function;
    }
    case IDC_32N2_SELECT:
        if (Polarisation() && !(SecondTable() && Special()))
            return {&Choices(C::kChoice32N2Select), kSequenceChoices};
        return {&Choices(C::kChoiceEnable), kTwoChoices};
    default:
        return ShownList(nControl);
    }
}

int CDirectionalRules::ShownValue(int nControl) const
{
    // Definite time is recognised by its text and not by its position, so one test serves both
    // curve lists. The text in the choice list must therefore equal the string table's exactly.
    auto definiteTime = [this](int nCurve, int nValue)
    { return ChoiceText(*ShownList(nCurve).m_pTexts, Working(nValue)) == LoadString(IDS_CURVE_DEFINITE_TIME); };
    if (nControl == IDC_67P_TIME)
        return definiteTime(IDC_67P_CURVE, V::k67PCurve) ? V::k67PTimeDelay : V::k67PTimeDial;
    if (nControl == IDC_67N_TIME)
        return definiteTime(IDC_67N_CURVE, V::k67NCurve) ? V::k67NTimeDelay : V::k67NTimeDial;
    const CElementValue* pValue = Find(nControl);
    return pValue ? pValue->m_nValue : 0;
}

bool CDirectionalRules::Enabled(int nControl) const
{
    const CElementValue* pValue = FindCaption(nControl);
    if (!pValue)
        return true;
    // From here on the row's value label stands for the control asked about, so a caption is
    // greyed together with its value.
    const int nLabel = pValue->m_nControl;
    const bool b32 = DirectionalOffers32Elements(m_context.m_nRelayType, m_context.m_fFirmware, SecondTable());
    for (const CElementRow& row : kElementRows)
    {
        const bool bPowerElement = row.m_nSelect == IDC_32P2_SELECT || row.m_nSelect == IDC_32N2_SELECT;
        // A select does not depend on its own text, or a disabled element could not be turned on
        // again; only a relay without the 32 elements greys the 32P-2 and 32N-2 selects.
        if (nLabel == row.m_nSelect)
            return !bPowerElement || b32;
        for (int nDependent : row.m_anLabels)
            if (nDependent != 0 && nDependent == nLabel)
                return (!bPowerElement || b32) && Text(row.m_nSelect) != DisableText();
    }
    return true;
}

void CDirectionalRules::ApplyPickupRow(bool bPhase)
{
    const CCatalogFlags& flags = m_context.m_flags;
    const bool bLow = (bPhase ? flags.m_bPhaseRangeLow : flags.m_bNeutralRangeLow) != 0;
    // The 51 pickup is read from the group itself, as it is not among the values this dialog
    // edits.
    const int32_t lPickup51 = m_group.m_alValue[bPhase ? V::k51PPickup : V::k51NPickup];
    // The limit itself belongs to the multiple range: with the low range flag set, a raw 51 pickup
    // of 60 chooses row 80 and 61 chooses row 46; without the flag the rows are 81 and 11.
    const int nRow = lPickup51 > kPickupMultipleLimit ? (bLow ? 46 : 11) : (bLow ? 80 : 81);
    SetRow(bPhase ? V::k67PPickup : V::k67NPickup, nRow);
}

void CDirectionalRules::OnOpen()
{
    if (!SecondTable())
    {
        if (Firmware52())
        {
            // On the first table the rows are chosen before the pickups are raised, so each pickup
            // is held against the minimum of the row it will be edited with.
            ApplyPickupRow(true);
            ApplyPickupRow(false);
        }
        RaiseToRowMinimum(V::k67PPickup);
        RaiseToRowMinimum(V::k67NPickup);
    }
    else
    {
        // The second table's rows are chosen after the stored pickups were raised to the rows they had.
        RaiseToRowMinimum(V::k67PPickup);
        if (Firmware52() && !Special())
            ApplyPickupRow(true);
        RaiseToRowMinimum(V::k67NPickup);
        if (Special())
            ApplyPickupRow(false);
    }

    const int nType = m_context.m_nRelayType;
    const bool bOldSe = nType == kKzr6100XSE || nType == kKzr6100XSEV;
    if (!Polarisation() && bOldSe && !(SecondTable() && Special()) && Working(V::k67NSelect) == kUnusedSevenPosition)
    {
        // Besides clearing the value, the model is marked as modified, because the working value
        // now differs from the stored one although the user has edited nothing.
        Work(V::k67NSelect) = 0;
        m_bModified = 1;
    }
}

std::string CDirectionalRules::InitialText(const CElementValue& value) const
{
    const int nControl = value.m_nControl;
    const CList list = ShownList(nControl);
    if (list.m_pTexts)
    {
        // The whole list is passed without the offered count, so a stored value beyond the offered
        // entries can still show its text. A value with no text gets kNoChoiceText, which keeps
        // the label from being blank.
        const std::string text = ChoiceText(*list.m_pTexts, Working(value.m_nValue));
        return text.empty() ? kNoChoiceText : text;
    }
    const int nValue = ShownValue(nControl);
    if (IsTorqueLabel(nControl))
        return m_table.FormatSettingProduct(Working(nValue), Row(nValue));
    return Format(Working(nValue), Row(nValue));
}

std::optional<CEditorRequest> CDirectionalRules::Request(const CElementValue& value)
{
    const int nControl = value.m_nControl;
    const CList list = EditedList(nControl);
    if (list.m_pTexts)
    {
        // The list must open on the entry the stored value means, so a translated select is turned
        // into a list position first; OnAccept turns it back.
        const int32_t nStored = Working(value.m_nValue);
        return ListRequest(value, *list.m_pTexts, list.m_nOffered,
                           list.m_bTranslated ? ToPolarisation(nStored) : nStored);
    }
    // The row has to be chosen before Row is read below, or the editor would get the limits of the
    // previous row.
    if (nControl == IDC_67P_PICKUP && Firmware52() && !(SecondTable() && Special()))
        ApplyPickupRow(true);
    // This condition is wider than the one in OnOpen: for a second-table group with firmware 5.2
    // and no special firmware, the 67N row is chosen here, when its editor opens.
    if (nControl == IDC_67N_PICKUP && (Firmware52() || (SecondTable() && Special())))
        ApplyPickupRow(false);
    const int nValue = ShownValue(nControl);
    CEditorRequest request = NumberRequest(value, nValue, Row(nValue));
    request.m_bMultiply = IsTorqueLabel(nControl) ? 1 : 0;
    return request;
}

void CDirectionalRules::OnAccept(const CElementValue& value, int32_t nResult, const std::string& text)
{
    const int nControl = value.m_nControl;
    const CList list = EditedList(nControl);
    if (list.m_pTexts)
        Work(value.m_nValue) = list.m_bTranslated ? FromPolarisation(nResult) : nResult;
    else
        Work(ShownValue(nControl)) = nResult;
    // The editor's text is kept as it is. For a translated select, looking the stored value up
    // again through ShownList would use the seven-position list and not the list the user chose
    // from.
    m_texts[nControl] = text;
    // A new curve brings the time label the value it times on: the time dial, or the definite-time delay.
    if (nControl == IDC_67P_CURVE || nControl == IDC_67N_CURVE)
    {
        // This must follow the storing of the curve above, because InitialText reads the working
        // curve to decide between dial and delay. Changing to definite time thus shows the stored
        // delay at once, and changing back shows the dial.
        const int nTime = nControl == IDC_67P_CURVE ? IDC_67P_TIME : IDC_67N_TIME;
        m_texts[nTime] = InitialText(*Find(nTime));
    }
}
