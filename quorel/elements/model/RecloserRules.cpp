/*
 * Supplies the recloser dialog with its texts, editor requests and enabled states, working on
 * copies of the group's values. A click on a value label goes through Request to an editor and
 * comes back through OnAccept. A shot button takes a second path: ShotClick builds a filled
 * CRecloseShotRules for the caller to open, and AcceptShot puts the resulting mask into the
 * working values. The two paths meet in the lockout chain, since an open time above its row greys
 * the later shots and makes ShotClick refuse them. The states of the overcurrent elements are read
 * from the group itself, because this dialog does not edit them.
 */
#include "RecloserRules.h"

#include "ElementsIds.h"

#include "platform/ResourceModule.h"
#include "resources/quorel/Resource.h"

#include <iterator>

namespace
{
using V = CSettings::EValue;
using C = CSettings::EChoice;
constexpr int kLockout = CSettingValueEditor::kKindLockout;

constexpr int kRecloserPlain = CSettingValueEditor::kKindPlain;
// The editor's captions; the labels and the captions come from the string table.
constexpr unsigned kResetTime = 45007; // the reset time editor's caption
constexpr unsigned kOpenTime = 45008;  // the open time editors' caption
constexpr unsigned kRecloserDelay = IDS_SELECT_TIME_DELAY;

constexpr CElementValue kRecloserValues[] = {
    {IDC_79_RESET_TIME, 0, V::k79ResetTime, nullptr, nullptr, kRecloserPlain, 45100, kResetTime},
    {IDC_79_OPEN_TIME1, IDC_79_OPEN_TIME1_CAPTION, V::k79Shot1OpenTime, nullptr, nullptr, kLockout, 45102, kOpenTime},
    {IDC_79_OPEN_TIME2, IDC_79_OPEN_TIME2_CAPTION, V::k79Shot2OpenTime, nullptr, nullptr, kLockout, 45104, kOpenTime},
    {IDC_79_OPEN_TIME3, IDC_79_OPEN_TIME3_CAPTION, V::k79Shot3OpenTime, nullptr, nullptr, kLockout, 45106, kOpenTime},
    {IDC_79_OPEN_TIME4, IDC_79_OPEN_TIME4_CAPTION, V::k79Shot4OpenTime, nullptr, nullptr, kLockout, 45108, kOpenTime},
    // The fifth open time is shown only: a click on it opens nothing.
    {IDC_79_OPEN_TIME5, IDC_79_OPEN_TIME5_CAPTION, V::k79Shot5OpenTime, "", "", kLockout},
    {IDC_79V_SELECT, 0, V::k79VSelect, nullptr, nullptr, kRecloserPlain, 45111, IDS_SELECT_CAPTION},
    {IDC_79V_PICKUP, IDC_79V_PICKUP_CAPTION, V::k79VPickup, nullptr, nullptr, kRecloserPlain, 45112,
     IDS_SELECT_PICKUP_VOLTS},
    {IDC_79V_DELAY, IDC_79V_DELAY_CAPTION, V::k79VTimeDelay, nullptr, nullptr, kRecloserPlain, 45113, kRecloserDelay},
    {IDC_CUTOUT_DELAY, 0, V::k79CutoutTime, nullptr, nullptr, CSettingValueEditor::kKindDisable, 45114, kRecloserDelay},
};

// The shot element masks are listed here although they have no row in kRecloserValues: they change
// through AcceptShot, not through a value label. A value missing from this list would not be among
// those the dialog edits.
constexpr int kRecloserEdited[] = {
    V::k79ResetTime,     V::k79Shot1Elements, V::k79Shot1OpenTime, V::k79Shot2Elements, V::k79Shot2OpenTime,
    V::k79Shot3Elements, V::k79Shot3OpenTime, V::k79Shot4Elements, V::k79Shot4OpenTime, V::k79Shot5Elements,
    V::k79Shot5OpenTime, V::k79CutoutTime,    V::k79VSelect,       V::k79VPickup,       V::k79VTimeDelay,
};
static_assert(std::size(kRecloserEdited) == 15, "the dialog writes back 15 values");

// Each shot's controls and values.
struct CShotRow
{
    int m_nButton;
    int m_nPickupCaption;
    int m_nOpenTime;
    int m_nOpenTimeCaption;
    int m_nElements;
    int m_nOpenTimeValue;
    unsigned m_nTitle; // the shot dialog's title: the string number of the shot's pickup text
};
// Indexed by shot number minus one, so the order of the rows is the order of the lockout chain.
constexpr CShotRow kShotRows[CRecloserRules::kShots] = {
    {IDC_79_SHOT1_SELECT, IDC_79_SHOT1_CAPTION, IDC_79_OPEN_TIME1, IDC_79_OPEN_TIME1_CAPTION, V::k79Shot1Elements,
     V::k79Shot1OpenTime, 45101},
    {IDC_79_SHOT2_SELECT, IDC_79_SHOT2_CAPTION, IDC_79_OPEN_TIME2, IDC_79_OPEN_TIME2_CAPTION, V::k79Shot2Elements,
     V::k79Shot2OpenTime, 45103},
    {IDC_79_SHOT3_SELECT, IDC_79_SHOT3_CAPTION, IDC_79_OPEN_TIME3, IDC_79_OPEN_TIME3_CAPTION, V::k79Shot3Elements,
     V::k79Shot3OpenTime, 45105},
    {IDC_79_SHOT4_SELECT, IDC_79_SHOT4_CAPTION, IDC_79_OPEN_TIME4, IDC_79_OPEN_TIME4_CAPTION, V::k79Shot4Elements,
     V::k79Shot4OpenTime, 45107},
    {IDC_79_SHOT5_SELECT, IDC_79_SHOT5_CAPTION, IDC_79_OPEN_TIME5, IDC_79_OPEN_TIME5_CAPTION, V::k79Shot5Elements,
     V::k79Shot5OpenTime, 45109},
};

constexpr int k79VChoices = 2;
} // namespace

CRecloserRules::CRecloserRules(CSettings& group, const CSettingRangeTable& table, CElementContext context)
    : CElementModel(group, table, std::move(context), kRecloserValues, kRecloserEdited)
{
}

// Shots count from 1 so that 0 can mean "no shot" and callers can test the result directly. Four
// controls lead to the same shot; a caller that needs the button itself has to compare it, as
// ShotClick does.
int CRecloserRules::ShotOf(int nControl)
{
    for (int nShot = 1; nShot <= kShots; ++nShot)
    {
        const CShotRow& row = kShotRows[nShot - 1];
        if (nControl == row.m_nButton || nControl == row.m_nPickupCaption || nControl == row.m_nOpenTime ||
            nControl == row.m_nOpenTimeCaption)
            return nShot;
    }
    return 0;
}

// nShot must be 1 to 5, because it indexes the table unchecked. The test is "above the row's
// maximum", not "exactly one step above", so a larger stored value stops the chain too. With a row
// that ends at 600, for example, 600 is still a time and 601 is a lockout.
bool CRecloserRules::IsLockout(int nShot) const
{
    const int nValue = kShotRows[nShot - 1].m_nOpenTimeValue;
    return Working(nValue) > m_table.GetSettingMax(Row(nValue));
}

// The buttons and pickup captions have no row in kRecloserValues, so they are named here; the open
// times and their captions are in that table already.
std::vector<int> CRecloserRules::OtherControls() const
{
    std::vector<int> controls;
    for (const CShotRow& row : kShotRows)
    {
        controls.push_back(row.m_nButton);
        controls.push_back(row.m_nPickupCaption);
    }
    return controls;
}

bool CRecloserRules::Enabled(int nControl) const
{
    if (const int nShot = ShotOf(nControl))
    {
        // Only earlier shots are asked, never the shot itself. With shot 2 at "Lockout", shots 3
        // to 5 are greyed while shot 2 stays usable, so its open time can be set back to a number.
        // Shot 1 has no earlier shot and is always enabled.
        for (int nEarlier = 1; nEarlier < nShot; ++nEarlier)
            if (IsLockout(nEarlier))
                return false;
        return true;
    }
    const bool b79V = Text(IDC_79V_SELECT) != DisableText();
    switch (nControl)
    {
    case IDC_79V_PICKUP:
    case IDC_79V_DELAY:
        return b79V;
    case IDC_79V_PICKUP_CAPTION:
    case IDC_79V_DELAY_CAPTION:
        // Until a choice is accepted in 79V Select, the captions stay enabled even if the select
        // reads "Disable"; the value labels above follow it from the start.
        return b79V || !m_b79VChosen;
    default:
        return true;
    }
}

void CRecloserRules::OnOpen()
{
    // Reset at every opening, so a choice made in an earlier session of the dialog does not grey
    // the captions.
    m_b79VChosen = false;
}

std::string CRecloserRules::InitialText(const CElementValue& value) const
{
    switch (value.m_nControl)
    {
    // Open time 5 shows the lockout text whatever number is stored, so the stored value is not
    // consulted.
    case IDC_79_OPEN_TIME5:
        return LoadString(IDS_LOCKOUT);
    case IDC_79V_SELECT:
        return ChoiceText(m_group.m_astrChoice[C::kChoiceEnable], Working(V::k79VSelect));
    default:
        // The kind is part of the test: a reset time above its row is still written as a number,
        // while an open time above its row becomes the word.
        if (value.m_nKind == kLockout && Working(value.m_nValue) > m_table.GetSettingMax(Row(value.m_nValue)))
            return LoadString(IDS_LOCKOUT);
        return NumberText(value.m_nValue, value.m_nKind);
    }
}

std::optional<CEditorRequest> CRecloserRules::Request(const CElementValue& value)
{
    switch (value.m_nControl)
    {
    case IDC_79_OPEN_TIME5:
        return std::nullopt;
    case IDC_79V_SELECT:
        return ListRequest(value, m_group.m_astrChoice[C::kChoiceEnable], k79VChoices, Working(V::k79VSelect));
    default:
    {
        CEditorRequest request = NumberRequest(value, value.m_nValue, Row(value.m_nValue));
        request.m_bCoarseStep = value.m_nKind == kLockout ? 1 : 0;
        if (value.m_nControl == IDC_79V_PICKUP && SecondTable())
            request.m_strCaption = LoadString(IDS_SELECT_PICKUP_AMPS);
        return request;
    }
    }
}

void CRecloserRules::OnAccept(const CElementValue& value, int32_t nResult, const std::string& text)
{
    // The base class handles the result for every label; the flag is added for the select alone,
    // and also when the accepted choice equals the old one.
    CElementModel::OnAccept(value, nResult, text);
    if (value.m_nControl == IDC_79V_SELECT)
        m_b79VChosen = true;
}

// The same curve number can stand for different texts, so the list has to be picked first. The
// second range table takes precedence over the catalog option, and the ordinary list is the
// fallback. ShotClick compares the result with the "Disable" text to learn whether 51N is on.
std::string CRecloserRules::Curve51NText() const
{
    const int32_t nCurve = m_group.m_alValue[V::k51NCurve];
    if (SecondTable())
        return ChoiceText(m_group.m_astrChoice[C::kChoice51NCurveShort], nCurve);
    if (m_context.m_flags.m_bCatalog11OptionB)
        return ChoiceText(RecloserNumberCurves(), nCurve);
    return ChoiceText(m_group.m_astrChoice[C::kChoice51NCurve], nCurve);
}

std::optional<CRecloseShotRules> CRecloserRules::ShotClick(int nButton) const
{
    const int nShot = ShotOf(nButton);
    // ShotOf also matches captions and open times, so the button is compared as well. The zero
    // test has to come first, because shot 0 would index before the table.
    if (nShot == 0 || nButton != kShotRows[nShot - 1].m_nButton || !Enabled(nButton))
        return std::nullopt;
    const CShotRow& row = kShotRows[nShot - 1];
    const int32_t* alValue = m_group.m_alValue;
    CRecloseShotRules shot;
    shot.m_strTitle = LoadString(row.m_nTitle);
    shot.m_strPrompt = LoadString(IDS_SELECT_CAPTION);
    // Taken from the working values, so a shot opened a second time shows the mask accepted
    // before, even though the group does not have it yet.
    shot.m_nMask = Working(row.m_nElements);
    shot.m_b51NEnabled = Curve51NText() != DisableText() ? 1 : 0;
    shot.m_bSpecialFirmware = m_context.m_bSpecialFirmware ? 1 : 0;
    shot.m_b50N1Enabled = alValue[V::k50N1Curve] != 0 ? 1 : 0;
    shot.m_b50N2Enabled = alValue[V::k50N2Select] != 0 ? 1 : 0;
    shot.m_b50N3Enabled = alValue[V::k50N3Select] != 0 ? 1 : 0;
    shot.m_b50P1Enabled = alValue[V::k50P1Curve] != 0 ? 1 : 0;
    shot.m_b50P2Enabled = alValue[V::k50P2Select] != 0 ? 1 : 0;
    shot.m_b50P3Enabled = alValue[V::k50P3Select] != 0 ? 1 : 0;
    // CRecloseShotRules needs three texts here, in the order "Disable", "Enable", "Lockout"; it
    // indexes them by position.
    shot.m_choices = m_group.m_astrChoice[C::kChoice67Select];
    return shot;
}

// Any control of the shot would do here, and a control of no shot changes nothing. The mask
// replaces the whole element set, so it must be the complete mask that the shot rules hold after
// Ok, not a single bit.
void CRecloserRules::AcceptShot(int nButton, int32_t nMask)
{
    if (const int nShot = ShotOf(nButton))
        Work(kShotRows[nShot - 1].m_nElements) = nMask;
}
