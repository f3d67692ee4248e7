/*
 * Opens and closes the document's relay link, with m_bOpen recording whether Close still has
 * anything to do.
 */
#include "RelayOperation.h"

#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

bool CRelayOperation::Open()
{
    const int nResult = OpenRelayLink(m_doc.m_commPort, m_doc.m_bRemote != 0);
    m_bOpen = nResult == kPortInfoOpened || nResult == kPortInfoAlreadyOpen;
    return m_bOpen;
}

void CRelayOperation::Close()
{
    if (!m_bOpen)
        return;
    // Cleared first, so the destructor does nothing after an explicit Close.
    m_bOpen = false;
    CloseRelayLink(m_doc.m_bRemote != 0);
}
