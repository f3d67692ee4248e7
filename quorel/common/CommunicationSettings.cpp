/*
 * Converts communication settings between stored integers and the texts or indexes shown for them.
 * A port setting packs a baud index in its low four bits and a frame code in the next four, a
 * layout the encode, decode and text functions share. Unit addresses are read as up to three hex
 * digits. The mode functions treat m_dwModeParameters as one bit per mode, and ToggleModeBit alone
 * changes the record it is given.
 */
#include "CommunicationSettings.h"

#include "quorel/records/Communication.h"

#include <iterator>

namespace CommunicationSettings
{
namespace
{
constexpr const char* kCommunicationNoText = "----";
} // namespace

int32_t EncodePortSetting(int nFrame, int nBaud)
{
    // A frame index off the table adds no code, so the setting is then the bare baud index.
    if (nFrame < 0 || nFrame >= kFrames)
        return nBaud;
    return kFrameCodes[static_cast<size_t>(nFrame)] + nBaud;
}

CPortIndexes DecodePortSetting(int32_t lSetting, int nPreviousFrame)
{
    // A setting of 0x23 gives baud index 3 and frame code 0x20. A code not in the table leaves
    // nPreviousFrame in place, with the flag still false.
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
    // Four bits give 0 to 15, never a negative index, so the upper bound is the one test needed.
    return nBaud < kBauds ? kBaudTexts[static_cast<size_t>(nBaud)] : kCommunicationNoText;
}

std::string FrameText(int32_t lSetting)
{
    const CPortIndexes indexes = DecodePortSetting(lSetting, -1);
    return indexes.m_bKnownFrame ? kFrameTexts[static_cast<size_t>(indexes.m_nFrame)] : kCommunicationNoText;
}

std::string FormatHex3(int nValue)
{
    constexpr const char* kHexDigits = "0123456789ABCDEF";
    // The mask fits any input into three digits: 421 gives 1, 10 and 5, so "1A5", and -1 gives
    // "FFF".
    const unsigned nAddress = static_cast<unsigned>(nValue) & 0xFFFu;
    return {kHexDigits[nAddress / 256], kHexDigits[nAddress % 256 / 16], kHexDigits[nAddress % 16]};
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

CUnitAddressText ReadUnitAddressText(const std::string& text)
{
    CUnitAddressText reading;
    if (text.size() > 3)
    {
        reading.m_eResult = CUnitAddressText::kTooLong;
        return reading;
    }
    if (text.empty())
    {
        reading.m_eResult = CUnitAddressText::kEmpty;
        return reading;
    }
    int nValue = 0;
    int nWeight = 1;
    // Runs from the last character, so "1A5" adds 5, 10 * 16 and 1 * 256, giving 421. With several
    // bad characters the rightmost is the one reported, its position counted from 1.
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i, nWeight *= 16)
    {
        const int nDigit = HexDigitValue(text[static_cast<size_t>(i)]);
        if (nDigit < 0)
        {
            reading.m_eResult = CUnitAddressText::kBadCharacter;
            reading.m_nPosition = i + 1;
            return reading;
        }
        nValue += nDigit * nWeight;
    }
    reading.m_nAddress = nValue;
    return reading;
}

CUnitAddressEntry ReadUnitAddressEntry(const std::string& text)
{
    const CUnitAddressText reading = ReadUnitAddressText(text);
    CUnitAddressEntry entry;
    entry.m_nPosition = reading.m_nPosition;
    entry.m_nAddress = reading.m_nAddress;
    // The results map one to one except for a valid reading: "000" reads well as an address, but
    // as an entry it becomes kZero.
    switch (reading.m_eResult)
    {
    case CUnitAddressText::kTooLong:
        entry.m_eResult = CUnitAddressEntry::kTooLong;
        break;
    case CUnitAddressText::kEmpty:
        entry.m_eResult = CUnitAddressEntry::kEmpty;
        break;
    case CUnitAddressText::kBadCharacter:
        entry.m_eResult = CUnitAddressEntry::kBadCharacter;
        break;
    case CUnitAddressText::kValid:
        // Three digits cannot pass FFF.
        entry.m_eResult = reading.m_nAddress == 0 ? CUnitAddressEntry::kZero : CUnitAddressEntry::kValid;
        break;
    }
    return entry;
}

CPortEnables PortEnablesOf(char cRearPort, bool bIrigOffByProtocol, bool bOptionE)
{
    CPortEnables enables;
    // Sets six flags together, so a case cannot leave one out; m_bNetwork is left to the second
    // switch.
    auto only = [&enables](bool bCom2, bool bCom3, bool bRs485Com3, bool bIncom, bool bRs485Aux, bool bIrig)
    {
        enables.m_bCom2 = bCom2;
        enables.m_bCom3 = bCom3;
        enables.m_bRs485Com3 = bRs485Com3;
        enables.m_bIncom = bIncom;
        enables.m_bRs485Aux = bRs485Aux;
        enables.m_bIrig = bIrig;
    };
    switch (cRearPort)
    {
    case '0':
        only(true, false, false, false, false, false);
        break;
    case '1':
        only(false, true, false, false, false, false);
        break;
    case '2':
        only(false, true, false, false, true, !bIrigOffByProtocol);
        break;
    case '3':
        only(false, false, false, true, false, true);
        break;
    case '4':
        only(false, false, false, true, true, !bIrigOffByProtocol);
        break;
    case '5':
    case '7':
        only(false, false, false, false, true, false);
        break;
    case '6':
        only(true, true, false, false, false, false);
        break;
    case '8':
        only(false, false, true, false, true, !bIrigOffByProtocol);
        break;
    case 'E':
        // Without bOptionE, 'E' keeps these flags as CPortEnables starts them, as an unlisted code
        // does; the second switch then turns the network on.
        if (bOptionE)
            only(false, false, false, false, false, false);
        break;
    default:
        break;
    }
    // '2', '4' and '8' reach the default here, so their m_bNetwork stays as constructed.
    switch (cRearPort)
    {
    case '0':
    case '1':
    case '3':
    case '5':
    case '6':
    case '7':
        enables.m_bNetwork = false;
        break;
    case 'E':
        enables.m_bNetwork = !bOptionE;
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
        return kCommunicationNoText;
    return communication.m_astrModeChoice[lChoice];
}

std::string ModeText(const CCommunication& communication, int nMode)
{
    // The texts lie in pairs, clear then set, so mode 3 uses entry 6 or 7. The unsigned cast makes
    // the shift bring in zeros.
    const bool bSet = (static_cast<uint32_t>(communication.m_dwModeParameters) >> nMode) & 1u;
    return communication.m_astrEnableChoice[2 * nMode + (bSet ? 1 : 0)];
}

bool ToggleModeBit(CCommunication& communication, int nMode)
{
    // nMode must be 0 to 31; 1u rather than 1 keeps bit 31 within an unsigned value.
    const uint32_t dwBit = 1u << nMode;
    const uint32_t dwModes = static_cast<uint32_t>(communication.m_dwModeParameters) ^ dwBit;
    communication.m_dwModeParameters = static_cast<int32_t>(dwModes);
    return (dwModes & dwBit) != 0;
}
} // namespace CommunicationSettings
