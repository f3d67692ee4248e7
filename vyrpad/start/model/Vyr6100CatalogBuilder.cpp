/*
 * Lays out a catalog number as fixed characters and one list per coded position, with a single
 * dependency: the rear port decides which protocols are offered. ApplyItemFlags derives m_bAuxPort
 * from the rear-port character and FillDependentLists reads it, so the flag has to be current
 * before the protocol list is filled.
 */
#include "Vyr6100CatalogBuilder.h"

#include "VyrCatalogPositions.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "resources/vyrpad/Resource.h"

namespace vyr
{
namespace
{
bool IsAuxiliaryPort(char c)
{
    return c == '2' || c == '4';
}
} // namespace

CVyr6100CatalogBuilder::CVyr6100CatalogBuilder() : CCatalogBuilder(kInitialFirmware)
{
    SetFixed(0, '7');
    SetFixed(1, '3');
    SetFixed(2, '1');
    SetList(kPosConfiguration, 1036, "Mounting", {{'V', "V = Vertical"}, {'H', "H = Horizontal"}});
    // Entries '0' and '3' name the same ranges, as do '2' and '4'; only the character tells them
    // apart.
    SetList(kPosCurrentRange, 1037, "Current Range",
            {{'0', "0 = P: 1.0 - 12 A; G: 1.0 - 12 A"},
             {'1', "1 = P: 1.0 - 12 A; G: 0.2 - 2.4 A"},
             {'2', "2 = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"},
             {'3', "3 = P: 1.0 - 12 A; G: 1.0 - 12 A"},
             {'4', "4 = P: 0.2 - 2.4 A; G: 0.2 - 2.4 A"}});
    SetList(
        5, 1038, "Control Voltage",
        {{'0', "0 = 110 Vdc"}, {'3', "3 = 48 Vdc"}, {'4', "4 = 125 Vdc"}, {'6', "6 = 120 Vac"}, {'9', "9 = 24 Vdc"}});
    SetList(6, 1039, "Digital I/O", {{'0', "0 = I/O: 9/9"}, {'\0', ""}});
    SetList(kPosRearPort, 1040, "Rear Comm. Port",
            {{'1', "1 = RS-232"},
             {'2', "2 = Aux Comm Port & RS-232"},
             {'3', "3 = INCOM"},
             {'4', "4 = Aux Comm Port & INCOM"},
             {'5', "5 = RS-485"}});
    SetFixed(kSeparatorPosition, kSeparator);
    SetList(9, 1041, "Frequency", {{'5', "5 = 50 Hertz"}, {'6', "6 = 60 Hertz"}});
    SetList(10, 1042, "Special Software Options 1", {{'0', "0 = No Oscillographics"}, {'1', "1 = Oscillographics"}});
    SetList(11, 1043, "Special Software Options 2",
            {{'0', "0 = No User Programmable Curves"}, {'1', "1 = User Programmable Curves"}});
    SetList(12, 1044, "Special Software Options 3",
            {{'0', "0 = No Load Profiles"}, {'1', "1 = Load Profiles"}, {'\0', ""}});
    // Matches the initial m_bAuxPort of 0: no auxiliary port, so one protocol.
    SetList(kPosProtocol, 1045, "Communications Protocols", {{'0', LoadVyrString(IDS_PROTOCOL_STANDARD)}});
}

void CVyr6100CatalogBuilder::FillDependentLists()
{
    // Built anew each time so that the list can also shrink: port '2' gives '0', '1' and '2', port
    // '1' only '0'.
    std::vector<CCatalogItem> protocols = {{'0', LoadVyrString(IDS_PROTOCOL_STANDARD)}};
    if (m_bAuxPort)
    {
        protocols.push_back({'1', LoadVyrString(IDS_PROTOCOL_IEC)});
        protocols.push_back({'2', LoadVyrString(IDS_PROTOCOL_KORVEX)});
    }
    List(kPosProtocol).Fill(std::move(protocols));
}

void CVyr6100CatalogBuilder::ApplyItemFlags(int nPosition, char c)
{
    if (nPosition == kPosRearPort)
        m_bAuxPort = IsAuxiliaryPort(c) ? 1 : 0;
}

bool CVyr6100CatalogBuilder::Replace(int nPosition)
{
    if (nPosition == kPosRearPort)
    {
        // The first port, as choosing it does: RS-232 without the auxiliary port, the standard protocol.
        List(kPosRearPort).m_nCurSel = 0;
        CCatalogBuilder::Replace(nPosition);
        // '0' is in the protocol list with and without the auxiliary port, so it fits whichever
        // list is filled.
        SetCatalogChar(kPosProtocol, '0');
        return true;
    }
    if (nPosition == kPosProtocol)
        List(kPosProtocol).m_nCurSel = 0;
    return CCatalogBuilder::Replace(nPosition);
}

void CVyr6100CatalogBuilder::BeforeDecodePosition(int nPosition)
{
    // The protocols depend on the character at position 7, so m_bAuxPort must already reflect it
    // when position 13 is looked up.
    if (nPosition == kPosProtocol)
        FillDependentLists();
}

bool CVyr6100CatalogBuilder::OnChosen(int nPosition, int, char)
{
    if (nPosition != kPosRearPort)
        return false;
    // Reads the character from the number, which must therefore already hold the new choice.
    ApplyItemFlags(nPosition, At(nPosition));
    // Without the auxiliary port '1' and '2' are no longer offered: going from port '2' with
    // protocol '1' to port '5' puts protocol '0'. With it the protocol stays, as the longer list
    // contains the shorter.
    if (!m_bAuxPort)
        SetCatalogChar(kPosProtocol, '0');
    return true;
}
} // namespace vyr
