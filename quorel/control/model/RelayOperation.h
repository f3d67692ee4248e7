#pragma once

#include "quorel/link/LinkInUse.h"

class CQuorelDoc;

// One relay operation of a control window: it holds the link (CLinkInUse) for its whole life, message boxes
// and dialogs in between included, opens the document's relay link and closes it again, at the latest when it
// ends.
class CRelayOperation
{
public:
    explicit CRelayOperation(CQuorelDoc& doc) : m_doc(doc) {}
    ~CRelayOperation() { Close(); }
    CRelayOperation(const CRelayOperation&) = delete;
    CRelayOperation& operator=(const CRelayOperation&) = delete;

    // Opens the link (OpenRelayLink on the document's port record); true when it is ready, also when the port
    // was open already.
    bool Open();
    // Closes the link when this operation opened it (a modem link stays up).
    void Close();

private:
    CQuorelDoc& m_doc;
    CLinkInUse m_hold;
    bool m_bOpen = false;
};
