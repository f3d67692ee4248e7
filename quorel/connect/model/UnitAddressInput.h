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
        kEmpty,        // kEmptyText
        kBadCharacter, // kBadCharacterText with m_nPosition
    };
    static constexpr const char* kEmptyText = "Please enter the Unit Address.";                      // string 40012
    static constexpr const char* kBadCharacterFormat = "Invalid Unit Address input at position %d."; // string 40011
    static constexpr int kMaxChars = 3;

    static CUnitAddressInput Check(const std::string& text);
    // "%03X" of an address.
    static std::string Format(int nAddress);

    // The message a user sees (empty for kValid and kTooLong).
    std::string Message() const;

    EResult m_eResult = kValid;
    int m_nPosition = 0; // 1-based from the left, for kBadCharacter
    int m_nAddress = 0;  // for kValid
};
