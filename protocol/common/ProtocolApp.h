#pragma once

#include "protocol/link/RelayCommand.h"

class CMessObj;

// The library-level object of a protocol library: one static instance per library, constructed when the
// library is loaded and destroyed when it is unloaded. It owns the library's one link object.
class CProtocolApp
{
public:
    explicit CProtocolApp(ELinkFamily family);
    ~CProtocolApp();
    CProtocolApp(const CProtocolApp&) = delete;
    CProtocolApp& operator=(const CProtocolApp&) = delete;

    // Creates the link object (no port handle, no unit address yet). False when it could not be made; the
    // exports then fail instead of the library taking its caller down.
    bool InitInstance();
    // Deletes the link object. The caller's port handle is never closed here.
    void ExitInstance();

    // The library's link object; nullptr only when InitInstance failed.
    static CMessObj* MessObj();

private:
    ELinkFamily m_eFamily;
};
