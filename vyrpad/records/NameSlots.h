#pragma once

#include <cstddef>
#include <cstring>

namespace vyr
{
// Sets every name of a table of fixed-width name slots to eight blanks.
template <size_t N, size_t W> void SetBlankNames(char (&names)[N][W])
{
    static_assert(W > 8);
    std::memset(names, 0, sizeof names);
    for (auto& name : names)
        std::memset(name, ' ', 8);
}
} // namespace vyr
