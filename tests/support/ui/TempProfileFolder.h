#pragma once

#include <string>

// Points the user and machine-wide profiles at a new temporary folder for its lifetime (the folder is removed
// afterwards), so that tests neither see nor change the real profile.
class CTempProfileFolder
{
public:
    CTempProfileFolder();
    ~CTempProfileFolder();
    CTempProfileFolder(const CTempProfileFolder&) = delete;
    CTempProfileFolder& operator=(const CTempProfileFolder&) = delete;

    const std::string& UserFolder() const { return m_strUser; }
    const std::string& SystemFolder() const { return m_strSystem; }

private:
    std::string m_strRoot;
    std::string m_strUser;
    std::string m_strSystem;
};
