#include "VyrBlocks.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
namespace
{
CTransferResult FromCode(int transaction, int code)
{
    return code == 0 ? CTransferResult{} : CTransferResult::Failed(transaction, code);
}
} // namespace

Bytes UnitBuffer(int units)
{
    return Bytes(size_t(units) * kUnitSize, 0);
}

CTransferResult ReadBlock(CMessObj& link, int transaction, const CRelayCommand& command, int units, bool blockSum,
                          bool echo, Bytes& reply)
{
    reply = UnitBuffer(units);
    return FromCode(transaction, link.ReadTransaction(command, reply, blockSum, echo));
}

CTransferResult ReadWithAddress(CMessObj& link, int transaction, const CRelayCommand& command,
                                std::span<const uint8_t> addressUnits, int units, bool blockSum, bool echo,
                                Bytes& reply)
{
    reply = UnitBuffer(units);
    return FromCode(transaction, link.ReadAtAddress(command, addressUnits, reply, blockSum, echo));
}

CTransferResult ReadMemoryWords(CMessObj& link, int transaction, uint16_t address, int words, Bytes& reply)
{
    uint8_t head[kUnitSize];
    PutAddressHead(head, address, uint8_t(words));
    return ReadWithAddress(link, transaction, kCmdReadMemoryWords, head, UnitsForWords(words), true, true, reply);
}

CTransferResult ReadMemoryBytes(CMessObj& link, int transaction, uint16_t address, int count, Bytes& reply)
{
    uint8_t head[kUnitSize];
    PutAddressHead(head, address, uint8_t(count));
    return ReadWithAddress(link, transaction, kCmdReadMemoryBytes, head, UnitsForBytes(count), false, true, reply);
}

CTransferResult WriteBlock(CMessObj& link, int transaction, const CRelayCommand& command, std::string_view password,
                           uint8_t headByte, Bytes& units)
{
    PutWriteHead(units, password, headByte, command);
    return FromCode(transaction, link.WriteTransaction(command, units, true, true));
}

Bytes MemoryWriteBuffer(uint16_t address, int words)
{
    // The address unit, the words and the block sum, rounded up to whole units.
    Bytes units = UnitBuffer((kMemoryWriteDataAt + 2 * words + 2 + kUnitSize - 1) / kUnitSize);
    PutAddressHead(units.data(), address, uint8_t(words));
    return units;
}

CTransferResult WriteMemoryWords(CMessObj& link, int transaction, Bytes& units)
{
    return FromCode(transaction, link.WriteTransaction(kCmdWriteMemoryWords, units, true, true));
}

CTransferResult CommitArea(CMessObj& link, int transaction, uint16_t commitAddress, std::string_view password)
{
    if (link.WritePassword(commitAddress, password, true) == 1)
        return {};
    return CTransferResult::Failed(transaction, kCommitNotAcknowledged);
}

void PutSelfCommitHead(Bytes& units, std::string_view password)
{
    units[3] = 0x00;
    units[4] = 0x01;
    for (size_t i = 0; i < 4; ++i)
        units[5 + i] = i < password.size() ? uint8_t(password[i]) : 0;
    units[9] = 0x00;
    units[10] = 0x00;
}

int32_t ScaleByRatio(uint32_t word, int32_t ratio)
{
    return int32_t(int64_t(word) * ratio / 800);
}

void TakeName(std::span<char> field, const uint8_t* bytes)
{
    if (field.empty())
        return;
    std::fill(field.begin(), field.end(), '\0');
    const size_t count = std::min(kWireNameSize, field.size() - 1);
    for (size_t i = 0; i < count && bytes[i] != 0; ++i)
        field[i] = char(bytes[i]);
}

void PutName(uint8_t* out, std::span<const char> field)
{
    std::memset(out, ' ', kWireNameSize);
    for (size_t i = 0; i < kWireNameSize && i < field.size() && field[i] != '\0'; ++i)
        out[i] = uint8_t(field[i]);
}
} // namespace vyr
