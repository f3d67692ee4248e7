#include "DateTime.h"

#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CDateTime, CObject, 0)

void CDateTime::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alDateTime);
        return;
    }
    int32_t values[kFields];
    ReadValues(ar, values);
    std::copy(std::begin(values), std::end(values), m_alDateTime);
}
