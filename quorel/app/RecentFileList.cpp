/*
 * Keeps distinct paths in memory, newest first, and moves them between that list and the numbered
 * profile entries. ReadList replaces the list and Add reorders it; a change reaches the profile
 * only through WriteList.
 */
#include "RecentFileList.h"

#include "platform/ui/Profile.h"

#include <algorithm>

namespace
{
std::string EntryName(int nIndex)
{
    return "File" + std::to_string(nIndex + 1);
}
} // namespace

void CRecentFileList::ReadList(const CProfile& profile)
{
    m_files.clear();
    for (int i = 0; i < m_nSize; ++i)
    {
        std::string path = profile.GetProfileString(kSection, EntryName(i));
        if (!path.empty() && std::ranges::find(m_files, path) == m_files.end())
            m_files.push_back(std::move(path));
    }
}

void CRecentFileList::WriteList(CProfile& profile) const
{
    // All m_nSize entries are written: with two files and a size of four, File3 and File4 become
    // empty, so no stale path returns at the next ReadList.
    for (int i = 0; i < m_nSize; ++i)
        profile.WriteProfileString(kSection, EntryName(i),
                                   static_cast<size_t>(i) < m_files.size() ? m_files[static_cast<size_t>(i)] : "");
}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    std::erase(m_files, path);
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > static_cast<size_t>(m_nSize))
        m_files.resize(static_cast<size_t>(m_nSize));
}
