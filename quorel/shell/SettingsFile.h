#pragma once

#include "quorel/common/StreamTableFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CArchive;
class CCompoundFile;
class CFileRecordContext;
class CObject;
class CQuorelDoc;
struct CSettingsStream;

// The KZR settings file of a document: a compound file with the header stream "Quorel Doc", the version
// stream "Quorel Settings Version" and one stream per settings record (SettingsStreams). The document's file
// operations (CQuorelDoc::ReadStreamFromFile, SaveStreamToFile, DoSave, ...) are carried out here.
//
// Every stream of a file is laid out as the file's version word says (its version stream's major version, 0
// without one): a stream read or written into an existing file follows that file's version, a new file and a
// whole-file save get version 6 with its version stream, and writing another version into an existing file lays
// the file's version-dependent streams out anew in the same save, so no file holds streams of two versions.
// A save builds the new file beside the old one and replaces it only when complete (CCompoundFile): a failed
// save leaves the old file as it was. A stream is read into a copy of its record, which replaces the record only
// when the whole stream was read.
class CSettingsFile
{
public:
    explicit CSettingsFile(CQuorelDoc& doc);

    int ReadStreamFromFile(const std::string& path, const std::string& name, CObject* pRecord);
    int SaveStreamToFile(const std::string& name, CObject* pRecord);
    int SaveWithFileDialog(const std::string& path, bool bReplace, const std::string& name, CObject* pRecord);
    int OpenStorageForWrite(const std::string& path, bool bReplace, const std::string& name, CObject* pRecord);
    int ReadSettingsVersion(const std::string& path);
    int WriteSettingsVersion();
    int SaveStreamsToFile(const std::string& path, const std::vector<std::string>& names, bool bReplace);
    int OpenVyrFile(const std::string& path);
    int OpenLmoxFile(const std::string& path);

private:
    using EReadResult = CStreamTableFile::EReadResult;
    // A stream to write: its name and record (null: the document's header).
    using CStreamWrite = std::pair<std::string, CObject*>;

    bool ReadAllStreams(CCompoundFile& file);
    EReadResult ReadStream(const CCompoundFile& file, const std::string& name, CObject* pRecord,
                           const CFileRecordContext& context);
    // Loads the record (null: the document's header) from ar; a settings stream's record through a scratch copy,
    // so that a short or damaged stream (which throws) leaves it unchanged.
    void LoadRecord(CArchive& ar, const std::string& name, CObject* pRecord);
    // The version word of an open file: its version stream's major version, 0 without one; none when the
    // version stream is damaged (m_strError says so).
    std::optional<uint16_t> ReadFileVersion(const CCompoundFile& file);
    // The relay an existing file's streams were written for (relay type, firmware, special firmware): its
    // header's, else the document's.
    void ReadFileRelay(const CCompoundFile& file, CFileRecordContext& context);
    bool WriteStreams(const std::string& path, const std::string& name, CObject* pRecord);
    bool ReLayoutStreams(CCompoundFile& file, uint16_t wFrom, uint16_t wTo, const std::vector<CStreamWrite>& writes);
    // The settings sheet's save of several streams in one commit (CQuorelDoc::SaveStreamsToFile).
    bool WriteSheetStreams(const std::string& path, const std::vector<std::string>& names, bool bReplace);
    // The identity of another family's file header (catalog, serial, unit address and firmware texts, relay
    // type, firmware version) becomes the document's.
    template <class THeader> void TakePlugInIdentity(const THeader& header);
    // Selects the family's relay mode and hands the file to its mode object: the file path the document keeps,
    // the catalog number, then the file itself. 0 when the plug-in could not be loaded.
    int HandToPlugIn(int nRelayMode, const std::string& path);

    CQuorelDoc& m_doc;
    std::string m_strError; // why the last step failed
};
