/*
 * Holds the state of a window's controls in a map by id, and formats single values for it. Any
 * setter creates a missing entry with the defaults, enabled and default colour, so setters can
 * come in any order.
 */
#include "MonitorScreen.h"

#include <cstdio>

namespace vyr
{
void CMonitorScreen::SetText(int nID, const std::string& text)
{
    CControlState& state = m_controls[nID];
    state.m_strText = text;
    state.m_bHasText = true;
}

void CMonitorScreen::SetTextIfEnabled(int nID, const std::string& text)
{
    if (IsEnabled(nID))
        SetText(nID, text);
}

void CMonitorScreen::Enable(int nID, bool bEnable)
{
    m_controls[nID].m_bEnabled = bEnable;
}

void CMonitorScreen::SetColor(int nID, EMeterColor color)
{
    m_controls[nID].m_color = color;
}

bool CMonitorScreen::IsEnabled(int nID) const
{
    auto it = m_controls.find(nID);
    // A control with no entry counts as enabled; find keeps the query from adding one.
    return it == m_controls.end() || it->second.m_bEnabled;
}

std::string CMonitorScreen::GetText(int nID) const
{
    auto it = m_controls.find(nID);
    return it == m_controls.end() ? std::string() : it->second.m_strText;
}

std::string FormatValue(const char* format, long value)
{
    char text[64];
    // Longer results are cut to 63 characters and still terminated. The format must hold one
    // conversion that fits the overload's type.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FormatValue(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FormatValue(const char* format, const char* value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace vyr
