/*
 * Forwards each call to the link object CProtocolApp holds; without one, the setters store nothing
 * but still return their argument, so the result is no confirmation.
 */
#include "ProtocolApp.h"
#include "ProtocolExports.h"

#include "protocol/link/MessObj.h"

CMessObj* GetMessObj()
{
    return CProtocolApp::MessObj();
}

int SetCommPortHandle(int handle)
{
    if (CMessObj* link = CProtocolApp::MessObj())
        link->SetCommPortHandle(handle);
    return handle;
}

int SetUnitAddress(int address)
{
    if (CMessObj* link = CProtocolApp::MessObj())
        link->SetUnitAddress(address);
    return address;
}

int ProtocolDllTest(unsigned flag)
{
    return flag ? 10 : 20;
}
