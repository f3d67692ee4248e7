/*
 * Moves records between named streams and archives, for reading and for saving. ReadStream fetches
 * a stream's bytes and hands them to Load, which turns a std::exception from the callback into
 * false. WriteStreams fills one storing archive per stream and commits after the last.
 */
#include "StreamTableFile.h"

#include "platform/Archive.h"
#include "platform/CompoundFile.h"

#include "quorel/records/Object.h"

#include <exception>

CStreamTableFile::EReadResult CStreamTableFile::ReadStream(const CCompoundFile& file, const std::string& name,
                                                           const IRecordContext* pContext, uint32_t nSchema,
                                                           const ArchiveFunction& load)
{
    // Asked first so that an absent stream is told apart from an unreadable one.
    if (!file.HasStream(name))
        return kMissing;
    std::vector<uint8_t> bytes;
    if (!file.ReadStream(name, bytes))
        return kDamaged;
    return Load(std::move(bytes), pContext, nSchema, load) ? kRead : kDamaged;
}

bool CStreamTableFile::Load(std::vector<uint8_t> bytes, const IRecordContext* pContext, uint32_t nSchema,
                            const ArchiveFunction& load)
{
    CArchive ar(CArchive::load, std::move(bytes), pContext);
    // Set before load runs, because the records read the schema while they serialize.
    ar.SetObjectSchema(nSchema);
    try
    {
        load(ar);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void CStreamTableFile::LoadThroughCopy(CArchive& ar, CObject& record, const CRecordCopy& copy)
{
    // The copy starts with the record's current values, so a field that Serialize does not read
    // keeps its value. A throw skips the assignment below.
    const std::unique_ptr<CObject> loaded = copy.m_pfnCopy(record);
    loaded->Serialize(ar);
    copy.m_pfnAssign(record, *loaded);
}

bool CStreamTableFile::WriteStreams(CCompoundFile& file, std::span<const CStreamWrite> writes,
                                    const IRecordContext* pContext, uint32_t nSchema, std::string& strError)
{
    for (const CStreamWrite& write : writes)
    {
        CArchive ar(CArchive::store, {}, pContext);
        ar.SetObjectSchema(nSchema);
        write.m_fnStore(ar);
        if (const CCompoundResult written = file.WriteStream(write.m_strName, ar.TakeBuffer()); !written)
        {
            strError = written.m_strMessage;
            return false;
        }
    }
    // Reached only when every stream was written; an earlier failure returns with nothing
    // committed.
    if (const CCompoundResult committed = file.Commit(); !committed)
    {
        strError = committed.m_strMessage;
        return false;
    }
    return true;
}
