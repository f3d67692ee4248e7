/*
 * Passes each history request to the protocol library over a link opened from the document's port
 * settings, and hands the library's return value back unchanged. The flag Open sets decides
 * whether Close has a link to close.
 */
#include "HistoryRelay.h"

#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

bool CBoundHistoryRelay::Open()
{
    const int nResult = OpenRelayLink(m_doc.m_commPort, m_doc.m_bRemote != 0);
    // A port found already open counts as well, so Close will later close that one too.
    m_bOpen = nResult == kPortInfoOpened || nResult == kPortInfoAlreadyOpen;
    return m_bOpen;
}

void CBoundHistoryRelay::Close()
{
    if (!m_bOpen)
        return;
    // Cleared first, so the destructor's Close after an explicit one does nothing.
    m_bOpen = false;
    CloseRelayLink(m_doc.m_bRemote != 0);
}

int CBoundHistoryRelay::GetOperRec(COperationRecordLong& record)
{
    return ProtoGetOperRec(&record);
}

int CBoundHistoryRelay::GetFaultSumm(CFaultRecordLong& record)
{
    return ProtoGetFaultSumm(&record);
}

int CBoundHistoryRelay::GetFaultRec(CFaultRecordLong& record)
{
    return ProtoGetFaultRec(&record);
}

int CBoundHistoryRelay::GetCount(CCounter& record)
{
    return ProtoGetCount(&record);
}

int CBoundHistoryRelay::GetUnrepCount(CUnreportedRecords& record)
{
    return ProtoGetUnrepCount(&record);
}

int CBoundHistoryRelay::GetFaultUnreportedRec(CFaultRecordLong& record)
{
    return ProtoGetFaultUnreportedRec(&record);
}

int CBoundHistoryRelay::GetUnrepOperRec(COperationRecordLong& record)
{
    return ProtoGetUnrepOperRec(&record);
}
