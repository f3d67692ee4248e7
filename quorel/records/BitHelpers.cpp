/*
 * Sets, tests and reorders single bits, and checks or converts characters. The bit functions share
 * Mask, and RemapInputMasks uses them to move masks between two bit orders through a table chosen
 * by relay type.
 */
#include "BitHelpers.h"

#include <algorithm>
#include <array>

namespace
{
uint32_t Mask(unsigned bit)
{
    // Shifting by 32 or more is undefined, so bit numbers wrap: 33 means bit 1.
    return uint32_t(1) << (bit % 32);
}

using PositionTable = std::array<uint8_t, 16>;

// Where bit j of a mask in the relay's order is shown, by relay type code.
constexpr PositionTable kPositionsBelow2 = {2, 3, 8, 1, 9, 13, 15, 14, 0, 10, 7, 6, 5, 4, 12, 11};
constexpr PositionTable kPositions2To5 = {2, 3, 8, 1, 9, 10, 11, 12, 0, 13, 7, 6, 5, 4, 14, 15};
// Differs from the table above only in bits 10 and 12, which swap positions 7 and 5.
constexpr PositionTable kPositionsAbove5 = {2, 3, 8, 1, 9, 10, 11, 12, 0, 13, 5, 6, 7, 4, 14, 15};

const PositionTable& PositionsFor(int relayType)
{
    if (relayType < 2)
        return kPositionsBelow2;
    if (relayType <= 5)
        return kPositions2To5;
    return kPositionsAbove5;
}
} // namespace

uint32_t SetBit(uint32_t& word, unsigned bit, int flag)
{
    word = flag ? word | Mask(bit) : word & ~Mask(bit);
    return word;
}

uint32_t SetLogicBit(uint32_t& word, unsigned bit, int flag)
{
    return SetBit(word, bit, flag);
}

uint16_t SetBit16(uint16_t& word, unsigned bit, int flag)
{
    // Bits 16 to 31 are lost in the cast and leave the word unchanged.
    word = uint16_t(flag ? word | Mask(bit) : word & ~Mask(bit));
    return word;
}

uint16_t SetFlagBit(uint32_t& word, unsigned bit, int flag)
{
    return uint16_t(SetBit(word, bit, flag));
}

int TestBit(uint32_t value, unsigned bit)
{
    return (value & Mask(bit)) ? 1 : 0;
}

int ParseHexDigit(char c)
{
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= '0' && c <= '9')
        return c - '0';
    // Any other character gives 0, just as '0' does.
    return 0;
}

int IsValidPasswordText(std::string_view text)
{
    // Empty text passes; lower-case letters fail.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); })
               ? 1
               : 0;
}

void RemapInputMasks(std::span<uint32_t> out, std::span<const uint32_t> in, int count, int relayType, int direction)
{
    const PositionTable& t = PositionsFor(relayType);
    // A negative count becomes 0, and entries of out beyond the shortest length stay untouched.
    const size_t n = std::min({size_t(std::max(count, 0)), out.size(), in.size()});
    for (size_t i = 0; i < n; ++i)
    {
        uint32_t mask = 0;
        for (unsigned j = 0; j < t.size(); ++j)
        {
            // For type 3, direction 0 moves bit 2 to bit 0, and any other direction moves bit 0 to
            // bit 2. Bits 16 to 31 are dropped.
            const unsigned from = direction ? j : t[j];
            const unsigned to = direction ? t[j] : j;
            if (TestBit(in[i], from))
                SetBit(mask, to, 1);
        }
        // Written only after in[i] is fully read, so both spans may be the same array.
        out[i] = mask;
    }
}
