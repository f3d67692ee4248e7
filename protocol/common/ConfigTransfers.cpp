/*
 * Converts the alarm, counter and configuration records to and from relay blocks. Alarms and
 * counters share two templates that follow an order table, one exchange each. The configuration is
 * laid out by fixed byte offsets in a setting block; for firmware with extended words, two memory
 * exchanges follow, and a write ends with a commit. Each step runs only if the one before
 * succeeded, and results are stored as they arrive, so a late failure leaves earlier values in
 * place. Writing a configuration also normalizes the unit name and test password in the caller's
 * record.
 */
#include "ConfigTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/ProtocolCommandTable.h"
#include "quorel/records/FirmwareRules.h"

#include <algorithm>
#include <cstring>

namespace
{
// Both sizes fit exactly in 3-byte units: 3 + 64 + 2 = 69 bytes are 23 units to read, 6 + 64 + 2 =
// 72 bytes are 24 units to write.
static_assert(SettingReadUnits(kConfigBlockBytes) == kConfigReadUnits &&
              SettingWriteUnits(kConfigBlockBytes) == kConfigWriteUnits);

// The configuration block, by data offset.
constexpr size_t kUnitNameAt = 34;
// The name fills bytes 34 to 48, directly after the 17 words, so the button byte sits at the odd
// offset 49.
constexpr size_t kUnitNameWire = 15;
constexpr size_t kButtonsAt = 49;
constexpr size_t kVbusRatioAt = 50;
constexpr size_t kSlowTripTimeAt = 52;
constexpr size_t kLcdContrastAt = 54;
// The new test password comes before the current one in the block, the reverse of the record's
// m_szPassword1 and m_szPassword2.
constexpr size_t kNewTestPasswordAt = 56;
constexpr size_t kTestPasswordAt = 60;
constexpr size_t kPasswordLength = 4;
constexpr int kModeBits = 12;
constexpr uint8_t kOciButtonBit = 0x01;
constexpr int kBreakerButtonShift = 1;
constexpr uint8_t kBreakerButtonMask = 0x03;
constexpr int kFrontPanelBits = 6;
constexpr int kBarrelShifterA = 0, kBarrelShifterB = 1, kFrontPanelSelect = 2, kFrontPanelOperation = 8;

// A block of words that travel in a fixed order of record values.
template <size_t N>
CTransferResult ReadOrderedWords(CMessObj& link, const CRelayCommand& command, int units, const int (&order)[N],
                                 std::span<int32_t> values)
{
    BlockBytes reply = UnitBuffer(units);
    CTransferResult result = ReadSettingBlock(link, 1, command, reply);
    // The table gives the record index for each relay word. For alarms, relay word 7 at reply
    // bytes 17 and 18 goes to values[3]. Record values that the table does not name keep what they
    // held.
    if (result.Succeeded())
        for (size_t i = 0; i < N; ++i)
            values[size_t(order[i])] = int32_t(GetBE16(&reply[kReplyDataAt + 2 * i]));
    return result;
}

// The inverse of ReadOrderedWords with the same table, so both directions must keep using one
// order. For counters, values[6] goes out as relay word 10, at bytes 26 and 27 of the buffer.
template <size_t N>
CTransferResult WriteOrderedWords(CMessObj& link, const CRelayCommand& command, int units, uint8_t headByte,
                                  std::string_view password, const int (&order)[N], std::span<const int32_t> values)
{
    BlockBytes buffer = UnitBuffer(units);
    for (size_t i = 0; i < N; ++i)
        PutBE16(&buffer[kWriteHeadSize + 2 * i], uint32_t(values[size_t(order[i])]));
    return WriteSettingBlock(link, 1, command, password, headByte, buffer);
}

// Copies four characters and ends them; the rest of the field is cleared.
void StoreFour(std::span<char, kConfigTestPasswordSize> field, const char* text)
{
    // Clearing the whole field first supplies the terminator, since the copy takes exactly four
    // bytes and text need not be terminated.
    std::fill(field.begin(), field.end(), '\0');
    std::memcpy(field.data(), text, kPasswordLength);
}

// The test password as the relay takes it: as held when acceptable, else four blanks (also in the record).
void ValidateTestPassword(std::span<char, kConfigTestPasswordSize> field)
{
    if (!IsRelayTestPassword(field))
        StoreFour(field, "    ");
}

// The unit name as the relay's fixed 15 characters hold it: blank-padded after its end, the field's last byte
// its terminator.
void PadUnitName(std::span<char, kConfigUnitNameSize> name)
{
    // The search leaves out the last byte, so a name without a terminator is cut at 17 characters.
    // Anything left over behind an earlier terminator is overwritten with blanks.
    auto end = std::find(name.begin(), name.end() - 1, '\0');
    std::fill(end, name.end() - 1, ' ');
    name.back() = '\0';
}

// The blanks before the last byte, from the end back, become terminators.
void TrimUnitName(std::span<char, kConfigUnitNameSize> name)
{
    // Starts at the byte before the last and stops at the first non-blank, so a terminator there
    // would end the trim at once. The name must therefore be blank-padded up to that byte first. A
    // name of blanks alone becomes empty.
    for (size_t i = name.size() - 1; i-- > 0 && name[i] == ' ';)
        name[i] = '\0';
}

int32_t Bit(uint32_t word, int bit)
{
    return int32_t((word >> bit) & 1);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Alarms and counters

CTransferResult ReadAlarms(CMessObj& link, std::span<int32_t, kAlarmValues> alarms)
{
    return ReadOrderedWords(link, kCmdReadAlarms, kAlarmReadUnits, kAlarmWireOrder, alarms);
}

CTransferResult WriteAlarms(CMessObj& link, std::string_view password, std::span<const int32_t, kAlarmValues> alarms)
{
    return WriteOrderedWords(link, kCmdWriteAlarms, kAlarmWriteUnits, kAlarmHeadByte, password, kAlarmWireOrder,
                             alarms);
}

CTransferResult ReadCounters(CMessObj& link, std::span<int32_t, kCounterValues> counters)
{
    return ReadOrderedWords(link, kCmdReadCounters, kCounterReadUnits, kCounterWireOrder, counters);
}

CTransferResult WriteCounters(CMessObj& link, std::string_view password,
                              std::span<const int32_t, kCounterValues> counters)
{
    return WriteOrderedWords(link, kCmdWriteCounters, kCounterWriteUnits, kCounterHeadByte, password, kCounterWireOrder,
                             counters);
}

// ---------------------------------------------------------------------------------------------------------
// Configuration

bool IsRelayTestPassword(std::span<const char> text)
{
    if (text.size() < kPasswordLength)
        return false;
    // Only the first four characters count; whatever follows them is ignored. Blanks do not pass,
    // so a field already replaced by four blanks is simply set to them again.
    return std::all_of(text.begin(), text.begin() + kPasswordLength,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

// config is const, but its members are references and spans, so the assignments below write
// straight into the caller's record.
CTransferResult ReadConfig(CMessObj& link, const CConfigValues& config)
{
    BlockBytes reply = UnitBuffer(kConfigReadUnits);
    if (CTransferResult r = ReadSettingBlock(link, 1, kCmdReadConfig, reply); !r.Succeeded())
        return r;
    const uint8_t* data = &reply[kReplyDataAt];
    config.m_nReplyHeader = reply[0];
    for (size_t i = 0; i < kConfigValueCount; ++i)
        config.m_alConfig[i] = int32_t(GetBE16(&data[2 * i]));
    config.m_nOciButtons = data[kButtonsAt] & kOciButtonBit;
    // Bit 0 is the OCI value and bits 1 and 2 the breaker value: a byte of 0x05 gives 1 and 2.
    config.m_nBreakerButton = (data[kButtonsAt] >> kBreakerButtonShift) & kBreakerButtonMask;
    config.m_nVbusRatio = int32_t(GetBE16(&data[kVbusRatioAt]));
    config.m_nSlowTripTime = int32_t(GetBE16(&data[kSlowTripTimeAt]));
    config.m_nLcdContrast = int32_t(GetBE16(&data[kLcdContrastAt]));

    // The 15 characters and two blanks, the terminator in the last byte, then without the trailing blanks.
    std::span<char, kConfigUnitNameSize> name = config.m_szUnitName;
    std::memcpy(name.data(), &data[kUnitNameAt], kUnitNameWire);
    // These two blanks join the name to its last byte; without them TrimUnitName would meet
    // whatever the field held before and could stop early.
    name[kUnitNameWire] = name[kUnitNameWire + 1] = ' ';
    name.back() = '\0';
    TrimUnitName(name);

    StoreFour(config.m_szPassword1, reinterpret_cast<const char*>(&data[kTestPasswordAt]));
    // Only the current test password is checked; the new one stays in the record as the relay sent
    // it.
    ValidateTestPassword(config.m_szPassword1);
    StoreFour(config.m_szPassword2, reinterpret_cast<const char*>(&data[kNewTestPasswordAt]));
    config.m_bModeBitsHigh = config.m_alConfig[kModeBits] > kConfigModeBitsLimit ? 1 : 0;

    // For other firmware the read ends here as a success, with the extended values untouched.
    if (!ConfigHasExtendedWords(config.m_fFirmware))
        return {};
    BlockBytes words;
    if (CTransferResult r = ReadMemoryWords(link, 2, kConfigSelectAddress, 1, words); !r.Succeeded())
        return r;
    const uint32_t select = GetBE16(&words[kReplyDataAt]);
    // Bit j belongs to element 2 + j, so a word of 5 sets elements 2 and 4 to 1 and the other four
    // select values to 0.
    for (int j = 0; j < kFrontPanelBits; ++j)
        config.m_alExtended[size_t(kFrontPanelSelect + j)] = Bit(select, j);
    if (CTransferResult r = ReadMemoryWords(link, 3, kConfigShifterAddress, kConfigShifterWords, words); !r.Succeeded())
        return r;
    const uint32_t shifterA = GetBE16(&words[kReplyDataAt]);
    const uint32_t shifterB = GetBE16(&words[kReplyDataAt + 2]);
    const uint32_t operation = GetBE16(&words[kReplyDataAt + 4]);
    // The relay counts the shifter choices from 1; a word of 0 stays 0.
    config.m_alExtended[kBarrelShifterA] = shifterA == 0 ? 0 : int32_t(shifterA) - 1;
    config.m_alExtended[kBarrelShifterB] = shifterB == 0 ? 0 : int32_t(shifterB) - 1;
    for (int j = 0; j < kFrontPanelBits; ++j)
        config.m_alExtended[size_t(kFrontPanelOperation + j)] = Bit(operation, j);
    return {};
}

CTransferResult WriteConfig(CMessObj& link, std::string_view password, const CConfigValues& config)
{
    // WriteSettingBlock tests the password too, but the steps below already change the record and
    // copy four bytes from the password, so the test must come before them.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();

    BlockBytes units = UnitBuffer(kConfigWriteUnits);
    uint8_t* data = &units[kWriteHeadSize];
    for (size_t i = 0; i < kConfigValueCount; ++i)
        PutBE16(&data[2 * i], uint32_t(config.m_alConfig[i]));

    std::span<char, kConfigUnitNameSize> name = config.m_szUnitName;
    // Padding must precede the copy, so that the 15 bytes sent hold blanks and not a terminator.
    // The trim afterwards removes the padding from the record again.
    PadUnitName(name);
    std::memcpy(&data[kUnitNameAt], name.data(), kUnitNameWire);
    TrimUnitName(name);

    // Masking keeps each value within its own bits, and the byte's upper five bits go out as 0.
    // Values 1 and 2 give 1 | (2 << 1) = 0x05.
    data[kButtonsAt] = uint8_t((config.m_nOciButtons & kOciButtonBit) |
                               ((config.m_nBreakerButton & kBreakerButtonMask) << kBreakerButtonShift));
    PutBE16(&data[kVbusRatioAt], uint32_t(config.m_nVbusRatio));
    PutBE16(&data[kSlowTripTimeAt], uint32_t(config.m_nSlowTripTime));
    PutBE16(&data[kLcdContrastAt], uint32_t(config.m_nLcdContrast));
    // The new test password when one is to be sent; else the relay password this write carries.
    if (config.m_bSendNewPassword)
        std::memcpy(&data[kNewTestPasswordAt], config.m_szPassword2.data(), kPasswordLength);
    else
        std::memcpy(&data[kNewTestPasswordAt], password.data(), kPasswordLength);
    ValidateTestPassword(config.m_szPassword1);
    std::memcpy(&data[kTestPasswordAt], config.m_szPassword1.data(), kPasswordLength);

    // The setting block goes first, so if a later exchange fails, the relay has already been sent
    // this part.
    if (CTransferResult r = WriteSettingBlock(link, 1, kCmdWriteConfig, password, kConfigHeadByte, units);
        !r.Succeeded())
        return r;
    if (!ConfigHasExtendedWords(config.m_fFirmware))
        return {};

    int32_t select = 0, operation = 0;
    for (int j = 0; j < kFrontPanelBits; ++j)
    {
        // Any nonzero value counts as set: select values 1, 0, 1, 0, 0, 0 build the word 5.
        select |= (config.m_alExtended[size_t(kFrontPanelSelect + j)] != 0 ? 1 : 0) << j;
        operation |= (config.m_alExtended[size_t(kFrontPanelOperation + j)] != 0 ? 1 : 0) << j;
    }
    BlockBytes selectBlock = MemoryWriteBuffer(kConfigSelectAddress, 1);
    PutBE16(&selectBlock[kMemoryDataAt], uint32_t(select));
    if (CTransferResult r = WriteMemoryWords(link, 2, selectBlock); !r.Succeeded())
        return r;
    BlockBytes shifterBlock = MemoryWriteBuffer(kConfigShifterAddress, kConfigShifterWords);
    // Adds back the 1 that the read takes off, so choice 0 travels as 1 and choice 4 as 5.
    PutBE16(&shifterBlock[kMemoryDataAt], uint32_t(config.m_alExtended[kBarrelShifterA] + 1));
    PutBE16(&shifterBlock[kMemoryDataAt + 2], uint32_t(config.m_alExtended[kBarrelShifterB] + 1));
    PutBE16(&shifterBlock[kMemoryDataAt + 4], uint32_t(operation));
    if (CTransferResult r = WriteMemoryWords(link, 3, shifterBlock); !r.Succeeded())
        return r;
    // Reached only when both memory writes succeeded, so a partly written pair is never committed.
    // This is exchange 4, and a failure here is reported under that number.
    return CommitArea(link, 4, CommitAddress::kConfiguration, password, true);
}
