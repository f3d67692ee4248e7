/*
 * Moves a relay's programmable logic between the caller's record and the bytes of setting blocks
 * and memory words. Four templates wrap the exchanges: the read pair decodes a reply once it has
 * succeeded, the write pair encodes into a buffer before sending it, and the callables passed in
 * hold the byte layout. Each public transfer chains these calls through one result and one
 * transaction counter that starts at 0. Memory words are written without a password, so the write
 * transfers follow them with a password commit. The size and order constants must agree with both
 * the encoders and the decoders.
 */
#include "PgmLogicTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/ProtocolCommandTable.h"

namespace
{
// Names travel as 8 bytes without the terminator that the 9-byte PgmName keeps, so wire offsets
// step by 8 while array elements step by 9.
constexpr int kNameLength = kPgmNameSize - 1;

// Setting blocks of function 4 (read) and 11 (write) by subfunction, with the data bytes they carry.
enum EPgmBlock
{
    kBlockInputMaps = 1,   // masks A and B of each entry, 3 bytes an entry; the write ends with 0xFF
    kBlockInputSense = 2,  // masks C, one word an entry
    kBlockSenseWord = 3,   // the input sense word
    kBlockInputNames = 4,  // 13 names; the write ends with 0xFF 0xFF
    kBlockOutputMaps = 5,  // AND masks 5, 3, 4, 2, 1, 0 and the eight OR masks; the write ends with 0xFF 0xFF
    kBlockOutputIndex = 6, // the output option and thirty output indexes
    kBlockOutputNames = 7, // 14 names
    kBlockTimers = 15,     // eight timers; the write ends with three head-dependent bytes
};
// The extra byte is the 0xFF that ends the write: 29 entries of 3 bytes fill bytes 0 to 86 and the
// ending is byte 87. Reads use the same size and leave that byte undecoded.
constexpr int kInputMapBytes = 3 * kPgmInputEntries + 1;
constexpr int kInputSenseBytes = 2 * kPgmInputEntries;
constexpr int kSenseWordBytes = 4;
constexpr int kInputNameBytes = kNameLength * kPgmInputNames + 2;
constexpr int kOutputMapBytes = 4 * 14 + 2;
constexpr int kOutputIndexBytes = 4 + 30;
constexpr int kOutputNameBytes = kNameLength * kPgmOutputNames;
constexpr int kTimerBytes = 2 * 8 + 3;
// Pins the reply lengths at compile time, so a changed entry count or ending stops the build. The
// asserted values equal a third of the data bytes, rounded up, plus one: 88 bytes give 30 + 1 = 31
// units.
static_assert(SettingReadUnits(kInputMapBytes) == 31 && SettingReadUnits(kInputSenseBytes) == 21 &&
              SettingReadUnits(kSenseWordBytes) == 3 && SettingReadUnits(kInputNameBytes) == 37 &&
              SettingReadUnits(kOutputMapBytes) == 21 && SettingReadUnits(kOutputIndexBytes) == 13 &&
              SettingReadUnits(kOutputNameBytes) == 39 && SettingReadUnits(kTimerBytes) == 8);

// The order in which block 5 carries AND masks 0 to 5, and block 8 the first eight timers.
constexpr int kOutputAndOrder[] = {5, 3, 4, 2, 1, 0};
// Position on the wire gives the timer number: the first word belongs to timer 5 and the last to
// timer 7. The decoder and the encoder both index through this table, which keeps them inverse to
// each other.
constexpr int kTimerOrder[] = {5, 3, 4, 2, 1, 0, 6, 7};
// Memory block M4: timers 11, 9, 10, 8, 7, 6, then the second timers 8 to 15 and 0 to 7.
constexpr int kM4TimerOrder[] = {11, 9, 10, 8, 7, 6};

// Memory blocks.
constexpr uint16_t kM1Address = 0x0180; // masks E
// Follows directly on M1, whose 29 words from 0x0180 end at 0x019C.
constexpr uint16_t kM2Address = 0x019D; // masks D
constexpr uint16_t kM3Address = 0x0134; // block names
// Two characters share a word, so six names of 8 characters take 24 words.
constexpr int kM3Words = kNameLength * kPgmBlockNames / 2;
constexpr uint16_t kM4Address = 0x0368; // timers
constexpr int kM4Words = 6 + kPgmTimersB;
constexpr uint16_t kM5Address = 0x0380; // the user option and the 24 user masks, two words each
constexpr int kM5Words = 2 * (1 + kPgmUserEntries);
// Each half is 12 names of 8 characters, or 48 words (0x30), so the second block starts where the
// first ends.
constexpr uint16_t kUserNameAddress[2] = {0x0308, 0x0338}; // user names 0 to 11, 12 to 23
constexpr int kUserNamesPerBlock = kPgmUserEntries / 2;
constexpr int kUserNameWords = kNameLength * kUserNamesPerBlock / 2;

// The thirty indexes of block 6 start at row 2 in the 32-row layout and at row 1 in the 31-row one.
int FirstIndexRow(int32_t layout)
{
    // Thirty indexes from row 2 end at row 31, and from row 1 at row 30, so both layouts stay
    // inside the 32 rows of the record.
    return layout <= 1 ? 2 : 1;
}

// The counter is raised before the exchange, so the first one of a transfer has number 1. On
// failure decode is not called, and the caller's record keeps the values it had for this block.
template <class TDecode>
CTransferResult ReadBlock(CMessObj& link, int& transaction, int subfunction, int dataBytes, TDecode decode)
{
    BlockBytes reply = UnitBuffer(SettingReadUnits(dataBytes));
    CTransferResult result = ReadSettingBlock(link, ++transaction, CRelayCommand(4, subfunction), reply);
    if (result.Succeeded())
        decode(&reply[kReplyDataAt]);
    return result;
}

// The encoder receives a pointer just past the write head and must stay within dataBytes. The
// encoders used here set every one of those bytes, endings included.
template <class TEncode>
CTransferResult WriteBlock(CMessObj& link, int& transaction, std::string_view password, uint8_t headByte,
                           int subfunction, int dataBytes, TEncode encode)
{
    BlockBytes units = UnitBuffer(SettingWriteUnits(dataBytes));
    encode(&units[kWriteHeadSize]);
    return WriteSettingBlock(link, ++transaction, CRelayCommand(11, subfunction), password, headByte, units);
}

// The length is in words but decode works in byte offsets, so a decoder may read up to 2 * words
// bytes.
template <class TDecode>
CTransferResult ReadWords(CMessObj& link, int& transaction, uint16_t address, int words, TDecode decode)
{
    BlockBytes reply;
    CTransferResult result = ReadMemoryWords(link, ++transaction, address, words, reply);
    if (result.Succeeded())
        decode(&reply[kReplyDataAt]);
    return result;
}

// The address goes into the buffer with the data, and no password is passed. A caller that needs
// the words committed has to call CommitArea afterwards.
template <class TEncode>
CTransferResult WriteWords(CMessObj& link, int& transaction, uint16_t address, int words, TEncode encode)
{
    BlockBytes units = MemoryWriteBuffer(address, words);
    encode(&units[kMemoryDataAt]);
    return WriteMemoryWords(link, ++transaction, units);
}

// The span's length decides how many names are taken, so it must match the size requested from the
// relay. Name 2, for example, starts at byte 16.
void TakeNames(std::span<PgmName> names, const uint8_t* data)
{
    for (size_t k = 0; k < names.size(); ++k)
        TakeRelayText(names[k], data + kNameLength * k, kNameLength);
}

void PutNames(uint8_t* data, std::span<const PgmName> names)
{
    for (size_t k = 0; k < names.size(); ++k)
        PutBlankPadded(data + kNameLength * k, names[k], kNameLength);
}

// Words of M1 and M2 travel first byte low; the write sends 0xFF in place of the low byte.
void TakeLowFirstWords(std::span<uint32_t, kPgmInputEntries> masks, const uint8_t* data)
{
    // Bytes 0x34 0x12 give 0x1234, the reverse of the byte order GetBE16 uses for masks A and C.
    for (size_t i = 0; i < masks.size(); ++i)
        masks[i] = uint32_t(data[2 * i]) + 256u * data[2 * i + 1];
}

void PutLowFirstWords(uint8_t* data, std::span<uint32_t, kPgmInputEntries> masks)
{
    for (size_t i = 0; i < masks.size(); ++i)
    {
        data[2 * i] = 0xFF;
        data[2 * i + 1] = uint8_t(masks[i] >> 8);
    }
}

int32_t PgmWord(const uint8_t* p)
{
    return int32_t(GetBE16(p));
}

// Takes 64 bits so that unsigned masks and signed timers both arrive unchanged, then keeps the low
// 16 bits: 65537 is sent as 1 and -1 as 0xFFFF.
void PutWord(uint8_t* p, int64_t value)
{
    PutBE16(p, uint32_t(value) & 0xFFFF);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Input map

CTransferResult ReadPgmInputs(CMessObj& link, const CPgmInputMap& map, bool memoryBlocks)
{
    int t = 0;
    CTransferResult result = ReadBlock(link, t, kBlockInputMaps, kInputMapBytes,
                                       [&](const uint8_t* d)
                                       {
                                           for (size_t i = 0; i < kPgmInputEntries; ++i)
                                           {
                                               // Entries are packed without padding: entry 2 has
                                               // mask A in bytes 6 and 7, high byte first, and mask
                                               // B in byte 8.
                                               map.m_maskA[i] = GetBE16(d + 3 * i);
                                               map.m_maskB[i] = d[3 * i + 2];
                                           }
                                       });
    if (result.Succeeded())
        result = ReadBlock(link, t, kBlockInputSense, kInputSenseBytes,
                           [&](const uint8_t* d)
                           {
                               for (size_t i = 0; i < kPgmInputEntries; ++i)
                                   map.m_maskC[i] = GetBE16(d + 2 * i);
                           });
    if (result.Succeeded())
        result = ReadBlock(link, t, kBlockSenseWord, kSenseWordBytes,
                           [&](const uint8_t* d) { map.m_dwInputSense = GetBE32(d); });
    if (result.Succeeded())
        result = ReadBlock(link, t, kBlockInputNames, kInputNameBytes,
                           [&](const uint8_t* d) { TakeNames(map.m_inputNames, d); });
    // Returns the failure, or the success of the setting blocks when no memory blocks are wanted.
    if (!result.Succeeded() || !memoryBlocks)
        return result;

    result =
        ReadWords(link, t, kM1Address, kPgmInputEntries, [&](const uint8_t* d) { TakeLowFirstWords(map.m_maskE, d); });
    if (result.Succeeded())
        result = ReadWords(link, t, kM2Address, kPgmInputEntries,
                           [&](const uint8_t* d) { TakeLowFirstWords(map.m_maskD, d); });
    if (result.Succeeded())
        result = ReadWords(link, t, kM3Address, kM3Words, [&](const uint8_t* d) { TakeNames(map.m_blockNames, d); });
    return result;
}

CTransferResult WritePgmInputs(CMessObj& link, std::string_view password, const CPgmInputMap& map, bool memoryBlocks)
{
    // Tested before the first exchange, so a password of the wrong length leaves the relay's
    // settings untouched.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    int t = 0;
    CTransferResult result = WriteBlock(link, t, password, kPgmHeadByte, kBlockInputMaps, kInputMapBytes,
                                        [&](uint8_t* d)
                                        {
                                            for (size_t i = 0; i < kPgmInputEntries; ++i)
                                            {
                                                PutWord(d + 3 * i, map.m_maskA[i]);
                                                // Only the low byte fits the entry: 0x105 would be
                                                // sent as 0x05.
                                                d[3 * i + 2] = uint8_t(map.m_maskB[i]);
                                            }
                                            d[kInputMapBytes - 1] = 0xFF;
                                        });
    if (result.Succeeded())
        result = WriteBlock(link, t, password, kPgmHeadByte, kBlockInputSense, kInputSenseBytes,
                            [&](uint8_t* d)
                            {
                                for (size_t i = 0; i < kPgmInputEntries; ++i)
                                    PutWord(d + 2 * i, map.m_maskC[i]);
                            });
    // The names go before the sense word.
    if (result.Succeeded())
        result = WriteBlock(link, t, password, kPgmHeadByte, kBlockInputNames, kInputNameBytes,
                            [&](uint8_t* d)
                            {
                                PutNames(d, map.m_inputNames);
                                // The 13 names fill bytes 0 to 103, and the ending takes bytes 104
                                // and 105.
                                d[kInputNameBytes - 2] = d[kInputNameBytes - 1] = 0xFF;
                            });
    if (result.Succeeded())
        result = WriteBlock(link, t, password, kPgmHeadByte, kBlockSenseWord, kSenseWordBytes,
                            [&](uint8_t* d) { PutBE32(d, map.m_dwInputSense); });
    if (!result.Succeeded() || !memoryBlocks)
        return result;

    result = WriteWords(link, t, kM1Address, kPgmInputEntries, [&](uint8_t* d) { PutLowFirstWords(d, map.m_maskE); });
    if (result.Succeeded())
        result =
            WriteWords(link, t, kM2Address, kPgmInputEntries, [&](uint8_t* d) { PutLowFirstWords(d, map.m_maskD); });
    if (result.Succeeded())
        result = WriteWords(link, t, kM3Address, kM3Words, [&](uint8_t* d) { PutNames(d, map.m_blockNames); });
    // One commit covers all three memory blocks, and it is reached only after each of them was
    // accepted.
    if (result.Succeeded())
        result = CommitArea(link, ++t, CommitAddress::kKzrPgmInputs, password, true);
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Output map

namespace
{
void DecodeOutputMaps(const CPgmOutputMap& map, const uint8_t* d)
{
    for (size_t i = 0; i < std::size(kOutputAndOrder); ++i)
        map.m_and[size_t(kOutputAndOrder[i])] = GetBE32(d + 4 * i);
    // The six AND masks take 6 * 4 = 24 bytes, so the OR masks fill bytes 24 to 55.
    for (size_t i = 0; i < kPgmOutputs; ++i)
        map.m_or[i] = GetBE32(d + 24 + 4 * i);
    // The block has no AND masks 6 and 7, so they are filled from the OR masks whatever the
    // layout. The encoder does not send them either: a change to them reaches the relay only
    // through the copy WritePgmOutputs makes for layout 1.
    map.m_and[6] = map.m_or[0];
    map.m_and[7] = map.m_or[1];
}

void EncodeOutputMaps(const CPgmOutputMap& map, uint8_t* d)
{
    for (size_t i = 0; i < std::size(kOutputAndOrder); ++i)
        PutBE32(d + 4 * i, map.m_and[size_t(kOutputAndOrder[i])]);
    for (size_t i = 0; i < kPgmOutputs; ++i)
        PutBE32(d + 24 + 4 * i, map.m_or[i]);
    d[kOutputMapBytes - 2] = d[kOutputMapBytes - 1] = 0xFF;
}

void DecodeOutputIndex(const CPgmOutputMap& map, const uint8_t* d)
{
    // The write sends the option as four bytes, high byte first, and the read takes the lower two,
    // at offsets 2 and 3.
    map.m_nOption = int32_t(GetBE16(d + 2));
    // The layout is an input even for a read: the caller must set it beforehand, because it
    // decides which rows receive the indexes.
    const size_t first = size_t(FirstIndexRow(map.m_nLayout));
    for (size_t i = 0; i < 30; ++i)
        map.m_index[first + i] = d[4 + i];
    // Row 0 has no byte in the block in either layout. In the 32-row layout row 1 has none either,
    // and it keeps the value the caller had there.
    map.m_index[0] = 0;
    if (map.m_nLayout >= 2)
        map.m_index[kPgmOutputRows - 1] = kPgmUnusedRow;
}

void EncodeOutputIndex(const CPgmOutputMap& map, uint8_t* d)
{
    PutBE32(d, uint32_t(map.m_nOption));
    const size_t first = size_t(FirstIndexRow(map.m_nLayout));
    for (size_t i = 0; i < 30; ++i)
        d[4 + i] = uint8_t(map.m_index[first + i]);
}

// Serves both the 12 timers of the output map and the 8 separate delays. The span needs at least 8
// elements, and timers 8 to 11 are not touched.
void DecodeTimers(std::span<int32_t> timers, const uint8_t* d)
{
    for (size_t i = 0; i < std::size(kTimerOrder); ++i)
        timers[size_t(kTimerOrder[i])] = PgmWord(d + 2 * i);
}

void EncodeTimers(uint8_t* d, std::span<const int32_t> timers, uint8_t filler)
{
    for (size_t i = 0; i < std::size(kTimerOrder); ++i)
        PutWord(d + 2 * i, timers[size_t(kTimerOrder[i])]);
    // The eight timers end at byte 15. The filler equals the head byte of the calling transfer:
    // 0xFF for the output map, 0x00 for the delays alone.
    d[16] = d[17] = d[18] = filler;
}

void DecodeM4(const CPgmOutputMap& map, const uint8_t* d)
{
    // Timers 6 and 7 are also in the timer setting block. ReadPgmOutputs reads M4 later, so its
    // values replace the ones taken from that block.
    for (size_t i = 0; i < std::size(kM4TimerOrder); ++i)
        map.m_timer[size_t(kM4TimerOrder[i])] = PgmWord(d + 2 * i);
    // The second timers are rotated by half: i = 0 fills timer 8 from byte 12, and i = 8 fills
    // timer 0 from byte 28.
    for (size_t i = 0; i < kPgmTimersB; ++i)
        map.m_timerB[(i + 8) % kPgmTimersB] = PgmWord(d + 12 + 2 * i);
}

void EncodeM4(const CPgmOutputMap& map, uint8_t* d)
{
    for (size_t i = 0; i < std::size(kM4TimerOrder); ++i)
        PutWord(d + 2 * i, map.m_timer[size_t(kM4TimerOrder[i])]);
    for (size_t i = 0; i < kPgmTimersB; ++i)
        PutWord(d + 12 + 2 * i, map.m_timerB[(i + 8) % kPgmTimersB]);
}
} // namespace

CTransferResult ReadPgmOutputs(CMessObj& link, const CPgmOutputMap& map, CPgmOutputBlocks blocks)
{
    int t = 0;
    CTransferResult result =
        ReadBlock(link, t, kBlockOutputMaps, kOutputMapBytes, [&](const uint8_t* d) { DecodeOutputMaps(map, d); });
    if (result.Succeeded())
        result = ReadBlock(link, t, kBlockOutputIndex, kOutputIndexBytes,
                           [&](const uint8_t* d) { DecodeOutputIndex(map, d); });
    if (result.Succeeded())
        result = ReadBlock(link, t, kBlockOutputNames, kOutputNameBytes,
                           [&](const uint8_t* d) { TakeNames(map.m_names, d); });
    if (result.Succeeded())
        result = ReadBlock(link, t, kBlockTimers, kTimerBytes, [&](const uint8_t* d) { DecodeTimers(map.m_timer, d); });
    if (result.Succeeded() && blocks.m_bTimerBlock)
        result = ReadWords(link, t, kM4Address, kM4Words, [&](const uint8_t* d) { DecodeM4(map, d); });
    // The timer block and the user blocks are chosen independently, so this point is reached with
    // or without M4.
    if (!result.Succeeded() || !blocks.m_bUserBlocks)
        return result;

    result = ReadWords(link, t, kM5Address, kM5Words,
                       [&](const uint8_t* d)
                       {
                           map.m_dwUserOption = GetBE32(d);
                           // The option takes the first four bytes, so mask 23 lies in bytes 96 to
                           // 99, the end of the 50 words.
                           for (size_t i = 0; i < kPgmUserEntries; ++i)
                               map.m_userMask[i] = GetBE32(d + 4 + 4 * i);
                       });
    // The success test in the loop condition keeps the second half of the names from being
    // requested after the first has failed.
    for (int block = 0; block < 2 && result.Succeeded(); ++block)
        result =
            ReadWords(link, t, kUserNameAddress[block], kUserNameWords,
                      [&](const uint8_t* d) {
                          TakeNames(map.m_userNames.subspan(size_t(block * kUserNamesPerBlock), kUserNamesPerBlock), d);
                      });
    return result;
}

CTransferResult WritePgmOutputs(CMessObj& link, std::string_view password, const CPgmOutputMap& map,
                                CPgmOutputBlocks blocks)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    // The 32-row layout keeps feedbacks 1 and 2 in AND masks 6 and 7, which block 5 carries as OR masks 0 and 1.
    if (map.m_nLayout == 1)
    {
        // The map is const but its spans refer to the caller's arrays, so this changes the
        // caller's record, and the change stays even if the write fails later. It must come before
        // block 5 is encoded.
        map.m_or[0] = map.m_and[6];
        map.m_or[1] = map.m_and[7];
    }
    int t = 0;
    CTransferResult result = WriteBlock(link, t, password, kPgmHeadByte, kBlockOutputMaps, kOutputMapBytes,
                                        [&](uint8_t* d) { EncodeOutputMaps(map, d); });
    if (result.Succeeded())
        result = WriteBlock(link, t, password, kPgmHeadByte, kBlockOutputIndex, kOutputIndexBytes,
                            [&](uint8_t* d) { EncodeOutputIndex(map, d); });
    if (result.Succeeded())
        result = WriteBlock(link, t, password, kPgmHeadByte, kBlockOutputNames, kOutputNameBytes,
                            [&](uint8_t* d) { PutNames(d, map.m_names); });
    if (result.Succeeded())
        result = WriteBlock(link, t, password, kPgmHeadByte, kBlockTimers, kTimerBytes,
                            [&](uint8_t* d) { EncodeTimers(d, map.m_timer, 0xFF); });
    if (result.Succeeded() && blocks.m_bTimerBlock)
    {
        result = WriteWords(link, t, kM4Address, kM4Words, [&](uint8_t* d) { EncodeM4(map, d); });
        // M4 is committed before the user blocks start, so a failure among those comes after the
        // timers' commit.
        if (result.Succeeded())
            result = CommitArea(link, ++t, CommitAddress::kKzrPgmOutputs, password, true);
    }
    if (!result.Succeeded() || !blocks.m_bUserBlocks)
        return result;

    // The option and masks go out before the names, and the commit below covers all three blocks.
    result = WriteWords(link, t, kM5Address, kM5Words,
                        [&](uint8_t* d)
                        {
                            PutBE32(d, map.m_dwUserOption);
                            for (size_t i = 0; i < kPgmUserEntries; ++i)
                                PutBE32(d + 4 + 4 * i, map.m_userMask[i]);
                        });
    for (int block = 0; block < 2 && result.Succeeded(); ++block)
        result =
            WriteWords(link, t, kUserNameAddress[block], kUserNameWords,
                       [&](uint8_t* d) {
                           // Block 0 sends names 0 to 11 and block 1 names 12 to 23, the same
                           // split the read uses.
                           PutNames(d, map.m_userNames.subspan(size_t(block * kUserNamesPerBlock), kUserNamesPerBlock));
                       });
    if (result.Succeeded())
        result = CommitArea(link, ++t, CommitAddress::kKzrPgmOutputs, password, true);
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Output timers alone

CTransferResult ReadTimeDelays(CMessObj& link, std::span<int32_t, kPgmTimeDelays> delays)
{
    int t = 0;
    // Uses the same block and decoder as the output map, so delay k is the map's timer k for 0 to
    // 7.
    return ReadBlock(link, t, kBlockTimers, kTimerBytes, [&](const uint8_t* d) { DecodeTimers(delays, d); });
}

CTransferResult WriteTimeDelays(CMessObj& link, std::string_view password,
                                std::span<const int32_t, kPgmTimeDelays> delays)
{
    int t = 0;
    // Differs from the timer step of WritePgmOutputs in the head byte and the three ending bytes,
    // which are 0x00 here. The timers themselves are laid out the same way.
    return WriteBlock(link, t, password, kTimeDelayHeadByte, kBlockTimers, kTimerBytes,
                      [&](uint8_t* d) { EncodeTimers(d, delays, 0x00); });
}
