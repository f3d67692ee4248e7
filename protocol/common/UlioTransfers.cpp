/*
 * Moves the ULI/ULO configuration word and names between the caller's variables and relay memory
 * as blocks of 16-bit words. Reads fetch a whole block first and unpack it only on success, so a
 * failed read leaves the caller's values unchanged. Writes check the password before anything is
 * sent, then build the block in a buffer. Output writes need a second exchange, the commit,
 * whereas the input names travel in one block with their commit words.
 */
#include "UlioTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/ProtocolCommandTable.h"

namespace
{
constexpr int kUlioNameLength = 8;
constexpr int kUlioNameWords = kUlioNameLength / 2;
constexpr int kUlioCommitHeadWords = 4; // 0x0001, the password, a zero word
} // namespace

CTransferResult ReadUloNames(CMessObj& link, int32_t& config, std::span<UloName> names)
{
    BlockBytes reply;
    // One configuration word plus four words per name: 9 names give 37 words, 16 give 65.
    const int words = 1 + kUlioNameWords * int(names.size());
    if (CTransferResult result = ReadMemoryWords(link, 1, kUloAddress, words, reply); !result.Succeeded())
        return result;
    config = int32_t(GetBE16(&reply[kReplyDataAt]));
    // Name k starts at data byte 2 + 8k, just past the configuration word; name 8 fills bytes 66
    // to 73.
    for (size_t k = 0; k < names.size(); ++k)
        TakeRelayText(names[k], &reply[kReplyDataAt + 2 + kUlioNameLength * k], kUlioNameLength);
    return {};
}

CTransferResult WriteUloNames(CMessObj& link, std::string_view password, int32_t config, std::span<const UloName> names)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(kUloAddress, 1 + kUlioNameWords * int(names.size()));
    // Only the low 16 bits travel, so -1 is sent as 0xFFFF and would read back as 65535.
    PutBE16(&units[kMemoryDataAt], uint32_t(config) & 0xFFFF);
    for (size_t k = 0; k < names.size(); ++k)
        PutBlankPadded(&units[kMemoryDataAt + 2 + kUlioNameLength * k], names[k], kUlioNameLength);
    if (CTransferResult result = WriteMemoryWords(link, 1, units); !result.Succeeded())
        return result;
    // Runs only after the write succeeded; the 2 marks a failure here as the second exchange.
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
    if (CTransferResult result = ReadMemoryWords(link, 1, kUliAddress, kUlioNameWords * kUliNames, reply);
        !result.Succeeded())
        return result;
    for (size_t k = 0; k < names.size(); ++k)
        TakeRelayText(names[k], &reply[kReplyDataAt + kUlioNameLength * k], kUlioNameLength);
    return {};
}

CTransferResult WriteUliNames(CMessObj& link, std::string_view password, std::span<const UliName, kUliNames> names)
{
    // The length check also guards the password[0] to password[3] accesses below.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units =
        MemoryWriteBuffer(CommitAddress::kUserLogicalInputs, kUlioCommitHeadWords + kUlioNameWords * kUliNames);
    uint8_t* d = &units[kMemoryDataAt];
    PutBE16(d, 0x0001);
    for (size_t i = 0; i < 4; ++i)
        d[2 + i] = uint8_t(password[i]);
    // Names start at byte 8, after the four head words, which puts them at kUliAddress.
    for (size_t k = 0; k < names.size(); ++k)
        PutBlankPadded(d + 2 * kUlioCommitHeadWords + kUlioNameLength * k, names[k], kUlioNameLength);
    return WriteMemoryWords(link, 1, units);
}
