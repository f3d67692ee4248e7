#pragma once

#include "RelaySim.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The DNP 3.0 point-map area of a simulated KZR relay (file transfer, 3-1-6): the point-map file it keeps
// with its properties, served chunk by chunk to an upload, and the chunks of a download, which the relay
// takes as its new file only with a properties record whose size and checksum agree with them. Requests it
// does not recognise, and properties it refuses, go unanswered.
class CPointMapDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    // A point-map file as the relay keeps it: its bytes, name (up to 20 characters) and time stamp.
    struct CFile
    {
        Bytes m_bytes;
        std::string m_strName;
        uint16_t m_nMonth = 1, m_nDay = 1, m_nYear = 2003, m_nHour = 12, m_nMinute = 0, m_nSecond = 0;
    };

    // The most the relay's point-map area holds.
    static constexpr size_t kCapacity = 18432;

    // Installs the 3-1-6 data set in sim, with no point map yet (an empty file stamped 1/1/2003 12:00:00).
    // The sim keeps the object alive.
    static std::shared_ptr<CPointMapDataSets> Install(CRelaySim& sim);

    CFile File() const;
    void SetFile(const CFile& file);
    // Misbehaviour on purpose: the properties reply announces this size or checksum instead of the file's.
    void AnnounceSize(std::optional<uint16_t> size);
    void AnnounceChecksum(std::optional<uint16_t> checksum);
    // The request of this index (0 = the first this relay received) goes unanswered and is not carried out.
    void StaySilentAt(size_t request);

    // Every 3-1-6 request the host completed, in order, as it sent them (whole units).
    std::vector<Bytes> Requests() const;
    // The properties records of downloads the relay took.
    int PropertiesTaken() const;

private:
    CPointMapDataSets() = default;

    Bytes Answer(CRelaySim& sim, const CRelaySim::CExchange& exchange);
    Bytes PropertiesReply(int address) const;
    Bytes UploadChunk(const Bytes& request);
    Bytes DownloadChunk(const Bytes& request);
    Bytes TakeProperties(const Bytes& request);

    mutable std::mutex m_mutex;
    CFile m_file;
    std::optional<uint16_t> m_announcedSize;
    std::optional<uint16_t> m_announcedChecksum;
    std::optional<size_t> m_silentAt;
    size_t m_nUploadCursor = 0;
    Bytes m_pending; // the chunks of a download so far
    std::vector<Bytes> m_requests;
    int m_nPropertiesTaken = 0;
};
