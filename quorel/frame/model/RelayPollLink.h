#pragma once

#include "MonitorPoll.h"

class CQuorelDoc;

// The poll's link in the program: the document's port record through the serial line, tested with CommTest.
class CRelayPollLink : public IPollLink
{
public:
    explicit CRelayPollLink(CQuorelDoc& doc) : m_doc(doc) {}

    void Open() override;
    int Test() override;
    void Close() override;

private:
    CQuorelDoc& m_doc;
};
