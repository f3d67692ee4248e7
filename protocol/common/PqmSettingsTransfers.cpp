/*
 * Moves one memory block of settings between a plain struct and the relay's 16-bit words. A table
 * of member pointers drives both directions, so decoding and encoding cannot disagree on which
 * word holds which member; the words at either end of the block are handled apart from it. The
 * read touches the caller's struct after the whole reply has arrived. The write checks the
 * password before any exchange, sends the block, then commits it as a second step.
 */
#include "PqmSettingsTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "protocol/link/ProtocolCommandTable.h"

namespace
{
constexpr int kBlockUnits = UnitsForWords(kPqmSettingsWords);
constexpr int32_t kTimeMaxStep = 25;
constexpr int kFlagsWord = 25;

// Words 1 to 24, each one value; the time maxima of the instantaneous classes travel divided by 25.
struct CWordRow
{
    int32_t CPqmSettingsValues::*m_pValue;
    bool m_bSteps; // held kTimeMaxStep times the word
};
// Row i belongs to word i + 1, so the order here is the wire order. The assert below checks just
// the number of rows: two swapped rows would still compile and exchange their settings.
constexpr CWordRow kWordRows[] = {
    {&CPqmSettingsValues::m_SagInstVoltage, false},          {&CPqmSettingsValues::m_SagInstTimeMax, true},
    {&CPqmSettingsValues::m_SagMomVoltage, false},           {&CPqmSettingsValues::m_SagMomTimeMax, false},
    {&CPqmSettingsValues::m_SagTempVoltage, false},          {&CPqmSettingsValues::m_SagTempTimeMax, false},
    {&CPqmSettingsValues::m_SwellInstVoltage, false},        {&CPqmSettingsValues::m_SwellInstTimeMax, true},
    {&CPqmSettingsValues::m_SwellMomVoltage, false},         {&CPqmSettingsValues::m_SwellMomTimeMax, false},
    {&CPqmSettingsValues::m_SwellTempVoltage, false},        {&CPqmSettingsValues::m_SwellTempTimeMax, false},
    {&CPqmSettingsValues::m_InterruptionVoltage, false},     {&CPqmSettingsValues::m_InterruptionMomTimeMax, false},
    {&CPqmSettingsValues::m_InterruptionTempTimeMax, false}, {&CPqmSettingsValues::m_InterruptionSustTimeMax, false},
    {&CPqmSettingsValues::m_UnderVoltageThreshold, false},   {&CPqmSettingsValues::m_UnderVoltageTimeMax, false},
    {&CPqmSettingsValues::m_OverVoltageThreshold, false},    {&CPqmSettingsValues::m_OverVoltageTimeMax, false},
    {&CPqmSettingsValues::m_CurrentTDDThreshold, false},     {&CPqmSettingsValues::m_InitialPeakCurrent, false},
    {&CPqmSettingsValues::m_PeakUpdateMode, false},          {&CPqmSettingsValues::m_VoltageTHDThreshold, false},
};
static_assert(std::size(kWordRows) == kFlagsWord - 1);
} // namespace

void PqmWordsToValues(const uint16_t words[kPqmSettingsWords], CPqmSettingsValues& values)
{
    values.m_UnitsEnabled = words[0];
    for (size_t i = 0; i < std::size(kWordRows); ++i)
        values.*kWordRows[i].m_pValue = kWordRows[i].m_bSteps ? words[1 + i] * kTimeMaxStep : words[1 + i];
    // Word 25 packs two settings: 0x0005 gives window type 1 and demand interval 2.
    values.m_THDWindowType = words[kFlagsWord] & 0x01;
    values.m_DemandInterval = (words[kFlagsWord] >> 1) & 0x03;
}

void PqmValuesToWords(const CPqmSettingsValues& values, uint16_t words[kPqmSettingsWords])
{
    words[0] = uint16_t(values.m_UnitsEnabled & 0xFF);
    for (size_t i = 0; i < std::size(kWordRows); ++i)
    {
        const int32_t value = values.*kWordRows[i].m_pValue;
        // The division drops the remainder: 130 is sent as 5 and reads back as 125.
        words[1 + i] = uint16_t(kWordRows[i].m_bSteps ? value / kTimeMaxStep : value);
    }
    // The shift binds tighter than the OR, so interval 3 with window type 1 gives 6 | 1 = 7.
    words[kFlagsWord] = uint16_t((values.m_THDWindowType & 0x01) | (values.m_DemandInterval & 0x03) << 1);
    words[kFlagsWord + 1] = 0;
}

CTransferResult ReadPqmSettings(CMessObj& link, CPqmSettingsValues& values)
{
    uint8_t address[kUnitSize];
    PutAddressHead(address, kPqmSettingsAddress, kPqmSettingsWords);
    uint8_t reply[kBlockUnits * kUnitSize];
    if (int code = link.ReadAtAddress(kCmdReadWords, address, reply, false, true))
        return CTransferResult::Failed(1, code);
    uint16_t words[kPqmSettingsWords];
    for (int i = 0; i < kPqmSettingsWords; ++i)
        words[i] = uint16_t(GetBE16(&reply[3 + 2 * i]));
    PqmWordsToValues(words, values);
    return {};
}

CTransferResult WritePqmSettings(CMessObj& link, std::string_view password, const CPqmSettingsValues& values)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    uint16_t words[kPqmSettingsWords];
    PqmValuesToWords(values, words);
    // Zeroed so that bytes which neither the head nor the 27 words fill go out as 0.
    uint8_t units[kBlockUnits * kUnitSize] = {};
    PutAddressHead(units, kPqmSettingsAddress, kPqmSettingsWords);
    for (int i = 0; i < kPqmSettingsWords; ++i)
        PutBE16(&units[3 + 2 * i], words[i]);
    if (int code = link.WriteTransaction(kCmdWriteWords, units, true, true))
        return CTransferResult::Failed(1, code);
    // Step 2: a failure here means the block was sent but its commit was not acknowledged.
    if (!link.WritePassword(CommitAddress::kKzrPowerQuality, password, true))
        return CTransferResult::Failed(2, CMessObj::kWriteUnitNotAcked);
    return {};
}
