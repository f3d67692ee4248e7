/*
 * Converts between the relay's byte blocks and plain values. Contact names, master trip and
 * breaker failure use one setting block each, and a write of that kind carries the password
 * itself. The register and message sets move as memory words, and the password is used only in the
 * commit that ends the write. Each transfer fills or fetches a buffer, copies values at fixed
 * offsets behind the head, and hands the first failed result back unchanged. No state is kept
 * between calls.
 */
#include "NamesTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/ProtocolCommandTable.h"

namespace
{
// Names lie 8 bytes apart in the reply because no terminator travels. Stepping by the 9-byte array
// size instead would shift every name after the first.
constexpr int kContactNameLength = kContactNameSize - 1;

// The texts of the register codes; a code past a table gives its last entry.
constexpr const char* kTypeTexts[] = {"Offset Bipolar(LSB)",
                                      "Bipolar(LSB)",
                                      "Unipolar(LSB)",
                                      "Negative Unipolar(LSB)",
                                      "",
                                      "",
                                      "",
                                      "",
                                      "Offset Bipolar(MSB)",
                                      "Bipolar(MSB)",
                                      "Unipolar(MSB)",
                                      "Negative Unipolar(MSB)",
                                      "Invalid Type"};
constexpr const char* kSizeTexts[] = {"1 Bit", "4 Bit", "8 Bit", "12 Bit", "16 Bit", "Invalid Size"};
constexpr const char* kKindTexts[] = {"Normal",  "Remainder", "Phase Current", "Neutral Current",
                                      "Voltage", "Power",     "Invalid Type"};
constexpr const char* kFormatTexts[] = {"Unsigned 16 Bit", "Unsigned 32 Bit", "Signed 16 Bit", "Signed 32 Bit",
                                        "Invalid Type"};

// N comes from the table, so the limit follows its length. Codes 0 to N - 2 pick their own entry;
// negative codes and those from N - 1 up get the last one. With the six size texts, code 4 gives
// "16 Bit", while 5, 200 and -1 give "Invalid Size". The fallback text must therefore stay last
// when a table grows.
template <size_t N> const char* CodeText(const char* const (&texts)[N], int32_t code)
{
    return code >= 0 && size_t(code) < N - 1 ? texts[code] : texts[N - 1];
}

// N is the extent of the caller's span and sets both the request size and the loop: 14 names ask
// for 112 data bytes, 13 names for 104.
template <size_t N>
CTransferResult ReadContactNames(CMessObj& link, const CRelayCommand& command, std::span<ContactName, N> names)
{
    BlockBytes reply = UnitBuffer(SettingReadUnits(int(N) * kContactNameLength));
    if (CTransferResult result = ReadSettingBlock(link, 1, command, reply); !result.Succeeded())
        return result;
    // Name k starts at data byte 8 * k, so the third name begins at byte 16.
    for (size_t k = 0; k < N; ++k)
        TakeRelayText(names[k], &reply[kReplyDataAt + kContactNameLength * k], kContactNameLength);
    return {};
}

// Breaker failure: the data offset and width of each value; the dropout delays travel in units of 25.
struct CBreakerFailField
{
    // Counted from the first data byte, so one table serves the read and the write although their
    // heads differ (kReplyDataAt against kWriteHeadSize).
    int m_nOffset;
    int m_nWidth; // 1 or 2 bytes
    bool m_bScaled;
};
// The order is that of the caller's values. The offsets cover bytes 0 to 10 without a gap: value 1
// takes bytes 1 and 2, so value 2 starts at 3. A change to an entry alters the read and the write
// together.
constexpr CBreakerFailField kBreakerFailFields[kBreakerFailValues] = {
    {0, 1, false}, {1, 2, false}, {3, 1, true},  {4, 1, false},  {5, 2, false},
    {7, 1, true},  {8, 1, false}, {9, 1, false}, {10, 1, false},
};
constexpr int kBreakerFailBytes = 11;
constexpr int kBreakerFailBlockData = 16; // the eleven bytes and spare room up to the block sum

// 16 registers of 8 bytes make 128 bytes, exactly the 64 words of one block.
constexpr int kRegisterBytes = 8;
constexpr int kRegistersPerBlock = kUserRegisters / 2;
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Contact names

CTransferResult ReadOutputContactNames(CMessObj& link, std::span<ContactName, kOutputContactNames> names)
{
    return ReadContactNames(link, kCmdReadOutputNames, names);
}

CTransferResult ReadInputContactNames(CMessObj& link, std::span<ContactName, kInputContactNames> names)
{
    return ReadContactNames(link, kCmdReadInputNames, names);
}

// ---------------------------------------------------------------------------------------------------------
// Master trip

CTransferResult ReadMasterTripMask(CMessObj& link, uint32_t& mask)
{
    BlockBytes reply = UnitBuffer(5);
    if (CTransferResult result = ReadSettingBlock(link, 1, kCmdReadMasterTrip, reply); !result.Succeeded())
        return result;
    const uint8_t* p = &reply[kReplyDataAt];
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would run
    // into the sign bit. The bytes 78 56 34 12 give 0x12345678.
    mask = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return {};
}

CTransferResult WriteMasterTripMask(CMessObj& link, std::string_view password, uint32_t mask)
{
    BlockBytes units = UnitBuffer(6);
    // The cast keeps the low byte of each shift, so 0x12345678 goes out as 78 56 34 12, the order
    // the read expects.
    for (int i = 0; i < 4; ++i)
        units[kWriteHeadSize + i] = uint8_t(mask >> (8 * i));
    // The password goes with this block, so no separate commit follows.
    return WriteSettingBlock(link, 1, kCmdWriteMasterTrip, password, kMasterTripHeadByte, units);
}

// ---------------------------------------------------------------------------------------------------------
// Breaker failure

CTransferResult ReadBreakerFail(CMessObj& link, std::span<int32_t, kBreakerFailValues> values)
{
    // The 16 data bytes make up the 7 units requested; the field table uses only the first eleven.
    static_assert(SettingReadUnits(kBreakerFailBlockData) == 7 && kBreakerFailBytes <= kBreakerFailBlockData);
    BlockBytes reply = UnitBuffer(SettingReadUnits(kBreakerFailBlockData));
    if (CTransferResult result = ReadSettingBlock(link, 1, kCmdReadBreakerFail, reply); !result.Succeeded())
        return result;
    for (size_t i = 0; i < values.size(); ++i)
    {
        const CBreakerFailField& field = kBreakerFailFields[i];
        const uint8_t* p = &reply[size_t(kReplyDataAt + field.m_nOffset)];
        // Bytes are taken unsigned, so a one-byte value is 0 to 255 and a two-byte one 0 to 65535,
        // high byte first. In a scaled field a byte of 4 then becomes 100.
        int32_t value = field.m_nWidth == 2 ? int32_t(GetBE16(p)) : int32_t(*p);
        values[i] = field.m_bScaled ? value * kBreakerFailDelayUnit : value;
    }
    return {};
}

CTransferResult WriteBreakerFail(CMessObj& link, std::string_view password,
                                 std::span<const int32_t, kBreakerFailValues> values)
{
    BlockBytes units = UnitBuffer(SettingWriteUnits(kBreakerFailBlockData));
    for (size_t i = 0; i < values.size(); ++i)
    {
        const CBreakerFailField& field = kBreakerFailFields[i];
        // Integer division toward zero: a delay between two steps of 25 goes down to the lower step.
        const int32_t value = field.m_bScaled ? values[i] / kBreakerFailDelayUnit : values[i];
        uint8_t* p = &units[size_t(kWriteHeadSize + field.m_nOffset)];
        // The narrowing keeps the low 16 or low 8 bits and reports nothing, so the caller must
        // pass values that fit. For a dropout delay the byte holds up to 255 steps, which is 6375.
        if (field.m_nWidth == 2)
            PutBE16(p, uint32_t(value) & 0xFFFF);
        else
            *p = uint8_t(value);
    }
    return WriteSettingBlock(link, 1, kCmdWriteBreakerFail, password, kBreakerFailHeadByte, units);
}

// ---------------------------------------------------------------------------------------------------------
// Global register mapping

CTransferResult ReadGlobalRegisters(CMessObj& link, int32_t& header1, int32_t& header2,
                                    std::span<int32_t, kGlobalRegisters> registers)
{
    // Starts empty because ReadMemoryWords provides the contents, unlike the setting reads, which
    // pass in a buffer already sized in units.
    BlockBytes reply;
    if (CTransferResult result = ReadMemoryWords(link, 1, kGlobalRegisterAddress, kGlobalRegisterWords, reply);
        !result.Succeeded())
        return result;
    // Every word is taken whole: register numbers run to 9999 and the security mask has 16 group bits.
    auto word = [&](int i) { return int32_t(GetBE16(&reply[size_t(kReplyDataAt + 2 * i)])); };
    // The second header comes first on the wire: word 0 is header2, words 1 to 32 are the
    // registers and word 33 is header1. The last register is thus word 32, at data byte 64.
    header2 = word(0);
    for (int i = 0; i < kGlobalRegisters; ++i)
        registers[size_t(i)] = word(1 + i);
    header1 = word(kGlobalRegisterWords - 1);
    return {};
}

CTransferResult WriteGlobalRegisters(CMessObj& link, std::string_view password, int32_t header1, int32_t header2,
                                     std::span<const int32_t, kGlobalRegisters> registers)
{
    // The data block carries no password; only the commit takes it. Without this check a password
    // of the wrong length would come to light only after the block had been sent.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(kGlobalRegisterAddress, kGlobalRegisterWords);
    // Only the low 16 bits travel: -1 goes out as 0xFFFF and is read back as 65535.
    auto put = [&](int i, int32_t value) { PutBE16(&units[size_t(kMemoryDataAt + 2 * i)], uint32_t(value) & 0xFFFF); };
    put(0, header2);
    for (int i = 0; i < kGlobalRegisters; ++i)
        put(1 + i, registers[size_t(i)]);
    put(kGlobalRegisterWords - 1, header1);
    if (CTransferResult result = WriteMemoryWords(link, 1, units); !result.Succeeded())
        return result;
    // The final true allows the commit to be retried, in contrast to the user registers below.
    return CommitArea(link, 2, CommitAddress::kGlobalRegisterMap, password, true);
}

// ---------------------------------------------------------------------------------------------------------
// User display messages

CTransferResult ReadUserMessages(CMessObj& link, int32_t& count, std::span<UserMessage, kUserMessages> messages,
                                 std::span<int32_t, kUserMessageValues> values)
{
    BlockBytes reply;
    if (CTransferResult result = ReadMemoryWords(link, 1, kUserMessageAddress, kUserMessageWords, reply);
        !result.Succeeded())
        return result;
    // The count is stored as received and does not steer the loop, which takes all four lines
    // whatever it says.
    count = int32_t(GetBE16(&reply[kReplyDataAt]));
    // The lines start at data bytes 2, 22, 42 and 62 and end at 82, which is the 41 words
    // requested.
    for (size_t j = 0; j < messages.size(); ++j)
        TakeRelayText(messages[j], &reply[kReplyDataAt + 2 + kUserMessageLength * j], kUserMessageLength);

    // The buffer is used again, so the count and lines must be copied out before this call. The
    // values lie directly behind the first block: 0x0B85 + 41 = 0x0BAE.
    if (CTransferResult result = ReadMemoryWords(link, 2, kUserMessageValueAddress, kUserMessageValues, reply);
        !result.Succeeded())
        return result;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int32_t(GetBE16(&reply[kReplyDataAt + 2 * i]));
    return {};
}

CTransferResult WriteUserMessages(CMessObj& link, std::string_view password, int32_t count,
                                  std::span<const UserMessage, kUserMessages> messages,
                                  std::span<const int32_t, kUserMessageValues> values)
{
    // Tested before the first block, since two blocks go out before the commit uses the password.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    BlockBytes units = MemoryWriteBuffer(kUserMessageAddress, kUserMessageWords);
    PutBE16(&units[kMemoryDataAt], uint32_t(count) & 0xFFFF);
    // Padding keeps the fields at their fixed places: "TRIP" goes as 4 characters and 16 blanks,
    // and the next line still starts 20 bytes on.
    for (size_t j = 0; j < messages.size(); ++j)
        PutBlankPadded(&units[kMemoryDataAt + 2 + kUserMessageLength * j], messages[j], kUserMessageLength);
    if (CTransferResult result = WriteMemoryWords(link, 1, units); !result.Succeeded())
        return result;

    // A fresh buffer is built because the address and word count differ from those of the first
    // block.
    units = MemoryWriteBuffer(kUserMessageValueAddress, kUserMessageValues);
    for (size_t i = 0; i < values.size(); ++i)
        PutBE16(&units[kMemoryDataAt + 2 * i], uint32_t(values[i]) & 0xFFFF);
    if (CTransferResult result = WriteMemoryWords(link, 2, units); !result.Succeeded())
        return result;
    // One commit serves both blocks.
    return CommitArea(link, 3, CommitAddress::kUserMessages, password, true);
}

// ---------------------------------------------------------------------------------------------------------
// User definable registers

const char* RegisterTypeText(int32_t code)
{
    // The result points to a string literal, so it stays valid and must not be freed. The position
    // in the table is the code: 9 gives "Bipolar(MSB)", so the entries between the LSB and MSB
    // groups must keep their places.
    return CodeText(kTypeTexts, code);
}

const char* RegisterSizeText(int32_t code)
{
    return CodeText(kSizeTexts, code);
}

const char* RegisterKindText(int32_t code)
{
    return CodeText(kKindTexts, code);
}

const char* RegisterFormatText(int32_t code)
{
    return CodeText(kFormatTexts, code);
}

CTransferResult ReadUserRegisters(CMessObj& link, UserRegisterRows& rows, const CUserRegisterTexts* texts)
{
    // The blocks are stored one at a time, registers 0 to 15 before the second block is requested.
    for (int block = 0; block < 2; ++block)
    {
        BlockBytes reply;
        if (CTransferResult result =
                ReadMemoryWords(link, block + 1, kUserRegisterAddress[block], kUserRegisterWords, reply);
            !result.Succeeded())
            return result;
        for (int k = 0; k < kRegistersPerBlock; ++k)
        {
            // Block 1 with k = 4 is register 20, whose bytes start at 32 in that block's data.
            const size_t n = size_t(block * kRegistersPerBlock + k);
            const uint8_t* p = &reply[size_t(kReplyDataAt + kRegisterBytes * k)];
            rows[0][n] = int32_t(GetBE16(p));
            rows[1][n] = int32_t(GetBE16(p + 2));
            // The two words fill bytes 0 to 3, so row 2 is byte 4 and row 5 is byte 7. Stopping
            // before row 6 leaves the register number as the caller had it.
            for (int row = 2; row < 6; ++row)
                rows[row][n] = p[2 + row];
            if (!texts)
                continue;
            // The texts are looked up from the rows just stored, so this must come after the loop
            // above.
            StoreFieldText(texts->m_type[n], RegisterTypeText(rows[2][n]));
            StoreFieldText(texts->m_size[n], RegisterSizeText(rows[3][n]));
            StoreFieldText(texts->m_kind[n], RegisterKindText(rows[4][n]));
            StoreFieldText(texts->m_format[n], RegisterFormatText(rows[5][n]));
        }
    }
    return {};
}

CTransferResult WriteUserRegisters(CMessObj& link, std::string_view password, const UserRegisterRows& rows)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    // If the second block fails, the first has already been accepted by the relay, but the return
    // skips the commit for both.
    for (int block = 0; block < 2; ++block)
    {
        BlockBytes units = MemoryWriteBuffer(kUserRegisterAddress[block], kUserRegisterWords);
        for (int k = 0; k < kRegistersPerBlock; ++k)
        {
            const size_t n = size_t(block * kRegistersPerBlock + k);
            uint8_t* p = &units[size_t(kMemoryDataAt + kRegisterBytes * k)];
            PutBE16(p, uint32_t(rows[0][n]) & 0xFFFF);
            PutBE16(p + 2, uint32_t(rows[1][n]) & 0xFFFF);
            // Mirrors the read's layout; only the low byte of each code is sent, so 256 would go
            // out as 0.
            for (int row = 2; row < 6; ++row)
                p[2 + row] = uint8_t(rows[row][n]);
        }
        if (CTransferResult result = WriteMemoryWords(link, block + 1, units); !result.Succeeded())
            return result;
    }
    // This area's commit is never repeated.
    return CommitArea(link, 3, CommitAddress::kUserRegisterMap, password, false);
}
