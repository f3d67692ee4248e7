/*
 * Defines what each position of a KZR4300X catalog number may hold and how the positions affect
 * each other. The configuration sets m_bSE, which adds the sensitive-earth current ranges; the
 * rear port sets m_bAuxPort, which adds the DNP and Modbus protocols. The two flags have to be
 * current before the lists that depend on them are refilled, both while a number is decoded and
 * when the user picks an item. Replace selects a fallback item for the style, current-range and
 * protocol positions.
 */
#include "Kzr4300XCatalogBuilder.h"

#include "CatalogPositions.h"
#include "KzrCatalogTexts.h"
#include "StartIds.h"

namespace
{
// A blank choice: its null character leaves the flags as they are.
const CCatalogItem kEmptyItem = {'\0', ""};

bool Is4300XAuxiliaryPort(char c)
{
    return c == '2' || c == '4';
}
} // namespace

// The current-range and protocol lists start in their short forms, which fits both flags starting
// at 0. With the ANSI style, positions 0 to 2 make the number begin with 820.
CKzr4300XCatalogBuilder::CKzr4300XCatalogBuilder(float fDocumentFirmware, bool bOnLine)
    : CCatalogBuilder(bOnLine ? fDocumentFirmware : kOfflineFirmware)
{
    // The style list is hidden: the model is ANSI only.
    SetList(kPosStyle, IDC_KZR4300X_STYLE, "Style", {{'8', "8 = ANSI"}, {'9', "9 = IEC"}});
    SetFixed(1, '2');
    SetFixed(2, '0');
    SetList(kPosConfiguration, IDC_KZR4300X_CONFIGURATION, "Configuration",
            {{'R', "R = Standard"}, {'E', "E = Sensitive Earth (SE) Fault"}, kEmptyItem});
    SetList(kPosCurrentRange, IDC_KZR4300X_CURRENT_RANGE, "Current Range", KzrCurrentRanges());
    SetList(kPosControlVoltage, IDC_KZR4300X_CONTROL_VOLTAGE, "Control Voltage",
            {{'3', "3 = 38 - 58 Vdc"}, {'4', "4 = 70 - 280 Vdc"}, {'9', "9 = 19 - 29 Vdc"}});
    SetList(6, IDC_KZR4300X_MMI, "Man-Machine Interface",
            {{'0', "0 = Horizontal / No MMI"},
             {'1', "1 = Horizontal / MMI"},
             {'5', "5 = Vertical / No MMI"},
             {'6', "6 = Vertical / MMI"}});
    SetList(kPosRearPort, IDC_KZR4300X_REAR_PORT, "Rear Comm. Port",
            {{'0', "0 = RS-232 (non-isolated)"},
             {'1', "1 = RS-232 (isolated)"},
             {'2', "2 = Auxiliary Port & RS-232 (isolated)"},
             {'3', "3 = INCOM (isolated)"},
             {'4', "4 = Auxiliary Port & INCOM (isolated)"},
             {'5', "5 = RS-485 (isolated)"},
             kEmptyItem});
    SetFixed(kSeparatorPosition, kSeparator);
    SetList(9, IDC_KZR4300X_FREQUENCY, "Frequency", {{'5', "5 = 50 Hertz"}, {'6', "6 = 60 Hertz"}});
    SetList(10, IDC_KZR4300X_OPTIONS1, "Software Options 1",
            {{'0', "0 = No Oscillographics"}, {'1', "1 = Oscillographics"}});
    SetList(11, IDC_KZR4300X_OPTIONS2, "Software Options 2",
            {{'0', "0 = No User Programmable Curves ANSI Only"},
             {'1', "1 = User Programmable Curves and ANSI"},
             kEmptyItem});
    SetList(12, IDC_KZR4300X_OPTIONS3, "Software Options 3",
            {{'0', "0 = No Load Profile"}, {'1', "1 = Load Profile"}, kEmptyItem});
    SetList(kPosProtocol, IDC_KZR4300X_PROTOCOL, "Communications Protocols",
            {{'0', "0 = Standard (10 - Byte protocol)"}});
}

void CKzr4300XCatalogBuilder::FillCurrentRangeList(bool bSE)
{
    std::vector<CCatalogItem> items = KzrCurrentRanges();
    if (bSE)
    {
        // The sensitive-earth ranges go at the end, so the standard ones keep the same indexes
        // with either flag.
        const std::vector<CCatalogItem> se = KzrSeCurrentRanges();
        items.insert(items.end(), se.begin(), se.end());
    }
    List(kPosCurrentRange).Fill(std::move(items));
}

void CKzr4300XCatalogBuilder::FillProtocolList()
{
    // Standard stays at index 0 whatever the port, which Replace relies on when it selects item 0.
    std::vector<CCatalogItem> protocols = {{'0', "0 = Standard (10 - Byte protocol)"}};
    if (m_bAuxPort)
    {
        protocols.push_back({'1', "1 = DNP 3.0 (IEC 870-5)"});
        protocols.push_back({'4', "4 = Modbus"});
    }
    List(kPosProtocol).Fill(std::move(protocols));
}

void CKzr4300XCatalogBuilder::FillDependentLists()
{
    FillCurrentRangeList(m_bSE != 0);
    FillProtocolList();
}

bool CKzr4300XCatalogBuilder::IsAllowed(int nPosition, char c) const
{
    // The style list still holds 9 for IEC, so it has to be refused here.
    if (nPosition == kPosStyle)
        return c == '8';
    return CCatalogBuilder::IsAllowed(nPosition, c);
}

void CKzr4300XCatalogBuilder::ApplyItemFlags(int nPosition, char c)
{
    // E sets the flag and R clears it; a blank configuration keeps the earlier value.
    if (nPosition == kPosConfiguration && c != '\0')
        m_bSE = c == 'E';
    else if (nPosition == kPosRearPort && c != '\0')
        m_bAuxPort = Is4300XAuxiliaryPort(c);
}

bool CKzr4300XCatalogBuilder::Replace(int nPosition)
{
    switch (nPosition)
    {
    case kPosStyle:
        // Whatever the list shows, the model is ANSI.
        List(kPosStyle).m_nCurSel = 0;
        WriteCurrent(kPosStyle);
        return true;
    case kPosCurrentRange:
        // Without the SE flag the first item; the current item's own character is written.
        if (!m_bSE)
            List(nPosition).m_nCurSel = 0;
        // The character is written before the refill, while the selection still refers to the list
        // it was made in.
        CCatalogBuilder::Replace(nPosition);
        FillCurrentRangeList(m_bSE != 0);
        return true;
    case kPosProtocol:
        List(kPosProtocol).m_nCurSel = 0;
        return CCatalogBuilder::Replace(nPosition);
    default:
        return CCatalogBuilder::Replace(nPosition);
    }
}

void CKzr4300XCatalogBuilder::BeforeDecodePosition(int nPosition)
{
    // With rear port 5 the list offers only protocol 0; with 2 or 4 it also offers 1 and 4.
    if (nPosition == kPosProtocol)
        FillProtocolList();
}

void CKzr4300XCatalogBuilder::AfterDecodePosition(int nPosition)
{
    if (nPosition == kPosConfiguration)
        FillCurrentRangeList(m_bSE != 0);
}

bool CKzr4300XCatalogBuilder::OnChosen(int nPosition, int, char)
{
    switch (nPosition)
    {
    case kPosConfiguration:
    {
        const int bWasSE = m_bSE;
        const CCatalogList& list = List(nPosition);
        ApplyItemFlags(nPosition, list.m_items[size_t(list.m_nCurSel)].m_cChar);
        // Going from R to E changes the flag and rebuilds the range list; going from R to blank
        // leaves both alone.
        if (m_bSE != bWasSE)
        {
            // The current range keeps its own character; validation corrects one the new flag does not allow.
            WriteCurrent(kPosCurrentRange);
            FillCurrentRangeList(m_bSE != 0);
        }
        return true;
    }
    case kPosRearPort:
    {
        const CCatalogList& list = List(nPosition);
        const char cItem = list.m_items[size_t(list.m_nCurSel)].m_cChar;
        if (cItem != '\0')
        {
            ApplyItemFlags(nPosition, cItem);
            // Changing the port from 2 to 5 removes the auxiliary port, so a Modbus 4 in the
            // number goes back to 0, the one protocol left.
            if (!m_bAuxPort)
                SetCatalogChar(kPosProtocol, '0');
        }
        return true;
    }
    default:
        return false;
    }
}
