#pragma once

#include "Export.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class IRecordContext;

// Thrown by a loading archive when the stream ends inside a value or announces a text longer than what is
// left, and by any archive used in the wrong direction. Callers that read files catch it; a record's
// Serialize lets it pass.
class QUOREL_EXPORT CArchiveException : public std::runtime_error
{
public:
    enum Cause
    {
        endOfFile, // the stream ended inside a value
        badLength, // a text announced more characters than the stream has left
        readOnly,  // a value was stored into a loading archive
        writeOnly, // a value was loaded from a storing archive
        badSchema, // a stream written in a layout (object schema) the record does not know
    };

    CArchiveException(Cause cause, const std::string& what);
    ~CArchiveException() override;

    Cause m_cause;
};

// The binary encoding of the settings-file streams: values in little-endian order (integers of 8, 16 and 32
// bits, single and double floats), texts in the length-prefixed form (a length byte; or 0xFF and a 16-bit
// length; or 0xFF, 0xFFFF and a 32-bit length; then the characters), fixed-width texts byte by byte for
// their whole width. A storing archive appends to its own buffer; a loading archive reads a buffer it holds.
// The record context, when given, is the document the records of the stream belong to; the archive only
// carries it.
class QUOREL_EXPORT CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
    };

    // A storing archive starts with data (usually empty) and appends; a loading archive reads data from its
    // first byte.
    explicit CArchive(Mode mode, std::vector<uint8_t> data = {}, const IRecordContext* context = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    const IRecordContext* GetContext() const { return m_pContext; }
    void SetContext(const IRecordContext* context) { m_pContext = context; }

    // The layout version of the object being loaded, which a settings-file reader sets before a record's
    // Serialize runs (for instance the file's version); kNoObjectSchema until one is set. Records whose stream
    // layout changed between versions read it.
    static constexpr uint32_t kNoObjectSchema = 0xFFFFFFFF;
    uint32_t GetObjectSchema() const { return m_nObjectSchema; }
    void SetObjectSchema(uint32_t schema) { m_nObjectSchema = schema; }

    // Raw bytes. Read throws endOfFile, and leaves the position unchanged, when fewer than count bytes are left.
    void Write(const void* data, size_t count);
    void Read(void* data, size_t count);

    CArchive& operator<<(uint8_t value);
    CArchive& operator<<(int8_t value);
    CArchive& operator<<(char value);
    CArchive& operator<<(uint16_t value);
    CArchive& operator<<(int16_t value);
    CArchive& operator<<(uint32_t value);
    CArchive& operator<<(int32_t value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const std::string& text);

    CArchive& operator>>(uint8_t& value);
    CArchive& operator>>(int8_t& value);
    CArchive& operator>>(char& value);
    CArchive& operator>>(uint16_t& value);
    CArchive& operator>>(int16_t& value);
    CArchive& operator>>(uint32_t& value);
    CArchive& operator>>(int32_t& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    // A text whose announced length exceeds what is left throws badLength before anything is allocated.
    CArchive& operator>>(std::string& text);

    // A fixed-width text field of width bytes: written up to its terminating NUL, then zeros to the full width
    // (so nothing that happens to lie behind the NUL reaches a file). Read: width bytes; a field that holds no
    // NUL gets one in its last byte, so the text always ends inside its field.
    void WriteFixedText(const char* field, size_t width);
    void ReadFixedText(char* field, size_t width);
    template <size_t N> void WriteFixedText(const char (&field)[N]) { WriteFixedText(field, N); }
    template <size_t N> void ReadFixedText(char (&field)[N]) { ReadFixedText(field, N); }

    // Skips count bytes of a loading archive (throws endOfFile when fewer are left).
    void Skip(size_t count);

    // Storing: the bytes written so far. Loading: the whole input.
    const std::vector<uint8_t>& GetBuffer() const { return m_buffer; }
    // Hands the buffer over, leaving the archive empty.
    std::vector<uint8_t> TakeBuffer();
    // Loading: bytes read so far and bytes still to read.
    size_t GetPosition() const { return m_nPosition; }
    size_t GetRemaining() const { return m_buffer.size() - m_nPosition; }

private:
    void CheckStoring() const;
    void CheckLoading() const;
    void Need(size_t count) const;
    void PutLE(uint64_t value, int bytes);
    uint64_t GetLE(int bytes);

    Mode m_mode;
    std::vector<uint8_t> m_buffer;
    size_t m_nPosition = 0;
    const IRecordContext* m_pContext;
    uint32_t m_nObjectSchema = kNoObjectSchema;
};
