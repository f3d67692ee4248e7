#include "FrameCodec.h"

#include <cstring>

bool IsAckUnit(const uint8_t unit[kUnitSize])
{
    return std::memcmp(unit, kAckUnit, kUnitSize) == 0;
}

char NibbleToHex(unsigned value)
{
    return "0123456789ABCDEF"[value & 0x0F];
}

uint8_t HexToNibble(char c)
{
    if (c >= '0' && c <= '9')
        return uint8_t(c - '0');
    if (c >= 'A' && c <= 'F')
        return uint8_t(c - 'A' + 10);
    return kInvalidHexDigit;
}

namespace
{
// Both checksums: 0xFE minus the type digit's value minus the values carried in bytes 2-7, written low nibble
// first in bytes 8 and 9.
void PutChecksum(unsigned checksum, uint8_t out[kFrameSize])
{
    out[8] = uint8_t(NibbleToHex(checksum & 0x0F));
    out[9] = uint8_t(NibbleToHex((checksum >> 4) & 0x0F));
}
} // namespace

void EncodeCommandFrame(const CRelayCommand& command, int unitAddress, ELinkFamily family, uint8_t out[kFrameSize])
{
    const unsigned address = unsigned(unitAddress) & 0xFFF;
    out[0] = kStx;
    out[1] = '1';
    out[2] = uint8_t(NibbleToHex(unsigned(command.m_nGroup)));
    // KzrProtocol writes function codes from 15 up as the character value + 0x37 ('F', 'G', ...), which is
    // how function 16 (the fault recorder) reaches the relay; VyrProtocol always writes the low nibble.
    if (family == ELinkFamily::Kzr && command.m_nFunction >= 15)
        out[3] = uint8_t(command.m_nFunction + 0x37);
    else
        out[3] = uint8_t(NibbleToHex(unsigned(command.m_nFunction)));
    out[4] = uint8_t(NibbleToHex(unsigned(command.m_nSubfunction)));
    out[5] = uint8_t(NibbleToHex(address));
    out[6] = uint8_t(NibbleToHex(address >> 4));
    out[7] = uint8_t(NibbleToHex(address >> 8));
    // Group, function and subfunction count as whole values, whatever the digits show.
    unsigned checksum = 0xFDu - unsigned(command.m_nGroup) - unsigned(command.m_nFunction) -
                        unsigned(command.m_nSubfunction) - (address & 0x0F) - ((address >> 4) & 0x0F) -
                        ((address >> 8) & 0x0F);
    PutChecksum(checksum & 0xFF, out);
}

void EncodeDataFrame(const uint8_t unit[kUnitSize], uint8_t out[kFrameSize])
{
    out[0] = kStx;
    out[1] = '0';
    unsigned sum = 0;
    for (int i = 0; i < kUnitSize; ++i)
    {
        out[2 + 2 * i] = uint8_t(NibbleToHex(unit[i]));
        out[3 + 2 * i] = uint8_t(NibbleToHex(unit[i] >> 4));
        sum += (unit[i] & 0x0F) + (unit[i] >> 4);
    }
    PutChecksum((0xFEu - sum) & 0xFF, out);
}

int DecodeDataFrame(const uint8_t frame[kFrameSize], uint8_t unit[kUnitSize])
{
    if (frame[0] != kStx || frame[1] != '0')
        return kDecodeNotDataFrame;
    uint8_t d[kFrameSize];
    for (int i = 2; i < kFrameSize; ++i)
    {
        d[i] = HexToNibble(char(frame[i]));
        // Any digit that is not upper-case hex fails the checksum test outright, so that no combination of
        // bad digits can add up to a checksum that happens to match.
        if (d[i] == kInvalidHexDigit)
            return kDecodeBadChecksum;
    }
    unsigned expected = (0xFEu - d[2] - d[3] - d[4] - d[5] - d[6] - d[7]) & 0xFF;
    if (expected != unsigned(d[8]) + 16u * d[9])
        return kDecodeBadChecksum;
    unit[0] = uint8_t(d[2] + 16 * d[3]);
    unit[1] = uint8_t(d[4] + 16 * d[5]);
    unit[2] = uint8_t(d[6] + 16 * d[7]);
    return kDecodeOk;
}
