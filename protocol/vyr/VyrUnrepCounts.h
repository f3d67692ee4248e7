#pragma once

#include <cstdint>

namespace vyr
{
// The counts of unreported history records as GetVyrUnrepCount reads them: the four count bytes of the
// relay's reply, in its order.
struct CVyrUnrepCounts
{
    static constexpr int kCounts = 4;

    int32_t m_anCount[kCounts] = {};
};
} // namespace vyr
