#include "PortTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "protocol/link/ProtocolCommandTable.h"

#include <cstring>

namespace
{

// The port block: data offsets of the one-byte members.
constexpr int kUnitAddressOffset = 0;
constexpr int kFrontPortOffset = 2;
constexpr int kRearPort1Offset = 3;
constexpr int kRearPort2Offset = 4;
constexpr int kIrigModeOffset = 5;
constexpr int kPortValue6Offset = 6;
constexpr int kPortValue7Offset = 7;
constexpr int kParametersOffset = 8;
constexpr int kModeParametersOffset = 18;
constexpr int32_t kIrigModeBits = 0x03;
// The password commit answers only yes or no: a refused commit counts as a unit the relay did not acknowledge.
constexpr int kCommitRefused = CMessObj::kWriteUnitNotAcked;

void Report(const ProtocolMessage& message, const char* text)
{
    if (message)
        message(text);
}

// Reads count words at address into data (2 x count bytes), echo checked, no block sum.
int ReadPortWords(CMessObj& link, uint16_t address, int count, uint8_t* data)
{
    uint8_t addressUnit[kUnitSize];
    PutAddressHead(addressUnit, address, uint8_t(count));
    uint8_t reply[UnitsForWords(kUcaBlockWords) * kUnitSize];
    const std::span<uint8_t> used(reply, size_t(UnitsForWords(count) * kUnitSize));
    if (int code = link.ReadAtAddress(kCmdReadWords, addressUnit, used, false, true))
        return code;
    std::memcpy(data, &reply[3], size_t(2 * count));
    return 0;
}

// Writes count words of data at address: a memory write with block sum, retried.
int WritePortWords(CMessObj& link, uint16_t address, int count, const uint8_t* data)
{
    uint8_t units[UnitsForWords(kUcaBlockWords) * kUnitSize] = {};
    const std::span<uint8_t> used(units, size_t(UnitsForWords(count) * kUnitSize));
    PutAddressHead(units, address, uint8_t(count));
    std::memcpy(&units[3], data, size_t(2 * count));
    return link.WriteTransaction(kCmdWriteWords, used, true, true);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Port settings

void DecodePortBlock(const uint8_t block[kPortBlockBytes], CPortSettings& port)
{
    port.m_nUnitAddress = int32_t(GetBE16(&block[kUnitAddressOffset]));
    port.m_nFrontPortCode = block[kFrontPortOffset];
    port.m_nRearPort1Code = block[kRearPort1Offset];
    port.m_nRearPort2Code = block[kRearPort2Offset];
    port.m_nIrigMode = block[kIrigModeOffset] & kIrigModeBits;
    port.m_nPortValue6 = block[kPortValue6Offset];
    port.m_nPortValue7 = block[kPortValue7Offset];
    for (int i = 0; i < CPortSettings::kParameters; ++i)
        port.m_anParameter[i] = block[kParametersOffset + i];
    port.m_dwModeParameters = block[kModeParametersOffset];
}

void EncodePortBlock(const CPortSettings& port, uint8_t block[kPortBlockBytes])
{
    std::memset(block, 0, kPortBlockBytes);
    PutBE16(&block[kUnitAddressOffset], uint32_t(port.m_nUnitAddress));
    block[kFrontPortOffset] = uint8_t(port.m_nFrontPortCode);
    block[kRearPort1Offset] = uint8_t(port.m_nRearPort1Code);
    block[kRearPort2Offset] = uint8_t(port.m_nRearPort2Code);
    block[kIrigModeOffset] = uint8_t(port.m_nIrigMode);
    block[kPortValue6Offset] = uint8_t(port.m_nPortValue6);
    block[kPortValue7Offset] = uint8_t(port.m_nPortValue7);
    for (int i = 0; i < CPortSettings::kParameters; ++i)
        block[kParametersOffset + i] = uint8_t(port.m_anParameter[i]);
    block[kModeParametersOffset] = uint8_t(port.m_dwModeParameters);
}

CTransferResult ReadPortSettings(CMessObj& link, CPortSettings& port)
{
    uint8_t reply[kPortReadUnits * kUnitSize];
    if (int code = link.ReadTransaction(kCmdReadPortSettings, reply, true, true))
        return CTransferResult::Failed(1, code);
    DecodePortBlock(&reply[3], port);
    return {};
}

CTransferResult WritePortSettings(CMessObj& link, std::string_view password, const CPortSettings& port)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    uint8_t units[kPortWriteUnits * kUnitSize] = {};
    PutWriteHead(units, password, kPortHeadByte, kCmdWritePortSettings);
    EncodePortBlock(port, &units[kWriteHeadSize]);
    if (int code = link.WriteTransaction(kCmdWritePortSettings, units, true, true))
        return CTransferResult::Failed(1, code);
    link.SetUnitAddress(port.m_nUnitAddress);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// UCA network settings

namespace
{
// A run of the image: its first byte, how many values it fills from which one, and how.
enum class EUcaForm
{
    Word32, // one 32-bit big-endian value per member
    Word16, // two 16-bit big-endian values per member, the first in its low half
    Bytes,  // the members' own bytes, in memory order
};
struct CUcaRun
{
    int m_nImageByte;
    int m_nFirstValue;
    int m_nValues;
    EUcaForm m_eForm;
};
constexpr CUcaRun kUcaRuns[] = {
    {0, 0, 13, EUcaForm::Word32},    // AP title, spare, AE qualifier, mechanism name
    {52, 13, 5, EUcaForm::Bytes},    // authentication
    {72, 18, 24, EUcaForm::Word16},  // P, S, TSAP and NSAP selectors
    {168, 42, 2, EUcaForm::Bytes},   // MAC address
    {176, 44, 13, EUcaForm::Word32}, // timers and limits
    {228, 57, 7, EUcaForm::Bytes},   // IP address, GOOSE in and out addresses
};
} // namespace

// The values are the caller's record memory, laid out as the relay's image with narrower members inside some
// of its words: every word is copied as bytes, never read or written through a 32-bit member of another type.
void UcaImageToValues(const uint8_t image[kUcaImageBytes], UcaValues values)
{
    for (const CUcaRun& run : kUcaRuns)
    {
        const uint8_t* in = &image[run.m_nImageByte];
        int32_t* out = &values[size_t(run.m_nFirstValue)];
        for (int i = 0; i < run.m_nValues; ++i)
        {
            uint32_t word = 0;
            switch (run.m_eForm)
            {
            case EUcaForm::Word32:
                word = GetBE32(&in[4 * i]);
                break;
            case EUcaForm::Word16:
                word = GetBE16(&in[4 * i]) | GetBE16(&in[4 * i + 2]) << 16;
                break;
            case EUcaForm::Bytes:
                std::memcpy(&word, &in[4 * i], 4);
                break;
            }
            std::memcpy(&out[i], &word, 4);
        }
    }
}

void UcaValuesToImage(ConstUcaValues values, uint8_t image[kUcaImageBytes])
{
    for (const CUcaRun& run : kUcaRuns)
    {
        uint8_t* out = &image[run.m_nImageByte];
        const int32_t* in = &values[size_t(run.m_nFirstValue)];
        for (int i = 0; i < run.m_nValues; ++i)
        {
            uint32_t word = 0;
            std::memcpy(&word, &in[i], 4);
            switch (run.m_eForm)
            {
            case EUcaForm::Word32:
                PutBE32(&out[4 * i], word);
                break;
            case EUcaForm::Word16:
                PutBE16(&out[4 * i], word & 0xFFFF);
                PutBE16(&out[4 * i + 2], word >> 16);
                break;
            case EUcaForm::Bytes:
                std::memcpy(&out[4 * i], &word, 4);
                break;
            }
        }
    }
}

CTransferResult ReadUcaSettings(CMessObj& link, UcaValues values)
{
    uint8_t image[kUcaImageBytes];
    for (int block = 0; block < 2; ++block)
        if (int code =
                ReadPortWords(link, kUcaReadAddresses[block], kUcaBlockWords, &image[block * 2 * kUcaBlockWords]))
            return CTransferResult::Failed(block + 1, code);
    UcaImageToValues(image, values);
    return {};
}

CTransferResult WriteUcaSettings(CMessObj& link, std::string_view password, ConstUcaValues values,
                                 const ProtocolMessage& message)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    uint8_t image[kUcaImageBytes];
    UcaValuesToImage(values, image);

    // A failed first block does not stop the second: the relay keeps whatever each block carried until the
    // commit, and no commit follows a failed block.
    static constexpr const char* kBlockFailed[2] = {kFailedFirstMessage, kFailedSecondMessage};
    CTransferResult result;
    for (int block = 0; block < 2; ++block)
    {
        int code = WritePortWords(link, kUcaWriteAddresses[block], kUcaBlockWords, &image[block * 2 * kUcaBlockWords]);
        if (code != 0)
        {
            Report(message, kBlockFailed[block]);
            if (result.Succeeded())
                result = CTransferResult::Failed(block + 1, code);
        }
    }
    if (!result.Succeeded())
        return result;
    if (!link.WritePassword(CommitAddress::kKzrUca, password, true))
    {
        Report(message, kFailedWritePassword);
        return CTransferResult::Failed(3, kCommitRefused);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// DNP 3.0 parameters

namespace
{
constexpr int kDnpWordValues = 16; // values 1 to 16
constexpr int kDnpByteValues = 10; // values 17 to 26, from block byte 32
constexpr int kDnpByteValuesAt = 32;
constexpr int kDnpFirstValueAt = 42; // value 0
} // namespace

void DnpBlockToValues(const uint8_t block[2 * kDnpBlockWords], DnpValues values)
{
    for (int i = 0; i < kDnpWordValues; ++i)
        values[size_t(1 + i)] = int32_t(GetBE16(&block[2 * i]));
    for (int i = 0; i < kDnpByteValues; ++i)
        values[size_t(1 + kDnpWordValues + i)] = block[kDnpByteValuesAt + i];
    values[0] = block[kDnpFirstValueAt];
}

void DnpValuesToBlock(ConstDnpValues values, uint8_t block[2 * kDnpBlockWords])
{
    std::memset(block, 0, 2 * kDnpBlockWords);
    for (int i = 0; i < kDnpWordValues; ++i)
        PutBE16(&block[2 * i], uint32_t(values[size_t(1 + i)]));
    for (int i = 0; i < kDnpByteValues; ++i)
        block[kDnpByteValuesAt + i] = uint8_t(values[size_t(1 + kDnpWordValues + i)]);
    block[kDnpFirstValueAt] = uint8_t(values[0]);
}

CTransferResult ReadDnpParameters(CMessObj& link, DnpValues values)
{
    uint8_t block[2 * kDnpBlockWords];
    if (int code = ReadPortWords(link, kDnpReadAddress, kDnpBlockWords, block))
        return CTransferResult::Failed(1, code);
    DnpBlockToValues(block, values);
    return {};
}

CTransferResult WriteDnpParameters(CMessObj& link, std::string_view password, ConstDnpValues values,
                                   const ProtocolMessage& message)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    uint8_t block[2 * kDnpBlockWords];
    DnpValuesToBlock(values, block);
    if (int code = WritePortWords(link, kDnpWriteAddress, kDnpBlockWords, block))
    {
        Report(message, kFailedFirstMessage);
        return CTransferResult::Failed(1, code);
    }
    if (!link.WritePassword(CommitAddress::kKzrDnp, password, true))
    {
        Report(message, kFailedWritePassword);
        return CTransferResult::Failed(2, kCommitRefused);
    }
    return {};
}
