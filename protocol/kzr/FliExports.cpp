/*
 * Connects each export to one transfer: OnLink runs the lambda with the link and the caller's
 * record, whose own arrays the transfer then fills or sends.
 */
#include "FliExports.h"

#include "protocol/common/ExportCall.h"
#include "protocol/common/FliTransfers.h"

#include "quorel/records/Fli.h"

// Matching sizes let those arrays be passed on without a copy or conversion.
static_assert(CFli::kEntries == kFliEntries && CFli::kNameSize == kFliNameSize);

int GetFliIndices(CFli* record)
{
    return OnLink(record, [](CMessObj& link, CFli& r) { return ReadFliIndices(link, r.m_alIndex); });
}

int SendFliIndices(CFli* record)
{
    return OnLink(record, [](CMessObj& link, CFli& r) { return WriteFliIndices(link, r.m_strPassword, r.m_alIndex); });
}

int GetFliUsrNames(CFli* record)
{
    return OnLink(record, [](CMessObj& link, CFli& r) { return ReadFliNames(link, r.m_aszName); });
}

int SendFliUsrNames(CFli* record)
{
    return OnLink(record, [](CMessObj& link, CFli& r) { return WriteFliNames(link, r.m_strPassword, r.m_aszName); });
}
