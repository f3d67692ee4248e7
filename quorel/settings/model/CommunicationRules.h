#pragma once

#include "quorel/common/CommunicationSettings.h"
#include "quorel/records/Communication.h"

#include "resources/quorel/Resource.h"

#include <array>
#include <cstdint>
#include <string>

// The rules of the "Communications" page: the port word (low four bits the baud index, bits 4 to 7 the frame
// code) and its decoding, the unit-address entry, which port groups the catalog number leaves enabled, and the
// texts of the IRIG-B choice and the network values. The page and the settings report read them alike.
namespace CommunicationRules
{
constexpr int kTemplate = 196;
// The port Setup buttons, their group boxes, the unit address and the IRIG-B and network rows.
using enum CommunicationSettings::ECommunicationsPageIds;

constexpr unsigned kZeroAddress = IDS_ZERO_UNIT_ADDRESS;
constexpr unsigned kSetupCaption = IDS_COMM_PORT_SETUP;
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

// The unit-address edit: up to three hexadecimal digits, 1 to FFF (the shared reading). Its messages, from the
// string table: kEmpty asks for an address, kBadCharacter names the position of the bad character, kZero refuses 0.
struct CUnitAddressEntry : CommunicationSettings::CUnitAddressEntry
{
    // The message the user sees (empty for kValid and kTooLong).
    std::string Message() const;
};
CUnitAddressEntry CheckUnitAddress(const std::string& text);

// What the catalog number leaves enabled: character 7 (the rear port option) and 13 (the protocol option, '3'
// turns the IRIG-B input off where the port option has one). The front port is always enabled.
using CommunicationSettings::CPortEnables;
CPortEnables PortEnablesOf(const std::string& strCatalog);

// The IRIG-B text of the stored choice, "----" outside 0 to 2; mode parameter n (0 to 7): the record's disable or
// enable text by bit n.
using CommunicationSettings::IrigText;
using CommunicationSettings::ModeText;
// A click on mode parameter n: the bit inverted; the text the field then shows (the table's enable or disable).
std::string ToggleMode(CCommunication& communication, int nMode);
} // namespace CommunicationRules
