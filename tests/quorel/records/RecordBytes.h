#pragma once

#include "quorel/records/Object.h"

#include "platform/Archive.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

class IRecordContext;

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

// An expected stream, built piece by piece in the order a Serialize writes it.
class CStreamBytes
{
public:
    CStreamBytes& L32(std::initializer_list<int64_t> values)
    {
        for (int64_t v : values)
            Append(uint64_t(v), 4);
        return *this;
    }
    CStreamBytes& L32(int64_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            Append(uint64_t(value), 4);
        return *this;
    }
    CStreamBytes& L16(std::initializer_list<int64_t> values)
    {
        for (int64_t v : values)
            Append(uint64_t(v), 2);
        return *this;
    }
    CStreamBytes& Raw(std::initializer_list<uint8_t> bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes);
        return *this;
    }
    CStreamBytes& Zeros(size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, 0);
        return *this;
    }
    // A fixed-width text: its characters, then zeros to the width.
    CStreamBytes& Text(const std::string& text, size_t width)
    {
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return Zeros(width - text.size());
    }
    // A text object in its length-prefixed form (short texts: one length byte).
    CStreamBytes& String(const std::string& text)
    {
        m_bytes.push_back(uint8_t(text.size()));
        // Byte by byte: GCC 12 at -O3 takes a bulk insert right after the push_back for a copy out of bounds.
        std::copy(text.begin(), text.end(), std::back_inserter(m_bytes));
        return *this;
    }
    CStreamBytes& Append(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    operator Bytes() const { return m_bytes; }
    const Bytes& Get() const { return m_bytes; }

private:
    void Append(uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.push_back(uint8_t(value >> (8 * i)));
    }
    Bytes m_bytes;
};

// Stores a record through an archive that carries the document (none when null).
inline Bytes StoreRecord(CObject& record, const IRecordContext* context = nullptr)
{
    CArchive ar(CArchive::store, {}, context);
    record.Serialize(ar);
    return ar.TakeBuffer();
}

// Loads bytes into record; true when the archive threw.
inline bool LoadRecordThrows(CObject& record, const Bytes& bytes, const IRecordContext* context = nullptr)
{
    CArchive ar(CArchive::load, bytes, context);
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

// Loads bytes into record and tells whether every byte was read (false when the archive threw).
inline bool LoadRecordWhole(CObject& record, const Bytes& bytes, const IRecordContext* context = nullptr)
{
    CArchive ar(CArchive::load, bytes, context);
    try
    {
        record.Serialize(ar);
    }
    catch (const CArchiveException&)
    {
        return false;
    }
    return ar.GetRemaining() == 0;
}
