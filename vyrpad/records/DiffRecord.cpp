/*
 * Resets a differential fault record and moves it to or from an archive. Serialize hands one field
 * list, Exchange, to the all-or-nothing helper, and that list serves both loading and storing. The
 * order of its calls is therefore the stored layout: moving, adding or dropping one makes existing
 * data read into the wrong fields.
 */
#include "DiffRecord.h"

#include "VyrHistoryTime.h"

#include "quorel/records/LoadAllOrNothing.h"
#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CDiffRecord, CObject, 0)

namespace
{
void Exchange(CArchive& ar, CDiffRecord& r)
{
    ExchangeValue(ar, r.m_nRelayType);
    ExchangeValue(ar, r.m_nRequest);
    ExchangeValue(ar, r.m_nFirstRequest);
    ExchangeValue(ar, r.m_nValidity);
    ExchangeValue(ar, r.m_nFlags);
    ExchangeValue(ar, r.m_nStatusWord);
    ExchangeValue(ar, r.m_nDiffNumber);
    ExchangeValue(ar, r.m_nFaultElement);
    ExchangeValues(ar, r.m_anTime);
    ExchangeFixedText(ar, r.m_szDate);
    ExchangeFixedText(ar, r.m_szTime);
    ExchangeValue(ar, r.m_fClearTime);
    ExchangeValues(ar, r.m_afTap);
    ExchangeValues(ar, r.m_afOperate);
    ExchangeValues(ar, r.m_afRestraint);
    // The index is (winding * 3 + phase) * 3 + content, all from 0: the 5th harmonic of winding 2,
    // phase C is (1 * 3 + 2) * 3 + 1 = 16.
    ExchangeValues(ar, r.m_afHarmonic);
    ExchangeValues(ar, r.m_anRestraintAngle);
    ExchangeValues(ar, r.m_anCtRatio);
    ExchangeValues(ar, r.m_alLineCurrent);
    ExchangeValues(ar, r.m_anLineAngle);
    ExchangeValues(ar, r.m_alSequence);
    ExchangeValues(ar, r.m_anSequenceAngle);
}
} // namespace

// Construction alone leaves the flags and the fault element 0; this call makes them 1 and -1.
void CDiffRecord::Initialize()
{
    m_nValidity = 0;
    m_nFlags = kActiveGroupPrimary;
    m_nDiffNumber = 0;
    m_nFaultElement = -1;
    SetDefaultHistoryTime(m_anTime);
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
    m_fClearTime = 0;
    std::fill(std::begin(m_afTap), std::end(m_afTap), 0.0f);
    std::fill(std::begin(m_afOperate), std::end(m_afOperate), 0.0f);
    std::fill(std::begin(m_afRestraint), std::end(m_afRestraint), 0.0f);
    std::fill(std::begin(m_afHarmonic), std::end(m_afHarmonic), 0.0f);
    std::fill(std::begin(m_anRestraintAngle), std::end(m_anRestraintAngle), 0);
    std::fill(std::begin(m_alLineCurrent), std::end(m_alLineCurrent), 0);
    std::fill(std::begin(m_anLineAngle), std::end(m_anLineAngle), 0);
    std::fill(std::begin(m_alSequence), std::end(m_alSequence), 0);
    std::fill(std::begin(m_anSequenceAngle), std::end(m_anSequenceAngle), 0);
}

void CDiffRecord::Serialize(CArchive& ar)
{
    // The lambda must work on the record it is handed, which need not be this one.
    SerializeAllOrNothing(ar, *this, [&](CDiffRecord& r) { Exchange(ar, r); });
}
} // namespace vyr
