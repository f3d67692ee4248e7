#pragma once

#include "quorel/link/LinkInUse.h"

class CCounter;
class CFaultRecordLong;
class COperationRecordLong;
class CQuorelDoc;
class CUnreportedRecords;

// The relay as the history uploads reach it: the link opened and closed again, and one read a record. Each read
// returns 1 on success and 0 on failure, as the protocol library's exports do.
class IHistoryRelay
{
public:
    virtual ~IHistoryRelay() = default;

    // True when the link can be used (also when the port was open already).
    virtual bool Open() = 0;
    // Closes the link when Open opened it (a modem link stays up).
    virtual void Close() = 0;
    virtual int GetOperRec(COperationRecordLong& record) = 0;
    virtual int GetFaultSumm(CFaultRecordLong& record) = 0;
    virtual int GetFaultRec(CFaultRecordLong& record) = 0;
    virtual int GetCount(CCounter& record) = 0;
    virtual int GetUnrepCount(CUnreportedRecords& record) = 0;
    virtual int GetFaultUnreportedRec(CFaultRecordLong& record) = 0;
    virtual int GetUnrepOperRec(COperationRecordLong& record) = 0;
};

// The connected relay: the document's port record and the bound protocol exports. It holds the link (CLinkInUse)
// for its whole life, so that the poll never touches the port under an upload, and closes the link at the
// latest when it ends.
class CBoundHistoryRelay : public IHistoryRelay
{
public:
    explicit CBoundHistoryRelay(CQuorelDoc& doc) : m_doc(doc) {}
    ~CBoundHistoryRelay() override { Close(); }
    CBoundHistoryRelay(const CBoundHistoryRelay&) = delete;
    CBoundHistoryRelay& operator=(const CBoundHistoryRelay&) = delete;

    bool Open() override;
    void Close() override;
    int GetOperRec(COperationRecordLong& record) override;
    int GetFaultSumm(CFaultRecordLong& record) override;
    int GetFaultRec(CFaultRecordLong& record) override;
    int GetCount(CCounter& record) override;
    int GetUnrepCount(CUnreportedRecords& record) override;
    int GetFaultUnreportedRec(CFaultRecordLong& record) override;
    int GetUnrepOperRec(COperationRecordLong& record) override;

private:
    CQuorelDoc& m_doc;
    CLinkInUse m_hold;
    bool m_bOpen = false;
};
