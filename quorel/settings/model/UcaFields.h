#pragma once

#include "quorel/records/UCACommunication.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The rules of the "UCA Communications" page: how each value of the UCA settings block is shown, which check
// the Enter String dialog applies to its entry, and how an accepted entry goes into the block. The page and the
// settings report read them alike.
namespace UcaFields
{
constexpr int kTemplate = 309;
constexpr int kApTitle = 3842;
constexpr int kMacAddress = 3841;
constexpr int kIpAddress = 3866;
constexpr int kFirstIecField = 3860; // six empty, disabled edits: 3860 to 3865
constexpr int kIecFields = 6;
// The value fields the settings report prints as the page shows them.
enum EUcaValueField : int
{
    kAeQualifier = 3867,
    kMechanismName = 3868,
    kEsInterval = 3875,
    kClnpLifetime = 3876,
    kAckTime = 3877,
    kInactivityTime = 3878,
    kTransitDelay = 3879,
    kMaxRetrans = 3880,
    kMaxPduSize = 3881,
    kMaxSduSize = 3882,
    kMaxCredit = 3883,
    kMaxInQueue = 3884,
    kMaxOutQueue = 3885,
    kMaxConnections = 3886,
    kBufferPoolSize = 3887,
};
constexpr int kSelectorShown = 10; // a selector list shows at most ten entries
constexpr uint16_t kSelectorEnd = 256;

enum EUcaKind
{
    kSigned,         // "%d"
    kUnsigned,       // "%u"
    kAuthentication, // one '*' per character
    kSelector,       // hex byte list of the 16-bit entries up to the first 256
    kGoose,          // hex byte list of the first six bytes
};

// A value field: its control, the label beside it, the string number of the Enter String dialog's prompt, the
// dialog's check kind, and where the value lies in the block.
struct CUcaField
{
    int m_nControl;
    const char* m_szLabel;
    unsigned m_nPrompt;
    EUcaKind m_eKind;
    int m_nCheck; // EEnterStringCheck
    void* (*m_fnPlace)(CUCASettingsData&);
};
std::span<const CUcaField> Fields();
const CUcaField* FindField(int nControl);

// "0%x " below 16, else "%2x ", for each byte.
std::string HexByteList(std::span<const uint8_t> bytes);
// The entries of a selector from the first, ending before the first 256 and after at most ten entries.
std::string SelectorList(std::span<const uint16_t> entries);
// The AP title: the low byte of each slot, up to the first 0.
std::string ApTitleText(const CUCASettingsData& data);
// The MAC address: the hex byte list of its first six bytes.
std::string MacAddressText(const CUCASettingsData& data);
// The text a field shows.
std::string FieldText(CUCASettingsData& data, const CUcaField& field);
// The text the field of a control shows; empty for a control that is no value field.
std::string FieldText(const CUCASettingsData& data, int nControl);
// One '*' per character of the authentication value (at most 20).
std::string MaskedAuthentication(const CUCASettingsData& data);

// The bytes of a hexadecimal entry: blanks dropped, each pair of digits one byte, the first digit high; nothing
// for an odd number of digits or a character that is no hexadecimal digit.
std::optional<std::vector<uint8_t>> ParseHexBytes(const std::string& text);

// An entry the Enter String dialog accepted into the block: decimal fields take the number's 32-bit pattern
// (an empty entry gives 0); the authentication value its characters with a terminator when shorter than 20;
// a selector its bytes from entry 0 with the end mark 256 behind them when fewer than twelve; a GOOSE address
// its bytes from byte 0, the others kept. False (the block unchanged) for an entry the field cannot take.
bool StoreEntry(CUCASettingsData& data, const CUcaField& field, const std::string& text);

// The IP network address: the four bytes, the first one first.
void StoreIpAddress(CUCASettingsData& data, const std::array<uint8_t, 4>& bytes);
} // namespace UcaFields
