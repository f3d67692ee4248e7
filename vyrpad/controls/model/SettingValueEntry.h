#pragma once

#include "vyrpad/controls/model/ControlStrings.h"
#include "vyrpad/shell/SettingRangeTable.h"

#include <cstdint>
#include <string>

namespace vyr
{
// The rules of the value entry dialog's numeric form (template 136): the range line, the input filter, the test
// of a typed number against its scale row (conversion into raw units, rounding, range and step), the spin steps
// and the closing normalisation. The dialog shows what these give.
class CSettingValueEntry
{
public:
    // What a typed number gives.
    enum EResult
    {
        kRefused = 0,    // out of range or off the step: the value stays
        kAccepted = 1,   // the value takes it (a reserved text keeps the value as it was)
        kAtRangeEnd = 2, // the minimum or the maximum: taken without a step test
    };
    // The message a refusal shows.
    enum EMessage
    {
        kNoMessage,
        kOutOfRange, // string 45144
        kOffStep,    // string 45137
    };
    struct CCheck
    {
        EResult m_eResult = kRefused;
        EMessage m_eMessage = kNoMessage;
    };

    // raw / scale (raw x scale on a multiply row) printed with the row's format, two blanks appended. A row
    // without a scale (the placeholder row 0) has no shown number: "0".
    std::string FormatValue(int32_t raw) const;
    // "Range: <min> - <max>; Step: <step>", each formatted as a value; empty when the minimum equals the maximum.
    std::string RangeText() const;
    // Whether the text is one of the two reserved texts ("Disable  ", "Lockout").
    bool IsReservedText(const std::string& text) const;
    // The input filter: the position of the first character a number of this row cannot hold (digits, one
    // decimal point after a digit on a row that prints a fraction, a blank ending the number), counted from the
    // start of the text; -1 when every character passes. A reserved text passes whole.
    int FirstRefusedChar(const std::string& text) const;

    // Tests the typed text: on acceptance m_lValue takes the raw value and m_strText its formatted text.
    CCheck Check(const std::string& text);
    // One spin step (delta +1 or -1): the value moves by the step when it stays within the range; false when
    // the step is refused (the value stays).
    bool Spin(int nDelta);
    // OK after an accepted text: a value below the minimum (only a reserved text leaves one) becomes the
    // maximum plus one, the row's "special setting".
    void NormaliseOnOK();

    SettingRangeRow m_row{};  // minimum, maximum, step, scale and format of the setting's row
    bool m_bMultiply = false; // the shown number is raw x scale
    int32_t m_lValue = 0;     // raw units
    std::string m_strText;    // the normalised text of the last accepted value
    std::string m_strReserved[2] = {LoadVyrString(IDS_DISABLE_TEXT), LoadVyrString(IDS_LOCKOUT_TEXT)};
};
} // namespace vyr
