/*
 * Serves the communications settings of a relay with small stateless functions and one constant
 * table, leaving port words, address parsing and mode bits to the shared CommunicationSettings
 * code. A port row is found by its Setup button and names the record word edited through it. A
 * unit address is checked twice over: as typed text by CheckUnitAddress, and as a stored number by
 * IsSendableUnitAddress, since a stored one need not have been typed here.
 */
#include "VyrCommunicationRules.h"

#include "quorel/records/Communication.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include <cstdio>

namespace vyr
{
int32_t EncodePortSetting(int nFrame, int nBaud)
{
    return CommunicationSettings::EncodePortSetting(nFrame, nBaud);
}

std::string FormatUnitAddressHex(int nAddress)
{
    // FormatHex3 gets only addresses that fit three digits. Others are printed whole: 0x1000
    // becomes "1000", and -1, converted to unsigned, becomes "FFFFFFFF".
    if (nAddress >= 0 && nAddress <= 0xFFF)
        return CommunicationSettings::FormatHex3(nAddress);
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(nAddress));
    return text;
}

namespace VyrCommunicationRules
{
namespace
{
// Four rows point at m_nRearPort1Code, so a change through one of them changes the setting of the
// other three as well. Only the RS485 (AUX.) row uses m_nRearPort2Code.
constexpr std::array<CVyrPortRow, kPortRows> kVyrPortRows = {{
    {kSetupFront, kFrontPortGroup, "Front Port RS232 (or COM1)", IDS_PORT_FRONT, &CCommunication::m_nFrontPortCode,
     true},
    {kSetupCom2, kCom2Group, "Rear Port RS232 (COM2)", IDS_PORT_COM2, &CCommunication::m_nRearPort1Code, false},
    {kSetupCom3, kCom3Group, "Rear Port RS232 (COM3)", IDS_PORT_COM3, &CCommunication::m_nRearPort1Code, false},
    {kSetupRs485Com3, kRs485Com3Group, "Rear Port RS485 (COM3)", IDS_PORT_RS485_COM3, &CCommunication::m_nRearPort1Code,
     false},
    {kSetupIncom, kIncomGroup, "Rear Port INCOM (AUX.)", IDS_PORT_INCOM, &CCommunication::m_nRearPort1Code, false},
    {kSetupRs485Aux, kRs485AuxGroup, "Rear Port RS485 (AUX.)", IDS_PORT_RS485_AUX, &CCommunication::m_nRearPort2Code,
     false},
}};
constexpr int kNetworkParameters = 10;
} // namespace

unsigned NetworkParameterString(int n)
{
    if (n < 1 || n > kNetworkParameters)
        return 0;
    // Parameter 1 is apart because 45225 is a caption: n = 2 gives 45226 and n = 10 gives 45234,
    // just below IDS_MODE_ENABLED.
    return n == 1 ? unsigned(IDS_NETWORK_PARAMETER_1) : IDS_NETWORK_PARAMETER_2 + unsigned(n - 2);
}

const std::array<CVyrPortRow, kPortRows>& PortRows()
{
    return kVyrPortRows;
}

const CVyrPortRow* FindPortRow(int nButton)
{
    for (const CVyrPortRow& row : kVyrPortRows)
        if (row.m_nButton == nButton)
            return &row;
    return nullptr;
}

std::string CVyrUnitAddressEntry::Message() const
{
    switch (m_eResult)
    {
    case kEmpty:
        return LoadVyrString(IDS_EMPTY_ADDRESS);
    case kBadCharacter:
    {
        // The position is the message's only value: it takes the place of the text's "%d".
        std::string text = LoadVyrString(IDS_BAD_ADDRESS_CHARACTER);
        const size_t at = text.find("%d");
        // A text without "%d" is returned unchanged, without the position.
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(m_nPosition));
        return text;
    }
    case kZero:
        return LoadVyrString(IDS_ZERO_ADDRESS);
    default:
        return {};
    }
}

CVyrUnitAddressEntry CheckUnitAddress(const std::string& text)
{
    return {CommunicationSettings::ReadUnitAddressEntry(text)};
}

bool IsSendableUnitAddress(int nAddress)
{
    return nAddress >= 1 && nAddress <= 0xFFF;
}

std::string UnsendableAddressMessage(int nAddress)
{
    if (IsSendableUnitAddress(nAddress))
        return {};
    // Negative addresses and those above 0xFFF share the range message.
    return nAddress == 0 ? LoadVyrString(IDS_ZERO_ADDRESS) : std::string(kAddressOutOfRange);
}

CommunicationSettings::CPortEnables PortEnablesOf(const std::string& strCatalog, int nModelCode)
{
    // The size checks keep a short catalog number from being read past its end; the missing
    // character then counts as '\0' here and as not '3' below.
    const char cPort = strCatalog.size() > 7 ? strCatalog[7] : '\0';
    const bool bProtocol3 = strCatalog.size() > 13 && strCatalog[13] == '3';
    return CommunicationSettings::PortEnablesOf(cPort, nModelCode != 0 && bProtocol3, false);
}

std::string ToggleModeParameter(CCommunication& communication, int nMode)
{
    return CommunicationSettings::ToggleModeBit(communication, nMode) ? LoadVyrString(IDS_MODE_ENABLED)
                                                                      : LoadVyrString(IDS_DISABLE_TEXT);
}
} // namespace VyrCommunicationRules
} // namespace vyr
