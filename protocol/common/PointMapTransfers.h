#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CMessObj;
class CProgressSink;

// The DNP 3.0 point map that a KZR relay keeps as a file of its own, moved with the file-transfer command
// 3-1-6 (the link's WriteUnitsAndRead): a file-properties record (name, time stamp, size, 8-bit checksum)
// and the file's bytes in chunks of at most 220. Requests are whole units; the first byte of each counts
// them. Every relay value that sizes a copy is checked against the buffers here first.

inline constexpr CRelayCommand kCmdFileTransfer{1, 6};

inline constexpr size_t kPointMapChunkBytes = 220;
// The most a point map holds, in either direction.
inline constexpr size_t kPointMapBufferBytes = 18432;
inline constexpr size_t kPointMapNameBytes = 20;

inline constexpr int kPropertiesUploadUnits = 5;
inline constexpr int kPropertiesReplyUnits = 14;
inline constexpr int kPropertiesDownloadUnits = 17;
inline constexpr int kChunkUploadUnits = 6;
inline constexpr int kDownloadReplyUnits = 1;

// Chunk flags: the first chunk, one after which more bytes remain, the last one when it is not the first.
enum EChunkFlag : uint8_t
{
    kFirstChunk = 0,
    kMiddleChunk = 1,
    kLastChunk = 2,
};

// The file-properties record as both directions carry it. The time stamp is local time, the year four digits.
struct CPointMapProperties
{
    char m_szName[kPointMapNameBytes + 1] = {}; // up to 20 characters
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nYear = 0;
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;
    uint16_t m_nSize = 0;
    uint16_t m_nChecksum = 0; // sent with a zero high byte; the relay's is compared as it came
};

using PointMapBytes = std::vector<uint8_t>;

// The file checksum: the two's complement of the 8-bit sum of all bytes, (-sum) mod 256.
uint8_t PointMapChecksum(std::span<const uint8_t> bytes);
// Chunks for a file of size bytes: ceil(size / 220), at least one.
size_t PointMapChunkCount(size_t size);
uint8_t PointMapChunkFlag(size_t index, size_t count);
// The progress range's upper end for a file of size bytes: size / 220 + 1.
int PointMapProgressUpper(size_t size);

// Requests and replies, byte for byte. unitAddress: the link's unit address, whose low byte travels.
PointMapBytes PropertiesUploadRequest(int unitAddress);
// The 14-unit reply: name (bytes 6-25), then 16-bit big-endian month, day, year, hour, minute, second, size
// and checksum (bytes 26-41). A shorter reply gives nothing.
bool DecodePropertiesReply(std::span<const uint8_t> reply, CPointMapProperties& properties);
PointMapBytes PropertiesDownloadRequest(int unitAddress, const CPointMapProperties& properties);
// The request length L of an upload chunk: its length rounded up to even, plus 4.
size_t ChunkUploadLength(size_t chunkLength);
// An upload chunk's request. firstHalf: L / 2 of the first chunk, which every later chunk carries unchanged.
PointMapBytes ChunkUploadRequest(int unitAddress, uint8_t firstHalf, size_t chunkLength, uint8_t flag,
                                 size_t remaining);
// Units of an upload chunk's reply: (L + 5) / 3 + 1; its file bytes start at byte 10.
int ChunkUploadReplyUnits(size_t chunkLength);
inline constexpr size_t kChunkReplyDataOffset = 10;
// A download chunk's request: the 18-byte head, the chunk's bytes, zeros to the end of the last unit.
PointMapBytes ChunkDownloadRequest(int unitAddress, std::span<const uint8_t> chunk, uint8_t flag, size_t remaining);

// Transfers. Reads the file properties; Refused when month, day, year or hour is 0 (no file there).
CTransferResult ReadPointMapProperties(CMessObj& link, CPointMapProperties& properties);
// Reads size bytes (at most 18432, else Refused before any exchange) chunk by chunk into data. Before each
// chunk it reports a step and stops as Cancelled once the user cancelled. On failure data holds nothing of use.
CTransferResult ReadPointMapData(CMessObj& link, size_t size, CProgressSink& progress, PointMapBytes& data);
// Sends bytes (1 to 18432, else Refused before any exchange) chunk by chunk, stepping as the read does.
CTransferResult WritePointMapData(CMessObj& link, std::span<const uint8_t> bytes, CProgressSink& progress);
// Sends the file-properties record that closes a download.
CTransferResult WritePointMapProperties(CMessObj& link, const CPointMapProperties& properties);
