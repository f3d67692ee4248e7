#pragma once

#include <cstdint>
#include <string>

// The rules of the setting value editor: how a raw relay value is shown through its range row, how a typed text
// is read back, checked against the row's limits and step, and how the spin steps it. Plain C++; the editor
// window only shows what it returns.
//
// A value that can be switched off is stored one row step above the maximum and shown as "Disable" (kind 11) or,
// in the reclose shots, "Lockout" (kind 12); any raw value outside the row's limits shows that way.
class CSettingValueEditor
{
public:
    enum EKind : int
    {
        kKindPlain = 10,   // a number within the row's limits
        kKindDisable = 11, // one step outside the limits means "Disable"
        kKindLockout = 12, // one step outside the limits means "Lockout"
    };
    // The messages of a refused value (string ids).
    enum EMessage : int
    {
        kNoMessage = 0,
        kOutOfRange = 41001,
        kOffStep = 41002,
    };
    // The outcome of ValidateValue.
    enum EResult : int
    {
        kRefused = 0,
        kAccepted = 1,
        kAtLimit = 2, // accepted, exactly at the minimum or the maximum
    };

    // The limits, step and scale of the setting in raw units, and the printf form of one displayed value: a
    // floating conversion when it holds an 'f', otherwise "%ld". Scale and step are not 0 in number mode.
    struct CRange
    {
        int32_t m_lMin = 0;
        int32_t m_lMax = 0;
        int32_t m_lStep = 0;
        int32_t m_lScale = 0;
        std::string m_strFormat = "%ld";
    };

    struct CCheck
    {
        EResult m_nResult = kRefused;
        EMessage m_nMessage = kNoMessage;
        // What the edit box shows after the check (accepted values only; unchanged text when refused).
        std::string m_strShown;
    };

    struct CSpin
    {
        bool m_bMoved = false;  // the value changed
        std::string m_strShown; // the edit box's text after the click
    };

    CRange m_range;
    int m_nKind = kKindPlain;
    int m_bMultiplyScale = 0; // display = raw x scale instead of raw / scale
    int m_bDecadeStep = 0;    // ten times the step while the shown value is 10 or more
    int m_bAllowDisable = 0;  // a stored value outside the limits opens as "Disable", whatever the kind
    int32_t m_nValue = 0;     // the raw value, input and result
    int32_t m_nShownStep = 0; // the step in force, raw units

    std::string m_strDisable = "Disable";
    std::string m_strLockout = "Lockout";

    bool IsFloatFormat() const;
    // The text of a raw value; unless bPlain, a value outside the limits shows as "Disable" or "Lockout" by kind.
    std::string FormatValue(int32_t lRaw, bool bPlain) const;
    // The editor opens: the step in force is set and the edit box's first text returned.
    std::string Open();
    // The range line from its pattern (three %s: minimum, maximum, step in force); empty when minimum equals
    // maximum.
    std::string RangeText(const std::string& pattern) const;

    // Typing: the position of the first character that cannot belong to a number (blanks first, digits, a point
    // with floating formats only, a blank ends the number), or -1. "Disable" and "Lockout" are not checked.
    int FindTypingError(const std::string& text) const;

    // Reads the edit box's text. A text that is not a number at all, or a number too large for the relay's 32-bit
    // values, is out of range; nothing past the number is ignored.
    CCheck ValidateValue(const std::string& text);
    // OK: the check, then a special value reached below the range is stored one step above the maximum.
    CCheck Ok(const std::string& text);
    // One click of the spin (+1 up, -1 down) on the current text.
    CSpin Spin(int nDelta, const std::string& text);

private:
    std::string SpecialText() const;
    bool InRange(int64_t lRaw) const { return lRaw >= m_range.m_lMin && lRaw <= m_range.m_lMax; }
    float Displayed(int32_t lRaw) const;
};
