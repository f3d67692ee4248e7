/*
 * Runs the curve transfers directly on the caller's record: OnLink gets a lambda that wraps the
 * record in a view and starts the read or write.
 */
#include "CurveExports.h"

#include "CurveTransfers.h"
#include "ExportCall.h"

#include "quorel/records/CurveData.h"

namespace
{
// The record's members and the transfers' plain values are one layout.
static_assert(CCurveData::kHeaderValues == kCurveHeaderValues && CCurveData::kPoints == kCurvePoints &&
              CCurveData::kPointBlocks == kCurvePointBlocks && CCurveData::kTailValues == kCurveTailValues);

// The spans refer to the record's own arrays, so the result must not outlive r; only the curve
// number is copied.
CCurveValues ValuesOf(CCurveData& r)
{
    return {r.m_CurveNumber, r.m_CurveHeader, r.m_CurveWord, r.m_CurveLongA, r.m_CurveLongB, r.m_CurveBytes};
}
} // namespace

int GetProgCurveData(CCurveData* record)
{
    return OnLink(record, [](CMessObj& link, CCurveData& r) { return ReadCurve(link, ValuesOf(r)); });
}

int SendProgCurveData(CCurveData* record)
{
    return OnLink(record, [](CMessObj& link, CCurveData& r) { return WriteCurve(link, r.m_Password, ValuesOf(r)); });
}
