/*
 * Lays out a catalog number with two dependencies: the configuration sets m_bThreeWindings, which
 * picks the current-range list, and the rear port sets m_nRearPortClass, which picks the
 * protocols. Both range lists exist all the time, one at position 4 and the other in
 * m_hiddenRange. They are swapped whole, so id, entries and selection travel together and the id
 * tells which list stands where. ApplyItemFlags has to run before the lists that depend on its
 * flags are shown or filled.
 */
#include "Vyr6100XCatalogBuilder.h"

#include "VyrCatalogPositions.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "vyrpad/records/VyrFirmwareRules.h"

#include "resources/vyrpad/Resource.h"

#include <algorithm>
#include <utility>

namespace vyr
{
namespace
{
// The two range tables share no character: '0' to '9', 'A' and 'B' here, letters from 'C' on in
// the other. A range therefore never stays valid when the lists change places.
const std::vector<CCatalogItem> kTwoWindingRanges = {
    {'0', "0 = P: 1 - 12 A; G: 1 - 12 A"},           {'1', "1 = P: 1 - 12 A; G: 0.2 - 2.4 A"},
    {'2', "2 = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"},     {'3', "3 = P: 1 - 12 A; G: 1 - 12 A"},
    {'4', "4 = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"},     {'5', "5 = P: 0.02 - 0.24 A; G: 0.02 - 0.24 A"},
    {'6', "6 = P: 0.02 - 0.24 A; G: 0.02 - 0.24 A"}, {'7', "7 = P: 0.02 - 0.24 A; G: 0.02 - 0.24 A"},
    {'8', "8 = P: 1 - 12 A; G: 1 - 12 A"},           {'9', "9 = P: 1 - 12 A; G: 0.2 - 2.4 A"},
    {'A', "A = P: 0.2 - 0.24 A; G: 0.2 - 2.4 A"},    {'B', "B = P: 0.02 - 0.24 A; G: 0.02 - 0.24 A"},
};
const std::vector<CCatalogItem> kThreeWindingRanges = {
    {'C', "C = P: 1 - 12 A; G: 1 - 12 A"},       {'D', "D = P: 0.2 - 2.4 A; G: 1 - 12 A"},
    {'E', "E = P: 0.2 - 2.4 A; G: 1 - 12 A"},    {'F', "F = P: 0.2 - 2.4 A; G: 1 - 12 A"},
    {'G', "G = P: 1 - 12 A; G: 0.2 - 2.4 A"},    {'H', "H = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"},
    {'J', "J = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"}, {'K', "K = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"},
};
// The three-winding range offered with 'T' and whenever the three-winding list comes up.
CCatalogItem RangeL()
{
    // Made on call instead of standing in the static table, so the string is not loaded during
    // static initialisation.
    return {'L', LoadVyrString(IDS_CURRENT_RANGE_L)};
}

// The protocols of the string table.
CCatalogItem StandardProtocol()
{
    return {'0', LoadVyrString(IDS_PROTOCOL_STANDARD)};
}

CCatalogItem Modbus()
{
    return {'4', LoadVyrString(IDS_PROTOCOL_MODBUS)};
}

bool IsThreeWindingConfiguration(char c)
{
    return c == 'T' || c == 'Q';
}

void AddRangeL(CCatalogList& list)
{
    // ShowCurrentRangeList may ask for the entry again while it is there; the search prevents a
    // duplicate.
    if (list.Find('L') < 0)
        list.m_items.push_back(RangeL());
}

void RemoveRangeL(CCatalogList& list)
{
    const int n = list.Find('L');
    if (n <= 0)
        return;
    list.m_items.erase(list.m_items.begin() + n);
    // Keeps the selection on its entry. With 'L' at index 8, after the eight fixed ranges, a
    // selection of 8 falls back to 0, which is 'C', and a selection of 3 stays.
    if (list.m_nCurSel >= n)
        list.m_nCurSel = list.m_nCurSel == n ? 0 : list.m_nCurSel - 1;
}
} // namespace

CVyr6100XCatalogBuilder::CVyr6100XCatalogBuilder() : CCatalogBuilder(kInitialFirmware)
{
    SetFixed(0, '8');
    SetFixed(1, '3');
    SetFixed(2, '1');
    SetList(kPosConfiguration, kIdVyr6100XConfiguration, "Configuration",
            {{'R', "R = 2 Windings"},
             {'V', "V = 2 Windings w/voltage inputs"},
             {'T', "T = 3 Windings"},
             {'Q', "Q = 3 Windings w/voltage inputs"}});
    SetList(kPosCurrentRange, kIdVyr6100XTwoWindingRange, "Current Range", kTwoWindingRanges);
    // The three-winding list starts hidden, in line with the initial m_bThreeWindings of 0.
    m_hiddenRange.m_nId = kIdVyr6100XThreeWindingRange;
    m_hiddenRange.m_pszLabel = "Current Range";
    m_hiddenRange.Fill(kThreeWindingRanges);
    AddRangeL(m_hiddenRange);
    SetList(5, 1022, "Control Voltage",
            {{'3', "3 = 38 - 58 Vdc"}, {'4', "4 = 70 - 280 Vdc"}, {'9', "9 = 19 - 29 Vdc"}});
    SetList(6, 1023, "Man-Machine Interface",
            {{'0', "0 = Horizontal / No MMI"},
             {'1', "1 = Horizontal / MMI"},
             {'5', "5 = Vertical / No MMI"},
             {'6', "6 = Vertical / MMI"}});
    SetList(kPosRearPort, 1010, "Rear Comm. Port",
            {{'0', "0 = RS-232 (non-isolated)"},
             {'1', "1 = RS-232 (isolated)"},
             {'2', "2 = Auxiliary Port & RS-232 (isolated)"},
             {'3', "3 = INCOM (isolated)"},
             {'4', "4 = Auxiliary Port & INCOM (isolated)"},
             {'5', "5 = RS-485 (isolated)"},
             {'6', "6 = Modbus Plus & RS-232 (non-isolated)"},
             {'7', "7 = Modbus Plus & RS-485 (isolated)"},
             {'8', "8 = Dual RS-485 Ports (isolated)"}});
    SetFixed(kSeparatorPosition, kSeparator);
    SetList(9, 1013, "Frequency", {{'5', "5 = 50 Hertz"}, {'6', "6 = 60 Hertz"}});
    SetList(10, 1014, "Software Options 1", {{'0', "0 = No Oscillographics"}, {'1', "1 = Oscillographics"}});
    SetList(11, 1015, "Software Options 2",
            {{'0', "0 = No User Programmable Curves"}, {'1', "1 = User Programmable Curves"}});
    SetList(12, 1016, "Software Options 3", {{'0', "0 = No Load Profile"}, {'1', "1 = Load Profile"}, {'\0', ""}});
    SetList(kPosProtocol, 1019, "Communications Protocols", {StandardProtocol()});
}

int CVyr6100XCatalogBuilder::RearPortClass(char cPort)
{
    switch (cPort)
    {
    case '2':
    case '4':
    case '8':
        return kPortAuxiliary;
    case '6':
    case '7':
        return kPortModbusPlus;
    // Any character not named above counts as standard, also one that is in no list.
    default:
        return kPortStandard;
    }
}

CCatalogList& CVyr6100XCatalogBuilder::ThreeWindingRanges()
{
    // The result names a place, not a list: after a swap a kept reference would mean the
    // two-winding list, so callers fetch it anew.
    return List(kPosCurrentRange).m_nId == kIdVyr6100XThreeWindingRange ? List(kPosCurrentRange) : m_hiddenRange;
}

void CVyr6100XCatalogBuilder::ShowCurrentRangeList(bool bThreeWindings)
{
    const bool bShownThree = List(kPosCurrentRange).m_nId == kIdVyr6100XThreeWindingRange;
    // Swapping only when the wrong list stands there makes repeated calls harmless; an
    // unconditional swap would undo the previous one.
    if (bShownThree != bThreeWindings)
        std::swap(List(kPosCurrentRange), m_hiddenRange);
    if (bThreeWindings)
        AddRangeL(List(kPosCurrentRange));
}

void CVyr6100XCatalogBuilder::FillProtocolList()
{
    switch (m_nRearPortClass)
    {
    case kPortAuxiliary:
        List(kPosProtocol)
            .Fill({StandardProtocol(),
                   {'1', LoadVyrString(IDS_PROTOCOL_DNP)},
                   {'2', LoadVyrString(IDS_PROTOCOL_KORVEX)},
                   {'3', LoadVyrString(IDS_PROTOCOL_MTGX)},
                   Modbus()});
        break;
    case kPortModbusPlus:
        // This class has no '0', so a number with such a port needs protocol '4'.
        List(kPosProtocol).Fill({Modbus()});
        break;
    default:
        List(kPosProtocol).Fill({StandardProtocol()});
        break;
    }
}

void CVyr6100XCatalogBuilder::FillDependentLists()
{
    // Resets the three-winding selection wherever that list stands now, before the swap below may
    // move it.
    ThreeWindingRanges().m_nCurSel = 0;
    ShowCurrentRangeList(m_bThreeWindings != 0);
    FillProtocolList();
}

void CVyr6100XCatalogBuilder::ApplyItemFlags(int nPosition, char c)
{
    if (nPosition == kPosConfiguration)
        m_bThreeWindings = IsThreeWindingConfiguration(c) ? 1 : 0;
    else if (nPosition == kPosRearPort)
        m_nRearPortClass = RearPortClass(c);
}

void CVyr6100XCatalogBuilder::ChooseConfiguration(int nItem)
{
    CCatalogList& configurations = List(kPosConfiguration);
    // An index outside the list, such as -1 for no selection, becomes the first configuration,
    // 'R'.
    if (nItem < 0 || nItem >= static_cast<int>(configurations.m_items.size()))
        nItem = 0;
    configurations.m_nCurSel = nItem;
    const char c = configurations.m_items[size_t(nItem)].m_cChar;
    // Kept before ApplyItemFlags overwrites the flag, as the comparison below needs the old value.
    const int bWasThree = m_bThreeWindings;
    // 'L' comes off first; it is put back below for 'T', or by ShowCurrentRangeList when the
    // three-winding list comes up.
    RemoveRangeL(ThreeWindingRanges());
    SetCatalogChar(kPosConfiguration, c);
    ApplyItemFlags(kPosConfiguration, c);
    if (c == 'T')
        AddRangeL(ThreeWindingRanges());
    // From 'R' to 'V' the flag and the range stay. From 'R' to 'T' it goes from 0 to 1: the lists
    // change places, and the range is written again from the list now standing at position 4.
    if (m_bThreeWindings != bWasThree)
    {
        ShowCurrentRangeList(m_bThreeWindings != 0);
        WriteCurrent(kPosCurrentRange);
    }
}

bool CVyr6100XCatalogBuilder::Replace(int nPosition)
{
    switch (nPosition)
    {
    case kPosConfiguration:
        // Takes the same path as a user's choice, so the flag, the range list and the number
        // change together.
        ChooseConfiguration(List(kPosConfiguration).m_nCurSel);
        return true;
    case kPosProtocol:
        // The first protocol of the rear port's class: the standard protocol, or Modbus for Modbus Plus.
        List(kPosProtocol).m_nCurSel = 0;
        return CCatalogBuilder::Replace(nPosition);
    default:
        return CCatalogBuilder::Replace(nPosition);
    }
}

void CVyr6100XCatalogBuilder::BeforeDecodePosition(int nPosition)
{
    if (nPosition == kPosProtocol)
        FillProtocolList();
}

void CVyr6100XCatalogBuilder::AfterDecodePosition(int nPosition)
{
    // The matching range list has to stand at position 4 before the character there is looked up.
    if (nPosition == kPosConfiguration)
        ShowCurrentRangeList(m_bThreeWindings != 0);
}

bool CVyr6100XCatalogBuilder::OnChosen(int nPosition, int nItem, char)
{
    switch (nPosition)
    {
    case kPosConfiguration:
        ChooseConfiguration(nItem);
        // ChooseConfiguration has already exchanged the lists and written the number.
        return false;
    case kPosRearPort:
    {
        const char c = At(nPosition);
        ApplyItemFlags(nPosition, c);
        // Standard and Modbus Plus ports each offer one protocol, so it is written at once. An
        // auxiliary port offers both '0' and '4' among others, so going from port '6' to '2' keeps
        // '4'.
        if (m_nRearPortClass == kPortStandard)
            SetCatalogChar(kPosProtocol, '0');
        else if (m_nRearPortClass == kPortModbusPlus)
            SetCatalogChar(kPosProtocol, '4');
        return true;
    }
    default:
        return false;
    }
}

float CVyr6100XCatalogBuilder::FirmwareAtOk() const
{
    // The replacement is returned and not stored, as the method is const; the dialog's OnOK writes
    // it to m_fFirmware.
    if (m_bThreeWindings && BelowThreeWindingFirmware(m_fFirmware))
        return kVyrFirmwareThreeWindingsChosen;
    return m_fFirmware;
}
} // namespace vyr
