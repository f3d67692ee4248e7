#pragma once

// An entry of the profile with its default: the program's keys are declared as tables of these and read and
// written through CProfile.
struct CProfileInt
{
    const char* m_pszSection;
    const char* m_pszEntry;
    int m_nDefault;
};
struct CProfileString
{
    const char* m_pszSection;
    const char* m_pszEntry;
    const char* m_pszDefault;
};
