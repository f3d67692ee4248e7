#pragma once

#include "TransferResult.h"

#include <string>

class CMessObj;
class CProgressSink;

// The whole DNP 3.0 point-map file transfer between the relay and a file on disk: the properties record, the
// chunks with their progress, the checksum and the file itself. The texts it returns are the ones the user
// is shown; showing them and the progress window is the caller's part.

inline constexpr const char* kTextUploadingPointMap = "Uploading Point Map from a Relay....";
inline constexpr const char* kTextDownloadingPointMap = "Downloading Point Map to a Relay....";
inline constexpr const char* kTextPropertiesUploadError = "Error in uploading DNP Point Map File Properties";
inline constexpr const char* kTextPointMapUploadError = "Error in uploading DNP Point Map File";
inline constexpr const char* kTextPointMapChecksumMismatch = "File checksum mismatch, Try again";

// What the transfers need of the window that shows their progress: it appears once the length of the
// transfer is known and goes when the transfer ends, before the outcome is told.
class IPointMapProgress
{
public:
    virtual ~IPointMapProgress() = default;
    // Shows the progress of upper steps (from 0, one at a time) under a status text. The sink stays valid
    // until End.
    virtual CProgressSink& Begin(const std::string& status, int upper) = 0;
    virtual void End() = 0;
};

struct CPointMapOutcome
{
    CTransferResult m_result;
    std::string m_strMessage; // what to tell the user; empty: nothing
};

// Relay to file: reads the properties, then the file's bytes, and writes them to path only when every chunk
// arrived and the checksum agrees. Until then the file at path stays as it was (the bytes go to a temporary
// file beside it, renamed over it at the end). Refused without a message when the relay holds an empty map;
// refused with a message when it announces more than 18432 bytes or the checksum differs.
CPointMapOutcome UploadPointMapFile(CMessObj& link, const std::string& path, IPointMapProgress& progress);

// File to relay: reads at most the first 18432 bytes of path, sends them in chunks, then the properties
// record (the file's name cut to 20 characters, its modification time in local time, size and checksum of
// the bytes sent). Done only when every chunk and the properties record were acknowledged. Failed exchanges
// and a cancel come back without a message; a file that cannot be read with one.
CPointMapOutcome DownloadPointMapFile(CMessObj& link, const std::string& path, IPointMapProgress& progress);
