#pragma once

#include "protocol/common/BlockTransfers.h"
#include "protocol/common/TransferResult.h"
#include "protocol/link/FrameCodec.h"
#include "protocol/link/RelayCommand.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CMessObj;

namespace vyr
{
// The exchanges every VYR data set is made of, beside the setting and memory blocks both libraries share
// (BlockTransfers.h: memory words, memory writes, commits), each numbered by the transfer that runs it (1 = its first)
// so that a failure names the step. Reads fill a reply buffer of whole units whose data begins at byte 3 (byte 0 a
// status byte, byte 1 the echo of the command); writes of setting blocks carry their data from byte 6, after the
// password, a head byte and the code byte; memory blocks are 16-bit words (3-1-2, 3-1-3) or bytes (3-1-1) at a relay
// address. Values are big-endian on the wire.

using Bytes = std::vector<uint8_t>;

inline constexpr int kReplyDataAt = 3;
inline constexpr int kWriteDataAt = 6;
inline constexpr int kMemoryWriteDataAt = 3;

inline constexpr CRelayCommand kCmdReadMemoryBytes{1, 1};
inline constexpr CRelayCommand kCmdReadTwoAddressUnits{1, 4};

// A request refused before anything was sent (a value of the record that names no data set): transaction 0
// with this code.
inline constexpr int kRefusedBeforeSending = -2;
inline CTransferResult RefusedBeforeSending()
{
    return CTransferResult::Failed(0, kRefusedBeforeSending);
}
// A reply whose content is refused (a value outside its range): the transaction that brought it, this code.
inline constexpr int kReplyRefused = -3;
inline CTransferResult ReplyRefused(int transaction)
{
    return CTransferResult::Failed(transaction, kReplyRefused);
}

// A read by command: units units, the block sum and the echo byte checked when asked.
CTransferResult ReadBlock(CMessObj& link, int transaction, const CRelayCommand& command, int units, bool blockSum,
                          bool echo, Bytes& reply);
// A read with address units after the command (one unit, two for 3-1-4).
CTransferResult ReadWithAddress(CMessObj& link, int transaction, const CRelayCommand& command,
                                std::span<const uint8_t> addressUnits, int units, bool blockSum, bool echo,
                                Bytes& reply);
// count bytes at an address (3-1-1, echo checked, no block sum); relay byte k at reply byte 3 + k.
CTransferResult ReadMemoryBytes(CMessObj& link, int transaction, uint16_t address, int count, Bytes& reply);

// The head of a memory block that carries its own commit: 0x0001 and the password after the address unit, then
// a zero word; the data follows at byte 11.
inline constexpr int kSelfCommittedDataAt = 11;
void PutSelfCommitHead(Bytes& units, std::string_view password);

// Values of the wire.
inline int32_t SignedBE24(const uint8_t* p)
{
    const uint32_t v = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    return int32_t(v ^ 0x800000u) - 0x800000;
}
inline int32_t SignedBE32(const uint8_t* p)
{
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// A relay current scaled by its current-transformer ratio: word x ratio / 800, truncated toward zero. The
// product is formed in 64 bits: a 16-bit word times a ratio can pass the range of a 32-bit product.
int32_t ScaleByRatio(uint32_t word, int32_t ratio);

// Names of 8 characters on the wire. Taking one copies the 8 bytes into the field and ends them with a zero
// (a zero among them ends the name earlier; a field narrower than 9 bytes takes what fits). Putting one sends
// the field's characters up to its terminator, at most 8, then blanks up to 8 bytes.
inline constexpr size_t kWireNameSize = 8;
void TakeName(std::span<char> field, const uint8_t* bytes);
void PutName(uint8_t* out, std::span<const char> field);
} // namespace vyr
