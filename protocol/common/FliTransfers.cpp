/*
 * Moves the 32 index bytes and the 32 user names of the FLI table between the caller's arrays and
 * relay memory. Both reads fetch words through the link and unpack them from the reply; both
 * writes refuse a password that is not four characters before any I/O. The index write carries its
 * commit words itself, while the name write sends two blocks and ends with a separate commit. No
 * state is kept between calls.
 */
#include "FliTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/ProtocolCommandTable.h"

namespace
{
constexpr int kFliNameLength = 8;
constexpr int kIndexWords = kFliEntries / 2;
constexpr int kNamesPerBlock = kFliEntries / 2;
// Two characters travel per word, so 16 names of 8 characters make 64 words.
constexpr int kFliNameWords = kNamesPerBlock * kFliNameLength / 2;
// The index write: the commit words (0x0001, the password, a zero word) and the index bytes.
constexpr int kFliCommitHeadWords = 4;
} // namespace

CTransferResult ReadFliIndices(CMessObj& link, std::span<int32_t, kFliEntries> indices)
{
    BlockBytes reply;
    if (CTransferResult result = ReadMemoryWords(link, 1, kFliIndexAddress, kIndexWords, reply); !result.Succeeded())
        return result;
    // Each index arrives as one byte, so the stored values run from 0 to 255.
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = reply[kReplyDataAt + i];
    return {};
}

CTransferResult WriteFliIndices(CMessObj& link, std::string_view password,
                                std::span<const int32_t, kFliEntries> indices)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(CommitAddress::kFliUserNames, kFliCommitHeadWords + kIndexWords);
    uint8_t* d = &units[kMemoryDataAt];
    PutBE16(d, 0x0001);
    // The password takes bytes 2 to 5; bytes 6 and 7 are left as the zero word, so index 0 lands
    // at byte 8.
    for (size_t i = 0; i < 4; ++i)
        d[2 + i] = uint8_t(password[i]);
    for (size_t i = 0; i < indices.size(); ++i)
        d[2 * kFliCommitHeadWords + i] = uint8_t(indices[i]);
    return WriteMemoryWords(link, 1, units);
}

CTransferResult ReadFliNames(CMessObj& link, std::span<FliName, kFliEntries> names)
{
    for (int block = 0; block < 2; ++block)
    {
        BlockBytes reply;
        if (CTransferResult result = ReadMemoryWords(link, block + 1, kFliNameAddress[block], kFliNameWords, reply);
            !result.Succeeded())
            return result;
        // In block 1, k = 3 is names[19], taken from 24 bytes into the data.
        for (size_t k = 0; k < size_t(kNamesPerBlock); ++k)
            TakeRelayText(names[size_t(block * kNamesPerBlock) + k], &reply[kReplyDataAt + kFliNameLength * k],
                          kFliNameLength);
    }
    return {};
}

CTransferResult WriteFliNames(CMessObj& link, std::string_view password, std::span<const FliName, kFliEntries> names)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    for (int block = 0; block < 2; ++block)
    {
        BlockBytes units = MemoryWriteBuffer(kFliNameAddress[block], kFliNameWords);
        for (size_t k = 0; k < size_t(kNamesPerBlock); ++k)
            PutBlankPadded(&units[kMemoryDataAt + kFliNameLength * k], names[size_t(block * kNamesPerBlock) + k],
                           kFliNameLength);
        // A failed block returns here, so the commit goes out only after both blocks were written.
        if (CTransferResult result = WriteMemoryWords(link, block + 1, units); !result.Succeeded())
            return result;
    }
    return CommitArea(link, 3, CommitAddress::kFliUserNames, password, true);
}
