#pragma once

#include "quorel/common/CommunicationSettings.h"
#include "quorel/records/Communication.h"

#include <array>
#include <cstdint>
#include <string>

// The rules of the "Communications" page: the port word (low four bits the baud index, bits 4 to 7 the frame
// code) and its decoding, the unit-address entry, which port groups the catalog number leaves enabled, and the
// texts of the IRIG-B choice and the network values. The page and the settings report read them alike.
namespace CommunicationRules
{
constexpr int kTemplate = 196;
constexpr int kUnitAddressEdit = 2726;
// The port Setup buttons, their group boxes and the IRIG-B row.
enum ECommunicationIds : int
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
    kSetupFront = 2727,
    kSetupIncom = 2728,
    kIrigValue = 2729,
    kFirstParameter = 2730, // parameter n (1 to 10) at 2729 + n
    kFirstModeValue = 2740, // mode parameter n (1 to 8) at 2739 + n
    kIrigLabel = 3622,
    kParameterGroup = 3623,
    kModeGroup = 3624,
    kFirstParameterLabel = 3603, // "Parameter n" at 3602 + n
    kFirstModeLabel = 3613,      // "Mode Parameter n" at 3612 + n
};

constexpr const char* kZeroAddress = "Zero is an Invalid Unit Address."; // string 45449
constexpr const char* kSetupCaption = "Communications Port Setup";       // string 45473
using CommunicationSettings::kBauds;
using CommunicationSettings::kBaudTexts;
using CommunicationSettings::kFrameCodes;
using CommunicationSettings::kFrames;
using CommunicationSettings::kFrameTexts;

// The port word of a frame index and a baud index: frame code + baud index; 0 for a frame index outside 0 to 6.
int32_t EncodePortSetting(int nFrame, int nBaud);
// The indexes of a port word (the shared rule): a frame code that is none of the seven (from a relay or a file)
// leaves nPreviousFrame, so the dialog never opens on an entry the word does not name.
using CommunicationSettings::BaudText;
using CommunicationSettings::CPortIndexes;
using CommunicationSettings::DecodePortSetting;
using CommunicationSettings::FrameText;

// Three upper-case hexadecimal digits of an address (1 gives "001"); only the low twelve bits are shown.
using CommunicationSettings::FormatHex3;

// The unit-address edit: up to three hexadecimal digits, 1 to FFF. Zero is refused like any other bad entry,
// so it can neither be stored nor sent.
struct CUnitAddressEntry
{
    enum EResult
    {
        kValid,
        kTooLong,      // more than three characters: refused without a message
        kEmpty,        // "Please enter the Unit Address." (40012)
        kBadCharacter, // "Invalid Unit Address input at position %d." (40011), m_nPosition from the left
        kZero,         // "Zero is an Invalid Unit Address." (45449)
    };
    EResult m_eResult = kValid;
    int m_nPosition = 0;
    int m_nAddress = 0;
    // The message the user sees (empty for kValid and kTooLong).
    std::string Message() const;
};
CUnitAddressEntry CheckUnitAddress(const std::string& text);

// What the catalog number leaves enabled: character 7 (the rear port option) and 13 (the protocol option, '3'
// turns the IRIG-B input off where the port option has one). The front port is always enabled.
using CommunicationSettings::CPortEnables;
CPortEnables PortEnablesOf(const std::string& strCatalog);

// The IRIG-B text of the stored choice, "----" outside 0 to 2; mode parameter n (0 to 7): "Disable  " or
// "Enable  " by bit n.
using CommunicationSettings::IrigText;
using CommunicationSettings::ModeText;
// A click on mode parameter n: the bit inverted; the text the field then shows ("Enable" or "Disable").
std::string ToggleMode(CCommunication& communication, int nMode);
} // namespace CommunicationRules
