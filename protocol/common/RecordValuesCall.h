#pragma once

#include "ExportCall.h"

#include <cstring>

// Exports whose transfer works on a set of plain values rather than on the record itself: the record's
// members go to the values, the transfer runs, and the values come back, so that what a step did not reach
// stays as it was. A copy function lists the members a data set moves once, for both directions:
//   template <class TFrom, class TTo> void CopyXxx(const TFrom& from, TTo& to)

// An array member of the same type and size on both sides.
template <class TArray> void CopyArray(const TArray& from, TArray& to)
{
    std::memcpy(&to, &from, sizeof to);
}

// Runs transfer(link, values) over the values of record; 0 without a link object or without a record.
template <class TValues, class TRecord, class TCopy, class TTransfer>
int OnRecordValues(TRecord* record, TCopy copy, TTransfer transfer)
{
    return OnLink(record,
                  [&](CMessObj& link, TRecord& r)
                  {
                      TValues values;
                      copy(r, values);
                      const CTransferResult result = transfer(link, values);
                      copy(values, r);
                      return result;
                  });
}
