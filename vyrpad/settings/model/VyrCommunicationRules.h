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

inline constexpr const char* kSetupCaption = "Communications Port Setup";       // string 45239
inline constexpr const char* kIrigLabelText = "Rear Port IRIG-B (AUX.)";        // string 45236
inline constexpr const char* kIrigCaption = "Enable Rear Port IRIG-B";          // string 45237
inline constexpr const char* kParameterCaption = "Set Network Parameter";       // string 45225
inline constexpr const char* kEmptyAddress = "Please enter the Unit Address.";  // string 45245
inline constexpr const char* kZeroAddress = "Zero is an Invalid Unit Address."; // string 45247
inline constexpr const char* kAddressOutOfRange = "The Unit Address must be 1 - FFF.";

// A port's Setup button: its group box, its title (strings 45238 to 45244), the record's port word it edits and
// whether the dialog shows the front port's two frames.
struct CVyrPortRow
{
    int m_nButton;
    int m_nGroup;
    const char* m_szTitle;
    int32_t CCommunication::*m_pSetting;
    bool m_bFrontPort;
};
inline constexpr int kPortRows = 6;
const std::array<CVyrPortRow, kPortRows>& PortRows();
const CVyrPortRow* FindPortRow(int nButton);

// The unit address typed into the page: up to three hexadecimal digits, 1 to FFF (the shared reading). Its
// messages: kEmpty kEmptyAddress, kBadCharacter "Invalid Unit Address input at position %d." (45246), kZero
// kZeroAddress.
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

// A click on mode parameter n (0 to 7): the bit inverted; the field then shows "Enable" (45235) or "Disable  ".
std::string ToggleModeParameter(CCommunication& communication, int nMode);
} // namespace VyrCommunicationRules
} // namespace vyr
