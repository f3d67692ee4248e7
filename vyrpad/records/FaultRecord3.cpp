/*
 * Resets the third-winding part of a through-fault record and moves it to or from an archive. One
 * field list serves both directions, so its order is the stored layout: 22 values of 32 bits, 88
 * bytes.
 */
#include "FaultRecord3.h"

#include "quorel/records/LoadAllOrNothing.h"
#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CFaultRecord3, CObject, 0)

namespace
{
void ExchangeFault3(CArchive& ar, CFaultRecord3& r)
{
    ExchangeValue(ar, r.m_nRequest);
    ExchangeValue(ar, r.m_nFirstRequest);
    ExchangeValue(ar, r.m_nValidity);
    ExchangeValues(ar, r.m_anCtRatio);
    ExchangeValues(ar, r.m_alCurrent);
    ExchangeValues(ar, r.m_anAngle);
    ExchangeValues(ar, r.m_alSequence);
    ExchangeValues(ar, r.m_anSequenceAngle);
}
} // namespace

CFaultRecord3::CFaultRecord3()
{
    Initialize();
}

// Unlike CDiffRecord's reset, this one leaves the validity alone, so a reused record keeps its
// earlier value until something stores a new one.
void CFaultRecord3::Initialize()
{
    std::fill(std::begin(m_alCurrent), std::end(m_alCurrent), 0);
    std::fill(std::begin(m_anAngle), std::end(m_anAngle), 0);
    std::fill(std::begin(m_alSequence), std::end(m_alSequence), 0);
    std::fill(std::begin(m_anSequenceAngle), std::end(m_anSequenceAngle), 0);
}

void CFaultRecord3::Serialize(CArchive& ar)
{
    SerializeAllOrNothing(ar, *this, [&](CFaultRecord3& r) { ExchangeFault3(ar, r); });
}
} // namespace vyr
