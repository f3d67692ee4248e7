#pragma once

#include <functional>
#include <map>
#include <string>

namespace vyr
{
// The colour of a value text of the metering windows.
enum class EMeterColor
{
    kDefault,
    kAmperes,  // red
    kVoltage,  // blue: voltages, restraints, angles
    kPower,    // green: powers, energies, harmonics
    kFrequency // purple: frequency and power factor
};

// What a monitor window shows, control by control: the text, whether the control is enabled, its text colour. The
// window's rules fill it; the window puts it on its controls. A control the rules never named keeps its template
// text.
class CMonitorScreen
{
public:
    struct CControlState
    {
        std::string m_strText;
        bool m_bHasText = false;
        bool m_bEnabled = true;
        EMeterColor m_color = EMeterColor::kDefault;
    };

    void SetText(int nID, const std::string& text);
    // Writes the text only when the control is enabled: a disabled value keeps what it showed.
    void SetTextIfEnabled(int nID, const std::string& text);
    void Enable(int nID, bool bEnable);
    void SetColor(int nID, EMeterColor color);

    bool IsEnabled(int nID) const;
    // The text set for a control; empty when none was.
    std::string GetText(int nID) const;
    const std::map<int, CControlState>& Controls() const { return m_controls; }

private:
    std::map<int, CControlState> m_controls;
};

// A string-table text by number (the plug-in's table in the windows).
using CTextSource = std::function<std::string(unsigned)>;

// printf of one value into a bounded text.
std::string FormatValue(const char* format, long value);
std::string FormatValue(const char* format, double value);
std::string FormatValue(const char* format, const char* value);
} // namespace vyr
