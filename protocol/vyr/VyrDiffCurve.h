#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
// One differential characteristic curve of a VYR relay, as GetDiffCurveData and SendDiffCurveData move it:
// the relay password of the write, the curve number (its low byte travels), three 32-bit parameters and three
// parts of 53 points (16 bits each on the relay).
struct CVyrDiffCurve
{
    static constexpr int kParameters = 3;
    static constexpr int kParts = 3;
    static constexpr int kPointsPerPart = 53;

    std::string m_strPassword;
    int32_t m_nCurveNumber = 0;
    int32_t m_alParameter[kParameters] = {};
    int32_t m_aanPoint[kParts][kPointsPerPart] = {};
};
} // namespace vyr
