#pragma once

#include "VyrSettingsStreams.h"

#include "platform/CompoundFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CArchive;
class CObject;

namespace vyr
{
class IVyrDocumentShell;
class IVyrSettingsFileOwner;

// The VYR settings file (".vyr") of the settings sheet: a compound file with the header stream "Vyrpad Doc", the
// settings version "Vyrpad Settings Version" and one stream per settings group (VyrSettingsStreams). It reads a
// whole file, one stream into a record or the header, and saves a whole file or one stream into it; a save
// builds the new file beside the old one and replaces it only when complete (CCompoundFile), so a failed save
// leaves the old file as it was and no partial new one. Files are opened for reading only to be read.
//
// Every stream of a file is laid out as the file's settings version says (0 without one): a new file and a
// whole-file save get version 1 with its version stream; a stream saved into an existing file follows that
// file's version, so no file holds streams of two layouts.
class CVYRDocument
{
public:
    static constexpr int kDataFromFile = 22;
    static constexpr const char* kOpenFailed = "Failed to open document.";
    static constexpr const char* kSaveFailed = "Failed to save document.";

    // What the last whole-file read found: whether the header was read, and the settings streams the file does
    // not hold or that could not be read (their records and pages were left as they were).
    struct CReadReport
    {
        bool m_bHeader = false;
        std::vector<std::string> m_missing;
        std::vector<std::string> m_damaged;
    };

    explicit CVYRDocument(IVyrDocumentShell* pShell = nullptr);

    // The sheet whose records and pages the document reads and writes (not owned).
    void SetManager(IVyrSettingsFileOwner* pOwner) { m_pOwner = pOwner; }
    void SetShell(IVyrDocumentShell* pShell);

    // Reads path: with a record, the named stream into it; with no record, the named header stream into the
    // mode object; with no record and an empty name the whole file (header, then every settings stream, each
    // read stream marking its pages 22). 1 when the stream (the header, for a whole file) was read. A file that is
    // not a compound file, a missing stream or a missing header give 0 without a message; a damaged stream is
    // reported through the shell (a whole-file read names every damaged group and still succeeds).
    int ReadSettingsFile(const std::string& path, CObject* pObject, const std::string& name);
    // Writes one stream (no record: the header) or, with no record and an empty name, the whole file into the
    // document's path: an existing writable file in place, a read-only one under a name chosen in the save dialog
    // (proposing its name), a path whose file disappeared created again, no path through the save dialog. A new
    // file gets the header before the stream. 1 when written, 0 when not (the user cancelled, or the failure was
    // reported).
    int WriteSettingsFile(CObject* pObject, const std::string& name);
    // Saves the whole file under path (empty: through the save dialog, proposing the title up to its first blank
    // when bReplace is set).
    int DoSave(const std::string& path, bool bReplace);
    // The next write makes a new file at its path, as if none were there (the header first): the file that is there
    // is replaced only once the new one is complete, never deleted before.
    void ReplaceFileOnNextWrite() { m_bReplaceNext = true; }

    // The header stream in both directions: catalog number, serial, unit address and firmware texts, model code
    // (32 bits) and firmware version (32-bit float). Loading is all or nothing and then hands the identity to the
    // mode object.
    void Serialize(CArchive& ar);

    const std::string& GetPathName() const { return m_strPathName; }
    // Keeps the path; a path (not an empty one) also makes its file name the document's title.
    void SetPathName(const std::string& path);
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    // The title as the user knows it: "Untitled" while no file named the document. The history files' save
    // dialogs propose it.
    std::string GetDocTitle() const;
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    // Set while the document's path names no existing file: the first stream written carries the header.
    bool IsNewFile() const { return m_bNewFile != 0; }

    const CReadReport& GetReadReport() const { return m_report; }
    // Why the last read or save failed.
    const std::string& GetLastError() const { return m_strError; }
    // Whether the last read has shown why it failed (a damaged stream); when not, the caller says so.
    bool ErrorShown() const { return m_bErrorShown; }

    // The function saves write their bytes with (tests make a save fail part-way).
    void SetWriteFunction(CCompoundFile::CWriteFunction writer) { m_writer = std::move(writer); }

private:
    enum EReadResult
    {
        kRead,
        kMissing,
        kDamaged,
    };
    struct CStreamWrite
    {
        std::string m_strName;
        CObject* m_pRecord; // null: the header
    };

    bool ReadAll(const CCompoundFile& file);
    // Shows a failure of a read through the shell, once said.
    void ShowReadError(const std::string& text);
    EReadResult ReadStream(const CCompoundFile& file, const std::string& name, CObject* pRecord, uint32_t nSchema);
    // The layout word of an open file; none when its version stream is damaged.
    std::optional<uint16_t> ReadFileVersion(const CCompoundFile& file);
    int SaveAs(const std::string& path, bool bReplace, CObject* pObject, const std::string& name);
    bool SaveToPath(const std::string& path, CObject* pObject, const std::string& name);

    IVyrSettingsFileOwner* m_pOwner = nullptr;
    IVyrDocumentShell* m_pShell;
    std::string m_strPathName;
    std::string m_strTitle;
    bool m_bModified = false;
    uint8_t m_bNewFile = 0;
    bool m_bReplaceNext = false;
    CReadReport m_report;
    std::string m_strError;
    bool m_bErrorShown = false;
    CCompoundFile::CWriteFunction m_writer;
};
} // namespace vyr
