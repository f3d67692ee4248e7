/*
 * Answers the 3-1-6 exchanges of a simulated relay from one file held in memory. Answer records a
 * request, checks its framing and address, and hands it on by record type and direction. An upload
 * reads the properties and then chunks through a cursor kept between requests; a download gathers
 * chunks in a pending buffer, which becomes the file when the closing properties record matches
 * it. One mutex covers this state: the public accessors and Answer take it, and the private
 * helpers rely on Answer holding it.
 */
#include "PointMapDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr CRelayCommand kFileTransfer{1, 6};
constexpr uint8_t kPointMapFileService = 0x17;
constexpr uint8_t kPropertiesRecord = 7;
constexpr uint8_t kFileData = 8;
constexpr uint8_t kPropertiesTag = 0x12;
constexpr int kPropertiesReplyUnits = 14;
constexpr size_t kNameBytes = 20;
constexpr size_t kChunkHead = 18;
constexpr size_t kSmallestRequest = 15; // the properties upload
constexpr size_t kReplyData = 10;
// The one unit that acknowledges a download request.
const CRelaySim::Bytes kDownloadReply = {0x00, kPointMapFileService, 0x00};

// The two's complement of the byte sum, so bytes and checksum together add up to 0 modulo 256:
// 0x01 0x02 0x03 sum to 6 and give 0xFA. No bytes give 0.
uint8_t Checksum(const CRelaySim::Bytes& bytes)
{
    uint8_t sum = 0;
    for (uint8_t b : bytes)
        sum = uint8_t(sum + b);
    return uint8_t(-sum);
}
} // namespace

std::shared_ptr<CPointMapDataSets> CPointMapDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CPointMapDataSets> self(new CPointMapDataSets());
    CRelaySim::CDataSet dataSet;
    dataSet.m_nUnitsIn = CRelaySim::kUnitsFromFirstByte;
    dataSet.m_reply = [self](CRelaySim& s, const CRelaySim::CExchange& x) { return self->Answer(s, x); };
    sim.SetDataSet(kFileTransfer, std::move(dataSet));
    return self;
}

CPointMapDataSets::CFile CPointMapDataSets::File() const
{
    std::lock_guard lock(m_mutex);
    return m_file;
}

// The upload cursor stays where it is, so an upload under way goes on in the new file at its old
// offset.
void CPointMapDataSets::SetFile(const CFile& file)
{
    std::lock_guard lock(m_mutex);
    m_file = file;
}

void CPointMapDataSets::AnnounceSize(std::optional<uint16_t> size)
{
    std::lock_guard lock(m_mutex);
    m_announcedSize = size;
}

void CPointMapDataSets::AnnounceChecksum(std::optional<uint16_t> checksum)
{
    std::lock_guard lock(m_mutex);
    m_announcedChecksum = checksum;
}

void CPointMapDataSets::StaySilentAt(size_t request)
{
    std::lock_guard lock(m_mutex);
    m_silentAt = request;
}

std::vector<CPointMapDataSets::Bytes> CPointMapDataSets::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

int CPointMapDataSets::PropertiesTaken() const
{
    std::lock_guard lock(m_mutex);
    return m_nPropertiesTaken;
}

// ---------------------------------------------------------------------------------------------------------

CPointMapDataSets::Bytes CPointMapDataSets::Answer(CRelaySim& sim, const CRelaySim::CExchange& x)
{
    const Bytes& request = x.m_unitsIn;
    std::lock_guard lock(m_mutex);
    // Recorded before the checks, so malformed and silenced requests take an index too. The first
    // request makes the size 1 and has index 0; an unset m_silentAt equals no index.
    m_requests.push_back(request);
    if (m_silentAt == m_requests.size() - 1)
        return {};
    // The first byte counts units of three bytes, so a request of 45 bytes must begin with 15. The
    // size is tested first, since the helpers read bytes up to 13 before any length check of their
    // own.
    if (request.size() < kSmallestRequest || request[0] * size_t(3) != request.size() ||
        request[3] != uint8_t(sim.UnitAddress() & 0xFF) || request[4] != kPointMapFileService)
        return {};
    // Byte 5 tells the properties record from file data; byte 8 (zero only in a download) the direction.
    if (request[5] == kPropertiesRecord)
        return request[8] == kPropertiesTag ? PropertiesReply(request[3]) : TakeProperties(request);
    if (request[5] == kFileData)
        return request[8] != 0 ? UploadChunk(request) : DownloadChunk(request);
    return {};
}

CPointMapDataSets::Bytes CPointMapDataSets::PropertiesReply(int address) const
{
    // The 42 bytes are used to the last: a head of 6, the name from 6, six stamp words from 26,
    // the size at 38 and the checksum at 40.
    Bytes reply(kPropertiesReplyUnits * 3, 0);
    reply[0] = kPropertiesReplyUnits;
    reply[3] = uint8_t(address);
    reply[4] = kPointMapFileService;
    reply[5] = kPropertiesRecord;
    // A longer name is cut at 20 bytes; a shorter one is followed by the zeros already there.
    std::copy_n(m_file.m_strName.begin(), std::min(m_file.m_strName.size(), kNameBytes), reply.begin() + 6);
    const uint16_t values[] = {m_file.m_nMonth, m_file.m_nDay,    m_file.m_nYear,
                               m_file.m_nHour,  m_file.m_nMinute, m_file.m_nSecond};
    for (size_t i = 0; i < std::size(values); ++i)
        PutBE16(&reply[26 + 2 * i], values[i]);
    PutBE16(&reply[38], m_announcedSize.value_or(uint16_t(m_file.m_bytes.size())));
    PutBE16(&reply[40], m_announcedChecksum.value_or(Checksum(m_file.m_bytes)));
    return reply;
}

CPointMapDataSets::Bytes CPointMapDataSets::UploadChunk(const Bytes& request)
{
    // Byte 13 asks for L - 4 file bytes (the chunk rounded up to even); the flag 0 starts from the beginning.
    const size_t length = request[13];
    if (request.size() < kChunkHead || length < 4)
        return {};
    if (request[15] == 0)
        m_nUploadCursor = 0;
    // The file bytes start at offset 10, so the reply needs L + 6 bytes rounded up to whole units:
    // L = 132 needs 138 bytes and gives 137 / 3 + 1 = 46 units.
    const size_t units = (length + 5) / 3 + 1;
    Bytes reply(units * 3, 0);
    reply[0] = uint8_t(units);
    reply[3] = request[3];
    reply[4] = kPointMapFileService;
    reply[5] = kFileData;
    for (size_t i = 0; i < length - 4; ++i)
        if (m_nUploadCursor + i < m_file.m_bytes.size())
            reply[kReplyData + i] = m_file.m_bytes[m_nUploadCursor + i];
    // Moves on by what was asked, past the end of the file too, where the reply holds zeros. A
    // repeated request therefore gets the next chunk unless its flag is 0.
    m_nUploadCursor += length - 4;
    return reply;
}

CPointMapDataSets::Bytes CPointMapDataSets::DownloadChunk(const Bytes& request)
{
    // Byte 13 holds the chunk's length plus 4, byte 12 half of it rounded up; the flag 0 starts a new file.
    const size_t m = request[13];
    // These tests keep the insert below inside the request. With m = 104 the chunk has 100 bytes,
    // byte 12 must be 52 and the request at least 118 bytes long.
    if (request.size() < kChunkHead || m < 5 || request[12] != (m + 1) / 2 || kChunkHead + m - 4 > request.size())
        return {};
    if (request[15] == 0)
        m_pending.clear();
    // A chunk that would overrun the area is refused whole; what came before it stays pending.
    if (m_pending.size() + m - 4 > kCapacity)
        return {};
    m_pending.insert(m_pending.end(), request.begin() + kChunkHead, request.begin() + long(kChunkHead + m - 4));
    return kDownloadReply;
}

CPointMapDataSets::Bytes CPointMapDataSets::TakeProperties(const Bytes& request)
{
    // The record's 36 bytes run from 14 to 49: 20 of name, 12 of stamp, 2 of size and 2 of
    // checksum.
    if (request.size() < 51 || request[12] != kPropertiesTag || request[13] != 36)
        return {};
    // The relay takes the chunks only when the record's size and checksum are theirs.
    if (GetBE16(&request[46]) != m_pending.size() || GetBE16(&request[48]) != Checksum(m_pending))
        return {};
    CFile file;
    file.m_bytes = m_pending;
    const auto* name = reinterpret_cast<const char*>(&request[14]);
    // A name that fills all 20 bytes has no terminator, so the search is bounded by the field's
    // end.
    file.m_strName.assign(name, std::find(name, name + kNameBytes, '\0'));
    uint16_t* const values[] = {&file.m_nMonth, &file.m_nDay,    &file.m_nYear,
                                &file.m_nHour,  &file.m_nMinute, &file.m_nSecond};
    for (size_t i = 0; i < std::size(values); ++i)
        *values[i] = uint16_t(GetBE16(&request[34 + 2 * i]));
    // m_pending is left as it is, so the same record sent again is taken and counted again, until
    // a chunk with flag 0 clears it.
    m_file = file;
    ++m_nPropertiesTaken;
    return kDownloadReply;
}
