#include "SettingsFile.h"

#include "FileRecordContext.h"
#include "LMOXFileDoc.h"
#include "QuorelDoc.h"
#include "RelayModeTable.h"
#include "SettingsStreams.h"
#include "VYRFileDoc.h"

#include "platform/Archive.h"
#include "platform/CompoundFile.h"

#include "quorel/common/DocumentTitle.h"
#include "quorel/common/ProposedFileName.h"
#include "quorel/common/StreamTableFile.h"
#include "quorel/records/FirmwareRules.h"
#include "quorel/records/RelayMode.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace
{
constexpr const char* kOpenFailed = "Failed to open document.";
constexpr const char* kSaveFailed = "Failed to save document.";

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// The version this program writes: new files, whole-file saves and the settings sheet's saves.
constexpr uint16_t kCurrentVersion = CKzrFileVersion::kDefaultMajor;
// The permissions of a settings file (it holds the relay's test password): its owner's alone.
constexpr mode_t kSettingsFileMode = 0600;

// The wait cursor for the length of a file operation.
class CWaitCursor
{
public:
    explicit CWaitCursor(IDocumentShell& shell) : m_shell(shell) { m_shell.SetWaitCursor(true); }
    ~CWaitCursor() { m_shell.SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IDocumentShell& m_shell;
};

} // namespace

CSettingsFile::CSettingsFile(CQuorelDoc& doc) : m_doc(doc) {}

// --- Reading -----------------------------------------------------------------------------------------------------

int CSettingsFile::ReadStreamFromFile(const std::string& path, const std::string& name, CObject* pRecord)
{
    // Reading one stream into a record does not make the document equal to a file: it keeps its modified flag
    // (else edits of other tabs could be closed without the save question). A whole file read clears it.
    const bool bWasModified = m_doc.IsModified();
    m_doc.SetModifiedFlag(true);
    CWaitCursor wait(m_doc.Shell());
    auto fail = [&](const std::string& text)
    {
        m_doc.Shell().ShowFileError(std::string(kOpenFailed).append("\n").append(text));
        m_doc.SetModifiedFlag(bWasModified);
        return 0;
    };

    if (!CCompoundFile::IsCompoundFile(path))
        return fail(Quoted(path) + " is not a settings file.");
    CCompoundFile file;
    if (const CCompoundResult opened = file.Open(path, CCompoundFile::EOpenMode::Read); !opened)
        return fail(opened.m_strMessage);

    if (name.empty() && pRecord == nullptr)
    {
        if (!ReadAllStreams(file))
            return fail(m_strError);
        m_doc.SetModifiedFlag(false);
        return 1;
    }

    // A stream is read as the file it comes from is laid out.
    std::optional<uint16_t> version = ReadFileVersion(file);
    if (!version)
        return fail(m_strError);
    const CFileRecordContext context(m_doc, *version);
    const EReadResult result = ReadStream(file, name, pRecord, context);
    m_doc.SetModifiedFlag(bWasModified);
    if (result == CStreamTableFile::kDamaged)
    {
        m_doc.Shell().ShowFileError(std::string(kOpenFailed)
                                        .append("\nThe settings ")
                                        .append(Quoted(name))
                                        .append(" of ")
                                        .append(Quoted(path))
                                        .append(" are damaged and were not read."));
        return 0;
    }
    return result == CStreamTableFile::kRead ? 1 : 0;
}

bool CSettingsFile::ReadAllStreams(CCompoundFile& file)
{
    // The version and the header say how every other stream is laid out: when either is damaged nothing of the
    // file is read.
    CKzrFileVersion versionRecord = m_doc.m_fileVersion;
    const bool bHasVersion = file.HasStream(kVersionStreamName);
    if (bHasVersion)
    {
        const CFileRecordContext context(m_doc, 0);
        if (ReadStream(file, kVersionStreamName, &versionRecord, context) != CStreamTableFile::kRead)
        {
            m_strError = "The settings version of " + Quoted(file.GetPath()) + " is damaged.";
            return false;
        }
    }
    const uint16_t wVersion = bHasVersion ? versionRecord.m_wMajor : 0;
    if (file.HasStream(kHeaderStreamName))
    {
        const CFileRecordContext context(m_doc, wVersion);
        if (ReadStream(file, kHeaderStreamName, nullptr, context) != CStreamTableFile::kRead)
        {
            m_strError = "The relay identity of " + Quoted(file.GetPath()) + " is damaged.";
            return false;
        }
    }
    if (bHasVersion)
        m_doc.m_fileVersion = versionRecord;
    m_doc.m_wFileVersion = wVersion;

    // The header just read holds the firmware the streams were written with; a firmware text left from an
    // earlier file must not decide their layout.
    CFileRecordContext context(m_doc, wVersion);
    context.WithFileFirmwareText({});
    std::vector<std::string> damaged;
    for (const CSettingsStream& stream : SettingsStreams())
    {
        if (!stream.IsReadWhole())
            continue;
        const EReadResult result = ReadStream(file, stream.m_pszName, &stream.m_pfnRecord(m_doc), context);
        if (result == CStreamTableFile::kDamaged)
            damaged.push_back(stream.m_pszName);
        if (result != CStreamTableFile::kRead)
            continue; // a missing stream leaves its tab as it was
        for (int nTab : stream.m_anTab)
            if (nTab >= 0)
                m_doc.m_model.m_anTabState[nTab] = kDataFromFile;
    }
    if (!damaged.empty())
    {
        std::string text = "These settings of " + Quoted(file.GetPath()) + " are damaged and were left as they were:";
        for (const std::string& stream : damaged)
            text += "\n" + stream;
        m_doc.Shell().ShowFileError(text);
    }
    return true;
}

CSettingsFile::EReadResult CSettingsFile::ReadStream(const CCompoundFile& file, const std::string& name,
                                                     CObject* pRecord, const CFileRecordContext& context)
{
    const EReadResult result = CStreamTableFile::ReadStream(file, name, &context, context.GetFileVersion(),
                                                            [&](CArchive& ar) { LoadRecord(ar, name, pRecord); });
    if (result != CStreamTableFile::kRead)
        return result;

    // Programmable outputs from firmware numbered above 100 are laid out as special firmware writes them; the
    // document takes the relay for special firmware from then on.
    const CSettingsStream* stream = FindSettingsStream(name);
    if (stream && (stream->m_nLayout & CSettingsStream::kMarksSpecialFirmware) &&
        IsSpecialFirmwareNumber(context.GetLoadFirmwareVersion()))
        m_doc.SetSpecialFirmware();
    return CStreamTableFile::kRead;
}

void CSettingsFile::LoadRecord(CArchive& ar, const std::string& name, CObject* pRecord)
{
    if (pRecord == nullptr)
    {
        m_doc.Serialize(ar);
        return;
    }
    const CSettingsStream* stream = FindSettingsStream(name);
    if (stream && stream->m_pfnIsRecord(*pRecord))
        CStreamTableFile::LoadThroughCopy(ar, *pRecord, {stream->m_pfnCopy, stream->m_pfnAssign});
    else
        pRecord->Serialize(ar); // another record (a file identity or version record): it loads all or nothing itself
}

std::optional<uint16_t> CSettingsFile::ReadFileVersion(const CCompoundFile& file)
{
    if (!file.HasStream(kVersionStreamName))
        return 0;
    CKzrFileVersion version;
    if (ReadStream(file, kVersionStreamName, &version, CFileRecordContext(m_doc, 0)) != CStreamTableFile::kRead)
    {
        m_strError = "The settings version of " + Quoted(file.GetPath()) + " is damaged.";
        return std::nullopt;
    }
    return version.m_wMajor;
}

void CSettingsFile::ReadFileRelay(const CCompoundFile& file, CFileRecordContext& context)
{
    CFileDoc header;
    if (ReadStream(file, kHeaderStreamName, &header, CFileRecordContext(m_doc, 0)) == CStreamTableFile::kRead)
        context.WithRelay(header.m_nRelayType, header.m_fFirmware, IsSpecialFirmwareVersion(header.m_fFirmware));
    else
        context.WithRelay(m_doc.GetRelayType(), m_doc.GetFirmwareVersion(), m_doc.IsSpecialFirmware());
}

int CSettingsFile::ReadSettingsVersion(const std::string& path)
{
    const int result = ReadStreamFromFile(path, kVersionStreamName, &m_doc.m_fileVersion);
    m_doc.m_wFileVersion = result ? m_doc.m_fileVersion.m_wMajor : 0;
    return result;
}

template <class THeader> void CSettingsFile::TakePlugInIdentity(const THeader& header)
{
    m_doc.m_model.m_strCatalog = header.m_astrText[kFileTextCatalog];
    m_doc.m_strSerial = header.m_astrText[kFileTextSerial];
    m_doc.m_strUnitAddress = header.m_astrText[kFileTextUnitAddress];
    m_doc.m_strFirmware = header.m_astrText[kFileTextFirmware];
    m_doc.m_model.m_nRelayType = header.m_nRelayType;
    m_doc.m_model.m_fFirmware = header.m_fFirmware;
    // The unit record's catalog field keeps its terminator whatever the file holds.
    CUnitInfo& unit = m_doc.m_unitInfo;
    const std::string& catalog = header.m_astrText[kFileTextCatalog];
    const size_t length = std::min(catalog.size(), sizeof unit.m_szCatalog - 1);
    std::memset(unit.m_szCatalog, 0, sizeof unit.m_szCatalog);
    std::memcpy(unit.m_szCatalog, catalog.data(), length);
    unit.m_fCpuVersion = header.m_fFirmware;
}

int CSettingsFile::OpenVyrFile(const std::string& path)
{
    CVYRFileDoc header;
    if (!ReadStreamFromFile(path, kVyrHeaderStreamName, &header))
        return 0;
    TakePlugInIdentity(header);
    // Relay-mode 0 is the VYR6100 (relay type 0), 1 every other VYR model.
    return HandToPlugIn(header.m_nRelayType == 0 ? kRelayModeVyr6100 : kRelayModeVyr, path);
}

int CSettingsFile::OpenLmoxFile(const std::string& path)
{
    CLMOXFileDoc header;
    if (!ReadStreamFromFile(path, kLmoxHeaderStreamName, &header))
        return 0;
    TakePlugInIdentity(header);
    return HandToPlugIn(kRelayModeLmoxAscii, path);
}

int CSettingsFile::HandToPlugIn(int nRelayMode, const std::string& path)
{
    // Without its plug-in nobody can read the file: the document stays in KZR mode and the open fails, rather
    // than going on with a mode object that does not exist.
    if (!m_doc.SetRelayMode(nRelayMode) || !m_doc.GetModeObject())
        return 0;
    CRelayMode& mode = *m_doc.GetModeObject();
    mode.SetFilePath(m_doc.m_astrPath[0]);
    mode.SetCatalogNumber(m_doc.m_model.m_strCatalog);
    mode.OpenSettingsFile(m_doc.Shell().GetFirstView(), path);
    return 1;
}

// --- Writing -----------------------------------------------------------------------------------------------------

int CSettingsFile::SaveStreamToFile(const std::string& name, CObject* pRecord)
{
    const std::string path = m_doc.GetPathName();
    if (!FileExists(path))
    {
        m_doc.m_bNewFile = 1;
        return SaveWithFileDialog({}, false, name, pRecord);
    }
    m_doc.m_bNewFile = 0;
    // A read-only file is never written: the user chooses another.
    if (CCompoundFile::IsReadOnlyFile(path))
        return SaveWithFileDialog({}, false, name, pRecord);
    return SaveWithFileDialog(path, false, name, pRecord);
}

int CSettingsFile::SaveWithFileDialog(const std::string& path, bool bReplace, const std::string& name, CObject* pRecord)
{
    std::string target = path;
    if (target.empty())
    {
        std::string proposed = m_doc.GetPathName();
        // Settings read from a file propose that file, so that the dialog opens at it and asks before replacing
        // it; a new settings set proposes its title.
        const std::string& read = m_doc.m_astrPath[0];
        if (proposed.empty() && bReplace)
            proposed = !m_doc.GetTitle().empty() && m_doc.GetTitle() == TitleOfPath(read)
                           ? read
                           : ProposedFileName(m_doc.GetTitle());
        target = m_doc.Shell().ChooseSettingsFile(proposed);
        if (target.empty())
            return 0;
    }
    // A failed save leaves no file behind and an existing one as it was, so nothing needs removing here.
    if (!OpenStorageForWrite(target, bReplace, name, pRecord))
        return 0;
    m_doc.SetPathName(target);
    return 1;
}

int CSettingsFile::OpenStorageForWrite(const std::string& path, bool, const std::string& name, CObject* pRecord)
{
    CWaitCursor wait(m_doc.Shell());
    if (WriteStreams(path, name, pRecord))
        return 1;
    m_doc.Shell().ShowFileError(std::string(kSaveFailed).append("\n").append(m_strError));
    return 0;
}

int CSettingsFile::WriteSettingsVersion()
{
    m_doc.m_fileVersion.Initialize();
    m_doc.m_wFileVersion = kCurrentVersion;
    return SaveStreamToFile(kVersionStreamName, &m_doc.m_fileVersion);
}

bool CSettingsFile::WriteStreams(const std::string& path, const std::string& name, CObject* pRecord)
{
    const bool bExists = FileExists(path);
    CCompoundFile file;
    file.SetWriteFunction(m_doc.GetFileWriteFunction());
    // Readable by its owner only, also when it replaces a file that others could read.
    file.SetFileMode(kSettingsFileMode);
    if (const CCompoundResult opened =
            bExists ? file.Open(path, CCompoundFile::EOpenMode::ReadWrite) : file.Create(path);
        !opened)
    {
        m_strError = opened.m_strMessage;
        return false;
    }
    std::optional<uint16_t> wFileVersion = bExists ? ReadFileVersion(file) : std::optional<uint16_t>(0);
    if (!wFileVersion)
        return false;

    // What to write, and in which version.
    const bool bWhole = name.empty() && pRecord == nullptr;
    CKzrFileVersion newVersion;
    newVersion.Initialize();
    std::vector<CStreamWrite> writes;
    uint16_t wTarget = kCurrentVersion;
    if (bWhole)
    {
        writes.emplace_back(kHeaderStreamName, nullptr);
        for (const CSettingsStream& stream : SettingsStreams())
            if (stream.IsWrittenWhole())
                writes.emplace_back(stream.m_pszName, &stream.m_pfnRecord(m_doc));
        writes.emplace_back(kVersionStreamName, &newVersion);
    }
    else
    {
        // A file that does not exist yet starts with the header (and its version, which lays out the rest).
        if (m_doc.m_bNewFile || !bExists)
            writes.emplace_back(kHeaderStreamName, nullptr);
        auto* pVersion = dynamic_cast<CKzrFileVersion*>(pRecord);
        if (pVersion != nullptr && name == kVersionStreamName)
            wTarget = pVersion->m_wMajor;
        else if (bExists)
            wTarget = *wFileVersion;
        else
            writes.emplace_back(kVersionStreamName, &newVersion);
        writes.emplace_back(name, pRecord);
    }

    if (bExists && wTarget != *wFileVersion && !ReLayoutStreams(file, *wFileVersion, wTarget, writes))
        return false;

    std::vector<CStreamTableFile::CStreamWrite> streams;
    for (const auto& [streamName, pStreamRecord] : writes)
    {
        CObject* pStore = pStreamRecord;
        streams.push_back({streamName, [this, pStore](CArchive& ar)
                           {
                               if (pStore == nullptr)
                                   m_doc.Serialize(ar);
                               else
                                   pStore->Serialize(ar);
                           }});
    }
    const CFileRecordContext context(m_doc, wTarget);
    if (!CStreamTableFile::WriteStreams(file, streams, &context, wTarget, m_strError))
        return false;

    if (bWhole)
    {
        m_doc.m_fileVersion = newVersion;
        m_doc.m_wFileVersion = kCurrentVersion;
        m_doc.SetModifiedFlag(false);
    }
    return true;
}

bool CSettingsFile::ReLayoutStreams(CCompoundFile& file, uint16_t wFrom, uint16_t wTo,
                                    const std::vector<CStreamWrite>& writes)
{
    // The streams this save does not write are read as the file's old version lays them out (for the relay its
    // header names) and written in the new one; members the old layout lacks take the document's values, as
    // they would when the stream is read into the document.
    CFileRecordContext from(m_doc, wFrom);
    ReadFileRelay(file, from);
    from.WithFileFirmwareText({});
    CFileRecordContext to(m_doc, wTo);
    ReadFileRelay(file, to);
    to.WithFileFirmwareText({});
    for (const CSettingsStream& stream : SettingsStreams())
    {
        if (!(stream.m_nLayout & CSettingsStream::kFollowsFileVersion) || !file.HasStream(stream.m_pszName))
            continue;
        const auto written = [&](const CStreamWrite& write) { return FindSettingsStream(write.first) == &stream; };
        if (std::any_of(writes.begin(), writes.end(), written))
            continue;
        std::vector<uint8_t> bytes;
        const std::unique_ptr<CObject> record = stream.m_pfnCopy(stream.m_pfnRecord(m_doc));
        if (file.ReadStream(stream.m_pszName, bytes))
        {
            try
            {
                CArchive in(CArchive::load, std::move(bytes), &from);
                in.SetObjectSchema(wFrom);
                record->Serialize(in);
                CArchive out(CArchive::store, {}, &to);
                out.SetObjectSchema(wTo);
                record->Serialize(out);
                if (file.WriteStream(stream.m_pszName, out.TakeBuffer()))
                    continue;
            }
            catch (const std::exception&)
            {
            }
        }
        m_strError = "The settings " + Quoted(stream.m_pszName) + " of " + Quoted(file.GetPath()) +
                     " are damaged and cannot be brought to the settings version written now.";
        return false;
    }
    return true;
}

int CSettingsFile::SaveStreamsToFile(const std::string& path, const std::vector<std::string>& names, bool bReplace)
{
    CWaitCursor wait(m_doc.Shell());
    if (WriteSheetStreams(path, names, bReplace))
        return 1;
    m_doc.Shell().ShowFileError(std::string(kSaveFailed).append("\n").append(m_strError));
    return 0;
}

bool CSettingsFile::WriteSheetStreams(const std::string& path, const std::vector<std::string>& names, bool bReplace)
{
    // A replaced file is built anew beside the old one and renamed over it once complete, like a new file.
    const bool bExisting = !bReplace && FileExists(path);
    CCompoundFile file;
    file.SetWriteFunction(m_doc.GetFileWriteFunction());
    // Readable by its owner only, also when it replaces a file that others could read.
    file.SetFileMode(kSettingsFileMode);
    if (const CCompoundResult opened =
            bExisting ? file.Open(path, CCompoundFile::EOpenMode::ReadWrite) : file.Create(path);
        !opened)
    {
        m_strError = opened.m_strMessage;
        return false;
    }
    const std::optional<uint16_t> wFileVersion = bExisting ? ReadFileVersion(file) : std::optional<uint16_t>(0);
    if (!wFileVersion)
        return false;

    CKzrFileVersion newVersion;
    newVersion.Initialize();
    std::vector<CStreamWrite> writes;
    if (!bExisting)
        writes.emplace_back(kHeaderStreamName, nullptr);
    writes.emplace_back(kVersionStreamName, &newVersion);
    for (const std::string& name : names)
    {
        const CSettingsStream* stream = FindSettingsStream(name);
        if (stream == nullptr)
        {
            m_strError = Quoted(name) + " is not a settings stream.";
            return false;
        }
        writes.emplace_back(stream->m_pszName, &stream->m_pfnRecord(m_doc));
    }

    // The streams written into an existing file take the layout of the firmware its header names, which is the
    // layout the file's streams are read with; an older file's other streams are brought to this version.
    CFileRecordContext context(m_doc, kCurrentVersion);
    if (bExisting)
    {
        CFileDoc header;
        if (ReadStream(file, kHeaderStreamName, &header, CFileRecordContext(m_doc, 0)) == CStreamTableFile::kRead)
            context.WithRelay(m_doc.GetRelayType(), header.m_fFirmware, m_doc.IsSpecialFirmware());
        context.WithFileFirmwareText({});
        if (*wFileVersion != kCurrentVersion && !ReLayoutStreams(file, *wFileVersion, kCurrentVersion, writes))
            return false;
    }

    std::vector<CStreamTableFile::CStreamWrite> streams;
    for (const auto& [streamName, pStreamRecord] : writes)
    {
        CObject* pStore = pStreamRecord;
        streams.push_back({streamName, [this, pStore](CArchive& ar)
                           {
                               if (pStore == nullptr)
                                   m_doc.Serialize(ar);
                               else
                                   pStore->Serialize(ar);
                           }});
    }
    if (!CStreamTableFile::WriteStreams(file, streams, &context, kCurrentVersion, m_strError))
        return false;
    m_doc.m_fileVersion = newVersion;
    m_doc.m_wFileVersion = kCurrentVersion;
    return true;
}
