/*
 * Works out a status list's page size from the screen's size.
 */
#include "StatusColumns.h"

namespace
{
constexpr int kSmallScreenWidth = 1000;
constexpr int kSmallScreenHeight = 700;
} // namespace

int StatusRowsPerPage(int nRowsThatFit, int nScreenWidth, int nScreenHeight)
{
    // With 20 rows fitting, 800 x 600 gives 19, but 800 x 700 still gives 20.
    if (nScreenWidth < kSmallScreenWidth && nScreenHeight < kSmallScreenHeight)
        return nRowsThatFit - 1;
    return nRowsThatFit;
}
