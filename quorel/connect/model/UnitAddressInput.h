#pragma once

#include <string>

// The unit-address edit of the "Comm Port Setup" and "Unit Address" dialogs: three hexadecimal digits, 0x000
// to 0xFFF, shown as "%03X". The scan runs from the right, so the rightmost bad character is the one reported.
struct CUnitAddressInput
{
    enum EResult
    {
        kValid,
        kTooLong,      // more than 3 characters: refused without a message
        kEmpty,        // string IDS_UNIT_ADDRESS_EMPTY
        kBadCharacter, // string IDS_UNIT_ADDRESS_BAD_CHARACTER with m_nPosition
    };
    static constexpr int kMaxChars = 3;

    static CUnitAddressInput Check(const std::string& text);
    // "%03X" of an address.
    static std::string Format(int nAddress);

    // The message a user sees, from the string table (empty for kValid and kTooLong).
    std::string Message() const;

    EResult m_eResult = kValid;
    int m_nPosition = 0; // 1-based from the left, for kBadCharacter
    int m_nAddress = 0;  // for kValid
};
