/*
 * Unpacks the four groups of relay status values into one flag per bit.
 */
#include "VyrPgmLogIO.h"

#include <cstddef>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrPgmLogIO, CObject, 0)

namespace
{
template <size_t N> void Spread(const int32_t (&bytes)[N], int32_t (&flags)[8 * N])
{
    // 0x81 in bytes[1] sets flags 8 and 15 and clears flags 9 to 14.
    for (size_t j = 0; j < N; ++j)
        for (int bit = 0; bit < 8; ++bit)
            flags[8 * j + size_t(bit)] = (bytes[j] >> (7 - bit)) & 1;
}
} // namespace

void CVyrPgmLogIO::SpreadFlags()
{
    Spread(m_anOutputStatus, m_anOutputFlag);
    Spread(m_anInputStatus, m_anInputFlag);
    Spread(m_anOutputStatus3W, m_anOutputFlag3W);
    Spread(m_anInputStatus3W, m_anInputFlag3W);
}
} // namespace vyr
