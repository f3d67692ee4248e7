/*
 * Turns the values of a UCA settings block into display text and puts typed entries back into it,
 * driven by one constant table. A row ties a control number to a value kind and to a function that
 * finds the member inside a given block. FieldText and StoreEntry both switch on that kind, so a
 * new kind needs a case in each. Callers get a row from Fields or FindField and pass it on with
 * the block. The functions keep no state between calls; stored entries land in the caller's block.
 */
#include "UcaFields.h"

#include "quorel/connect/model/EnterStringCheck.h"
#include "quorel/shell/HexDigits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace UcaFields
{
namespace
{
// One instance per member yields a plain function pointer, which lets the table be constexpr. The
// void* drops the member's type, so the kind in a row must agree with its member: kSigned with
// int32_t, kUnsigned with uint32_t, kSelector with uint16_t entries, kGoose with bytes.
template <auto pMember> void* Place(CUCASettingsData& data)
{
    return &(data.*pMember);
}

using D = CUCASettingsData;
// The prompts are strings 204 to 227 of the program's table, given by number.
constexpr CUcaField kUcaFields[] = {
    {kAeQualifier, "AE Qualifier", 206, kSigned, kCheckSigned32, Place<&D::m_nAeQualifier>},
    {kMechanismName, "Mechanism Name", 204, kUnsigned, kCheckUnsigned32, Place<&D::m_nMechanismName>},
    {3890, "Authentication", 205, kAuthentication, kCheckText20, Place<&D::m_szAuthentication>},
    {3869, "P-Selector", 207, kSelector, kCheckHexBytes12, Place<&D::m_awPSelector>},
    {3872, "S-Selector", 208, kSelector, kCheckHexBytes12, Place<&D::m_awSSelector>},
    {3873, "TSAP ID", 227, kSelector, kCheckHexBytes12, Place<&D::m_awTsapId>},
    {3874, "NSAP", 209, kSelector, kCheckHexBytes12, Place<&D::m_awNsap>},
    {kEsInterval, "ES Interval", 211, kUnsigned, kCheckUnsigned32, Place<&D::m_dwEsInterval>},
    {kClnpLifetime, "CLNP Lifetime", 212, kUnsigned, kCheckUnsigned32, Place<&D::m_dwClnpLifetime>},
    {kAckTime, "Ack Time", 213, kUnsigned, kCheckUnsigned32, Place<&D::m_dwAckTime>},
    {kInactivityTime, "Inactivity Time", 214, kUnsigned, kCheckUnsigned32, Place<&D::m_dwInactivityTime>},
    {kTransitDelay, "Transit Delay", 215, kUnsigned, kCheckUnsigned32, Place<&D::m_dwTransitDelay>},
    {kMaxRetrans, "Max Retrans", 216, kSigned, kCheckSigned32, Place<&D::m_nMaxRetrans>},
    {kMaxPduSize, "Max PDU Size", 217, kSigned, kCheckSigned32, Place<&D::m_nMaxPduSize>},
    {kMaxSduSize, "Max SDU Size", 218, kSigned, kCheckSigned32, Place<&D::m_nMaxSduSize>},
    {kMaxCredit, "Max Credit", 219, kSigned, kCheckSigned32, Place<&D::m_nMaxCredit>},
    {kMaxInQueue, "Max I/P Queue Size", 220, kSigned, kCheckSigned32, Place<&D::m_nMaxInQueue>},
    {kMaxOutQueue, "Max O/P Queue Size", 221, kSigned, kCheckSigned32, Place<&D::m_nMaxOutQueue>},
    {kMaxConnections, "Max  Connections", 222, kSigned, kCheckSigned32, Place<&D::m_nMaxConnections>},
    {kBufferPoolSize, "Buffer Pool Size", 223, kSigned, kCheckSigned32, Place<&D::m_nBufferPoolSize>},
    {3888, "In Address", 225, kGoose, kCheckHexBytes6, Place<&D::m_abGooseInAddress>},
    {3889, "Out  Address", 226, kGoose, kCheckHexBytes6, Place<&D::m_abGooseOutAddress>},
};

// Valid just for a kSelector row, since the cast relies on the kind. The span points into data, so
// writing through it changes the block.
std::span<uint16_t, D::kSelector> SelectorOf(D& data, const CUcaField& field)
{
    return std::span<uint16_t, D::kSelector>(static_cast<uint16_t*>(field.m_fnPlace(data)), D::kSelector);
}
std::span<uint8_t, D::kGooseAddress> GooseOf(D& data, const CUcaField& field)
{
    return std::span<uint8_t, D::kGooseAddress>(static_cast<uint8_t*>(field.m_fnPlace(data)), D::kGooseAddress);
}

// A decimal entry as the 32-bit pattern it gives; the dialog's check has bounded it already, anything longer
// or not a number is refused here as well.
std::optional<uint32_t> ParseDecimal(const std::string& text)
{
    // An empty text passes both tests and gives 0. Ten digits make at most 9999999999, which
    // cannot overflow the 64-bit sum; a sign or a blank is refused.
    if (text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text)
        value = value * 10 + static_cast<uint64_t>(c - '0');
    // Ten digits can still be too large: 4294967295 passes, 4294967296 does not.
    if (value > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return static_cast<uint32_t>(value);
}
} // namespace

std::span<const CUcaField> Fields()
{
    return kUcaFields;
}

const CUcaField* FindField(int nControl)
{
    for (const CUcaField& field : kUcaFields)
        if (field.m_nControl == nControl)
            return &field;
    return nullptr;
}

std::string HexByteList(std::span<const uint8_t> bytes)
{
    std::string text;
    for (uint8_t b : bytes)
    {
        char sz[8];
        // Either format gives two digits and a blank, so 5 becomes "05 " and 160 becomes "a0 ";
        // the last byte has its blank too. ParseHexBytes drops blanks, so the text can be read
        // back.
        std::snprintf(sz, sizeof(sz), b < 16 ? "0%x " : "%2x ", static_cast<unsigned>(b));
        text += sz;
    }
    return text;
}

std::string SelectorList(std::span<const uint16_t> entries)
{
    std::string text;
    // The bounds are tested before entries[n] is read, so a selector without an end mark stops at
    // ten entries or at the span's end.
    for (size_t n = 0; n < entries.size() && n < kSelectorShown && entries[n] != kSelectorEnd; ++n)
    {
        char sz[16];
        std::snprintf(sz, sizeof(sz), entries[n] < 16 ? "0%x " : "%2x ", static_cast<unsigned>(entries[n]));
        text += sz;
    }
    return text;
}

std::string ApTitleText(const CUCASettingsData& data)
{
    std::string text;
    for (int32_t lSlot : data.m_anApTitle)
    {
        const char c = static_cast<char>(lSlot & 0xFF);
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

std::string MacAddressText(const CUCASettingsData& data)
{
    return HexByteList(std::span<const uint8_t>(data.m_abMacAddress, 6));
}

std::string MaskedAuthentication(const CUCASettingsData& data)
{
    // A value of full length has no terminator, so the count must be bounded by the array size.
    return std::string(strnlen(data.m_szAuthentication, D::kAuthenticationSize), '*');
}

std::string FieldText(CUCASettingsData& data, const CUcaField& field)
{
    switch (field.m_eKind)
    {
    case kSigned:
        return std::to_string(*static_cast<int32_t*>(field.m_fnPlace(data)));
    case kUnsigned:
        return std::to_string(*static_cast<uint32_t*>(field.m_fnPlace(data)));
    case kAuthentication:
        return MaskedAuthentication(data);
    case kSelector:
        return SelectorList(SelectorOf(data, field));
    case kGoose:
        return HexByteList(GooseOf(data, field).first(6));
    }
    return {};
}

std::string FieldText(const CUCASettingsData& data, int nControl)
{
    const CUcaField* field = FindField(nControl);
    // The place functions take a non-const block, so the lookup works on a copy and the caller's
    // block stays const.
    CUCASettingsData copy = data;
    return field ? FieldText(copy, *field) : std::string();
}

std::optional<std::vector<uint8_t>> ParseHexBytes(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    // Blanks go before pairing, so "1 2" is the single byte 0x12, while "1 23" leaves three digits
    // and is refused. An empty text gives an empty list, not a failure.
    if (digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t n = 0; n < digits.size(); n += 2)
    {
        const int nHigh = HexCharValue(digits[n]);
        const int nLow = HexCharValue(digits[n + 1]);
        if (nHigh < 0 || nLow < 0)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(nHigh * 16 + nLow));
    }
    return bytes;
}

bool StoreEntry(CUCASettingsData& data, const CUcaField& field, const std::string& text)
{
    switch (field.m_eKind)
    {
    case kSigned:
    case kUnsigned:
    {
        const std::optional<uint32_t> value = ParseDecimal(text);
        if (!value)
            return false;
        std::memcpy(field.m_fnPlace(data), &*value, sizeof(uint32_t));
        return true;
    }
    case kAuthentication:
    {
        if (text.size() > D::kAuthenticationSize)
            return false;
        // Zeroing first removes the tail of a longer old value and leaves the terminator behind a
        // shorter new one.
        std::memset(data.m_szAuthentication, 0, sizeof(data.m_szAuthentication));
        std::memcpy(data.m_szAuthentication, text.data(), text.size());
        return true;
    }
    case kSelector:
    {
        const auto bytes = ParseHexBytes(text);
        if (!bytes || bytes->size() > D::kSelector)
            return false;
        std::span<uint16_t, D::kSelector> entries = SelectorOf(data, field);
        std::copy(bytes->begin(), bytes->end(), entries.begin());
        // "01 02 03" fills entries 0 to 2 and puts 256 in entry 3; later entries keep old values
        // that SelectorList does not reach. A byte cannot be 256, so the mark is unambiguous.
        if (bytes->size() < D::kSelector)
            entries[bytes->size()] = kSelectorEnd;
        return true;
    }
    case kGoose:
    {
        const auto bytes = ParseHexBytes(text);
        if (!bytes || bytes->size() > 6)
            return false;
        std::copy(bytes->begin(), bytes->end(), GooseOf(data, field).begin());
        return true;
    }
    }
    return false;
}

void StoreIpAddress(CUCASettingsData& data, const std::array<uint8_t, 4>& bytes)
{
    std::copy(bytes.begin(), bytes.end(), data.m_abIpAddress);
}
} // namespace UcaFields
