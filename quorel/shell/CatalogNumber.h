#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Outcome of the well-formedness check of a KZR catalog number.
enum class ECatalogCheck
{
    Valid,
    Empty,
    Incomplete,   // shorter than 14 characters and not a short-form number
    TooLong,      // more than 14 characters
    NoSeparator,  // 14 characters without "-" at position 8
    BadCharacter, // a character other than a digit, an upper-case letter or "-"
};

struct CCatalogCheckResult
{
    ECatalogCheck m_eCheck = ECatalogCheck::Valid;
    size_t m_nPosition = 0; // position (from 0) of the first bad character, for BadCharacter
};

// A KZR catalog number (ordering code): 14 characters, positions 0 to 13, position 8 "-", the model code in
// positions 0 to 2 and one option code in every other position. Characters are read by position; a position
// beyond the end of a shorter text reads as '\0', which matches no code.
class CCatalogNumber
{
public:
    static constexpr size_t kLength = 14;
    static constexpr size_t kSeparatorPosition = 8;
    static constexpr char kSeparator = '-';
    // Numbers that hold this code are accepted shorter than 14 characters.
    static constexpr std::string_view kShortFormCode = "727";

    explicit CCatalogNumber(std::string_view text) : m_text(text) {}

    char At(size_t nPosition) const { return nPosition < m_text.size() ? m_text[nPosition] : '\0'; }
    bool IsAnyOf(size_t nPosition, std::string_view chars) const;
    size_t Length() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }
    bool IsShortForm() const { return m_text.find(kShortFormCode) != std::string_view::npos; }

    // Length, separator and characters, in that order of importance: a bad character is reported first.
    CCatalogCheckResult Check() const;

private:
    std::string_view m_text;
};
