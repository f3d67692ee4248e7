#pragma once

#include <string>

// The forcing choices of both families' force dialogs: a point (contact, output or logical input) is left to the
// relay, forced on (closed, energized, enabled) or forced off (open, de-energized, disabled). The relay records
// keep a letter per point: 'E' forced on, 'D' forced off, 'N' not forced.
namespace ForceChoice
{
inline constexpr char kLetterOn = 'E';
inline constexpr char kLetterOff = 'D';
inline constexpr char kLetterNone = 'N';

// The drop-down entries, in list order.
enum EChoice : int
{
    kNormal = 0,
    kForcedOn = 1,
    kForcedOff = 2,
};

// The entry a point's letter selects: 'E' forced on, 'D' forced off, anything else normal.
inline int ChoiceOfLetter(char chLetter)
{
    if (chLetter == kLetterOn)
        return kForcedOn;
    if (chLetter == kLetterOff)
        return kForcedOff;
    return kNormal;
}

// The letter of a drop-down text: its first character after the leading blanks, 'C' or 'E' forced on, 'O' or
// 'D' forced off, anything else not forced.
inline char LetterOfChoice(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    const char c = first == std::string::npos ? '\0' : text[first];
    if (c == 'C' || c == 'E')
        return kLetterOn;
    if (c == 'O' || c == 'D')
        return kLetterOff;
    return kLetterNone;
}
} // namespace ForceChoice
