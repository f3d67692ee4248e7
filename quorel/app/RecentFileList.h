#pragma once

#include "quorel/shell/ProfileKeys.h"

#include <string>
#include <vector>

class CProfile;

// The most recently used settings files, newest first, kept in the profile section "Recent File List" as
// "File1" to "FileN".
class CRecentFileList
{
public:
    static constexpr const char* kSection = ProfileKeys::kRecentFileSection;

    explicit CRecentFileList(int nSize) : m_nSize(nSize) {}

    // Reads the entries; empty ones are skipped.
    void ReadList(const CProfile& profile);
    // Writes every entry (emptied ones as empty texts).
    void WriteList(CProfile& profile) const;
    // Puts path first, once; the oldest falls off when the list is full.
    void Add(const std::string& path);

    const std::vector<std::string>& Files() const { return m_files; }

private:
    int m_nSize;
    std::vector<std::string> m_files;
};
