/*
 * Sets a fault record's defaults and moves it to or from an archive. The constructor runs
 * Initialize, which can be called again to reuse a record without losing its request fields and
 * ratios. Storing and loading share one field list, so the two directions cannot drift apart.
 */
#include "VyrFaultRecord.h"

#include "VyrHistoryTime.h"

#include "quorel/records/LoadAllOrNothing.h"
#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrFaultRecord, CObject, 0)

namespace
{
void ExchangeVyrFault(CArchive& ar, CVyrFaultRecord& r)
{
    // The order of these calls is the stream layout; moving one makes earlier stored records load
    // into the wrong fields.
    ExchangeValue(ar, r.m_nRequest);
    ExchangeValue(ar, r.m_nFirstRequest);
    ExchangeValue(ar, r.m_nValidity);
    ExchangeValues(ar, r.m_anTime);
    ExchangeValue(ar, r.m_fClearTime);
    ExchangeValue(ar, r.m_fRelayTime);
    ExchangeValue(ar, r.m_nFaultElement);
    ExchangeValue(ar, r.m_nFlags);
    ExchangeValue(ar, r.m_nFaultNumber);
    ExchangeValues(ar, r.m_anCtRatio);
    ExchangeValues(ar, r.m_alCurrent);
    ExchangeValues(ar, r.m_anAngle);
    ExchangeValues(ar, r.m_alSequence);
    ExchangeValues(ar, r.m_anSequenceAngle);
    ExchangeFixedText(ar, r.m_szDate);
    ExchangeFixedText(ar, r.m_szTime);
}
} // namespace

CVyrFaultRecord::CVyrFaultRecord()
{
    Initialize();
}

void CVyrFaultRecord::Initialize()
{
    m_nValidity = 0;
    SetDefaultHistoryTime(m_anTime);
    m_fClearTime = 0;
    m_fRelayTime = 0;
    m_nFaultElement = -1;
    // Overrides the member initializer of 0, so a constructed record starts with bit 0 set.
    m_nFlags = kActiveGroupPrimary;
    m_nFaultNumber = 0;
    std::fill(std::begin(m_alCurrent), std::end(m_alCurrent), 0);
    std::fill(std::begin(m_anAngle), std::end(m_anAngle), 0);
    std::fill(std::begin(m_alSequence), std::end(m_alSequence), 0);
    std::fill(std::begin(m_anSequenceAngle), std::end(m_anSequenceAngle), 0);
    // Clears the whole buffer, leaving no old characters behind the terminator.
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
}

void CVyrFaultRecord::Serialize(CArchive& ar)
{
    SerializeAllOrNothing(ar, *this, [&](CVyrFaultRecord& r) { ExchangeVyrFault(ar, r); });
}
} // namespace vyr
