/*
 * Each transfer here is one exchange on the link, its return code wrapped in a CTransferResult
 * with the caller's exchange number. Buffers are in whole units: a setting write fills in its head
 * just before sending, while a memory write relies on MemoryWriteBuffer having put the address
 * there first. The text helpers fill terminated record fields or blank-padded relay fields.
 */
#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "protocol/link/MessObj.h"

#include <algorithm>
#include <cstring>

BlockBytes UnitBuffer(int units)
{
    return BlockBytes(size_t(units) * kUnitSize, 0);
}

CTransferResult ReadSettingBlock(CMessObj& link, int transaction, const CRelayCommand& command,
                                 std::span<uint8_t> units)
{
    return CTransferResult::FromCode(transaction, link.ReadTransaction(command, units, true, true));
}

CTransferResult WriteSettingBlock(CMessObj& link, int transaction, const CRelayCommand& command,
                                  std::string_view password, uint8_t headByte, std::span<uint8_t> units)
{
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    // Comes after the password check, so a refused password leaves the caller's buffer unchanged
    // and the link unused.
    PutWriteHead(units, password, headByte, command);
    return CTransferResult::FromCode(transaction, link.WriteTransaction(command, units, true, true));
}

CTransferResult ReadMemoryWords(CMessObj& link, int transaction, uint16_t address, int words, BlockBytes& reply)
{
    uint8_t head[kUnitSize];
    // The count travels as one byte, so words must stay within 255: 256 would become 0.
    PutAddressHead(head, address, uint8_t(words));
    reply = UnitBuffer(UnitsForWords(words));
    return CTransferResult::FromCode(transaction, link.ReadAtAddress(kCmdReadWords, head, reply, true, true));
}

BlockBytes MemoryWriteBuffer(uint16_t address, int words)
{
    BlockBytes units = UnitBuffer(UnitsForWords(words));
    PutAddressHead(units.data(), address, uint8_t(words));
    return units;
}

CTransferResult WriteMemoryWords(CMessObj& link, int transaction, std::span<uint8_t> units)
{
    return CTransferResult::FromCode(transaction, link.WriteTransaction(kCmdWriteWords, units, true, true));
}

CTransferResult CommitArea(CMessObj& link, int transaction, uint16_t commitAddress, std::string_view password,
                           bool retry)
{
    // Only a return of 1 counts as a commit; every other value is reported as a failed one.
    return link.WritePassword(commitAddress, password, retry) == 1 ? CTransferResult{}
                                                                   : CTransferResult::CommitFailed(transaction);
}

void TakeRelayText(std::span<char> field, const uint8_t* bytes, size_t width)
{
    if (field.empty())
        return;
    // One byte is kept for the terminator: 15 characters into a 10-byte field leave 9.
    const size_t taken = std::min(width, field.size() - 1);
    std::memcpy(field.data(), bytes, taken);
    std::fill(field.begin() + long(taken), field.end(), '\0');
}

void PutBlankPadded(uint8_t* out, std::span<const char> field, size_t width)
{
    // The scan also stops at the field's end, so an unterminated field is accepted. "AB" at width
    // 4 gives "AB" and two blanks.
    size_t length = 0;
    while (length < width && length < field.size() && field[length] != '\0')
        ++length;
    if (length > 0)
        std::memcpy(out, field.data(), length);
    std::memset(out + length, ' ', width - length);
}

void StoreFieldText(std::span<char> field, std::string_view text)
{
    if (field.empty())
        return;
    const size_t taken = std::min(text.size(), field.size() - 1);
    std::memcpy(field.data(), text.data(), taken);
    std::fill(field.begin() + long(taken), field.end(), '\0');
}
