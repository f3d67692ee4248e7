/*
 * Creates a uniquely named folder and directs both profile scopes to separate subfolders of it.
 */
#include "TempProfileFolder.h"

#include "platform/ui/Profile.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

CTempProfileFolder::CTempProfileFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorel-profile-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary profile folder");
    m_strRoot = pattern;
    m_strUser = m_strRoot + "/user";
    m_strSystem = m_strRoot + "/system";
    CProfile::SetFolder(CProfile::kUserScope, m_strUser);
    CProfile::SetFolder(CProfile::kSystemScope, m_strSystem);
}

CTempProfileFolder::~CTempProfileFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_strRoot, error);
}
