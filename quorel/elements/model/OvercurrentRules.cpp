/*
 * Maps the overcurrent labels to lists, values and range rows that change with the relay, its
 * options and the other settings of the dialog. ListOf decides whether a label is a choice or a
 * number; Choice and StoreChoice read and write the stored choice, while ShownValue and RowOf find
 * the value and row behind a number. InitialText, Request and OnAccept all go through these
 * helpers, so label, editor and stored value must agree on the same list or row. A change to one
 * setting can alter other labels, so OnAccept corrects the dependent rows and then rebuilds every
 * text.
 */
#include "OvercurrentRules.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include "ElementsIds.h"

#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayType.h"

#include <iterator>

namespace
{
using V = CSettings::EValue;
using C = CSettings::EChoice;
// Used for the two cold load times: a raw value above the row's maximum reads "Disable".
constexpr int kOvercurrentDisable = CSettingValueEditor::kKindDisable;

constexpr int kOvercurrentPlain = CSettingValueEditor::kKindPlain;
// The editor's captions that the string table holds, by number.
constexpr unsigned kOvercurrentCurve = IDS_SELECT_CURVE;
constexpr unsigned kOvercurrentPickup = IDS_SELECT_PICKUP_AMPS;
constexpr unsigned kOvercurrentTime = IDS_SELECT_TIME_DIAL_DELAY;
constexpr unsigned kOvercurrentSelect = IDS_SELECT_CAPTION;
constexpr unsigned kOvercurrentDelay = IDS_SELECT_TIME_DELAY;
constexpr unsigned kOvercurrentTorque = 45009; // the torque angle editor's caption
// Given as text, so the rows that use it leave their string numbers at 0.
constexpr const char* kMinResponse = "Select Minimum Response";

// The value named here is only the starting point: for time labels and the 50N-2 pickup and delay,
// ShownValue may pick another one. The 46 curve and the 46 select name the same value because both
// are packed into it.
constexpr CElementValue kOvercurrentValues[] = {
    {IDC_51P_CURVE, 0, V::k51PCurve, "51P (3I>) Curve", nullptr, kOvercurrentPlain, 0, kOvercurrentCurve},
    {IDC_51P_PICKUP, IDC_51P_PICKUP_CAPTION, V::k51PPickup, nullptr, nullptr, kOvercurrentPlain, IDS_51P_PICKUP,
     kOvercurrentPickup},
    {IDC_51P_TIME, IDC_51P_TIME_CAPTION, V::k51PTimeDial, "51P (3I>) Time Dial or Delay", nullptr, kOvercurrentPlain, 0,
     kOvercurrentTime},
    {IDC_51P_MIN_RESPONSE, IDC_51P_MIN_RESPONSE_CAPTION, V::k51PMinResponse, "51P (3I>) Minimum Response",
     kMinResponse},
    {IDC_50P1_CURVE, 0, V::k50P1Curve, "50P-1 (3I>>1) Curve", nullptr, kOvercurrentPlain, 0, kOvercurrentCurve},
    {IDC_50P1_PICKUP, IDC_50P1_PICKUP_CAPTION, V::k50P1Pickup, "50P-1 (3I>>1) PickupX", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_50P1_TIME, IDC_50P1_TIME_CAPTION, V::k50P1TimeDial, "50P-1 (3I>>1) Time Dial or Delay", nullptr,
     kOvercurrentPlain, 0, kOvercurrentTime},
    {IDC_50P1_MIN_RESPONSE, IDC_50P1_MIN_RESPONSE_CAPTION, V::k50P1MinResponse, "50P-1 (3I>>1) Minimum Response",
     kMinResponse},
    {IDC_50P2_SELECT, 0, V::k50P2Select, "50P-2 (3I>>2) Select", nullptr, kOvercurrentPlain, 0, kOvercurrentSelect},
    {IDC_50P2_PICKUP, IDC_50P2_PICKUP_CAPTION, V::k50P2Pickup, "50P-2 (3I>>2) PickupX", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_50P2_DELAY, IDC_50P2_DELAY_CAPTION, V::k50P2TimeDelay, "50P-2 (3I>>2) Time Delay", nullptr, kOvercurrentPlain,
     0, kOvercurrentDelay},
    {IDC_50P3_SELECT, 0, V::k50P3Select, "50P-3 (3I>>3) Select", nullptr, kOvercurrentPlain, 0, kOvercurrentSelect},
    {IDC_50P3_PICKUP, IDC_50P3_PICKUP_CAPTION, V::k50P3Pickup, "50P-3 (3I>>3) PickupX", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_51N_CURVE, 0, V::k51NCurve, "51N (IN>) Curve", nullptr, kOvercurrentPlain, 0, kOvercurrentCurve},
    {IDC_51N_PICKUP, IDC_51N_PICKUP_CAPTION, V::k51NPickup, "51N (IN>) Pickup", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_51N_TIME, IDC_51N_TIME_CAPTION, V::k51NTimeDial, "51N (IN>) Time Dial or Delay", nullptr, kOvercurrentPlain, 0,
     kOvercurrentTime},
    {IDC_51N_MIN_RESPONSE, IDC_51N_MIN_RESPONSE_CAPTION, V::k51NMinResponse, "51N (IN>) Minimum Response",
     kMinResponse},
    {IDC_50N1_CURVE, IDC_50N1_CURVE_CAPTION, V::k50N1Curve, "50N-1 (IN>>1) Curve", nullptr, kOvercurrentPlain, 0,
     kOvercurrentCurve},
    {IDC_50N1_PICKUP, IDC_50N1_PICKUP_CAPTION, V::k50N1Pickup, "50N-1 (IN>>1) PickupX", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_50N1_TIME, IDC_50N1_TIME_CAPTION, V::k50N1TimeDial, "50N-1 (IN>>1) Time Dial or Delay", nullptr,
     kOvercurrentPlain, 0, kOvercurrentTime},
    {IDC_50N1_MIN_RESPONSE, IDC_50N1_MIN_RESPONSE_CAPTION, V::k50N1MinResponse, "50N-1 (IN>>1) Minimum Response",
     kMinResponse},
    {IDC_50N2_SELECT, IDC_50N2_SELECT_CAPTION, V::k50N2Select, "50N-2 (IN>>2) Select", nullptr, kOvercurrentPlain, 0,
     kOvercurrentSelect},
    {IDC_50N2_PICKUP, IDC_50N2_PICKUP_CAPTION, V::k50N2Pickup, "50N-2 (IN>>2) PickupX", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_50N2_DELAY, IDC_50N2_DELAY_CAPTION, V::k50N2TimeDelay, "50N-2 (IN>>2) Time Delay", nullptr, kOvercurrentPlain,
     0, kOvercurrentDelay},
    {IDC_50N2_TORQUE_ANGLE, IDC_50N2_TORQUE_ANGLE_CAPTION, V::k50N2TorqueAngle, "50N-2 (IN>>2) Torque Angle", nullptr,
     kOvercurrentPlain, 0, kOvercurrentTorque},
    {IDC_50N3_SELECT, IDC_50N3_SELECT_CAPTION, V::k50N3Select, "50N-3 (IN>>3) Select", nullptr, kOvercurrentPlain, 0,
     kOvercurrentSelect},
    {IDC_50N3_PICKUP, IDC_50N3_PICKUP_CAPTION, V::k50N3Pickup, "50N-3 (IN>>3) PickupX", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_46_CURVE, IDC_46_CURVE_CAPTION, V::k46Curve, "46 (Insc>) Curve", nullptr, kOvercurrentPlain, 0,
     kOvercurrentCurve},
    {IDC_46_SELECT, IDC_46_SELECT_CAPTION, V::k46Curve, "46 (Insc>) Select", nullptr, kOvercurrentPlain, 0,
     kOvercurrentSelect},
    {IDC_46_PICKUP, IDC_46_PICKUP_CAPTION, V::k46Pickup, "46 (Insc>) Pickup", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_46_TIME, IDC_46_TIME_CAPTION, V::k46TimeDial, "46 (Insc>) Time Dial or Delay", nullptr, kOvercurrentPlain, 0,
     kOvercurrentTime},
    {IDC_46A_CURVE, IDC_46A_CURVE_CAPTION, V::k46ACurve, "46A  (Insc>A) Curve", nullptr, kOvercurrentPlain, 0,
     kOvercurrentCurve},
    {IDC_46A_PICKUP, IDC_46A_PICKUP_CAPTION, V::k46APickup, "46A  (Insc>A) Pickup (%)", nullptr, kOvercurrentPlain, 0,
     kOvercurrentPickup},
    {IDC_46A_TIME, IDC_46A_TIME_CAPTION, V::k46ATimeDial, "46A  (Insc>A) Time Dial or Delay", nullptr,
     kOvercurrentPlain, 0, kOvercurrentTime},
    {IDC_COLD_LOAD_TIME, IDC_COLD_LOAD_TIME_CAPTION, V::kColdLoadTime, "Cold Load Time", "Select Time",
     kOvercurrentDisable},
    {IDC_NEUTRAL_COLD_LOAD_TIME, IDC_NEUTRAL_COLD_LOAD_TIME_CAPTION, V::kNeutralColdLoadTime, "Neutral Cold Load Time",
     "Select Time", kOvercurrentDisable},
    {IDC_2PHASE_50P_SELECT, 0, V::k2Phase50PSelect, "2-Phase 50P (2I>>) Select", nullptr, kOvercurrentPlain, 0,
     kOvercurrentSelect},
};

// The time delays and the two 50N2Sef values have to be listed although no label names most of
// them: ShownValue can switch a label to them, and an unlisted value would open as 0 and be lost
// on OK.
constexpr int kOvercurrentEdited[] = {
    V::k51PCurve,      V::k51PPickup,       V::k51PTimeDial,         V::k51PTimeDelay,     V::k51PMinResponse,
    V::k50P1Curve,     V::k50P1Pickup,      V::k50P1TimeDial,        V::k50P1TimeDelay,    V::k50P1MinResponse,
    V::k50P2Select,    V::k50P2Pickup,      V::k50P2TimeDelay,       V::k50P3Select,       V::k50P3Pickup,
    V::k46Curve,       V::k46Pickup,        V::k46TimeDial,          V::k46TimeDelay,      V::k46ACurve,
    V::k46APickup,     V::k46ATimeDial,     V::k46ATimeDelay,        V::k51NCurve,         V::k51NPickup,
    V::k51NTimeDial,   V::k51NTimeDelay,    V::k51NMinResponse,      V::k50N1Curve,        V::k50N1Pickup,
    V::k50N1TimeDial,  V::k50N1TimeDelay,   V::k50N1MinResponse,     V::k50N2Select,       V::k50N2Pickup,
    V::k50N2TimeDelay, V::k50N2TorqueAngle, V::k50N2SefPickup,       V::k50N2SefTimeDelay, V::k50N3Select,
    V::k50N3Pickup,    V::kColdLoadTime,    V::kNeutralColdLoadTime, V::k2Phase50PSelect,
};
// Adding a value to the list means raising this count as well.
static_assert(std::size(kOvercurrentEdited) == 44, "the dialog writes back 44 values");

// The time labels: the curve that chooses between the time dial and the definite-time delay.
struct CTimeRow
{
    int m_nControl;
    int m_nCurve; // the curve label
    // Shown for any curve other than definite time.
    int m_nDial;
    // Shown while the curve label reads definite time.
    int m_nDelay;
};
constexpr CTimeRow kTimeRows[] = {
    {IDC_51P_TIME, IDC_51P_CURVE, V::k51PTimeDial, V::k51PTimeDelay},
    {IDC_50P1_TIME, IDC_50P1_CURVE, V::k50P1TimeDial, V::k50P1TimeDelay},
    {IDC_51N_TIME, IDC_51N_CURVE, V::k51NTimeDial, V::k51NTimeDelay},
    {IDC_50N1_TIME, IDC_50N1_CURVE, V::k50N1TimeDial, V::k50N1TimeDelay},
    {IDC_46_TIME, IDC_46_CURVE, V::k46TimeDial, V::k46TimeDelay},
    {IDC_46A_TIME, IDC_46A_CURVE, V::k46ATimeDial, V::k46ATimeDelay},
};

// Program-wide curve lists of the standard layout.
const std::vector<std::string> kCurveListAIec = {"Extremely Inv",     "Very Inverse",  "Inverse",       "Short T. Inv",
                                                 "Definite T.",       "L.T. Ext. Inv", "L.T. Very Inv", "Long Time Inv",
                                                 "Recloser Curve",    "IEC Ext Inv",   "IEC Very Inv",  "IEC Inverse",
                                                 "IEC Long Time Inv", "User 1",        "User 2",        "User 3"};
// "Disable" at position 9 pushes the IEC curves to 10 to 13, one above their places in
// kCurveListAIec.
const std::vector<std::string> kCurveListBIec = {
    "Extremely Inv", "Very Inverse",      "Inverse",        "Short T. Inv", "Definite T.", "L.T. Ext. Inv",
    "L.T. Very Inv", "Long Time Inv",     "Recloser Curve", "Disable",      "IEC Ext Inv", "IEC Very Inv",
    "IEC Inverse",   "IEC Long Time Inv", "User 1",         "User 2",       "User 3"};
const std::vector<std::string> kLetters = {"A", "B", "C", "D", "E", "K", "N", "R", "W", "User 1", "User 2", "User 3"};
// "Disable" comes first here, so each letter sits one position higher than in kLetters: "A" is 0
// there and 1 here.
const std::vector<std::string> kLettersDisable = {"Disable", "A", "B", "C",      "D",      "E",     "K",
                                                  "N",       "R", "W", "User 1", "User 2", "User 3"};
// Not interchangeable with RecloserNumberCurves, which keeps "Disable" at 7: code 0 means
// "Disable" here and "2" there.
const std::vector<std::string> kNumbersDisable = {"Disable", "2",  "3",      "8",      "8*",    "8+",
                                                  "9",       "11", "User 1", "User 2", "User 3"};
const std::vector<std::string> k46AList = {
    "Disable",      "Extremely Inv", "Very Inverse",   "Inverse", "Short T. Inv", "Definite T.", "L.T.Ext.Inv",
    "L.T.Very Inv", "Long Time Inv", "Recloser Curve", "User 1",  "User 2",       "User 3"};

// The IEC curves of the KZR4300X lists.
constexpr int32_t kFirstIec51P = 9, kLastIec51P = 12;
// One higher than the 51P range because of the "Disable" entry in kCurveListBIec.
constexpr int32_t kFirstIec51N = 10, kLastIec51N = 13;
// The "Disable" entry that the special firmware leaves out of the 46 curve list.
constexpr int kDisable46Standard = 9, kDisable46Second = 0;
// The 46 select sits in bits 6 and 7 of the 46 curve value, the curve in bits 0 to 5.
constexpr int32_t kCurveBits = 0x3F;
// For example, 133 (0x85) holds select 133 >> 6 = 2 and curve 133 & 0x3F = 5.
constexpr int kSelectShift = 6;
constexpr int32_t kSelectBits = 0x3;
// Two bits can also hold 3, which Choice reads as "Disable".
constexpr int32_t kLast46Select = 2;
constexpr int32_t kLast50N2Select = 3;
// A 51P pickup above this (raw) takes the pickup rows of its own range for the 46 pickup.
constexpr int32_t kPickupMultipleLimit = 60;

constexpr int32_t kSelectDisable = 0;
// From this select on, an SE relay's 50N-2 labels work on the 50N2Sef values.
constexpr int32_t kSelectSefFirst = 2;
// The one select that makes the torque angle usable.
constexpr int32_t kSelectDirectional = 3;

// The user curves stand at the end of each list, so a smaller count is enough to hide them without
// moving any other code.
int UserCount(bool bUser, int nWithout, int nWith)
{
    return bUser ? nWith : nWithout;
}

// Null means the control is not a time label, and callers use that as their test.
const CTimeRow* TimeRow(int nControl)
{
    for (const CTimeRow& row : kTimeRows)
        if (row.m_nControl == nControl)
            return &row;
    return nullptr;
}
} // namespace

// Both tables have static storage, so the spans that the base class keeps stay valid.
COvercurrentRules::COvercurrentRules(CSettings& group, const CSettingRangeTable& table, CElementContext context)
    : CElementModel(group, table, std::move(context), kOvercurrentValues, kOvercurrentEdited)
{
}

// The lists are namespace-scope objects, so the initialiser of a static object in another source
// file must not count on them being filled yet.
const std::vector<std::string>& COvercurrentRules::IecCurves()
{
    return kCurveListAIec;
}

const std::vector<std::string>& COvercurrentRules::IecCurvesWithDisable()
{
    return kCurveListBIec;
}

const std::vector<std::string>& COvercurrentRules::RecloserLetterCurves()
{
    return kLetters;
}

const std::vector<std::string>& COvercurrentRules::RecloserLetterCurvesWithDisable()
{
    return kLettersDisable;
}

const std::vector<std::string>& COvercurrentRules::RecloserNumberCurvesWithDisable()
{
    return kNumbersDisable;
}

const std::vector<std::string>& COvercurrentRules::NegativeSequenceACurves()
{
    return k46AList;
}

bool COvercurrentRules::Kzr4300X() const
{
    // This takes in each type code from kKzr4300X upwards, so it depends on the numeric order of
    // the relay types.
    return m_context.m_nRelayType >= kKzr4300X;
}

// A stored choice is a position in the list returned here, so changing a list or the order of the
// tests gives stored codes another meaning. The second number is how many entries are offered, and
// a third, when not negative, is the position left out.
COvercurrentRules::CList COvercurrentRules::ListOf(int nControl) const
{
    const auto& record = m_group.m_astrChoice;
    const bool bUser = UserCurves();
    const int nType = m_context.m_nRelayType;
    // The 50N-2 select: the earth modes of the SE relays, the fourth only on the relays that have it.
    const bool bFourthMode = nType == kKzr6100XSEV || nType == kKzr4300XSEV;
    switch (nControl)
    {
    case IDC_51P_CURVE:
        if (SecondTable())
            return {record[C::kChoiceCurveShort], UserCount(bUser, 5, 8)};
        // For 51P this test comes before the recloser option, while for 51N the recloser option
        // comes first. A relay that meets both tests therefore gets the IEC list for 51P and the
        // recloser numbers for 51N.
        if (Kzr4300X())
            return {kCurveListAIec, UserCount(bUser, 12, 16)};
        if (RecloserCurves())
            return {kLetters, UserCount(bUser, 9, 12)};
        return {record[C::kChoiceCurve], UserCount(bUser, 9, 12)};
    case IDC_50P1_CURVE:
    case IDC_50N1_CURVE:
        if (SecondTable())
            return {record[C::kChoiceInstCurveShort], UserCount(bUser, 3, 6)};
        // The phase element uses letters and the neutral one numbers. Both counts include the
        // leading "Disable": 1 + 9 letters = 10, or 13 with the three user curves.
        if (RecloserCurves())
            return nControl == IDC_50P1_CURVE ? CList{kLettersDisable, UserCount(bUser, 10, 13)}
                                              : CList{kNumbersDisable, UserCount(bUser, 8, 11)};
        return {record[C::kChoiceInstCurve], UserCount(bUser, 6, 9)};
    case IDC_51N_CURVE:
        if (SecondTable())
            return {record[C::kChoice51NCurveShort], UserCount(bUser, 6, 9)};
        // Seven numbers and "Disable" make 8, or 11 with the user curves.
        if (RecloserCurves())
            return {RecloserNumberCurves(), UserCount(bUser, 8, 11)};
        if (Kzr4300X())
            return {kCurveListBIec, UserCount(bUser, 13, 17)};
        return {record[C::kChoice51NCurve], UserCount(bUser, 10, 13)};
    // Shares its lists with 51N except that the recloser option is not considered and the special
    // firmware leaves out "Disable", at 0 in the second layout and at 9 in the standard one.
    case IDC_46_CURVE:
        if (SecondTable())
            return {record[C::kChoice51NCurveShort], UserCount(bUser, 6, 9), Special() ? kDisable46Second : -1};
        if (Kzr4300X())
            return {kCurveListBIec, UserCount(bUser, 13, 17), Special() ? kDisable46Standard : -1};
        return {record[C::kChoice51NCurve], UserCount(bUser, 10, 13), Special() ? kDisable46Standard : -1};
    case IDC_46A_CURVE:
        if (SecondTable())
            return {record[C::kChoice51NCurveShort], UserCount(bUser, 6, 9)};
        // "Disable" and nine curves make 10, or 13 with the user curves.
        return {k46AList, UserCount(bUser, 10, 13)};
    case IDC_46_SELECT:
        return {record[C::kChoice67Select], 3};
    case IDC_50N2_SELECT:
        // The second layout accepts just two SE types here, the standard one whatever IsSeModel
        // accepts. The count matters beyond the list: OnOpen takes an offer of 2 to mean that the
        // relay has no earth modes.
        if (SecondTable() ? (nType == kKzr6100XSE || nType == kKzr6100XSEV) : IsSeModel(nType))
            return {record[SecondTable() ? C::kChoice50N2SelectIec : C::kChoice50N2Select], bFourthMode ? 4 : 3};
        return {record[C::kChoiceEnable], 2};
    case IDC_50P2_SELECT:
    case IDC_50P3_SELECT:
    case IDC_50N3_SELECT:
    case IDC_2PHASE_50P_SELECT:
        return {record[C::kChoiceEnable], 2};
    default:
        // No texts marks a number label. InitialText, Request and OnAccept all branch on this.
        return {};
    }
}

int32_t COvercurrentRules::Choice(int nControl) const
{
    switch (nControl)
    {
    case IDC_46_CURVE:
        // The mask drops the select kept in the upper bits, so the result can be used directly as
        // a list position.
        return Working(V::k46Curve) & kCurveBits;
    case IDC_46A_CURVE:
        return Working(V::k46ACurve) & kCurveBits;
    case IDC_46_SELECT:
    {
        // A select beyond the list counts as "Disable".
        const int32_t nSelect = (Working(V::k46Curve) >> kSelectShift) & kSelectBits;
        // A stored 197 (0xC5) gives 197 >> 6 = 3, which is past 2 and becomes 0; its curve, 5, is
        // not affected.
        return nSelect > kLast46Select ? kSelectDisable : nSelect;
    }
    default:
        // The control must be a value label of the table, since the result of Find is used without
        // a test.
        return Working(Find(nControl)->m_nValue);
    }
}

// The counterpart of Choice: a packed field is replaced and the remaining bits of the value are
// kept.
void COvercurrentRules::StoreChoice(int nControl, int32_t nChoice)
{
    switch (nControl)
    {
    case IDC_46_CURVE:
        // With 133 stored (select 2, curve 5), choosing curve 7 gives 128 | 7 = 135, and the
        // select is still 2.
        Work(V::k46Curve) = (Working(V::k46Curve) & ~kCurveBits) | (nChoice & kCurveBits);
        break;
    case IDC_46A_CURVE:
        Work(V::k46ACurve) = (Working(V::k46ACurve) & ~kCurveBits) | (nChoice & kCurveBits);
        break;
    case IDC_46_SELECT:
        // With 133 stored, choosing select 1 clears bits 6 and 7 to leave 5, then adds 64 for 69,
        // and the curve is still 5. Switching the select to "Disable" thus keeps the curve for
        // later.
        Work(V::k46Curve) =
            (Working(V::k46Curve) & ~(kSelectBits << kSelectShift)) | ((nChoice & kSelectBits) << kSelectShift);
        break;
    default:
        Work(Find(nControl)->m_nValue) = nChoice;
        break;
    }
}

std::string COvercurrentRules::ChoiceTextOf(int nControl) const
{
    // The same list has to serve the text and the stored position, so both come from this
    // control's ListOf.
    const CList list = ListOf(nControl);
    int32_t nChoice = Choice(nControl);
    // The special firmware's 46 list has no "Disable": a stored "Disable" shows its neighbour.
    if (nControl == IDC_46_CURVE && list.m_nSkipped >= 0 && nChoice == list.m_nSkipped)
        nChoice += SecondTable() ? 1 : -1;
    return ChoiceText(list.m_texts, nChoice);
}

bool COvercurrentRules::IecCurve(int nControl) const
{
    // Positions 9 to 13 mean other curves in the other lists, so the number tests below are valid
    // only for the standard layout with Kzr4300X().
    if (SecondTable() || !Kzr4300X())
        return false;
    const int32_t nChoice = Choice(nControl);
    // The same code differs by label: 9 is "IEC Ext Inv" for 51P, but "Disable" in the list with
    // "Disable" that 51N and 46 use.
    if (nControl == IDC_51P_CURVE)
        return nChoice >= kFirstIec51P && nChoice <= kLastIec51P;
    if (nControl == IDC_51N_CURVE || nControl == IDC_46_CURVE)
        return nChoice >= kFirstIec51N && nChoice <= kLastIec51N;
    return false;
}

int COvercurrentRules::ShownValue(int nControl) const
{
    // The curve is told by its text because its position varies: "Definite T." is 4 in
    // kCurveListAIec and 5 in k46AList.
    if (const CTimeRow* pTime = TimeRow(nControl))
        return Is(pTime->m_nCurve, LoadString(IDS_CURVE_DEFINITE_TIME)) ? pTime->m_nDelay : pTime->m_nDial;
    const int nType = m_context.m_nRelayType;
    const bool bSe = SecondTable() ? (nType == kKzr6100XSE || nType == kKzr6100XSEV) : IsSeModel(nType);
    const int32_t nSelect = Working(V::k50N2Select);
    // On an SE relay, select 1 shows k50N2Pickup, while 2 and 3 show k50N2SefPickup.
    if (nControl == IDC_50N2_PICKUP)
        return bSe && nSelect >= kSelectSefFirst ? V::k50N2SefPickup : V::k50N2Pickup;
    if (nControl == IDC_50N2_DELAY)
    {
        if (!bSe)
            return V::k50N2TimeDelay;
        // The two layouts differ only for select 0, where this one takes the 50N2Sef delay and the
        // standard one the plain delay. Enabled returns false for the label in that state.
        if (SecondTable())
            return nSelect == 1 ? V::k50N2TimeDelay : V::k50N2SefTimeDelay;
        return nSelect >= kSelectSefFirst ? V::k50N2SefTimeDelay : V::k50N2TimeDelay;
    }
    const CElementValue* pValue = Find(nControl);
    return pValue ? pValue->m_nValue : 0;
}

std::pair<const CSettingRangeTable*, int> COvercurrentRules::RowOf(int nControl) const
{
    const CTimeRow* pTime = TimeRow(nControl);
    // An IEC curve times its dial on the shared IEC table instead of the relay's own. The rule
    // applies only while the label shows the dial, because a definite-time delay keeps its own
    // row.
    if (pTime && pTime->m_nControl != IDC_46A_TIME && ShownValue(nControl) == pTime->m_nDial &&
        IecCurve(pTime->m_nCurve))
        return {&CSettingRangeTable::Iec(), kIecTimeDialRow};
    // The row belongs to the value shown at this moment, so it changes when a curve swaps the dial
    // for the delay.
    return {&m_table, Row(ShownValue(nControl))};
}

bool COvercurrentRules::Enabled(int nControl) const
{
    const CElementValue* pValue = FindCaption(nControl);
    if (!pValue)
        return true;
    const bool bRecloser = RecloserCurves();
    // 51N is the master of the neutral elements: when its curve is "Disable", its own values and
    // 50N-1, 50N-2 and 50N-3 are off as well.
    const bool bNeutral = !Is(IDC_51N_CURVE, DisableText());
    // Shared by 50P-1 and 50N-1. "Disable" turns off the pickup, time and minimum response; the
    // time also needs a curve other than the standard one unless the relay has recloser curves,
    // and the minimum response needs those recloser curves.
    auto instantaneous = [&](int nCurve, int nLabel, int nPickup, int nTime, int nMin)
    {
        const bool bOn = !Is(nCurve, DisableText());
        if (nLabel == nPickup)
            return bOn;
        if (nLabel == nTime)
            return bOn && (bRecloser || !Is(nCurve, LoadString(IDS_CURVE_STANDARD)));
        if (nLabel == nMin)
            return bOn && bRecloser;
        return true;
    };
    // From here on a caption is handled as its value label, so the two cannot differ.
    const int nLabel = pValue->m_nControl;
    switch (nLabel)
    {
    case IDC_51P_MIN_RESPONSE:
        return bRecloser;
    case IDC_50P1_PICKUP:
    case IDC_50P1_TIME:
    case IDC_50P1_MIN_RESPONSE:
        return instantaneous(IDC_50P1_CURVE, nLabel, IDC_50P1_PICKUP, IDC_50P1_TIME, IDC_50P1_MIN_RESPONSE);
    case IDC_50P2_PICKUP:
    case IDC_50P2_DELAY:
        return !Is(IDC_50P2_SELECT, DisableText());
    case IDC_50P3_PICKUP:
        return !Is(IDC_50P3_SELECT, DisableText());
    case IDC_51N_PICKUP:
    case IDC_51N_TIME:
        return bNeutral;
    case IDC_51N_MIN_RESPONSE:
        return bNeutral && bRecloser;
    // These depend on 51N but not on their own setting; otherwise an element set to "Disable"
    // could not be switched on again.
    case IDC_50N1_CURVE:
    case IDC_50N2_SELECT:
    case IDC_50N3_SELECT:
        return bNeutral;
    case IDC_50N1_PICKUP:
    case IDC_50N1_TIME:
    case IDC_50N1_MIN_RESPONSE:
        return bNeutral && instantaneous(IDC_50N1_CURVE, nLabel, IDC_50N1_PICKUP, IDC_50N1_TIME, IDC_50N1_MIN_RESPONSE);
    case IDC_50N2_PICKUP:
    case IDC_50N2_DELAY:
        // The number is tested instead of the text, so each mode other than 0 counts as on,
        // whichever list supplies the wording.
        return bNeutral && Choice(IDC_50N2_SELECT) != kSelectDisable;
    case IDC_50N2_TORQUE_ANGLE:
        return bNeutral && Choice(IDC_50N2_SELECT) == kSelectDirectional;
    case IDC_50N3_PICKUP:
        return bNeutral && !Is(IDC_50N3_SELECT, DisableText());
    case IDC_46_SELECT:
        return Special();
    case IDC_46_CURVE:
        // Without the special firmware the select bits have no say here, whatever the stored value
        // holds in them.
        return !Special() || Choice(IDC_46_SELECT) != kSelectDisable;
    case IDC_46_PICKUP:
    case IDC_46_TIME:
        // The values need the curve to be usable and also not "Disable".
        return (!Special() || Choice(IDC_46_SELECT) != kSelectDisable) && !Is(IDC_46_CURVE, DisableText());
    case IDC_46A_CURVE:
        return ReachesFirmware52(m_context.m_fFirmware) && !Special();
    case IDC_46A_PICKUP:
    case IDC_46A_TIME:
        // The nested call ends at the 46A curve's case just above, so it goes one level deep and
        // keeps the two conditions in one place.
        return Enabled(IDC_46A_CURVE) && !Is(IDC_46A_CURVE, DisableText());
    case IDC_NEUTRAL_COLD_LOAD_TIME:
        return SecondTable() ? (m_context.m_nRelayType == kKzr6100XSE || m_context.m_nRelayType == kKzr6100XSEV)
                             : IsSeModel(m_context.m_nRelayType);
    default:
        // Covers the remaining labels, among them the 51P, 50P-1 and 51N curves and the 50P-2 and
        // 50P-3 selects, which stay usable so that a disabled element can be switched on again.
        return true;
    }
}

void COvercurrentRules::OnOpen()
{
    // Selects beyond their lists open as "Disable"; a 50N-2 earth mode on a relay without them as "Enable".
    if (Working(V::k50N2Select) > kLast50N2Select || Working(V::k50N2Select) < 0)
        Work(V::k50N2Select) = kSelectDisable;
    // Runs after the bounds check, which has already turned a stored 5 into 0. A stored 3 passes
    // that check and becomes 1 here when just two choices are offered.
    if (ListOf(IDC_50N2_SELECT).m_nOffered == 2 && Working(V::k50N2Select) > 1)
        Work(V::k50N2Select) = 1;

    if (!SecondTable())
    {
        // The IEC curves of the KZR4300X time their dial on the IEC time multiplier.
        if (Kzr4300X())
            for (int nCurve : {IDC_51P_CURVE, IDC_46_CURVE, IDC_51N_CURVE})
                if (IecCurve(nCurve))
                    CorrectTimeDialRow(nCurve);
        // The 46 pickup row is left alone on opening in this layout; it is worked out when the 46
        // pickup is clicked or the 51P pickup changes.
        return;
    }
    const CCatalogFlags& flags = m_context.m_flags;
    if (Special())
    {
        // The row goes straight into the group's index, so it is in place when Open builds the
        // texts.
        SetRow(V::k51PPickup, flags.m_bPhaseRangeLow ? 46 : 11);
        SetRow(V::k51NPickup, flags.m_bNeutralRangeLow ? 80 : 81);
    }
    // May raise the 46 pickup, so it has to run before Open builds the texts.
    Follow51PPickup();
}

// Chooses the dial's row from the curve now in the working copy, so a new choice must be stored
// before the call. Curves other than 51P, 51N and 46 are ignored.
void COvercurrentRules::CorrectTimeDialRow(int nCurve)
{
    if (RecloserCurves() || SecondTable())
        return;
    // Both directions matter: after a change from an IEC curve to another one, RowOf reads the
    // index again and would otherwise find the IEC row number there.
    const int nRow = IecCurve(nCurve) ? kIecTimeDialRow : kTimeDialRow;
    if (nCurve == IDC_51P_CURVE)
        SetRow(V::k51PTimeDial, nRow);
    else if (nCurve == IDC_51N_CURVE)
        SetRow(V::k51NTimeDial, nRow);
    else if (nCurve == IDC_46_CURVE && Kzr4300X())
        SetRow(V::k46TimeDial, nRow);
}

// Keeps the 46 pickup's range row in step with the size of the 51P pickup. It is called on
// opening, on a click on the 46 pickup and after a change of the 51P pickup, so it must give the
// same result when repeated.
void COvercurrentRules::Follow51PPickup()
{
    const CCatalogFlags& flags = m_context.m_flags;
    const bool bLow = flags.m_bPhaseRangeLow != 0;
    // The limit itself counts as low: with the low phase range in the second layout and special
    // firmware, a raw 60 selects row 78 and 61 selects row 46.
    const bool bAbove = Working(V::k51PPickup) > kPickupMultipleLimit;
    if (SecondTable() && Special())
        SetRow(V::k46Pickup, bAbove ? (bLow ? 46 : 11) : (bLow ? 78 : 79));
    else if (ReachesFirmware52(m_context.m_fFirmware))
        SetRow(V::k46Pickup, bAbove ? (bLow ? 46 : 11) : (bLow ? 80 : 81));
    else if (!SecondTable())
        return;
    // Must follow SetRow, since the minimum is read from the new row. The second layout gets here
    // even when neither branch above changed the row. A value above the new row's maximum is not
    // lowered.
    RaiseToRowMinimum(V::k46Pickup);
}

// Replaces the base version because the value, the row and even the table behind a label can vary.
// Choices are settled first, as their stored codes have no range row to be formatted with.
std::string COvercurrentRules::InitialText(const CElementValue& value) const
{
    const int nControl = value.m_nControl;
    if (!ListOf(nControl).m_texts.empty())
        return ChoiceTextOf(nControl);
    const int nValue = ShownValue(nControl);
    const auto [pTable, nRow] = RowOf(nControl);
    const int32_t lRaw = Working(nValue);
    // The maximum has to come from the table that RowOf chose, which need not be m_table.
    if (value.m_nKind == kOvercurrentDisable && lRaw > pTable->GetSettingMax(nRow))
        return DisableText();
    // The torque angle is shown as a product with its scale, and Request sets m_bMultiply so that
    // the editor shows it the same way.
    if (nControl == IDC_50N2_TORQUE_ANGLE)
        return pTable->FormatSettingProduct(lRaw, nRow);
    return pTable->FormatSettingValue(lRaw, nRow);
}

// Refreshes every label, not just the edited one: a new curve can swap a dial for a delay, and a
// new 51P pickup can raise the 46 pickup.
void COvercurrentRules::RebuildTexts()
{
    for (const CElementValue& value : Values())
        m_texts[value.m_nControl] = InitialText(value);
}

std::optional<CEditorRequest> COvercurrentRules::Request(const CElementValue& value)
{
    const int nControl = value.m_nControl;
    const CList list = ListOf(nControl);
    if (!list.m_texts.empty())
    {
        // The position passed on is the one in the full list; it is adapted below when an entry is
        // left out.
        CEditorRequest request = ListRequest(value, list.m_texts, list.m_nOffered, Choice(nControl));
        if (list.m_nSkipped >= 0)
        {
            // With entry 9 left out, a stored 10 is position 9 for the editor. OnAccept reverses
            // this. A selection of -1 is never above the skipped entry, so it stays "nothing
            // chosen".
            request.m_bSkipChoice = 1;
            request.m_nSkippedChoice = list.m_nSkipped;
            // The editor counts the positions without the entry left out.
            if (request.m_nSelected > list.m_nSkipped)
                --request.m_nSelected;
        }
        return request;
    }
    // The row must be up to date before RowOf reads it below, and the raised value before the
    // request copies it.
    if (nControl == IDC_46_PICKUP)
        Follow51PPickup();
    // Sets the same row as OnOpen, so that the click does not depend on what the index holds by
    // then.
    if (nControl == IDC_51N_PICKUP && SecondTable() && Special())
        SetRow(V::k51NPickup, m_context.m_flags.m_bNeutralRangeLow ? 80 : 81);
    const auto [pTable, nRow] = RowOf(nControl);
    // Row 0 is only a filler: NumberRequest looks in m_table alone, while the row may belong to
    // the IEC table, so the range is replaced on the next line.
    CEditorRequest request = NumberRequest(value, ShownValue(nControl), 0);
    request.m_range = pTable->GetSettingRange(nRow);
    request.m_bMultiply = nControl == IDC_50N2_TORQUE_ANGLE ? 1 : 0;
    // The same label edits two values, and this text tells the user that the amount is now in mA.
    if (nControl == IDC_50N2_PICKUP && ShownValue(nControl) == V::k50N2SefPickup)
        request.m_strLabel = "50N-2 (IN>>2) mA";
    return request;
}

// The editor's text is not used: RebuildTexts makes each text from the working copies, so the
// edited label and those depending on it follow the same rules.
void COvercurrentRules::OnAccept(const CElementValue& value, int32_t nResult, const std::string&)
{
    const int nControl = value.m_nControl;
    const CList list = ListOf(nControl);
    if (!list.m_texts.empty())
    {
        // Undoes the shift made in Request: with entry 9 left out, position 8 stays 8 and position
        // 9 is stored as 10. "Disable" itself can therefore not be stored from that list.
        StoreChoice(nControl, list.m_nSkipped >= 0 && nResult >= list.m_nSkipped ? nResult + 1 : nResult);
        // These are the curves whose dial can change its row. The new choice is already stored, as
        // CorrectTimeDialRow needs.
        if (nControl == IDC_51P_CURVE || nControl == IDC_51N_CURVE || nControl == IDC_46_CURVE)
            CorrectTimeDialRow(nControl);
    }
    else
    {
        // The answer goes to the value that the label showed, which may be a delay or a 50N2Sef
        // value instead of the one in the table.
        const int nShown = ShownValue(nControl);
        Work(nShown) = nResult;
        // On the SE relays the standard layout keeps both 50N-2 delays alike.
        if (nControl == IDC_50N2_DELAY && !SecondTable() && IsSeModel(m_context.m_nRelayType))
            Work(V::k50N2TimeDelay) = Work(V::k50N2SefTimeDelay) = nResult;
        // The new pickup may cross the limit of 60, which moves the 46 pickup to another row and
        // can raise it.
        if (nControl == IDC_51P_PICKUP)
            Follow51PPickup();
    }
    // Comes last, because the texts depend on the stored values and on the rows corrected above.
    RebuildTexts();
}
