#pragma once

#include "quorel/link/Object.h"

#include "platform/Archive.h"

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// 32-bit values as a settings stream holds them (little-endian).
inline Bytes Le32(const std::vector<int64_t>& values)
{
    Bytes out;
    for (int64_t v : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    return out;
}

inline Bytes StoreRecord(CObject& record)
{
    CArchive ar(CArchive::store);
    record.Serialize(ar);
    return ar.TakeBuffer();
}

// Loads bytes into record; true when the archive threw.
inline bool LoadRecordThrows(CObject& record, const Bytes& bytes)
{
    CArchive ar(CArchive::load, bytes);
    try
    {
        record.Serialize(ar);
    }
    catch (const CArchiveException&)
    {
        return true;
    }
    return false;
}
