#pragma once

#include <array>
#include <cstdint>
#include <string>

class CCommunication;

// The rules of the communications settings both relay families share: the port word of a serial port (low four
// bits the baud position, bits 4 to 7 the frame code), the unit address typed as up to three hexadecimal digits,
// which port rows a catalog number's rear-port option leaves usable, and the texts of the IRIG-B choice and the
// network mode switches of CCommunication.
namespace CommunicationSettings
{
// The controls of the Communications page, the same in both families' templates.
enum ECommunicationsPageIds : int
{
    kFrontPortGroup = 2713,
    kCom2Group = 2714,
    kCom3Group = 2715,
    kRs485Com3Group = 2716,
    kIncomGroup = 2717,
    kRs485AuxGroup = 2718,
    kIrigGroup = 2719,
    kSetupRs485Com3 = 2720,
    kSetupCom2 = 2723,
    kSetupCom3 = 2724,
    kSetupRs485Aux = 2725,
    kUnitAddressEdit = 2726,
    kSetupFront = 2727,
    kSetupIncom = 2728,
    kIrigValue = 2729,
    kFirstParameter = 2730,      // parameter n (1 to 10) at 2729 + n
    kFirstModeValue = 2740,      // mode parameter n (1 to 8) at 2739 + n
    kFirstParameterLabel = 3603, // "Parameter n" at 3602 + n
    kFirstModeLabel = 3613,      // "Mode Parameter n" at 3612 + n
    kIrigLabel = 3622,
    kParameterGroup = 3623,
    kModeGroup = 3624,
};

constexpr int kBauds = 6;
constexpr int kFrames = 7;
inline constexpr std::array<const char*, kBauds> kBaudTexts = {"300", "1200", "2400", "4800", "9600", "19200"};
// The frame codes of the port word (0x10 odd parity, 0x20 even, 0x40 eight data bits, 0x80 two stop bits) and
// their texts, by frame position.
inline constexpr std::array<int32_t, kFrames> kFrameCodes = {0x10, 0x20, 0x40, 0x50, 0x60, 0x80, 0xC0};
inline constexpr std::array<const char*, kFrames> kFrameTexts = {
    "Odd - 7 - 1", "Even - 7 - 1", "None - 8 - 1", "Odd - 8 - 1", "Even - 8 - 1", "None - 7 - 2", "None - 8 - 2"};

// The port word of a frame position and a baud position: frame code + baud position; a frame position outside 0
// to 6 adds no frame code.
int32_t EncodePortSetting(int nFrame, int nBaud);
// The positions of a port word: the baud position is the low four bits, the frame position that of the code in
// bits 4 to 7. A code that is none of the seven (from a relay or a file) leaves nPreviousFrame.
struct CPortIndexes
{
    int m_nBaud;
    int m_nFrame;
    bool m_bKnownFrame;
};
CPortIndexes DecodePortSetting(int32_t lSetting, int nPreviousFrame);
// "9600" / "None - 8 - 1" of a port word; "----" for positions without a text.
std::string BaudText(int32_t lSetting);
std::string FrameText(int32_t lSetting);

// Three upper-case hexadecimal digits of an address's low twelve bits (1 gives "001").
std::string FormatHex3(int nValue);
// '0'-'9', 'A'-'F' and 'a'-'f' give 0 to 15, anything else -1.
int HexDigitValue(char c);

// The unit address as typed: up to three hexadecimal digits, read from the right, so the rightmost bad
// character is the one reported.
struct CUnitAddressText
{
    enum EResult
    {
        kValid,
        kTooLong,      // more than three characters
        kEmpty,        // nothing typed
        kBadCharacter, // m_nPosition counted from 1 at the left
    };
    EResult m_eResult = kValid;
    int m_nPosition = 0;
    int m_nAddress = 0; // for kValid; 0 is a valid reading, whether it is an address is the caller's rule
};
CUnitAddressText ReadUnitAddressText(const std::string& text);
// The unit address typed into the Communications page: a reading of zero is refused as kZero, since no relay
// answers to it, so that it can neither be stored nor sent. Each family words its own messages.
struct CUnitAddressEntry
{
    enum EResult
    {
        kValid,
        kTooLong,      // more than three characters: refused without a message
        kEmpty,        // nothing typed
        kBadCharacter, // m_nPosition counted from 1 at the left
        kZero,
    };
    EResult m_eResult = kValid;
    int m_nPosition = 0;
    int m_nAddress = 0;
};
CUnitAddressEntry ReadUnitAddressEntry(const std::string& text);

// The port rows and panes a catalog number leaves usable, by its character 7 (the rear port option). The front
// port is always usable. For the options '2', '4' and '8' the IRIG-B input is off when bIrigOffByProtocol (the
// family's rule on character 13, the protocol option); with bOptionE the option 'E' leaves only the front port.
struct CPortEnables
{
    bool m_bCom2 = true;
    bool m_bCom3 = true;
    bool m_bRs485Com3 = true;
    bool m_bIncom = true;
    bool m_bRs485Aux = true;
    bool m_bIrig = true;
    bool m_bNetwork = true; // both network panes
    bool operator==(const CPortEnables&) const = default;
};
CPortEnables PortEnablesOf(char cRearPort, bool bIrigOffByProtocol, bool bOptionE);

// The IRIG-B text of the stored choice, "----" outside 0 to 2.
std::string IrigText(const CCommunication& communication);
// Mode parameter n (0 to 7): the record's disable or enable text by bit n.
std::string ModeText(const CCommunication& communication, int nMode);
// Mode parameter n inverted; true when it is now enabled.
bool ToggleModeBit(CCommunication& communication, int nMode);
} // namespace CommunicationSettings
