#include "ProtocolApp.h"

#include "protocol/link/MessObj.h"

namespace
{
// The library's one link object: besides its application object, the only global state of a library.
CMessObj* g_pMessObj = nullptr;
} // namespace

CProtocolApp::CProtocolApp(ELinkFamily family) : m_eFamily(family)
{
    InitInstance();
}

CProtocolApp::~CProtocolApp()
{
    ExitInstance();
}

bool CProtocolApp::InitInstance()
{
    if (g_pMessObj)
        return true;
    try
    {
        g_pMessObj = new CMessObj(m_eFamily);
    }
    catch (...)
    {
        // Out of memory while the library loads: no exception may leave a library's start-up.
        g_pMessObj = nullptr;
    }
    return g_pMessObj != nullptr;
}

void CProtocolApp::ExitInstance()
{
    delete g_pMessObj;
    g_pMessObj = nullptr;
}

CMessObj* CProtocolApp::MessObj()
{
    return g_pMessObj;
}
