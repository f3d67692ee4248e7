#pragma once

#include <string>
#include <vector>

class CDNPParameters;

// The DNP 3.0 point lists on disk: the master point-list file "dnpMaster.txt" and the converter's description
// file "mapxbin" in the data folder, and the point-map file the user writes from the Points Map dialog. Files are
// opened only when they are regular files; the point-map file is replaced only once the new one is complete.
// Each call returns the messages to show, in order (empty: nothing to tell).

inline constexpr const char* kOpenFileFailedText = "Open file failed!";
inline constexpr const char* kMasterOpenFailedSuffix = " - Open file failed!";
inline constexpr const char* kOpenDnpFileFailedText = "Open DNP file failed!";

// The catalog number offers DNP level 2: the paths under strDataFolder, then every list is emptied, the master
// point-list file is read into the master lists, and the converter's version is read from "mapxbin" (kept when
// that cannot be read). With an empty folder nothing changes.
std::vector<std::string> LoadMasterPointList(CDNPParameters& dnp, const std::string& strDataFolder);

// The master point-list file is read again into the master lists, which offer no mapped point afterwards; the
// mapped points take the columns a settings file does not keep from their master entries. Used after the DNP
// group was read from a settings file. A file that cannot be read leaves the master lists empty.
std::vector<std::string> ReloadMasterPointList(CDNPParameters& dnp);

// After a point map was read from the relay and converted: every list is emptied and the new master file read,
// so the uploaded points are all offered and none is mapped.
std::vector<std::string> TakeUploadedMasterPointList(CDNPParameters& dnp);

// Writes the point-map file of the mapped lists to strPath and on success makes it dnp.m_strPointMapFile. A
// FIFO, device, socket or folder under that name is refused with the reason, and nothing is changed; a file
// that cannot be written gives kOpenDnpFileFailedText and leaves the old file as it was.
struct CPointMapWrite
{
    bool m_bWritten = false;
    std::string m_strMessage;
};
CPointMapWrite WritePointMapFile(CDNPParameters& dnp, const std::string& strPath);
