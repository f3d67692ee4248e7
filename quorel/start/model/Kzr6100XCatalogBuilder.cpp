/*
 * Describes a catalog number whose positions restrict one another, and adjusts the dependent ones
 * when an item is chosen, a text is decoded or a character is replaced. ApplyItemFlags turns the
 * style, configuration and rear port into flags, and the Fill methods build the lists from those
 * flags. The flags therefore have to be current before a list is filled, and the list before an
 * item is selected, because a selection is an index into it. OnValid separately records the
 * special voltage that FirmwareAtOk reads.
 */
#include "Kzr6100XCatalogBuilder.h"

#include "CatalogPositions.h"
#include "KzrCatalogTexts.h"

#include "quorel/records/FirmwareRules.h"

namespace
{
const CCatalogItem kStandardProtocol = {'0', "0 = Standard (10 - Byte protocol)"};
const CCatalogItem kModbus = {'4', "4 = Modbus"};
const CCatalogItem kUca = {'6', "6 = UCA "};

// Rear ports that carry no auxiliary port: choosing one writes the standard protocol.
bool IsPortWithoutAuxiliary(char c)
{
    return c == '0' || c == '1' || c == '3' || c == '5';
}
bool IsModbusPlusPort(char c)
{
    return c == '6' || c == '7';
}

// Keeps the items of a in front of those of b; code that selects by index depends on this order.
std::vector<CCatalogItem> Join(std::vector<CCatalogItem> a, const std::vector<CCatalogItem>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

// The lists start in their short forms, matching the flags' initial zeros: no SE ranges, no
// special voltages and only the standard protocol.
CKzr6100XCatalogBuilder::CKzr6100XCatalogBuilder(float fDocumentFirmware) : CCatalogBuilder(fDocumentFirmware)
{
    SetList(kPosStyle, 1021, "Style", {{'8', "8 = ANSI"}, {'9', "9 = IEC"}});
    SetFixed(1, '3');
    SetFixed(2, '0');
    SetList(
        kPosConfiguration, 1020, "Configuration",
        {{'R', "R = Standard"}, {'E', "E = Sensitive Earth (SE) Fault"}, {'C', "C = Standard with Sync Check Option"}});
    SetList(kPosCurrentRange, 1017, "Current Range", KzrCurrentRanges());
    SetList(kPosControlVoltage, 1022, "Control Voltage", KzrControlVoltages());
    SetList(6, 1023, "Man-Machine Interface",
            {{'0', "0 = Horizontal / No MMI"},
             {'1', "1 = Horizontal / MMI"},
             {'2', "2 = Horizontal enhanced OCI"},
             {'3', "3 = Horizontal enhanced OCI with HLT"},
             {'5', "5 = Vertical / No MMI"},
             {'6', "6 = Vertical / MMI"},
             {'7', "7 = Vertical enhanced OCI"},
             {'8', "8 = Vertical enhanced OCI with HLT"}});
    SetList(kPosRearPort, 1010, "Rear Comm. Port",
            {{'0', "0 = RS-232 (non-isolated)"},
             {'1', "1 = RS-232 (isolated)"},
             {'2', "2 = Auxiliary Port & RS-232 (isolated)"},
             {'3', "3 = INCOM (isolated)"},
             {'4', "4 = Auxiliary Port & INCOM (isolated)"},
             {'5', "5 = RS-485 (isolated)"},
             {'6', "6 = Modbus Plus & RS-232 (non-isolated)"},
             {'7', "7 = Modbus Plus & RS-485 (isolated)"},
             {'8', "8 = Dual RS-485 Ports (isolated)"},
             {'E', "E = Ethernet Commm Board"}});
    SetFixed(kSeparatorPosition, kSeparator);
    SetList(9, 1013, "Frequency", {{'5', "5 = 50 Hertz"}, {'6', "6 = 60 Hertz"}});
    SetList(10, 1014, "Software Options 1", {{'0', "0 = No Oscillographics"}, {'1', "1 = Oscillographics"}});
    SetList(11, 1015, "Software Options 2",
            {{'0', "0 = No User Programmable Curves (ANSI curves Only)"},
             {'1', "1 = User Programmable Curves and ANSI curves"},
             {'2', "2 = Special Recloser Curves (no ANSI curves)"},
             {'3', "3 = Recloser, User Programmable Curves (no ANSI curves)"}});
    SetList(12, 1016, "Software Options 3",
            {{'0', "0 = No Load Profile"}, {'1', "1 = Load Profile"}, {'2', "2 = Load Profiles & RKV Special"}});
    SetList(kPosProtocol, 1019, "Communications Protocols", {kStandardProtocol});
}

int CKzr6100XCatalogBuilder::RearPortClass(char cPort)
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
    case 'E':
        return kPortEthernet;
    default:
        return kPortStandard;
    }
}

// The SE items are appended, so items 0 to 2 are the plain ranges in both forms of the list, as
// DeriveCurrentRange expects.
void CKzr6100XCatalogBuilder::FillCurrentRangeList(bool bSE)
{
    List(kPosCurrentRange).Fill(bSE ? Join(KzrCurrentRanges(), KzrSeCurrentRanges()) : KzrCurrentRanges());
}

// The special voltages go in front and shift the others: character 4 is item 1 of the short list
// but item 3 of the long one.
void CKzr6100XCatalogBuilder::FillControlVoltageList(bool bIEC, bool bSE)
{
    List(kPosControlVoltage)
        .Fill(bIEC && bSE ? Join(KzrSpecialVoltages(), KzrControlVoltages()) : KzrControlVoltages());
}

void CKzr6100XCatalogBuilder::FillProtocolList()
{
    switch (m_nRearPortClass)
    {
    case kPortAuxiliary:
        List(kPosProtocol)
            .Fill(
                {kStandardProtocol, {'1', "1 = DNP 3.0 (IEC 870-5)"}, {'2', "2 = KORVEX"}, {'3', "3 = MTGX"}, kModbus});
        break;
    case kPortModbusPlus:
        List(kPosProtocol).Fill({kModbus});
        break;
    case kPortEthernet:
        List(kPosProtocol).Fill({kModbus, kUca, {'7', "7 = Network Modbus and UCA"}});
        break;
    default:
        List(kPosProtocol).Fill({kStandardProtocol});
        break;
    }
}

void CKzr6100XCatalogBuilder::FillDependentLists()
{
    FillCurrentRangeList(m_bSE != 0);
    FillControlVoltageList(m_bIEC != 0, m_bSE != 0);
    FillProtocolList();
}

void CKzr6100XCatalogBuilder::ApplyItemFlags(int nPosition, char c)
{
    if (nPosition == kPosStyle)
        m_bIEC = c == '9';
    else if (nPosition == kPosConfiguration)
        m_bSE = c == 'E';
    else if (nPosition == kPosRearPort)
        m_nRearPortClass = RearPortClass(c);
}

// Item 1 gives "5" with the SE flag and "1" without it. Items 3 to 5 already are SE ranges; they
// are written only when the parameter asks for it, otherwise the character in place stays.
void CKzr6100XCatalogBuilder::DeriveCurrentRange(bool bSeItemKeepsItsCharacter)
{
    // The first, second and third items give the current range of the configuration: "0", "1", "2", or with the
    // SE flag "4", "5", "6", the SE range of the same current.
    const CCatalogList& list = List(kPosCurrentRange);
    const int nItem = list.m_nCurSel;
    if (nItem >= 0 && nItem < 3)
        SetCatalogChar(kPosCurrentRange, static_cast<char>((m_bSE ? '4' : '0') + nItem));
    else if (bSeItemKeepsItsCharacter)
        WriteCurrent(kPosCurrentRange);
}

bool CKzr6100XCatalogBuilder::Replace(int nPosition)
{
    switch (nPosition)
    {
    case kPosCurrentRange:
        // Without the SE flag the result is "0"; with it the selection is kept, so item 2 becomes
        // "6".
        if (!m_bSE)
            List(kPosCurrentRange).m_nCurSel = 0;
        // A current SE item writes its own character: a replacement always leaves an allowed one behind.
        DeriveCurrentRange(true);
        // The character written may belong to another item than the selected one: item 1 writes
        // "5", which is item 4 of the SE list.
        List(kPosCurrentRange).m_nCurSel = List(kPosCurrentRange).Find(At(kPosCurrentRange));
        FillCurrentRangeList(m_bSE != 0);
        FillControlVoltageList(m_bIEC != 0, m_bSE != 0);
        return true;
    case kPosControlVoltage:
    {
        CCatalogList& list = List(kPosControlVoltage);
        list.m_nCurSel = list.Find(m_bIEC && m_bSE ? '3' : '4');
        WriteCurrent(kPosControlVoltage);
        return true;
    }
    case kPosProtocol:
    {
        CCatalogList& list = List(kPosProtocol);
        if (m_nRearPortClass == kPortEthernet)
        {
            // UCA without a word: the Ethernet board's protocol.
            list.m_nCurSel = list.Find('6');
            WriteCurrent(kPosProtocol);
            return false;
        }
        // Item 0 is the standard protocol for standard and auxiliary ports, but Modbus, "4", for
        // the Modbus Plus ports.
        list.m_nCurSel = 0;
        WriteCurrent(kPosProtocol);
        return true;
    }
    default:
        return CCatalogBuilder::Replace(nPosition);
    }
}

// Protocol 4 is offered with rear port 6 but not with port 1, so the list has to follow the port
// before the protocol is looked up.
void CKzr6100XCatalogBuilder::BeforeDecodePosition(int nPosition)
{
    if (nPosition == kPosProtocol)
        FillProtocolList();
}

// Both lists are rebuilt once the configuration is known, so that a following SE range such as "5"
// can be found. The style flag is read too and has to be set by then.
void CKzr6100XCatalogBuilder::AfterDecodePosition(int nPosition)
{
    if (nPosition == kPosConfiguration)
    {
        FillCurrentRangeList(m_bSE != 0);
        FillControlVoltageList(m_bIEC != 0, m_bSE != 0);
    }
}

bool CKzr6100XCatalogBuilder::OnChosen(int nPosition, int, char)
{
    const char c = At(nPosition);
    switch (nPosition)
    {
    case kPosStyle:
        ApplyItemFlags(nPosition, c);
        FillControlVoltageList(m_bIEC != 0, m_bSE != 0);
        return true;
    case kPosConfiguration:
    {
        const int bWasSE = m_bSE;
        ApplyItemFlags(nPosition, c);
        if (m_bSE && m_bIEC)
            FillControlVoltageList(true, true);
        // Only a change of the SE flag moves the current range; going from R to C leaves it alone.
        // This comes before the range list is refilled because the index refers to the old list:
        // range "1" under R becomes "5" under E.
        if (m_bSE != bWasSE)
            DeriveCurrentRange(false);
        FillControlVoltageList(m_bIEC != 0, m_bSE != 0);
        FillCurrentRangeList(m_bSE != 0);
        return true;
    }
    case kPosControlVoltage:
        return true;
    case kPosRearPort:
        ApplyItemFlags(nPosition, c);
        // Ports 2, 4, 8 and E write nothing here, so the protocol character in place stays.
        if (IsPortWithoutAuxiliary(c))
            SetCatalogChar(kPosProtocol, '0');
        else if (IsModbusPlusPort(c))
            SetCatalogChar(kPosProtocol, '4');
        return true;
    default:
        return false;
    }
}

// Reads the characters themselves, not the flags: style 9 with configuration E and voltage 2 sets
// the result, voltage 3 clears it.
void CKzr6100XCatalogBuilder::OnValid()
{
    m_bSpecialVoltage = At(kPosStyle) == '9' && At(kPosConfiguration) == 'E' &&
                        (At(kPosControlVoltage) == '0' || At(kPosControlVoltage) == '2');
}

void CKzr6100XCatalogBuilder::OnCatalogTextChanged(const std::string& text)
{
    // A text that is still too short is stored as well, while the flags and lists keep their last
    // state.
    m_strCatalog = text;
    if (text.size() < size_t(kLength))
        return;
    DecodeCatalogNumber(text);
    FillControlVoltageList(m_bIEC != 0, m_bSE != 0);
    CCatalogList& list = List(kPosControlVoltage);
    const char c = At(kPosControlVoltage);
    if (At(kPosStyle) == '9' && At(kPosConfiguration) == 'E')
    {
        // An unlisted voltage selects "3"; only the selection moves, the typed text is not
        // rewritten here.
        const int n = list.Find(c);
        list.m_nCurSel = n >= 0 ? n : list.Find('3');
    }
    else
    {
        // These are indexes into the short list "3", "4", "9", so a character other than 3 and 9
        // selects "4".
        list.m_nCurSel = c == '3' ? 0 : c == '9' ? 2 : 1;
    }
}

float CKzr6100XCatalogBuilder::FirmwareAtOk() const
{
    // A local copy is raised, so m_fFirmware keeps its value.
    float fFirmware = m_fFirmware;
    if (At(kPosConfiguration) == 'C' && BelowSyncCheckConfigFirmware(fFirmware))
        fFirmware = kFirmwareSyncCheckConfig;
    // The flag dates from the last OnValid, which has to have run after the latest change of the
    // number.
    if (m_bSpecialVoltage && BelowSpecialVoltageFirmware(fFirmware))
        fFirmware = kFirmwareSpecialVoltageChosen;
    return fFirmware;
}
