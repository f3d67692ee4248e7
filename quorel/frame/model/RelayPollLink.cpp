/*
 * Passes the poll's open, test and close calls to the relay link functions, using the document's
 * port record and remote flag.
 */
#include "RelayPollLink.h"

#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

void CRelayPollLink::Open()
{
    OpenRelayLink(m_doc.m_commPort, m_doc.m_bRemote != 0);
}

int CRelayPollLink::Test()
{
    return ProtoCommTest();
}

void CRelayPollLink::Close()
{
    CloseRelayLink(m_doc.m_bRemote != 0);
}
