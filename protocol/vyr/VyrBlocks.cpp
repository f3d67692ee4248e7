/*
 * Supplies the building blocks from which VYR data sets make their exchanges. Each read sizes the
 * caller's reply buffer afresh, runs one transaction on the link and pairs its code with the
 * caller's transaction number; the memory byte read adds an address head and goes through the
 * addressed read. The other functions convert between wire bytes and record values.
 */
#include "VyrBlocks.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"

#include <algorithm>
#include <cstring>

namespace vyr
{
CTransferResult ReadBlock(CMessObj& link, int transaction, const CRelayCommand& command, int units, bool blockSum,
                          bool echo, Bytes& reply)
{
    reply = UnitBuffer(units);
    return CTransferResult::FromCode(transaction, link.ReadTransaction(command, reply, blockSum, echo));
}

CTransferResult ReadWithAddress(CMessObj& link, int transaction, const CRelayCommand& command,
                                std::span<const uint8_t> addressUnits, int units, bool blockSum, bool echo,
                                Bytes& reply)
{
    reply = UnitBuffer(units);
    return CTransferResult::FromCode(transaction, link.ReadAtAddress(command, addressUnits, reply, blockSum, echo));
}

CTransferResult ReadMemoryBytes(CMessObj& link, int transaction, uint16_t address, int count, Bytes& reply)
{
    uint8_t head[kUnitSize];
    // The count travels in one byte, so it must not exceed 255.
    PutAddressHead(head, address, uint8_t(count));
    return ReadWithAddress(link, transaction, kCmdReadMemoryBytes, head, UnitsForBytes(count), false, true, reply);
}

void PutSelfCommitHead(Bytes& units, std::string_view password)
{
    // Bytes 0 to 2 stay as the caller filled them; the buffer must reach at least byte 10.
    units[3] = 0x00;
    units[4] = 0x01;
    // A shorter password is filled up with zero bytes, a longer one is cut at four.
    for (size_t i = 0; i < 4; ++i)
        units[5 + i] = i < password.size() ? uint8_t(password[i]) : 0;
    units[9] = 0x00;
    units[10] = 0x00;
}

int32_t ScaleByRatio(uint32_t word, int32_t ratio)
{
    // 65535 x 40000 = 2621400000 is already above the signed 32-bit limit of 2147483647, yet the
    // quotient 3276750 fits.
    return int32_t(int64_t(word) * ratio / 800);
}

void TakeName(std::span<char> field, const uint8_t* bytes)
{
    TakeRelayText(field, bytes, kWireNameSize);
}

void PutName(uint8_t* out, std::span<const char> field)
{
    PutBlankPadded(out, field, kWireNameSize);
}
} // namespace vyr
