#pragma once

#include "ScopedEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A new account's home for a scope: HOME points at an empty folder of its own (removed afterwards), and the
// user's folder names come from that home alone (XDG_CONFIG_HOME and XDG_DATA_HOME unset), so that its documents
// folder is "Documents" in it and is there only once MakeDocuments made it.
class CFreshHome
{
public:
    CFreshHome()
        : m_strPath(MakeFolder()),
          m_environment({{"HOME", m_strPath.c_str()}, {"XDG_CONFIG_HOME", nullptr}, {"XDG_DATA_HOME", nullptr}})
    {
    }
    ~CFreshHome()
    {
        std::error_code error;
        std::filesystem::remove_all(m_strPath, error);
    }
    CFreshHome(const CFreshHome&) = delete;
    CFreshHome& operator=(const CFreshHome&) = delete;

    const std::string& Path() const { return m_strPath; }
    std::string Documents() const { return m_strPath + "/Documents"; }
    // Makes the documents folder; its path.
    std::string MakeDocuments() const
    {
        std::filesystem::create_directory(Documents());
        return Documents();
    }

private:
    static std::string MakeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorel-home-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a home folder");
        return pattern;
    }

    std::string m_strPath;
    CScopedEnvironment m_environment;
};
