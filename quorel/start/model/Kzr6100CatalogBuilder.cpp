/*
 * Describes the relay's catalog number position by position and makes the protocol choice depend
 * on the rear port. The constructor gives the base class the fixed characters and the selectable
 * items; the overrides then handle what differs from its general behaviour. A single flag links
 * the two positions: ApplyItemFlags sets it from the rear port and FillDependentLists builds the
 * protocol list from it, so the flag has to be set before the list is filled.
 */
#include "Kzr6100CatalogBuilder.h"

#include "CatalogPositions.h"
#include "KzrCatalogTexts.h"

namespace
{
bool IsAuxiliaryPort(char c)
{
    return c == '2' || c == '4';
}
} // namespace

CKzr6100CatalogBuilder::CKzr6100CatalogBuilder() : CCatalogBuilder(kFirmware)
{
    SetFixed(0, '7');
    SetFixed(1, '3');
    SetList(kPosAnalogInputs, 1035, "Analog Inputs", {{'7', "7 = Amps"}, {'0', "0 = Amps/Volts"}});
    SetList(3, 1036, "Mounting", {{'V', "V = Vertical"}, {'H', "H = Horizontal"}});
    SetList(kPosCurrentRange, 1037, "Current Range", KzrCurrentRanges());
    SetList(kPosControlVoltage, 1038, "Control Voltage",
            {{'0', "0 = 110 Vdc"}, {'3', "3 = 48 Vdc"}, {'4', "4 = 125 Vdc"}, {'9', "9 = 24 Vdc"}});
    SetList(6, 1039, "Digital I/O", {{'0', "0 = I/O: 9/9"}, {'1', "1 = I/O: 16/11"}});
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
            {{'0', "0 = No User Programmable Curves"},
             {'1', "1 = User Programmable Curves"},
             {'2', "2 = Recloser Curves"},
             {'3', "3 = Recloser & Programmable Curves"}});
    SetList(12, 1044, "Special Software Options 3",
            {{'0', "0 = No Load Profiles"}, {'1', "1 = Load Profiles"}, {'2', "2 = Load Profiles & RKV Special"}});
    SetList(kPosProtocol, 1045, "Communications Protocols", {{'0', "0 = Standard (10 - Byte protocol)"}});
}

// Replaces the whole protocol list: after rear port 2 it offers 0, 1 and 2, after rear port 3 only
// 0.
void CKzr6100CatalogBuilder::FillDependentLists()
{
    std::vector<CCatalogItem> protocols = {{'0', "0 = Standard (10 - Byte protocol)"}};
    if (m_bAuxPort)
    {
        protocols.push_back({'1', "1 = IEC 870-5"});
        protocols.push_back({'2', "2 = KORVEX"});
    }
    List(kPosProtocol).Fill(std::move(protocols));
}

void CKzr6100CatalogBuilder::ApplyItemFlags(int nPosition, char c)
{
    if (nPosition == kPosRearPort)
        m_bAuxPort = IsAuxiliaryPort(c);
}

bool CKzr6100CatalogBuilder::Replace(int nPosition)
{
    // The current range and the protocols fall back to their first item.
    if (nPosition == kPosCurrentRange || nPosition == kPosProtocol)
        List(nPosition).m_nCurSel = 0;
    return CCatalogBuilder::Replace(nPosition);
}

// Protocols 1 and 2 exist only with an auxiliary port, so the list has to match the rear port
// before the protocol character is looked up in it.
void CKzr6100CatalogBuilder::BeforeDecodePosition(int nPosition)
{
    if (nPosition == kPosProtocol)
        FillDependentLists();
}

bool CKzr6100CatalogBuilder::OnChosen(int nPosition, int, char)
{
    if (nPosition != kPosRearPort)
        return false;
    const char c = At(nPosition);
    ApplyItemFlags(nPosition, c);
    // Without the auxiliary port a protocol 1 or 2 chosen earlier is no longer offered, so 0 is
    // written. Going from port 2 to port 4 keeps the protocol.
    if (!m_bAuxPort)
        SetCatalogChar(kPosProtocol, '0');
    return true;
}
