#include "UlioTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/CommandMap.h"
#include "protocol/link/DataUnits.h"

namespace
{
constexpr int kNameLength = 8;
constexpr int kNameWords = kNameLength / 2;
constexpr int kCommitHeadWords = 4; // 0x0001, the password, a zero word
} // namespace

CTransferResult ReadUloNames(CMessObj& link, int32_t& config, std::span<UloName> names)
{
    BlockBytes reply;
    const int words = 1 + kNameWords * int(names.size());
    if (CTransferResult result = ReadMemoryWords(link, 1, kUloAddress, words, reply); !result.Succeeded())
        return result;
    config = int32_t(GetBE16(&reply[kReplyDataAt]));
    for (size_t k = 0; k < names.size(); ++k)
        TakeRelayText(names[k], &reply[kReplyDataAt + 2 + kNameLength * k], kNameLength);
    return {};
}

CTransferResult WriteUloNames(CMessObj& link, std::string_view password, int32_t config, std::span<const UloName> names)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(kUloAddress, 1 + kNameWords * int(names.size()));
    PutBE16(&units[kMemoryDataAt], uint32_t(config) & 0xFFFF);
    for (size_t k = 0; k < names.size(); ++k)
        PutBlankPadded(&units[kMemoryDataAt + 2 + kNameLength * k], names[k], kNameLength);
    if (CTransferResult result = WriteMemoryWords(link, 1, units); !result.Succeeded())
        return result;
    return CommitArea(link, 2, CommitAddress::kUserLogicalIo, password, true);
}

CTransferResult WriteUlioConfig(CMessObj& link, std::string_view password, int32_t config)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(kUloAddress, 1);
    PutBE16(&units[kMemoryDataAt], uint32_t(config) & 0xFFFF);
    if (CTransferResult result = WriteMemoryWords(link, 1, units); !result.Succeeded())
        return result;
    return CommitArea(link, 2, CommitAddress::kUserLogicalIo, password, true);
}

CTransferResult ReadUliNames(CMessObj& link, std::span<UliName, kUliNames> names)
{
    BlockBytes reply;
    if (CTransferResult result = ReadMemoryWords(link, 1, kUliAddress, kNameWords * kUliNames, reply);
        !result.Succeeded())
        return result;
    for (size_t k = 0; k < names.size(); ++k)
        TakeRelayText(names[k], &reply[kReplyDataAt + kNameLength * k], kNameLength);
    return {};
}

CTransferResult WriteUliNames(CMessObj& link, std::string_view password, std::span<const UliName, kUliNames> names)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(CommitAddress::kUserLogicalInputs, kCommitHeadWords + kNameWords * kUliNames);
    uint8_t* d = &units[kMemoryDataAt];
    PutBE16(d, 0x0001);
    for (size_t i = 0; i < 4; ++i)
        d[2 + i] = uint8_t(password[i]);
    for (size_t k = 0; k < names.size(); ++k)
        PutBlankPadded(d + 2 * kCommitHeadWords + kNameLength * k, names[k], kNameLength);
    return WriteMemoryWords(link, 1, units);
}
