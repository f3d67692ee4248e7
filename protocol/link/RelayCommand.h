#pragma once

#include <cstdint>

// The command of one relay transaction: group (always 3), function and subfunction, written 3-4-14.
struct CRelayCommand
{
    int32_t m_nGroup = 3;
    int32_t m_nFunction = 0;
    int32_t m_nSubfunction = 0;

    constexpr CRelayCommand() = default;
    constexpr CRelayCommand(int32_t function, int32_t subfunction) : m_nFunction(function), m_nSubfunction(subfunction)
    {
    }
    constexpr CRelayCommand(int32_t group, int32_t function, int32_t subfunction)
        : m_nGroup(group), m_nFunction(function), m_nSubfunction(subfunction)
    {
    }

    constexpr bool Is(int32_t function, int32_t subfunction) const
    {
        return m_nGroup == 3 && m_nFunction == function && m_nSubfunction == subfunction;
    }
    // The code byte of write heads and the echo byte of read replies: function x 16 + subfunction.
    constexpr uint8_t CodeByte() const { return uint8_t(m_nFunction * 16 + m_nSubfunction); }

    friend constexpr bool operator==(const CRelayCommand&, const CRelayCommand&) = default;
};

// The memory commands every data set uses: bytes read at a byte address, 16-bit words read and written at a word
// address.
inline constexpr CRelayCommand kCmdReadBytes{1, 1};
inline constexpr CRelayCommand kCmdReadWords{1, 2};
inline constexpr CRelayCommand kCmdWriteWords{1, 3};

// Which protocol library speaks: they differ in how a command frame writes function codes above 14 and in a
// few transaction details.
enum class ELinkFamily
{
    Kzr,
    Vyr,
};
