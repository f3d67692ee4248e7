#include "VYRDocument.h"

#include "VyrDocumentShell.h"
#include "VyrFileIdentity.h"
#include "VyrSettingsFileOwner.h"
#include "vyrpad/records/VyrFileVersion.h"

#include "quorel/common/DocumentTitle.h"
#include "quorel/common/ProposedFileName.h"
#include "quorel/common/StreamTableFile.h"
#include "quorel/records/LoadAllOrNothing.h"
#include "quorel/records/Object.h"

#include "platform/Archive.h"

#include <filesystem>
#include <system_error>

namespace vyr
{
namespace
{
IVyrDocumentShell& NoShell()
{
    static IVyrDocumentShell shell;
    return shell;
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The wait cursor for the length of a file operation.
class CWaitCursor
{
public:
    explicit CWaitCursor(IVyrDocumentShell& shell) : m_shell(shell) { m_shell.SetWaitCursor(true); }
    ~CWaitCursor() { m_shell.SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IVyrDocumentShell& m_shell;
};

} // namespace

CVYRDocument::CVYRDocument(IVyrDocumentShell* pShell) : m_pShell(pShell ? pShell : &NoShell()) {}

void CVYRDocument::SetPathName(const std::string& path)
{
    m_strPathName = path;
    if (!path.empty())
        m_strTitle = TitleOfPath(path);
}

std::string CVYRDocument::GetDocTitle() const
{
    return DocumentTitle(m_strTitle);
}

void CVYRDocument::SetShell(IVyrDocumentShell* pShell)
{
    m_pShell = pShell ? pShell : &NoShell();
}

void CVYRDocument::Serialize(CArchive& ar)
{
    if (!m_pOwner)
        return;
    if (ar.IsStoring())
    {
        const CVyrFileIdentity identity = m_pOwner->GetFileIdentity();
        ar << identity.m_strCatalog << identity.m_strSerial << identity.m_strUnitAddress << identity.m_strFirmware
           << identity.m_nModel << identity.m_fFirmware;
        return;
    }
    CVyrFileIdentity identity = m_pOwner->GetFileIdentity();
    LoadAllOrNothing(identity,
                     [&ar](CVyrFileIdentity& r) {
                         ar >> r.m_strCatalog >> r.m_strSerial >> r.m_strUnitAddress >> r.m_strFirmware >> r.m_nModel >>
                             r.m_fFirmware;
                     });
    m_pOwner->SetFileIdentity(identity);
}

// --- Reading -----------------------------------------------------------------------------------------------------

int CVYRDocument::ReadSettingsFile(const std::string& path, CObject* pObject, const std::string& name)
{
    if (!m_pOwner)
        return 0;
    const bool bWholeFile = pObject == nullptr && name.empty();
    if (bWholeFile)
        m_report = {};
    m_strError.clear();
    m_bErrorShown = false;
    // Reading one stream into a record does not make the document equal to a file; a whole file read does.
    const bool bWasModified = m_bModified;
    m_bModified = true;
    CWaitCursor wait(*m_pShell);

    // Anything but a compound file (a text file named ".vyr") is refused without a word and without touching a
    // record; the caller says so.
    CCompoundFile file;
    if (!CCompoundFile::IsCompoundFile(path))
    {
        m_strError = Quoted(path) + " is not a VYR settings file.";
        m_bModified = bWasModified;
        return 0;
    }
    // A compound file that cannot be opened (cut short, its structure damaged) says what is wrong with it.
    if (const CCompoundResult opened = file.Open(path, CCompoundFile::EOpenMode::Read); !opened)
    {
        m_strError = opened.m_strMessage;
        m_bModified = bWasModified;
        return 0;
    }
    if (bWholeFile)
    {
        const bool bRead = ReadAll(file);
        m_bModified = bRead ? false : bWasModified;
        return bRead ? 1 : 0;
    }

    m_bModified = bWasModified;
    const std::optional<uint16_t> version = ReadFileVersion(file);
    if (!version)
    {
        ShowReadError(std::string(kOpenFailed) + "\n" + m_strError);
        return 0;
    }
    const EReadResult result = ReadStream(file, name, pObject, *version);
    if (result == kDamaged)
    {
        m_strError = "The settings " + Quoted(name) + " of " + Quoted(path) + " are damaged and were not read.";
        ShowReadError(std::string(kOpenFailed) + "\n" + m_strError);
    }
    else if (result == kMissing)
    {
        m_strError = Quoted(path) + " holds no " + Quoted(name) + ".";
    }
    return result == kRead ? 1 : 0;
}

bool CVYRDocument::ReadAll(const CCompoundFile& file)
{
    // The version lays out every other stream and the header names the relay they were made for: without
    // either read, nothing of the file is.
    const std::optional<uint16_t> version = ReadFileVersion(file);
    if (!version)
    {
        ShowReadError(std::string(kOpenFailed) + "\n" + m_strError);
        return false;
    }
    const EReadResult header = ReadStream(file, kVyrHeaderStream, nullptr, *version);
    if (header != kRead)
    {
        m_strError =
            "The relay identity of " + Quoted(file.GetPath()) + (header == kMissing ? " is missing." : " is damaged.");
        return false;
    }
    m_report.m_bHeader = true;
    m_pOwner->SetFileVersionWord(*version);

    for (const CVyrSettingsStream& stream : VyrSettingsStreams())
    {
        const EReadResult result =
            ReadStream(file, stream.m_pszName, &m_pOwner->StreamRecord(stream.m_eStream), *version);
        if (result == kMissing)
            m_report.m_missing.push_back(stream.m_pszName);
        else if (result == kDamaged)
            m_report.m_damaged.push_back(stream.m_pszName);
        if (result != kRead)
            continue; // its pages keep their state
        for (EVyrSettingsPage page : stream.m_aePage)
            if (page != kPageNone)
                m_pOwner->SetPageState(page, kDataFromFile);
    }
    if (!m_report.m_damaged.empty())
    {
        std::string text = "These settings of " + Quoted(file.GetPath()) + " are damaged and were left as they were:";
        for (const std::string& stream : m_report.m_damaged)
            text += "\n" + stream;
        ShowReadError(text);
    }
    return true;
}

void CVYRDocument::ShowReadError(const std::string& text)
{
    m_pShell->ShowFileError(text);
    m_bErrorShown = true;
}

CVYRDocument::EReadResult CVYRDocument::ReadStream(const CCompoundFile& file, const std::string& name, CObject* pRecord,
                                                   uint32_t nSchema)
{
    const CStreamTableFile::EReadResult result = CStreamTableFile::ReadStream(file, name, nullptr, nSchema,
                                                                              [&](CArchive& ar)
                                                                              {
                                                                                  // Every record loads all or nothing:
                                                                                  // a short or damaged stream leaves it
                                                                                  // as it was.
                                                                                  if (pRecord == nullptr)
                                                                                      Serialize(ar);
                                                                                  else
                                                                                      pRecord->Serialize(ar);
                                                                              });
    switch (result)
    {
    case CStreamTableFile::kRead:
        return kRead;
    case CStreamTableFile::kMissing:
        return kMissing;
    default:
        return kDamaged;
    }
}

std::optional<uint16_t> CVYRDocument::ReadFileVersion(const CCompoundFile& file)
{
    if (!file.HasStream(kVyrVersionStream))
        return 0;
    CVyrFileVersion version;
    if (ReadStream(file, kVyrVersionStream, &version, 0) != kRead)
    {
        m_strError = "The settings version of " + Quoted(file.GetPath()) + " is damaged.";
        return std::nullopt;
    }
    return version.m_wMajor;
}

// --- Writing -----------------------------------------------------------------------------------------------------

int CVYRDocument::WriteSettingsFile(CObject* pObject, const std::string& name)
{
    if (!m_pOwner)
        return 0;
    if (FileExists(m_strPathName))
    {
        m_bNewFile = 0;
        // A read-only file is never written: the user chooses another name, starting from its own.
        if (CCompoundFile::IsReadOnlyFile(m_strPathName))
            return SaveAs({}, false, pObject, name);
        return SaveAs(m_strPathName, false, pObject, name);
    }
    m_bNewFile = 1;
    const std::string oldPath = m_strPathName;
    m_strPathName.clear();
    // A document never saved proposes its title in the save dialog.
    const int result = SaveAs(oldPath, true, pObject, name);
    if (!result && m_strPathName.empty())
        m_strPathName = oldPath;
    return result;
}

int CVYRDocument::DoSave(const std::string& path, bool bReplace)
{
    if (!m_pOwner)
        return 0;
    return SaveAs(path, bReplace, nullptr, {});
}

int CVYRDocument::SaveAs(const std::string& path, bool bReplace, CObject* pObject, const std::string& name)
{
    std::string target = path;
    if (target.empty())
    {
        std::string proposed = m_strPathName;
        if (proposed.empty() && bReplace)
            proposed = ProposedFileName(m_strTitle);
        target = m_pShell->ChooseSaveFile(proposed);
        if (target.empty())
            return 0;
    }
    CWaitCursor wait(*m_pShell);
    // A failed save leaves no new file behind and an existing one as it was: nothing is deleted here, so a file
    // that existed before the save is never lost.
    if (!SaveToPath(target, pObject, name))
    {
        m_pShell->ShowFileError(std::string(kSaveFailed) + "\n" + m_strError);
        return 0;
    }
    SetPathName(target);
    return 1;
}

bool CVYRDocument::SaveToPath(const std::string& path, CObject* pObject, const std::string& name)
{
    const bool bExists = FileExists(path) && !m_bReplaceNext;
    m_bReplaceNext = false;
    CCompoundFile file;
    file.SetWriteFunction(m_writer);
    // A settings file holds the relay's test password: it is readable by its owner only, also when it replaces
    // a file that others could read.
    file.SetFileMode(0600);
    if (const CCompoundResult opened =
            bExists ? file.Open(path, CCompoundFile::EOpenMode::ReadWrite) : file.Create(path);
        !opened)
    {
        m_strError = opened.m_strMessage;
        return false;
    }

    const bool bWholeFile = pObject == nullptr && name.empty();
    CVyrFileVersion newVersion;
    newVersion.Initialize();
    uint16_t wVersion = newVersion.m_wMajor;
    std::vector<CStreamWrite> writes;
    if (bWholeFile)
    {
        writes.push_back({kVyrHeaderStream, nullptr});
        writes.push_back({kVyrVersionStream, &newVersion});
        for (const CVyrSettingsStream& stream : VyrSettingsStreams())
            writes.push_back({stream.m_pszName, &m_pOwner->StreamRecord(stream.m_eStream)});
    }
    else
    {
        if (bExists)
        {
            const std::optional<uint16_t> fileVersion = ReadFileVersion(file);
            if (!fileVersion)
                return false;
            wVersion = *fileVersion;
        }
        // The first stream written into a new file carries the header (and a file that did not exist its
        // version).
        if ((m_bNewFile || !bExists) && name != kVyrHeaderStream)
            writes.push_back({kVyrHeaderStream, nullptr});
        if (!bExists && name != kVyrVersionStream)
            writes.push_back({kVyrVersionStream, &newVersion});
        writes.push_back({name, pObject});
    }

    std::vector<CStreamTableFile::CStreamWrite> streams;
    for (const CStreamWrite& write : writes)
    {
        CObject* pRecord = write.m_pRecord;
        streams.push_back({write.m_strName, [this, pRecord](CArchive& ar)
                           {
                               if (pRecord == nullptr)
                                   Serialize(ar);
                               else
                                   pRecord->Serialize(ar);
                           }});
    }
    if (!CStreamTableFile::WriteStreams(file, streams, nullptr, wVersion, m_strError))
        return false;
    if (bWholeFile)
        m_bModified = false;
    m_bNewFile = 0;
    return true;
}
} // namespace vyr
