/*
 * Encodes and decodes values against one byte buffer. The storing operators go through PutLE into
 * Write, which appends at the end; the loading operators go through GetLE into Read, which copies
 * from the shared read position and moves it on. Direction and length checks sit in these lower
 * steps and throw before the buffer or position changes, so the position never passes the buffer's
 * end. Loading a text takes several reads and therefore restores the position itself when one
 * fails.
 */
#include "Archive.h"

#include <bit>
#include <cstring>
#include <limits>

CArchiveException::CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}

CArchiveException::~CArchiveException() = default;

CArchive::CArchive(Mode mode, std::vector<uint8_t> data, const IRecordContext* context)
    : m_mode(mode), m_buffer(std::move(data)), m_pContext(context)
{
}

CArchive::~CArchive() = default;

void CArchive::CheckStoring() const
{
    if (!IsStoring())
        throw CArchiveException(CArchiveException::readOnly, "archive: storing into a loading archive");
}

void CArchive::CheckLoading() const
{
    if (!IsLoading())
        throw CArchiveException(CArchiveException::writeOnly, "archive: loading from a storing archive");
}

void CArchive::Need(size_t count) const
{
    CheckLoading();
    // Comparing with the remainder avoids adding position and count, a sum that could wrap for a
    // huge count.
    if (count > GetRemaining())
        throw CArchiveException(CArchiveException::endOfFile, "archive: unexpected end of stream");
}

void CArchive::Write(const void* data, size_t count)
{
    CheckStoring();
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_buffer.insert(m_buffer.end(), bytes, bytes + count);
}

void CArchive::Read(void* data, size_t count)
{
    Need(count);
    if (count != 0)
        std::memcpy(data, m_buffer.data() + m_nPosition, count);
    m_nPosition += count;
}

void CArchive::Skip(size_t count)
{
    Need(count);
    m_nPosition += count;
}

void CArchive::PutLE(uint64_t value, int bytes)
{
    // The array limits bytes to 8. The low byte goes first whatever the machine's own order:
    // 0x1234 in 2 bytes becomes 34 12.
    uint8_t out[8];
    for (int i = 0; i < bytes; ++i)
        out[i] = uint8_t(value >> (8 * i));
    Write(out, size_t(bytes));
}

uint64_t CArchive::GetLE(int bytes)
{
    uint8_t in[8];
    // A short stream throws here, so the loop never sees unfilled bytes.
    Read(in, size_t(bytes));
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint64_t(in[i]) << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(uint8_t value)
{
    PutLE(value, 1);
    return *this;
}
CArchive& CArchive::operator<<(int8_t value)
{
    PutLE(uint8_t(value), 1);
    return *this;
}
CArchive& CArchive::operator<<(char value)
{
    PutLE(uint8_t(value), 1);
    return *this;
}
CArchive& CArchive::operator<<(uint16_t value)
{
    PutLE(value, 2);
    return *this;
}
CArchive& CArchive::operator<<(int16_t value)
{
    PutLE(uint16_t(value), 2);
    return *this;
}
CArchive& CArchive::operator<<(uint32_t value)
{
    PutLE(value, 4);
    return *this;
}
CArchive& CArchive::operator<<(int32_t value)
{
    PutLE(uint32_t(value), 4);
    return *this;
}
CArchive& CArchive::operator<<(float value)
{
    static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
    PutLE(std::bit_cast<uint32_t>(value), 4);
    return *this;
}
CArchive& CArchive::operator<<(double value)
{
    static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
    PutLE(std::bit_cast<uint64_t>(value), 8);
    return *this;
}

CArchive& CArchive::operator>>(uint8_t& value)
{
    value = uint8_t(GetLE(1));
    return *this;
}
CArchive& CArchive::operator>>(int8_t& value)
{
    value = int8_t(GetLE(1));
    return *this;
}
CArchive& CArchive::operator>>(char& value)
{
    value = char(GetLE(1));
    return *this;
}
CArchive& CArchive::operator>>(uint16_t& value)
{
    value = uint16_t(GetLE(2));
    return *this;
}
CArchive& CArchive::operator>>(int16_t& value)
{
    value = int16_t(GetLE(2));
    return *this;
}
CArchive& CArchive::operator>>(uint32_t& value)
{
    value = uint32_t(GetLE(4));
    return *this;
}
CArchive& CArchive::operator>>(int32_t& value)
{
    value = int32_t(uint32_t(GetLE(4)));
    return *this;
}
CArchive& CArchive::operator>>(float& value)
{
    value = std::bit_cast<float>(uint32_t(GetLE(4)));
    return *this;
}
CArchive& CArchive::operator>>(double& value)
{
    value = std::bit_cast<double>(GetLE(8));
    return *this;
}

// Length prefix of a text: below 0xFF one byte; below 0xFFFF the escape 0xFF and 16 bits; otherwise 0xFF,
// 0xFFFF and 32 bits.
CArchive& CArchive::operator<<(const std::string& text)
{
    CheckStoring();
    const size_t length = text.size();
    // A length of 254 is the single byte FE. 255 would look like the escape, so it becomes FF, FF
    // 00; 65535 likewise moves on to FF, FF FF, FF FF 00 00.
    if (length < 0xFF)
    {
        PutLE(length, 1);
    }
    else if (length < 0xFFFF)
    {
        PutLE(0xFF, 1);
        PutLE(length, 2);
    }
    else
    {
        // Tested before the first prefix byte goes out, so a refused text leaves the buffer as it
        // was.
        if (length > 0xFFFFFFFFu)
            throw CArchiveException(CArchiveException::badLength, "archive: text too long for its length prefix");
        PutLE(0xFF, 1);
        PutLE(0xFFFF, 2);
        PutLE(length, 4);
    }
    Write(text.data(), length);
    return *this;
}

CArchive& CArchive::operator>>(std::string& text)
{
    CheckLoading();
    // The prefix may take up to three reads, each moving the position; the saved start lets a
    // failure undo them all.
    const size_t start = m_nPosition;
    try
    {
        uint64_t length = GetLE(1);
        if (length == 0xFF)
        {
            length = GetLE(2);
            if (length == 0xFFFF)
                length = GetLE(4);
        }
        // The position already stands behind the prefix, so the remainder is what the characters
        // can use. text is assigned only after this test, so a refused length leaves its old
        // value.
        if (length > GetRemaining())
            throw CArchiveException(CArchiveException::badLength, "archive: text longer than the rest of the stream");
        text.assign(reinterpret_cast<const char*>(m_buffer.data() + m_nPosition), size_t(length));
        m_nPosition += size_t(length);
    }
    catch (const CArchiveException&)
    {
        m_nPosition = start;
        throw;
    }
    return *this;
}

void CArchive::WriteFixedText(const char* field, size_t width)
{
    CheckStoring();
    // strnlen stops at width, so a field with no NUL is written whole without padding; "AB" in a
    // width of 5 gives 41 42 00 00 00.
    const size_t used = strnlen(field, width);
    Write(field, used);
    m_buffer.insert(m_buffer.end(), width - used, 0);
}

void CArchive::ReadFixedText(char* field, size_t width)
{
    Need(width);
    if (width == 0)
        return;
    Read(field, width);
    if (std::memchr(field, 0, width) == nullptr)
        field[width - 1] = '\0';
}

std::vector<uint8_t> CArchive::TakeBuffer()
{
    std::vector<uint8_t> out = std::move(m_buffer);
    m_buffer.clear();
    // With the buffer empty, an old position above zero would make GetRemaining wrap to a huge
    // count.
    m_nPosition = 0;
    return out;
}
