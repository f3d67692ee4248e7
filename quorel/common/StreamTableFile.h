#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CArchive;
class CCompoundFile;
class CObject;
class IRecordContext;

// The mechanics of a settings file made of named streams, one record each, that every relay family's settings
// file shares: a stream is read into a scratch copy of its record, which replaces the record only when the whole
// stream was read; a save writes a set of named streams and commits them as one new file (CCompoundFile), so a
// failed save leaves the old file as it was. Which streams a file has and how its records are laid out belong
// to the family's own stream table.
class CStreamTableFile
{
public:
    enum EReadResult
    {
        kRead,
        kMissing, // the file has no stream of that name
        kDamaged, // the stream cannot be read, or is short or garbled
    };

    // How a stream's record is copied: a copy of a record of the stream's class, and the copy put back.
    struct CRecordCopy
    {
        std::unique_ptr<CObject> (*m_pfnCopy)(const CObject&);
        void (*m_pfnAssign)(CObject& target, const CObject& source);
    };

    // Moves one stream's record through an archive.
    using ArchiveFunction = std::function<void(CArchive&)>;

    // One stream to write: its name and what stores its record.
    struct CStreamWrite
    {
        std::string m_strName;
        ArchiveFunction m_fnStore;
    };

    // Reads the named stream and runs load on a loading archive over its bytes, with the record context (null for
    // records that read none) and the object schema (the file's version word) the stream's records read.
    static EReadResult ReadStream(const CCompoundFile& file, const std::string& name, const IRecordContext* pContext,
                                  uint32_t nSchema, const ArchiveFunction& load);
    // Runs load on a loading archive over bytes; false when the stream turned out short or damaged (whatever load
    // threw).
    static bool Load(std::vector<uint8_t> bytes, const IRecordContext* pContext, uint32_t nSchema,
                     const ArchiveFunction& load);
    // Loads record from ar through a scratch copy, put back once the whole stream was read: a short or damaged
    // stream throws and leaves the record as it was.
    static void LoadThroughCopy(CArchive& ar, CObject& record, const CRecordCopy& copy);

    // Stores the streams in order, with the record context and object schema they are laid out for, and commits
    // the file. False with the reason in strError when a stream could not be written or the commit failed (the
    // file on disk then as it was).
    static bool WriteStreams(CCompoundFile& file, std::span<const CStreamWrite> writes, const IRecordContext* pContext,
                             uint32_t nSchema, std::string& strError);
};
