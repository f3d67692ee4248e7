#include "UnitInfoTexts.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include "quorel/records/UnitInfo.h"

#include <cstdio>

namespace vyr
{
namespace
{
// The version a unit reports for a board it does not have.
constexpr float kNotFitted = 25.5f;

// A text field of the record, read no further than its width even when the relay left no terminating zero.
std::string FieldText(const char (&field)[CUnitInfo::kTextSize])
{
    size_t n = 0;
    while (n < sizeof field && field[n] != '\0')
        ++n;
    return std::string(" ").append(field, n);
}

std::string Version(float fVersion)
{
    char text[64];
    std::snprintf(text, sizeof text, " %.2f", static_cast<double>(fVersion));
    return text;
}

std::string BoardVersion(float fVersion)
{
    return fVersion == kNotFitted ? LoadVyrString(IDS_NOT_AVAILABLE) : Version(fVersion);
}
} // namespace

std::array<std::string, 7> UnitInfoTexts(const CUnitInfo& info)
{
    return {FieldText(info.m_szProduct),
            FieldText(info.m_szCatalog),
            Version(info.m_fCpuVersion),
            Version(info.m_fDspVersion),
            BoardVersion(info.m_fFrontPanelVersion),
            BoardVersion(info.m_fRearCommVersion),
            std::string(" ").append(std::to_string(info.m_dwSerialNumber))};
}
} // namespace vyr
