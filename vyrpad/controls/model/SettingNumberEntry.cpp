/*
 * Keeps a working raw value, copied from the cell at construction, while the user types or spins;
 * nothing here writes it back to the cell. OnTextChanged turns typed text into raw units and
 * EditText turns the working value into text again. Spin and AcceptOnOK first raise a value
 * between steps, then test it against the row. The cell is held by reference and must outlive this
 * object.
 */
#include "SettingNumberEntry.h"

#include "TypedNumber.h"

#include <cmath>

namespace vyr
{
CSettingNumberEntry::CSettingNumberEntry(const CSettingCellRules& cell) : m_cell(cell)
{
    m_lWorking = cell.GetShownValue();
}

bool CSettingNumberEntry::HasRange() const
{
    return m_cell.GetRowScale() != 0;
}

std::string CSettingNumberEntry::RangeText() const
{
    if (!HasRange())
        return {};
    const SettingCellDescriptor* pDescriptor = m_cell.GetSetting();
    // The special setting occupies the raw maximum, so the numbers end one raw unit lower: a
    // maximum of 3201 gives an upper end of 3200.
    const int32_t upper = m_cell.GetRowMax() - (pDescriptor && pDescriptor->m_bHasSpecial ? 1 : 0);
    return "Range: " + m_cell.FormatValue(m_cell.GetRowMin()) + "-" + m_cell.FormatValue(upper) + "; " +
           "Step:" + m_cell.FormatValue(m_cell.GetRowStep());
}

std::string CSettingNumberEntry::EditText()
{
    const SettingCellDescriptor* pDescriptor = m_cell.GetSetting();
    if (pDescriptor && pDescriptor->m_bHasSpecial && m_lWorking == m_cell.GetRowMax())
    {
        // The special text is not a number to be read back into the working value. The flag drops
        // exactly one change, so call this only when the text really goes into the edit.
        m_bIgnoreNextChange = true;
        return m_cell.GetSpecialText();
    }
    return m_cell.FormatValue(m_lWorking);
}

void CSettingNumberEntry::OnTextChanged(const std::string& text)
{
    if (m_bIgnoreNextChange)
    {
        m_bIgnoreNextChange = false;
        return;
    }
    if (!HasRange())
        return;
    // Rounded to the nearest raw unit: a truncated product would store 28 for "0.29" on a scale of 100.
    const double raw = std::round(m_cell.ToRaw(ReadTypedDecimal(text)));
    // The limits are tested on the double, since converting one outside the int32_t range is
    // undefined.
    if (raw > 2147483647.0)
        m_lWorking = 2147483647;
    else if (raw < -2147483648.0)
        m_lWorking = -2147483647 - 1;
    else
        m_lWorking = static_cast<int32_t>(raw);
}

void CSettingNumberEntry::RaiseToStep()
{
    const long long step = m_cell.GetRowStep();
    if (step <= 0)
        return;
    const long long value = m_lWorking;
    // The division truncates, so it finds values off the grid, which counts from 0 and not from
    // the minimum: with step 5, 23 gives 4 * 5 = 20, differs, and is raised to 25.
    if (value / step * step != value)
    {
        const long long raised = (value / step + 1) * step;
        m_lWorking = raised > 2147483647LL ? 2147483647 : static_cast<int32_t>(raised);
    }
}

CSettingNumberEntry::ESpin CSettingNumberEntry::Spin(int nDelta)
{
    if (!HasRange())
        return kHeldAtEnd;
    const int32_t min = m_cell.GetRowMin();
    const int32_t max = m_cell.GetRowMax();
    const int32_t before = m_lWorking;
    RaiseToStep();
    // Only a value changed by the raise is pulled back to the maximum. With maximum 103 and step
    // 5, 101 is raised to 105 and set to 103, while 110 is already on a step and is refused by the
    // next test.
    if (m_lWorking != before && m_lWorking > max)
        m_lWorking = max;
    if (m_lWorking < min || m_lWorking > max)
        return kOutOfRange;
    // Computed in 64 bits, so a step near the ends of int32_t cannot overflow before the limits
    // are tested.
    const long long next = static_cast<long long>(m_lWorking) + static_cast<long long>(m_cell.GetRowStep()) * nDelta;
    ESpin result = kMoved;
    if (next > max)
    {
        m_lWorking = max;
        result = kHeldAtEnd;
    }
    else if (next < min)
    {
        m_lWorking = min;
        result = kHeldAtEnd;
    }
    else
        m_lWorking = static_cast<int32_t>(next);
    return result;
}

bool CSettingNumberEntry::AcceptOnOK()
{
    if (!HasRange())
        return true;
    RaiseToStep();
    return m_lWorking >= m_cell.GetRowMin() && m_lWorking <= m_cell.GetRowMax();
}
} // namespace vyr
