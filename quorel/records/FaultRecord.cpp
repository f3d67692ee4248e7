/*
 * Streams the short fault record through one lambda that lists the values once for both
 * directions, so storing and loading cannot differ in order. SerializeAllOrNothing chooses the
 * record it works on.
 */
#include "FaultRecord.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CFaultRecord, CObject, 0)

void CFaultRecord::Serialize(CArchive& ar)
{
    auto exchange = [&](CFaultRecord& r)
    {
        CFaultValues& v = r.m_values;
        ExchangeValue(ar, v.m_nFaultCode);
        ExchangeValue(ar, v.m_nHeadValue);
        ExchangeValue(ar, v.m_nSequence);
        ExchangeValues(ar, v.m_alTime);
        ExchangeValues(ar, v.m_alCurrent);
        ExchangeValues(ar, v.m_alFurtherCurrent);
        ExchangeValues(ar, v.m_alValueA);
        ExchangeValues(ar, v.m_afValueA);
        ExchangeValues(ar, v.m_alValueB);
        ExchangeValues(ar, v.m_afValueB);
        ExchangeValues(ar, v.m_alValueC);
        ExchangeValue(ar, v.m_fValueC);
        ExchangeValues(ar, v.m_afValueD);
        ExchangeValue(ar, v.m_nValueD);
        // This order is part of the stream layout: changing it would put the values of existing
        // files into the wrong elements.
        for (int i : {1, 0, 3, 2})
            ExchangeValue(ar, r.m_alFurther[i]);
    };
    SerializeAllOrNothing(ar, *this, exchange);
}
