#pragma once

#include "Export.h"

// How many monitor windows the loaded plug-in has on its poll list, as its monitor manager tells it, for the
// program's poll timer, which runs only while a tick can refresh a window. The manager reports its count whenever it
// changes and withdraws it when the manager goes. A plug-in that says nothing (one that is not ours) counts as one
// with windows open: it gets every tick while on line, as the mode interface promises.
class QUOREL_EXPORT CPlugInMonitors
{
public:
    static constexpr int kNotReported = -1;

    static void Report(int nCount);
    static void Withdraw() { Report(kNotReported); }
    // The count last reported; kNotReported when none is.
    static int Reported();
    // Whether a tick can find a plug-in window to refresh.
    static bool AnyOpen() { return Reported() != 0; }
};
