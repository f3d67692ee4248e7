#pragma once

#include <cstdint>
#include <string>

namespace vyr
{
// The output timers of a VYR relay alone, as GetVyrPgmOutputTimers and SendVyrPgmOutputTimers move them: the
// relay password of the write and the raw timers of Out-1 to Out-7 (16 bits on the relay).
struct CVyrOutputTimers
{
    static constexpr int kTimers = 7;

    std::string m_strPassword;
    int32_t m_alTimer[kTimers] = {};
};
} // namespace vyr
