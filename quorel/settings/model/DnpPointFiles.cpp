/*
 * Loads the DNP master point list into the master lists and writes the user's point-map file. The
 * three load functions share ReadMasterFile and differ in what they clear beforehand. The master
 * lists are reached through CDNPdata and not through the dnp object, so a load changes them for
 * every user of that class. Failures come back as messages for the caller to show.
 */
#include "DnpPointFiles.h"

#include "quorel/records/DNPParameters.h"
#include "quorel/records/MasterPointList.h"

#include "platform/RegularFile.h"
#include "platform/ReplacingFile.h"

#include <sys/stat.h>

namespace
{
constexpr size_t kMapxbinReadBytes = 64 * 1024;

// Reads the master file at dnp.m_strMasterFile into the master lists; the messages of a failure.
std::vector<std::string> ReadMasterFile(CDNPParameters& dnp)
{
    CRegularFile file;
    std::string bytes;
    if (!file.Open(dnp.m_strMasterFile) || !file.ReadAll(bytes, kMasterListMaxBytes))
    {
        // The master lists stay empty: they show what the file offers, and it offers nothing now.
        for (int type = 0; type < CDNPdata::kPointTypes; ++type)
            CDNPdata::MasterList(type)->clear();
        std::vector<std::string> messages{dnp.m_strMasterFile + kMasterOpenFailedSuffix};
        // A refused kind of file adds its reason as a second message after the general one.
        if (!file.RefusedKind().empty())
            messages.push_back(file.ErrorText());
        return messages;
    }
    CMasterPointList list;
    const EMasterListRead result = ReadMasterPointList(std::string_view(bytes), list);
    if (result != kMasterListRead)
    {
        // The header that was read is kept even though the list is rejected; the lists are emptied
        // so that no points of an earlier file are offered.
        dnp.m_strMasterHeader = list.m_strMasterHeader;
        for (int type = 0; type < CDNPdata::kPointTypes; ++type)
            CDNPdata::MasterList(type)->clear();
        return {kWrongMasterListText};
    }
    dnp.TakeMasterPointList(std::move(list));
    return {};
}
} // namespace

std::vector<std::string> LoadMasterPointList(CDNPParameters& dnp, const std::string& strDataFolder)
{
    if (strDataFolder.empty())
        return {};
    // The folder must be set before the reads, which take their paths from dnp.
    dnp.SetDataFolder(strDataFolder);
    dnp.ClearAllLists();
    std::vector<std::string> messages = ReadMasterFile(dnp);

    CRegularFile description;
    std::string bytes;
    // A master file that failed does not stop this read, so both failures can be reported, the
    // master's first.
    if (!description.Open(dnp.m_strMapxbinFile) || !description.ReadAll(bytes, kMapxbinReadBytes))
        messages.push_back(kOpenFileFailedText);
    else
        dnp.m_strMapxbinVersion = ReadMapxbinVersion(bytes);
    return messages;
}

std::vector<std::string> ReloadMasterPointList(CDNPParameters& dnp)
{
    // Without a master path nothing is read and the lists stay as they are.
    if (dnp.m_strMasterFile.empty())
        return {};
    return ReadMasterFile(dnp);
}

std::vector<std::string> TakeUploadedMasterPointList(CDNPParameters& dnp)
{
    dnp.ClearAllLists();
    return ReadMasterFile(dnp);
}

CPointMapWrite WritePointMapFile(CDNPParameters& dnp, const std::string& strPath)
{
    struct stat status
    {
    };
    // A path that does not exist yet passes this test and is created below.
    if (::stat(strPath.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    {
        CRegularFile file;
        // Opened just to obtain the reason for the refusal.
        file.Open(strPath);
        return {false, file.ErrorText()};
    }
    const std::string bytes = PointMapFileText(dnp, dnp.m_aMappedList);
    CReplacingFile file;
    if (!file.Create(strPath) || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
        return {false, kOpenDnpFileFailedText};
    // Set after Commit has succeeded, so a failed write keeps the former path.
    dnp.m_strPointMapFile = strPath;
    return {true, {}};
}
