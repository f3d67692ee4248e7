/*
 * Maps registers to button ids in three runs, and back by searching that same mapping.
 */
#include "UserRegisterButtons.h"

namespace UserRegisterButtons
{
int ButtonOf(int nRegister)
{
    if (nRegister < 0 || nRegister >= kRegisters)
        return -1;
    if (nRegister < 17)
        return 2925 + 2 * nRegister;
    // The runs meet without overlap: register 16 gives 2957, 17 gives 2958, 27 gives 2978.
    if (nRegister < 28)
        return 2958 + 2 * (nRegister - 17);
    return 2979 + (nRegister - 28);
}

int RegisterOfButton(int nControl)
{
    for (int n = 0; n < kRegisters; ++n)
        if (ButtonOf(n) == nControl)
            return n;
    return -1;
}

std::string ButtonText(int nRegister)
{
    return "Register " + std::to_string(40001 + nRegister);
}
} // namespace UserRegisterButtons
