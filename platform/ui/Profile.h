#pragma once

#include "platform/Export.h"
#include "platform/ProfileKey.h"

#include <string>

// A profile of sections and entries kept between runs: an INI file named after the application in a folder
// named after the company, in the user's config folder (user scope) or the machine-wide one (system scope,
// written by the administrator). Each call reads or writes the file, so folders set with SetFolder apply at
// once. Texts are UTF-8.
class QUOREL_EXPORT CProfile
{
public:
    enum EScope
    {
        kUserScope,
        kSystemScope,
    };

    CProfile(std::string company, std::string application, EScope eScope = kUserScope);

    // The entry's value; nDefault when it is missing or not a whole number.
    int GetProfileInt(const std::string& section, const std::string& entry, int nDefault) const;
    // The entry's text; the default when it is missing.
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& strDefault = {}) const;
    // Write an entry; false when the file could not be written (the value is then not kept).
    bool WriteProfileInt(const std::string& section, const std::string& entry, int nValue);
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

    int Get(const CProfileInt& key) const { return GetProfileInt(key.m_pszSection, key.m_pszEntry, key.m_nDefault); }
    std::string Get(const CProfileString& key) const
    {
        return GetProfileString(key.m_pszSection, key.m_pszEntry, key.m_pszDefault);
    }
    bool Write(const CProfileInt& key, int nValue) { return WriteProfileInt(key.m_pszSection, key.m_pszEntry, nValue); }
    bool Write(const CProfileString& key, const std::string& value)
    {
        return WriteProfileString(key.m_pszSection, key.m_pszEntry, value);
    }

    // The file behind the profile.
    std::string FileName() const;

    // The application profile in force: the one installed with InstallApp, else the program's own (company
    // "Norvale Quorel", application "Quorel").
    static CProfile& App();
    // Installs the application profile (not owned); nullptr puts the program's own back.
    static void InstallApp(CProfile* profile);
    // Moves the folder of a scope's profiles (the program keeps the platform's folders; tests use a temporary
    // one). Applies to every profile of that scope from the next call on.
    static void SetFolder(EScope eScope, const std::string& folder);

private:
    std::string m_strCompany;
    std::string m_strApplication;
    EScope m_eScope;
};
