/*
 * Transfers the alarm thresholds, the counters and the configuration between their records and the
 * relay. Alarms and counters share one pattern: a block of words by command, then, for a
 * three-winding model, further words in relay memory, with a commit closing a write. The
 * configuration mixes words, single bytes and text at fixed offsets and adds a test password where
 * HasTestPassword allows it. The small number passed to each block call counts the steps within
 * one transfer. No read here sets the relay type or firmware version, so the caller fills them in
 * first.
 */
#include "VyrSetupTransfers.h"

#include "VyrBlocks.h"

#include "protocol/link/DataUnits.h"
#include "quorel/records/FirmwareRules.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrModel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <type_traits>

namespace vyr
{
namespace
{
constexpr uint8_t kThresholdHeadByte = 0x00;
constexpr uint8_t kConfigHeadByte = 0x20;

// Alarms: fifteen words in the block, two in relay memory.
constexpr CRelayCommand kCmdReadAlarms{4, 13}, kCmdWriteAlarms{11, 13};
constexpr int kAlarmReadUnits = 17, kAlarmWriteUnits = 18;
constexpr int kBlockAlarms = 15;
constexpr uint16_t kAlarmWords3 = 0x0F05, kAlarmCommit = 0x0F01;
// Maps the two memory words to their places in m_alAlarm: the word at position 0 belongs to the
// first index, the one at position 1 to the second. Read and write both go through this table, so
// its order is the wire order.
constexpr int kThirdWindingAlarms[] = {CVyrAlarm::kPositivekWatt3, CVyrAlarm::kThroughFaultSummationKAmp3};

// Counters: seven words in the block, three in relay memory.
constexpr CRelayCommand kCmdReadCounters{4, 12}, kCmdWriteCounters{11, 12};
constexpr int kCounterReadUnits = 7, kCounterWriteUnits = 8;
constexpr int kBlockCounters = 7;
constexpr uint16_t kCounterWords3 = 0x0E85, kCounterCommit = 0x0E81;
constexpr int kThirdWindingCounters = 3;

// Configuration.
constexpr CRelayCommand kCmdReadConfig{4, 11}, kCmdWriteConfig{11, 11};
constexpr int kConfigReadUnits = 21, kConfigWriteUnits = 22;
// The name fills offsets 28 to 42 of the block, directly before the transformer connection byte at
// 43.
constexpr int kSetupUnitNameAt = 28, kSetupUnitNameWire = 15, kSetupUnitNamePadded = 17;
constexpr int kNewPasswordAt = 48;
constexpr uint16_t kTestPasswordAddress = 0x05A0, kTestPasswordCommit = 0x0581;
constexpr uint16_t kStatusWordAddress = 0x043C;
constexpr uint16_t kCtWords3 = 0x0E05, kCtWords3Commit = 0x0E01;
constexpr int kCtWords3Count = 5;

// The fourteen configuration words at the head of the block, in record order.
template <class TConfig> auto ConfigWords(TConfig& c)
{
    using TWord = std::conditional_t<std::is_const_v<TConfig>, const int32_t, int32_t>;
    // Thirteen pointers for offsets 0 to 24; the fourteenth word, the mode switches at 26, is
    // handled by the callers because its field has another type. The position in the array fixes
    // the wire offset, so entry 11, the trip failure time, is at 22. A const record yields const
    // pointers, which lets read and write share the list.
    return std::array<TWord*, 13>{&c.m_lWdg1PhaseCtRatio,  &c.m_lWdg1NeutralCtRatio, &c.m_lWdg2PhaseCtRatio,
                                  &c.m_lWdg2GroundCtRatio, &c.m_lPhaseCompWdg1Wdg2,  &c.m_nWdg1CtConfig,
                                  &c.m_nWdg2CtConfig,      &c.m_nPhaseRotation,      &c.m_nAlt1Settings,
                                  &c.m_nAlt2Settings,      &c.m_nTripFailureMode,    &c.m_lTripFailureTime,
                                  &c.m_lTripFailureDropout};
}

// True for each three-winding model whatever its firmware. The three-winding steps of the
// configuration therefore come after the test password steps without a gap in the step numbers.
bool HasTestPassword(const CVyrConfig& config)
{
    return VyrHasTestPassword(config.m_fFirmwareVersion) || IsThreeWindingModel(config.m_nRelayType);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Alarms

CTransferResult ReadVyrAlarm(CMessObj& link, CVyrAlarm& alarm)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdReadAlarms, kAlarmReadUnits, true, true, reply);
    if (!result.Succeeded())
        return result;
    // Word i of the block is threshold i of the record, two bytes apart on the wire.
    for (int i = 0; i < kBlockAlarms; ++i)
        alarm.m_alAlarm[i] = int32_t(GetBE16(&reply[kReplyDataAt + 2 * i]));
    // The alarms from the block stay stored if the memory read below fails.
    if (!IsThreeWindingModel(alarm.m_nRelayType))
        return {};
    result = ReadMemoryWords(link, 2, kAlarmWords3, 2, reply);
    if (!result.Succeeded())
        return result;
    for (int i = 0; i < 2; ++i)
        alarm.m_alAlarm[kThirdWindingAlarms[i]] = int32_t(GetBE16(&reply[kReplyDataAt + 2 * i]));
    return {};
}

CTransferResult WriteVyrAlarm(CMessObj& link, const CVyrAlarm& alarm)
{
    if (!IsFourCharacterPassword(alarm.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = UnitBuffer(kAlarmWriteUnits);
    for (int i = 0; i < kBlockAlarms; ++i)
        PutBE16(&units[kWriteDataAt + 2 * i], uint32_t(alarm.m_alAlarm[i]));
    CTransferResult result =
        WriteSettingBlock(link, 1, kCmdWriteAlarms, alarm.m_strPassword, kThresholdHeadByte, units);
    // Leaves with the block's failure, or with its success when the model has no third winding.
    if (!result.Succeeded() || !IsThreeWindingModel(alarm.m_nRelayType))
        return result;
    // A fresh buffer for the memory write, whose data begins at kMemoryWriteDataAt and not at
    // kWriteDataAt as in the setting block.
    units = MemoryWriteBuffer(kAlarmWords3, 2);
    for (int i = 0; i < 2; ++i)
        PutBE16(&units[kMemoryWriteDataAt + 2 * i], uint32_t(alarm.m_alAlarm[kThirdWindingAlarms[i]]));
    result = WriteMemoryWords(link, 2, units);
    if (!result.Succeeded())
        return result;
    // The commit goes to its own address, 4 below the words, and follows only when they were
    // written.
    return CommitArea(link, 3, kAlarmCommit, alarm.m_strPassword, true);
}

// ---------------------------------------------------------------------------------------------------------
// Counters

CTransferResult ReadVyrCounter(CMessObj& link, CVyrCounter& counter)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdReadCounters, kCounterReadUnits, true, true, reply);
    if (!result.Succeeded())
        return result;
    for (int i = 0; i < kBlockCounters; ++i)
        counter.m_alCounter[i] = int32_t(GetBE16(&reply[kReplyDataAt + 2 * i]));
    if (!IsThreeWindingModel(counter.m_nRelayType))
        return {};
    result = ReadMemoryWords(link, 2, kCounterWords3, kThirdWindingCounters, reply);
    if (!result.Succeeded())
        return result;
    // The three memory words continue the numbering of the block: they become counters 7, 8 and 9.
    for (int i = 0; i < kThirdWindingCounters; ++i)
        counter.m_alCounter[kBlockCounters + i] = int32_t(GetBE16(&reply[kReplyDataAt + 2 * i]));
    return {};
}

CTransferResult WriteVyrCounter(CMessObj& link, const CVyrCounter& counter)
{
    if (!IsFourCharacterPassword(counter.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = UnitBuffer(kCounterWriteUnits);
    for (int i = 0; i < kBlockCounters; ++i)
        PutBE16(&units[kWriteDataAt + 2 * i], uint32_t(counter.m_alCounter[i]));
    CTransferResult result =
        WriteSettingBlock(link, 1, kCmdWriteCounters, counter.m_strPassword, kThresholdHeadByte, units);
    // From here on the block's seven counters are on the relay, and a failure below does not take
    // them back.
    if (!result.Succeeded() || !IsThreeWindingModel(counter.m_nRelayType))
        return result;
    units = MemoryWriteBuffer(kCounterWords3, kThirdWindingCounters);
    // Takes counters 7 to 9, the same places the read fills.
    for (int i = 0; i < kThirdWindingCounters; ++i)
        PutBE16(&units[kMemoryWriteDataAt + 2 * i], uint32_t(counter.m_alCounter[kBlockCounters + i]));
    result = WriteMemoryWords(link, 2, units);
    if (!result.Succeeded())
        return result;
    return CommitArea(link, 3, kCounterCommit, counter.m_strPassword, true);
}

// ---------------------------------------------------------------------------------------------------------
// Configuration

CTransferResult ReadVyrConfig(CMessObj& link, CVyrConfig& config)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdReadConfig, kConfigReadUnits, true, true, reply);
    if (!result.Succeeded())
        return result;
    // d points into reply, so all use of it has to end before reply is filled again by the memory
    // reads below.
    const uint8_t* d = &reply[kReplyDataAt];
    config.m_nRelayStatus = reply[0];
    auto words = ConfigWords(config);
    for (size_t i = 0; i < words.size(); ++i)
        *words[i] = int32_t(GetBE16(d + 2 * i));
    config.m_dwModeSwitches = GetBE16(d + 26);
    // The unit name: its 15 characters, trailing blanks cut.
    std::string name(reinterpret_cast<const char*>(d + kSetupUnitNameAt), kSetupUnitNameWire);
    // Without a zero byte find gives npos, and substr then keeps all 15 characters.
    name = name.substr(0, name.find('\0'));
    // For a name of blanks only find_last_not_of gives npos; adding 1 wraps to 0, so the whole
    // text is erased and the name becomes empty.
    name.erase(name.find_last_not_of(' ') + 1);
    // Clearing the field first removes the rest of a longer earlier name and ends the text with a
    // zero, which the copy below does not add.
    std::memset(config.m_szUnitName, 0, sizeof config.m_szUnitName);
    std::memcpy(config.m_szUnitName, name.data(), name.size());
    config.m_nTransformerConnection = d[43];
    config.m_nDemandTimeConstant = int32_t(GetBE16(d + 44));
    config.m_lLcdContrast = int32_t(GetBE16(d + 46));
    std::memset(config.m_szNewPassword, 0, sizeof config.m_szNewPassword);
    // The four characters come over as they are, without the trimming done for the unit name.
    std::memcpy(config.m_szNewPassword, d + kNewPasswordAt, 4);
    config.m_nMeterWinding = d[52];
    config.m_nVtConnection = d[53];
    config.m_lVtRatio = int32_t(GetBE16(d + 54));

    if (HasTestPassword(config))
    {
        // This and the following steps return at the first failure, with the block's values
        // already in the record.
        if (!(result = ReadMemoryWords(link, 2, kTestPasswordAddress, 2, reply)).Succeeded())
            return result;
        std::memset(config.m_szTestPassword, 0, sizeof config.m_szTestPassword);
        std::memcpy(config.m_szTestPassword, &reply[kReplyDataAt], 4);
        if (!(result = ReadMemoryWords(link, 3, kStatusWordAddress, 1, reply)).Succeeded())
            return result;
        config.m_nExtendedStatus = int32_t(GetBE16(&reply[kReplyDataAt]));
    }
    // Five words are read and three are stored: words 0, 2 and 4, at byte offsets 0, 4 and 8.
    if (IsThreeWindingModel(config.m_nRelayType))
    {
        if (!(result = ReadMemoryWords(link, 4, kCtWords3, kCtWords3Count, reply)).Succeeded())
            return result;
        config.m_lWdg3PhaseCtRatio = int32_t(GetBE16(&reply[kReplyDataAt]));
        config.m_lGroundCtRatio3W = int32_t(GetBE16(&reply[kReplyDataAt + 4]));
        config.m_lPhaseCompWdg1Wdg3 = int32_t(GetBE16(&reply[kReplyDataAt + 8]));
    }
    return {};
}

CTransferResult WriteVyrConfig(CMessObj& link, const CVyrConfig& config)
{
    if (!IsFourCharacterPassword(config.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = UnitBuffer(kConfigWriteUnits);
    uint8_t* d = &units[kWriteDataAt];
    const auto words = ConfigWords(config);
    // Mirrors the loop in ReadVyrConfig; the same list of fields gives the same offsets.
    for (size_t i = 0; i < words.size(); ++i)
        PutBE16(d + 2 * i, uint32_t(*words[i]));
    PutBE16(d + 26, config.m_dwModeSwitches);
    // The unit name padded with blanks to 17 characters, of which the relay takes 15.
    char padded[kSetupUnitNamePadded];
    std::memset(padded, ' ', sizeof padded);
    // strnlen stops at the end of the field, so a name that fills it without a closing zero is
    // still measured correctly.
    const size_t length = strnlen(config.m_szUnitName, sizeof config.m_szUnitName);
    std::memcpy(padded, config.m_szUnitName, std::min<size_t>(length, kSetupUnitNamePadded));
    // Copying from the blank-filled buffer gives 15 defined characters in each case: "FEEDER"
    // travels with nine blanks behind it, and a name of 20 characters loses its last five. The
    // read cuts the blanks off again.
    std::memcpy(d + kSetupUnitNameAt, padded, kSetupUnitNameWire);
    d[43] = uint8_t(config.m_nTransformerConnection);
    PutBE16(d + 44, uint32_t(config.m_nDemandTimeConstant));
    PutBE16(d + 46, uint32_t(config.m_lLcdContrast));
    // The relay takes the password of this field as its new one: the write's own password again unless the
    // user asked for a change.
    const char* newPassword = config.m_nPasswordChangeState == CVyrConfig::kChangeRelayPassword
                                  ? config.m_szNewPassword
                                  : config.m_strPassword.data();
    // Four characters are copied in either case; for the write's own password the check at the top
    // has made sure of that length.
    std::memcpy(d + kNewPasswordAt, newPassword, 4);
    d[52] = uint8_t(config.m_nMeterWinding);
    d[53] = uint8_t(config.m_nVtConnection);
    PutBE16(d + 54, uint32_t(config.m_lVtRatio));
    CTransferResult result = WriteSettingBlock(link, 1, kCmdWriteConfig, config.m_strPassword, kConfigHeadByte, units);
    if (!result.Succeeded())
        return result;

    // The configuration block is on the relay by now, so a failure from here on leaves a write
    // that is done in part.
    if (HasTestPassword(config))
    {
        units = MemoryWriteBuffer(kTestPasswordAddress, 2);
        std::memcpy(&units[kMemoryWriteDataAt], config.m_szTestPassword, 4);
        if (!(result = WriteMemoryWords(link, 2, units)).Succeeded())
            return result;
        // Each memory area has its own commit, so the test password is committed before the CT
        // words are begun.
        if (!(result = CommitArea(link, 3, kTestPasswordCommit, config.m_strPassword, true)).Succeeded())
            return result;
    }
    if (IsThreeWindingModel(config.m_nRelayType))
    {
        units = MemoryWriteBuffer(kCtWords3, kCtWords3Count);
        // Fills words 0, 2 and 4, matching the read; words 1 and 3 go out as MemoryWriteBuffer set
        // them up.
        PutBE16(&units[kMemoryWriteDataAt], uint32_t(config.m_lWdg3PhaseCtRatio));
        PutBE16(&units[kMemoryWriteDataAt + 4], uint32_t(config.m_lGroundCtRatio3W));
        PutBE16(&units[kMemoryWriteDataAt + 8], uint32_t(config.m_lPhaseCompWdg1Wdg3));
        if (!(result = WriteMemoryWords(link, 4, units)).Succeeded())
            return result;
        return CommitArea(link, 5, kCtWords3Commit, config.m_strPassword, true);
    }
    return {};
}
} // namespace vyr
