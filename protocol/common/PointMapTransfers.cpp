/*
 * Moves a DNP point map to or from the relay over the link's file-transfer command, keeping
 * message layout apart from the exchanges. The request builders, the reply decoder and the length
 * arithmetic are pure functions; the four transfers at the end feed them the link's unit address
 * and run the exchanges. An upload needs the properties first, because their size tells the data
 * read how much to ask for; a download sends the data first and the properties last. No state
 * outlives a call, so offsets, flags and remaining counts are worked out afresh per chunk.
 */
#include "PointMapTransfers.h"

#include "platform/ProgressSink.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"

#include <algorithm>
#include <cstring>

namespace
{
// Bytes 4 and 5 of every request: the file service, then 7 for the properties record, 8 for file data.
constexpr uint8_t kPointMapFileService = 0x17;
constexpr uint8_t kPropertiesRecord = 7;
constexpr uint8_t kFileData = 8;
constexpr uint8_t kPropertiesMark = 0x80;
constexpr uint8_t kPropertiesTag = 0x12;
// What follows byte 13 of the properties download: name, six time values, size and checksum.
constexpr uint8_t kPropertiesBodyBytes = 36;
// 16 fixed bytes ending with the flag, then the 16-bit count of bytes still to come; the file
// bytes start right after.
constexpr size_t kChunkHeadBytes = 18;

uint8_t AddressByte(int unitAddress)
{
    return uint8_t(unitAddress & 0xFF);
}

} // namespace

// Bytes 01 02 FF sum to 0x102, kept as 0x02, so the result is 0xFE. Adding the result to the sum
// gives 0 modulo 256; an empty span gives 0.
uint8_t PointMapChecksum(std::span<const uint8_t> bytes)
{
    uint8_t sum = 0;
    for (uint8_t b : bytes)
        sum = uint8_t(sum + b);
    return uint8_t(-sum);
}

size_t PointMapChunkCount(size_t size)
{
    // Adding 219 before dividing rounds up: 220 bytes give 1 chunk, 221 give 2, and the 18432
    // maximum gives 84. The floor of 1 makes an empty file still count as one chunk.
    return std::max<size_t>(1, (size + kPointMapChunkBytes - 1) / kPointMapChunkBytes);
}

uint8_t PointMapChunkFlag(size_t index, size_t count)
{
    // Tested before the end of the file, so a lone chunk is flagged as first, not last. Three
    // chunks get 0, 1, 2.
    if (index == 0)
        return kFirstChunk;
    return index + 1 < count ? kMiddleChunk : kLastChunk;
}

int PointMapProgressUpper(size_t size)
{
    // Not the chunk count: 441 bytes give 3 for 3 chunks, but 440 give 3 for 2 chunks.
    return int(size / kPointMapChunkBytes) + 1;
}

PointMapBytes PropertiesUploadRequest(int unitAddress)
{
    return {kPropertiesUploadUnits,
            0,
            0,
            AddressByte(unitAddress),
            kPointMapFileService,
            kPropertiesRecord,
            kPropertiesMark,
            0,
            kPropertiesTag,
            kPropertiesRecord,
            kPropertiesMark,
            0,
            0,
            1,
            0};
}

bool DecodePropertiesReply(std::span<const uint8_t> reply, CPointMapProperties& properties)
{
    if (reply.size() < size_t(kPropertiesReplyUnits * kUnitSize))
        return false;
    // Decoding goes through a local, so a reply that is too short leaves the caller's record as it
    // was. Its zeroed 21st name byte terminates a name that fills all 20.
    CPointMapProperties decoded;
    std::memcpy(decoded.m_szName, &reply[6], kPointMapNameBytes);
    int* const values[] = {&decoded.m_nMonth, &decoded.m_nDay,    &decoded.m_nYear,
                           &decoded.m_nHour,  &decoded.m_nMinute, &decoded.m_nSecond};
    for (size_t i = 0; i < std::size(values); ++i)
        *values[i] = int(GetBE16(&reply[26 + 2 * i]));
    decoded.m_nSize = uint16_t(GetBE16(&reply[38]));
    decoded.m_nChecksum = uint16_t(GetBE16(&reply[40]));
    properties = decoded;
    return true;
}

PointMapBytes PropertiesDownloadRequest(int unitAddress, const CPointMapProperties& properties)
{
    PointMapBytes request(kPropertiesDownloadUnits * kUnitSize, 0);
    const uint8_t head[] = {kPropertiesDownloadUnits,
                            0,
                            0,
                            AddressByte(unitAddress),
                            kPointMapFileService,
                            kPropertiesRecord,
                            kPropertiesMark,
                            0,
                            0,
                            kPropertiesRecord,
                            kPropertiesMark,
                            0,
                            kPropertiesTag,
                            kPropertiesBodyBytes};
    // The head fills bytes 0-13. The body behind it is 20 name bytes, 12 of time, 2 of size and 2
    // of checksum, the 36 announced in byte 13; byte 50 stays zero as padding.
    std::copy(std::begin(head), std::end(head), request.begin());
    // The name zero-padded to 20 bytes, without a terminator of its own when it fills them.
    const size_t nameLength = strnlen(properties.m_szName, kPointMapNameBytes);
    std::copy_n(properties.m_szName, nameLength, request.begin() + 14);
    const int values[] = {properties.m_nMonth, properties.m_nDay,    properties.m_nYear,
                          properties.m_nHour,  properties.m_nMinute, properties.m_nSecond};
    for (size_t i = 0; i < std::size(values); ++i)
        PutBE16(&request[34 + 2 * i], uint32_t(values[i]));
    PutBE16(&request[46], properties.m_nSize);
    PutBE16(&request[48], properties.m_nChecksum);
    return request;
}

size_t ChunkUploadLength(size_t chunkLength)
{
    // A full chunk of 220 gives 224, a chunk of 5 gives 10. The result must fit the single byte it
    // travels in, which chunks of at most 220 ensure.
    return (chunkLength + 1) / 2 * 2 + 4;
}

PointMapBytes ChunkUploadRequest(int unitAddress, uint8_t firstHalf, size_t chunkLength, uint8_t flag, size_t remaining)
{
    PointMapBytes request = {kChunkUploadUnits,
                             0,
                             0,
                             AddressByte(unitAddress),
                             kPointMapFileService,
                             kFileData,
                             0,
                             0,
                             firstHalf,
                             kFileData,
                             0,
                             0,
                             0,
                             uint8_t(ChunkUploadLength(chunkLength)),
                             0,
                             flag,
                             0,
                             0};
    // Fills the two zeros left at the end of the head. The largest value the transfers pass is
    // 18432 - 220 = 18212, well within 16 bits.
    PutBE16(&request[16], uint32_t(remaining));
    return request;
}

int ChunkUploadReplyUnits(size_t chunkLength)
{
    // The 10 leading bytes plus L - 4 data bytes, rounded up to whole units. For 220 bytes L is
    // 224, giving 77 units or 231 bytes, enough for the 230 needed.
    return int((ChunkUploadLength(chunkLength) + 5) / 3 + 1);
}

PointMapBytes ChunkDownloadRequest(int unitAddress, std::span<const uint8_t> chunk, uint8_t flag, size_t remaining)
{
    const size_t m = chunk.size() + 4;
    // Rounds 18 + chunk bytes up to whole units. A 220-byte chunk has m = 224 and gives 80 units,
    // 240 bytes for the 238 used. Unlike the upload length, m is not rounded to even; only its
    // half in byte 12 is rounded up.
    const size_t units = (m - 1 + 2) / 3 + 5;
    PointMapBytes request(units * kUnitSize, 0);
    const uint8_t head[] = {uint8_t(units), 0, 0, AddressByte(unitAddress), kPointMapFileService, kFileData, 0,   0, 0,
                            kFileData,      0, 0, uint8_t((m + 1) / 2),     uint8_t(m),           0,         flag};
    std::copy(std::begin(head), std::end(head), request.begin());
    PutBE16(&request[16], uint32_t(remaining));
    std::copy(chunk.begin(), chunk.end(), request.begin() + kChunkHeadBytes);
    return request;
}

// ---------------------------------------------------------------------------------------------------------
// Transfers

CTransferResult ReadPointMapProperties(CMessObj& link, CPointMapProperties& properties)
{
    const PointMapBytes request = PropertiesUploadRequest(link.GetUnitAddress());
    uint8_t reply[kPropertiesReplyUnits * kUnitSize];
    if (int code = link.WriteUnitsAndRead(kCmdFileTransfer, request, reply))
        return CTransferResult::Failed(1, code);
    CPointMapProperties read;
    // The result can be ignored: the buffer is exactly the 14 units the decoder asks for.
    DecodePropertiesReply(reply, read);
    // A relay without a point map answers with an empty time stamp (a midnight stamp counts as empty too).
    if (read.m_nMonth == 0 || read.m_nDay == 0 || read.m_nYear == 0 || read.m_nHour == 0)
        return CTransferResult::Refused();
    properties = read;
    return {};
}

CTransferResult ReadPointMapData(CMessObj& link, size_t size, CProgressSink& progress, PointMapBytes& data)
{
    data.clear();
    // The size comes from the relay, so it is checked before it sizes the buffer.
    if (size > kPointMapBufferBytes)
        return CTransferResult::Refused();
    data.assign(size, 0);
    const size_t count = PointMapChunkCount(size);
    // Taken once from the first chunk and kept: for 500 bytes it is 112 in all three requests,
    // although the last chunk of 60 has L = 64.
    const uint8_t firstHalf = uint8_t(ChunkUploadLength(std::min(size, kPointMapChunkBytes)) / 2);
    size_t offset = 0;
    for (size_t i = 0; i < count; ++i)
    {
        // The step is reported before its chunk is exchanged, and a cancel is noticed only here,
        // between exchanges.
        progress.ReportStep();
        if (progress.IsCancelled())
            return CTransferResult::Cancelled();
        const size_t length = std::min(kPointMapChunkBytes, size - offset);
        const PointMapBytes request = ChunkUploadRequest(link.GetUnitAddress(), firstHalf, length,
                                                         PointMapChunkFlag(i, count), size - offset - length);
        PointMapBytes reply(size_t(ChunkUploadReplyUnits(length)) * kUnitSize);
        if (int code = link.WriteUnitsAndRead(kCmdFileTransfer, request, reply))
            return CTransferResult::FromCode(int(i) + 1, code);
        // The reply carries L - 4 bytes, one more than the chunk when its length is odd: only the chunk's own
        // bytes are taken, so nothing lands past the file.
        std::copy_n(reply.begin() + kChunkReplyDataOffset, length, data.begin() + long(offset));
        offset += length;
    }
    return {};
}

CTransferResult WritePointMapData(CMessObj& link, std::span<const uint8_t> bytes, CProgressSink& progress)
{
    // An empty file must be stopped here, since the chunk count of 1 would otherwise send a chunk
    // without data.
    if (bytes.empty() || bytes.size() > kPointMapBufferBytes)
        return CTransferResult::Refused();
    const size_t count = PointMapChunkCount(bytes.size());
    size_t offset = 0;
    for (size_t i = 0; i < count; ++i)
    {
        progress.ReportStep();
        if (progress.IsCancelled())
            return CTransferResult::Cancelled();
        const size_t length = std::min(kPointMapChunkBytes, bytes.size() - offset);
        // The last argument is what remains after this chunk: 500 bytes go out as 220, 220 and 60
        // with 280, 60 and 0 remaining.
        const PointMapBytes request = ChunkDownloadRequest(link.GetUnitAddress(), bytes.subspan(offset, length),
                                                           PointMapChunkFlag(i, count), bytes.size() - offset - length);
        uint8_t reply[kDownloadReplyUnits * kUnitSize];
        if (int code = link.WriteUnitsAndRead(kCmdFileTransfer, request, reply))
            return CTransferResult::FromCode(int(i) + 1, code);
        offset += length;
    }
    return {};
}

CTransferResult WritePointMapProperties(CMessObj& link, const CPointMapProperties& properties)
{
    const PointMapBytes request = PropertiesDownloadRequest(link.GetUnitAddress(), properties);
    uint8_t reply[kDownloadReplyUnits * kUnitSize];
    return CTransferResult::FromCode(1, link.WriteUnitsAndRead(kCmdFileTransfer, request, reply));
}
