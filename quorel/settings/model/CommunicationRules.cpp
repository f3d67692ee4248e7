#include "CommunicationRules.h"

#include "quorel/connect/model/UnitAddressInput.h"
#include "quorel/shell/HexDigits.h"

#include <iterator>

namespace CommunicationRules
{
namespace
{
constexpr const char* kNoText = "----";
} // namespace

int32_t EncodePortSetting(int nFrame, int nBaud)
{
    if (nFrame < 0 || nFrame >= kFrames)
        return 0;
    return kFrameCodes[static_cast<size_t>(nFrame)] + nBaud;
}

CPortIndexes DecodePortSetting(int32_t lSetting, int nPreviousFrame)
{
    CPortIndexes indexes{static_cast<int>(lSetting & 0x0F), nPreviousFrame, false};
    const int32_t lCode = lSetting & 0xF0;
    for (int n = 0; n < kFrames; ++n)
        if (kFrameCodes[static_cast<size_t>(n)] == lCode)
        {
            indexes.m_nFrame = n;
            indexes.m_bKnownFrame = true;
        }
    return indexes;
}

std::string BaudText(int32_t lSetting)
{
    const int nBaud = static_cast<int>(lSetting & 0x0F);
    return nBaud < kBauds ? kBaudTexts[static_cast<size_t>(nBaud)] : kNoText;
}

std::string FrameText(int32_t lSetting)
{
    const CPortIndexes indexes = DecodePortSetting(lSetting, -1);
    return indexes.m_bKnownFrame ? kFrameTexts[static_cast<size_t>(indexes.m_nFrame)] : kNoText;
}

std::string FormatHex3(int nValue)
{
    const unsigned nAddress = static_cast<unsigned>(nValue) & 0xFFFu;
    return {HexDigitChar(static_cast<int>(nAddress / 256)), HexDigitChar(static_cast<int>(nAddress % 256 / 16)),
            HexDigitChar(static_cast<int>(nAddress % 16))};
}

std::string CUnitAddressEntry::Message() const
{
    CUnitAddressInput input;
    switch (m_eResult)
    {
    case kEmpty:
        input.m_eResult = CUnitAddressInput::kEmpty;
        return input.Message();
    case kBadCharacter:
        input.m_eResult = CUnitAddressInput::kBadCharacter;
        input.m_nPosition = m_nPosition;
        return input.Message();
    case kZero:
        return kZeroAddress;
    default:
        return {};
    }
}

CUnitAddressEntry CheckUnitAddress(const std::string& text)
{
    const CUnitAddressInput input = CUnitAddressInput::Check(text);
    CUnitAddressEntry entry;
    entry.m_nPosition = input.m_nPosition;
    entry.m_nAddress = input.m_nAddress;
    switch (input.m_eResult)
    {
    case CUnitAddressInput::kTooLong:
        entry.m_eResult = CUnitAddressEntry::kTooLong;
        break;
    case CUnitAddressInput::kEmpty:
        entry.m_eResult = CUnitAddressEntry::kEmpty;
        break;
    case CUnitAddressInput::kBadCharacter:
        entry.m_eResult = CUnitAddressEntry::kBadCharacter;
        break;
    case CUnitAddressInput::kValid:
        // Three digits cannot pass FFF; zero is no address a relay answers to.
        entry.m_eResult = input.m_nAddress == 0 ? CUnitAddressEntry::kZero : CUnitAddressEntry::kValid;
        break;
    }
    return entry;
}

CPortEnables PortEnablesOf(const std::string& strCatalog)
{
    CPortEnables enables;
    const char cPort = strCatalog.size() > 7 ? strCatalog[7] : '\0';
    const bool bProtocol3 = strCatalog.size() > 13 && strCatalog[13] == '3';
    auto only = [&enables](bool bCom2, bool bCom3, bool bRs485Com3, bool bIncom, bool bRs485Aux, bool bIrig)
    {
        enables.m_bCom2 = bCom2;
        enables.m_bCom3 = bCom3;
        enables.m_bRs485Com3 = bRs485Com3;
        enables.m_bIncom = bIncom;
        enables.m_bRs485Aux = bRs485Aux;
        enables.m_bIrig = bIrig;
    };
    switch (cPort)
    {
    case '0':
        only(true, false, false, false, false, false);
        break;
    case '1':
        only(false, true, false, false, false, false);
        break;
    case '2':
        only(false, true, false, false, true, !bProtocol3);
        break;
    case '3':
        only(false, false, false, true, false, true);
        break;
    case '4':
        only(false, false, false, true, true, !bProtocol3);
        break;
    case '5':
        only(false, false, false, false, true, false);
        break;
    case '6':
        only(true, true, false, false, false, false);
        break;
    case '7':
        only(false, false, false, false, true, false);
        break;
    case '8':
        only(false, false, true, false, true, !bProtocol3);
        break;
    case 'E':
        only(false, false, false, false, false, false);
        break;
    default:
        break;
    }
    switch (cPort)
    {
    case '0':
    case '1':
    case '3':
    case '5':
    case '6':
    case '7':
    case 'E':
        enables.m_bNetwork = false;
        break;
    default:
        break;
    }
    return enables;
}

std::string IrigText(const CCommunication& communication)
{
    const int32_t lChoice = communication.m_nIrigMode;
    if (lChoice < 0 || lChoice >= static_cast<int32_t>(std::size(communication.m_astrModeChoice)))
        return kNoText;
    return communication.m_astrModeChoice[lChoice];
}

std::string ModeText(const CCommunication& communication, int nMode)
{
    const bool bSet = (static_cast<uint32_t>(communication.m_dwModeParameters) >> nMode) & 1u;
    return communication.m_astrEnableChoice[2 * nMode + (bSet ? 1 : 0)];
}

std::string ToggleMode(CCommunication& communication, int nMode)
{
    const uint32_t dwBit = 1u << nMode;
    uint32_t dwModes = static_cast<uint32_t>(communication.m_dwModeParameters) ^ dwBit;
    communication.m_dwModeParameters = static_cast<int32_t>(dwModes);
    return (dwModes & dwBit) ? "Enable" : "Disable"; // strings 40042, 40040
}
} // namespace CommunicationRules
