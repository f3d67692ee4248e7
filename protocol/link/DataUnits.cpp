/*
 * Builds and checks the byte layouts that relay transfers share. The block sum leaves out its own
 * two bytes, so storing it must be the last step, after every other byte is set.
 */
#include "DataUnits.h"

#include <cstring>

uint16_t ComputeBlockSum(std::span<const uint8_t> buffer)
{
    uint16_t sum = 0;
    if (buffer.size() < 2)
        return sum;
    // Adding 2 to i, not subtracting it from the size, keeps the unsigned comparison from
    // wrapping; the sum itself wraps at 65536.
    for (size_t i = 0; i + 2 < buffer.size(); ++i)
        sum = uint16_t(sum + buffer[i]);
    return sum;
}

void StoreBlockSum(std::span<uint8_t> buffer)
{
    if (buffer.size() < 2)
        return;
    PutBE16(&buffer[buffer.size() - 2], ComputeBlockSum(buffer));
}

bool CheckBlockSum(std::span<const uint8_t> buffer)
{
    if (buffer.size() < 2)
        return false;
    return GetBE16(&buffer[buffer.size() - 2]) == ComputeBlockSum(buffer);
}

bool IsFourCharacterPassword(std::string_view password)
{
    return password.size() == 4 && password.find('\0') == std::string_view::npos;
}

void PutWriteHead(std::span<uint8_t> buffer, std::string_view password, uint8_t fixedByte, const CRelayCommand& command)
{
    for (size_t i = 0; i < 4; ++i)
        buffer[i] = i < password.size() ? uint8_t(password[i]) : 0;
    buffer[4] = fixedByte;
    buffer[5] = command.CodeByte();
}

void PutAddressHead(uint8_t* p, uint16_t address, uint8_t count)
{
    PutBE16(p, address);
    p[2] = count;
}

void BuildPasswordCommit(uint16_t commitAddress, std::string_view password, uint8_t out[kPasswordCommitUnits * 3])
{
    // A memory write of three words: 0x0001 and the password as two words.
    PutAddressHead(out, commitAddress, 3);
    out[3] = 0x00;
    out[4] = 0x01;
    for (size_t i = 0; i < 4; ++i)
        out[5 + i] = i < password.size() ? uint8_t(password[i]) : 0;
    // Byte 9 only fills the fourth unit. For address 0x0581 and password "AAAA" the bytes before
    // the sum add up to 137 + 1 + 260 = 398, stored as 0x01 0x8E.
    out[9] = 0x00;
    StoreBlockSum(std::span<uint8_t>(out, kPasswordCommitUnits * 3));
}
