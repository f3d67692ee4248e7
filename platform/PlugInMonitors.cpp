#include "PlugInMonitors.h"

namespace
{
// One count for the program and every library it loads: this library is loaded once.
int g_nReported = CPlugInMonitors::kNotReported;
} // namespace

void CPlugInMonitors::Report(int nCount)
{
    g_nReported = nCount;
}

int CPlugInMonitors::Reported()
{
    return g_nReported;
}
