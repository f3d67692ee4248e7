#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class CMessObj;

// The two kinds of block the settings-like data sets move, and the name texts inside them.
// Setting blocks: a read of function 3 or 4 whose reply data begins at byte 3 (block sum and echo checked), and
// a write of function 10 or 11 whose data begins at byte 6, after the password, a head byte and the code byte
// (block sum, retried). Memory blocks: 16-bit words at a word address, read with 3-1-2 (data from reply byte 3,
// block sum and echo checked) and written with 3-1-3 (data from byte 3, after the address unit; block sum,
// retried), then made good by the password commit of their area. Every transfer names its exchanges 1, 2, ...
// in the order it runs them, so that a failure says which one failed.

// Where the data begins in a read reply of either kind and in a memory write.
inline constexpr int kReplyDataAt = 3;
inline constexpr int kMemoryDataAt = 3;

using BlockBytes = std::vector<uint8_t>;

// Units of a setting block that carries n data bytes: in a read reply (3-byte head, block sum) and in a write
// (6-byte password head, block sum).
constexpr int SettingReadUnits(int dataBytes)
{
    return (3 + dataBytes + 2 + 2) / 3;
}
constexpr int SettingWriteUnits(int dataBytes)
{
    return (6 + dataBytes + 2 + 2) / 3;
}

// A zeroed buffer of whole units.
BlockBytes UnitBuffer(int units);

// Reads a setting block into units (whole units; data from byte 3). Nothing else changes.
CTransferResult ReadSettingBlock(CMessObj& link, int transaction, const CRelayCommand& command,
                                 std::span<uint8_t> units);
// Writes a setting block whose data the caller put from byte 6: sends nothing unless the password has exactly 4
// characters, else puts the head (password, headByte, code byte) and the block sum and sends it, retried.
CTransferResult WriteSettingBlock(CMessObj& link, int transaction, const CRelayCommand& command,
                                  std::string_view password, uint8_t headByte, std::span<uint8_t> units);

// Reads words (1 to 255) 16-bit words at a word address; reply receives the whole reply, the first word at
// byte 3.
CTransferResult ReadMemoryWords(CMessObj& link, int transaction, uint16_t address, int words, BlockBytes& reply);
// A memory write of words (1 to 255) words at address: the address unit, then zeros for the data (from byte 3)
// up to the block sum.
BlockBytes MemoryWriteBuffer(uint16_t address, int words);
// Sends a buffer built by MemoryWriteBuffer with its block sum, retried.
CTransferResult WriteMemoryWords(CMessObj& link, int transaction, std::span<uint8_t> units);
// The password commit of the area at commitAddress; retry as the data set asks.
CTransferResult CommitArea(CMessObj& link, int transaction, uint16_t commitAddress, std::string_view password,
                           bool retry);

// Takes width characters of a relay text into field and ends them with a terminator; the rest of the field is
// cleared. A field narrower than width + 1 takes what fits before its terminator.
void TakeRelayText(std::span<char> field, const uint8_t* bytes, size_t width);
// Puts a text field as the relay takes it: its characters up to its terminator (at most width), then blanks up
// to width bytes.
void PutBlankPadded(uint8_t* out, std::span<const char> field, size_t width);
// Stores a fixed text into a field, cut to what fits before the terminator; the rest of the field is cleared.
void StoreFieldText(std::span<char> field, std::string_view text);
