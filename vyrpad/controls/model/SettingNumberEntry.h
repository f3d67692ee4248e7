#pragma once

#include "SettingCellRules.h"

#include <cstdint>
#include <string>

namespace vyr
{
// The rules of the numeric value dialog (dialog 196) that a value cell opens: the working raw value, the range
// line, the reading of the typed text, the spin steps and the test on OK. A setting on a row without a range
// (the placeholder row 0) shows no range line and keeps its value.
class CSettingNumberEntry
{
public:
    // What a spin step did.
    enum ESpin
    {
        kMoved,      // the working value moved by one step
        kHeldAtEnd,  // it stopped at the minimum or the maximum; the spin's own position stays
        kOutOfRange, // the typed value lies outside the row: the out-of-range message, nothing moves
    };

    explicit CSettingNumberEntry(const CSettingCellRules& cell);

    // Whether the row has a range at all (its minimum and maximum differ or it has a scale).
    bool HasRange() const;
    // "Range: " + min + "-" + upper + "; Step:" + step, each a cell-formatted value (one blank in front); the
    // upper end is the maximum, or one below it when the maximum is the special setting. Empty without a range.
    std::string RangeText() const;
    // The text the edit shows for the working value: the special text at the maximum of a setting that has one
    // (the change it makes in the edit is then not read back), else the formatted value.
    std::string EditText();
    // The edit's text changed: unless the change is the dialog's own, the text is read as a number and turned
    // into raw units, rounded to the nearest unit.
    void OnTextChanged(const std::string& text);
    ESpin Spin(int nDelta);
    // OK: a value between steps is raised to the next step; true when the value lies within the row.
    bool AcceptOnOK();

    int32_t m_lWorking = 0;
    bool m_bIgnoreNextChange = false;

private:
    void RaiseToStep();

    const CSettingCellRules& m_cell;
};
} // namespace vyr
