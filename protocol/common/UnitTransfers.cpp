#include "UnitTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"

#include <algorithm>
#include <cstring>

namespace
{
struct CModelRow
{
    uint8_t m_nIdentity; // the identity byte's upper six bits
    ELinkFamily m_eFamily;
    const char* m_pszText;
};
constexpr CModelRow kModels[] = {
    {0x38, ELinkFamily::Kzr, "KZR6100/6100X"},
    {0x4C, ELinkFamily::Vyr, "VYR6100/6100X"},
};
constexpr const char* kUnknownModelText = " ";

const CModelRow* ModelRow(uint8_t identityByte)
{
    for (const CModelRow& row : kModels)
        if ((identityByte & 0xFC) == row.m_nIdentity)
            return &row;
    return nullptr;
}

// Catalog characters run from '0' to 'Z'; the first byte outside ends the catalog (at most 15 bytes).
constexpr int kCatalogBytes = 15;
constexpr int kCatalogDashAfter = 8;

// A control write: the password head, then data from byte 6.
CTransferResult WriteControl(CMessObj& link, const CRelayCommand& command, std::string_view password,
                             std::span<uint8_t> units, bool blockSum)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    PutWriteHead(units, password, kControlHeadByte, command);
    return CTransferResult::FromCode(1, link.WriteTransaction(command, units, blockSum, true));
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Unit identity

const char* ModelText(uint8_t identityByte)
{
    const CModelRow* row = ModelRow(identityByte);
    return row ? row->m_pszText : kUnknownModelText;
}

std::optional<ELinkFamily> FamilyOfIdentityByte(uint8_t identityByte)
{
    const CModelRow* row = ModelRow(identityByte);
    return row ? std::optional(row->m_eFamily) : std::nullopt;
}

void DecodeIdentityReply(const uint8_t reply[kIdentityReplyBytes], CUnitIdentity& identity)
{
    identity.m_nProductId = reply[0] & 0x3F;
    std::memset(identity.m_szProduct, 0, sizeof identity.m_szProduct);
    std::strncpy(identity.m_szProduct, ModelText(reply[1]), sizeof identity.m_szProduct - 1);
    identity.m_family = FamilyOfIdentityByte(reply[1]);
}

void DecodeVersionsReply(const uint8_t reply[kVersionsReplyBytes], CUnitIdentity& identity)
{
    // Versions above the marks carry a flag in their top bit. The arithmetic stays signed as the relay
    // software has always done it: a word of 32001 to 32767 gives a negative version.
    int cpu = int(GetBE16(&reply[15]));
    if (cpu > 32000)
    {
        identity.m_nVersionFlags = kCpuVersionFlagged;
        cpu -= 0x8000;
    }
    identity.m_fCpuVersion = float(cpu * 0.01);

    int dsp = reply[17];
    if (dsp > 125)
    {
        identity.m_nVersionFlags |= kDspVersionFlagged;
        dsp -= 0x80;
    }
    identity.m_fDspVersion = float(dsp * 0.1);
    identity.m_fFrontPanelVersion = float(reply[18] * 0.1);
    identity.m_fRearCommVersion = float(reply[19] * 0.1);
    identity.m_dwSerialNumber = GetBE32(&reply[20]);

    int length = 0;
    while (length < kCatalogBytes && reply[length] >= '0' && reply[length] <= 'Z')
        ++length;
    // The catalog text: its first eight characters, a dash, then the rest (a dash also ends a short one).
    char* out = identity.m_szCatalog;
    const int head = std::min(length, kCatalogDashAfter);
    std::memcpy(out, reply, size_t(head));
    out[head] = '-';
    const int tail = length - head;
    std::memcpy(out + head + 1, reply + head, size_t(tail));
    std::memset(out + head + 1 + tail, 0, sizeof identity.m_szCatalog - size_t(head + 1 + tail));
}

CTransferResult ReadUnitIdentity(CMessObj& link, CUnitIdentity& identity)
{
    uint8_t first[kIdentityReplyBytes];
    if (int code = link.ReadTransaction(kCmdUnitIdentity, first, false, false))
        return CTransferResult::Failed(1, code);
    DecodeIdentityReply(first, identity);
    identity.m_nVersionFlags = 0;

    uint8_t second[kVersionsReplyBytes];
    if (int code = link.ReadTransaction(kCmdUnitVersions, second, false, false))
        return CTransferResult::Failed(2, code);
    DecodeVersionsReply(second, identity);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Relay clock

int32_t FourDigitYear(uint8_t twoDigitYear)
{
    return twoDigitYear < 80 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

CTransferResult ReadRelayClock(CMessObj& link, ClockValues& clock)
{
    // Status, echo, a spare byte, hour, minute, second, day, month, year, a spare byte, block sum.
    uint8_t reply[4 * kUnitSize];
    if (int code = link.ReadTransaction(kCmdReadClock, reply, true, true))
        return CTransferResult::Failed(1, code);
    clock[kClockStatus] = reply[0];
    for (int field = kClockHour; field <= kClockMonth; ++field)
        clock[field] = reply[3 + field];
    clock[kClockYear] = FourDigitYear(reply[8]);
    return {};
}

CTransferResult WriteRelayClock(CMessObj& link, std::string_view password, const ClockValues& clock)
{
    // Head, hour, minute, second, day, month, two-digit year, a blank, block sum.
    uint8_t units[5 * kUnitSize] = {};
    for (int field = kClockHour; field <= kClockMonth; ++field)
        units[kWriteHeadSize + field] = uint8_t(clock[field]);
    units[kWriteHeadSize + kClockYear] = uint8_t(clock[kClockYear] % 100);
    units[12] = kControlHeadByte;
    return WriteControl(link, kCmdWriteClock, password, units, true);
}

// ---------------------------------------------------------------------------------------------------------
// Breaker and output commands

CTransferResult WriteBreakerTrip(CMessObj& link, std::string_view password)
{
    uint8_t units[2 * kUnitSize] = {};
    return WriteControl(link, kCmdBreakerTrip, password, units, false);
}

CTransferResult WriteBreakerClose(CMessObj& link, std::string_view password)
{
    uint8_t units[2 * kUnitSize] = {};
    return WriteControl(link, kCmdBreakerClose, password, units, false);
}

CTransferResult WriteEnergizeMask(CMessObj& link, std::string_view password, uint32_t mask)
{
    // Head, the 16-bit mask twice, block sum.
    uint8_t units[4 * kUnitSize] = {};
    PutBE16(&units[6], mask & 0xFFFF);
    PutBE16(&units[8], mask & 0xFFFF);
    return WriteControl(link, kCmdEnergize, password, units, true);
}

CTransferResult WriteResetMasks(CMessObj& link, std::string_view password, std::span<const int32_t, 8> first,
                                std::span<const int32_t, 8> second)
{
    // Head, the first group in bytes 6-13, four zeros, the second group in bytes 18-25, five zeros, block sum.
    uint8_t units[11 * kUnitSize] = {};
    for (size_t i = 0; i < 8; ++i)
    {
        units[6 + i] = uint8_t(first[i]);
        units[18 + i] = uint8_t(second[i]);
    }
    return WriteControl(link, kCmdResetBits, password, units, true);
}

// ---------------------------------------------------------------------------------------------------------
// Contact inputs and feedbacks

CTransferResult ReadContactInputWords(CMessObj& link, std::span<int32_t, 3> words)
{
    uint8_t reply[3 * kUnitSize];
    if (int code = link.ReadTransaction(kCmdContactInputs, reply, false, true))
        return CTransferResult::Failed(1, code);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = int32_t(GetBE16(&reply[3 + 2 * i]));
    return {};
}

CTransferResult ReadContactFeedbackWord(CMessObj& link, uint32_t& word)
{
    constexpr int kBytes = 4;
    uint8_t address[kUnitSize];
    PutAddressHead(address, kContactFeedbackAddress, kBytes);
    uint8_t reply[UnitsForBytes(kBytes) * kUnitSize];
    if (int code = link.ReadAtAddress(kCmdReadBytes, address, reply, false, true))
        return CTransferResult::Failed(1, code);
    word = GetBE32(&reply[3]);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Command-only exchanges and the link test

CTransferResult CommandResetTargetsAlarms(CMessObj& link)
{
    return CTransferResult::FromCode(1, link.WriteTransaction(kCmdResetTargetsAlarms, {}, false, true));
}

CTransferResult CommandResetPeakDemand(CMessObj& link)
{
    return CTransferResult::FromCode(1, link.WriteTransaction(kCmdResetPeakDemand, {}, false, true));
}

CTransferResult TestRelayLink(CMessObj& link)
{
    // Any reply will do, but only on a line in step: a late answer of an earlier exchange proves nothing.
    if (!link.SettleLine())
    {
        link.EndFailedExchange();
        return CTransferResult::Failed(1, CMessObj::kFrameShort);
    }
    int code = link.SendCommandFrame(kCmdUnitIdentity, kIdentityReplyBytes / kUnitSize);
    if (code == CMessObj::kFrameOk)
    {
        uint8_t unit[kUnitSize];
        code = link.ReceiveFrame(unit);
    }
    if (code == CMessObj::kFrameOk)
        return {};
    link.EndFailedExchange();
    link.DrainInput();
    return CTransferResult::Failed(1, code);
}
