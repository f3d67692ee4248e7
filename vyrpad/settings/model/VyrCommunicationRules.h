#pragma once

#include "quorel/common/CommunicationSettings.h"

#include <array>
#include <cstdint>
#include <string>

class CCommunication;

namespace vyr
{
// The port word of a frame position and a baud position (the frame code of positions 0 to 6 times 16 plus the
// baud position; another frame position adds no frame code) and its decoding; the rules both families share.
int32_t EncodePortSetting(int nFrame, int nBaud);
using CommunicationSettings::CPortIndexes;
using CommunicationSettings::DecodePortSetting;
// Three upper-case hexadecimal digits of an address from 0 to 0xFFF; a larger one (from a file or a relay) is
// shown with all its digits, so that it is never mistaken for another address.
std::string FormatUnitAddressHex(int nAddress);

// The rules of the plug-in's "Communications" page (template 219) over the sheet's CCommunication.
namespace VyrCommunicationRules
{
constexpr int kTemplate = 219;
using enum CommunicationSettings::ECommunicationsPageIds;

// The page's texts in the plug-in's string table: the editors' labels and captions, the ports' Setup dialog titles
// (kVyrPortRows), the unit address messages (the bad character's with "%d" for its position) and the text of a
// network mode parameter switched on.
enum ECommunicationString : unsigned
{
    IDS_NETWORK_PARAMETER_1 = 45224,
    IDS_PARAMETER_CAPTION = 45225,
    IDS_NETWORK_PARAMETER_2 = 45226, // parameters 2 to 10 follow in order
    IDS_MODE_ENABLED = 45235,
    IDS_IRIG_LABEL = 45236,
    IDS_IRIG_CAPTION = 45237,
    IDS_PORT_INCOM = 45238,
    IDS_SETUP_CAPTION = 45239,
    IDS_PORT_FRONT = 45240,
    IDS_PORT_COM2 = 45241,
    IDS_PORT_COM3 = 45242,
    IDS_PORT_RS485_AUX = 45243,
    IDS_PORT_RS485_COM3 = 45244,
    IDS_EMPTY_ADDRESS = 45245,
    IDS_BAD_ADDRESS_CHARACTER = 45246,
    IDS_ZERO_ADDRESS = 45247,
};
// The string number of network parameter n (1 to 10); 0 for another n.
unsigned NetworkParameterString(int n);

inline constexpr const char* kAddressOutOfRange = "The Unit Address must be 1 - FFF.";

// A port's Setup button: its group box and the group box's title, the title of its Setup dialog, the record's port
// word it edits and whether the dialog shows the front port's two frames.
struct CVyrPortRow
{
    int m_nButton;
    int m_nGroup;
    const char* m_szTitle;   // the group box's title on the page (the report's port blocks name the port so too)
    unsigned m_nDialogTitle; // the Setup dialog's title line, in the plug-in's string table
    int32_t CCommunication::*m_pSetting;
    bool m_bFrontPort;
};
inline constexpr int kPortRows = 6;
const std::array<CVyrPortRow, kPortRows>& PortRows();
const CVyrPortRow* FindPortRow(int nButton);

// The unit address typed into the page: up to three hexadecimal digits, 1 to FFF (the shared reading). Its
// messages: kEmpty IDS_EMPTY_ADDRESS, kBadCharacter IDS_BAD_ADDRESS_CHARACTER with the position, kZero
// IDS_ZERO_ADDRESS.
struct CVyrUnitAddressEntry : CommunicationSettings::CUnitAddressEntry
{
    std::string Message() const; // empty for kValid and kTooLong
};
CVyrUnitAddressEntry CheckUnitAddress(const std::string& text);
// Whether a stored address may be sent: 1 to 0xFFF.
bool IsSendableUnitAddress(int nAddress);
// The message for a stored address that may not be sent (zero or above FFF); empty for a good one.
std::string UnsendableAddressMessage(int nAddress);

// Which port rows and panes the relay leaves usable: its catalog number's character 7; for the options '2', '4'
// and '8' the IRIG-B row is off on a relay whose model code is not 0 and whose character 13 is '3'.
CommunicationSettings::CPortEnables PortEnablesOf(const std::string& strCatalog, int nModelCode);

// A click on mode parameter n (0 to 7): the bit inverted; the field then shows IDS_MODE_ENABLED or the
// disabled text (IDS_DISABLE_TEXT).
std::string ToggleModeParameter(CCommunication& communication, int nMode);
} // namespace VyrCommunicationRules
} // namespace vyr
