#pragma once

#include "platform/Archive.h"

#include <utility>

// Records load all or nothing: read reads the stream into a scratch copy of the record, which is assigned only
// once the whole stream was read. A short or damaged stream (CArchiveException) leaves the record as it was,
// and whatever the stream does not carry keeps its value.
template <class TRecord, class FRead> void LoadAllOrNothing(TRecord& record, FRead&& read)
{
    TRecord loaded(record);
    read(loaded);
    record = std::move(loaded);
}

// One body for both directions: exchange(r) runs the members of r through the archive (ExchangeValue and its
// kin). Storing runs it on the record itself, loading on a scratch copy as LoadAllOrNothing does.
template <class TRecord, class FExchange>
void SerializeAllOrNothing(CArchive& ar, TRecord& record, FExchange&& exchange)
{
    if (ar.IsStoring())
        exchange(record);
    else
        LoadAllOrNothing(record, exchange);
}
