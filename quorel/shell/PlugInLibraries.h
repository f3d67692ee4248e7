#pragma once

#include <map>
#include <memory>
#include <string>

class CSharedLibrary;

// The relay-family plug-in libraries of the program, loaded by name from the program's folder on first use and
// kept loaded for the rest of the run: a mode object unloaded by its plug-in leaves the library in place, and
// the next mode object of that family comes from the same library. Freed at the end of the run, after the
// document has released its mode object. One per process; user-interface thread only.
class CPlugInLibraries
{
public:
    CPlugInLibraries();
    ~CPlugInLibraries();
    CPlugInLibraries(const CPlugInLibraries&) = delete;
    CPlugInLibraries& operator=(const CPlugInLibraries&) = delete;

    // The file a plug-in name is loaded from: "Vyrpad.dll" is the library "Vyrpad" unless another name stands for
    // it (tests point the names at libraries built for the purpose).
    std::string LibraryName(const std::string& plugIn) const;
    void SetLibraryName(const std::string& plugIn, const std::string& library);

    // The loaded plug-in, loading it when needed; null when it cannot be loaded, with the loader's text in
    // ErrorText().
    CSharedLibrary* Load(const std::string& plugIn);
    const std::string& ErrorText() const { return m_strError; }

    // Frees every plug-in library and forgets the names set for tests. No mode object of theirs may be alive.
    void FreeAll();

private:
    std::map<std::string, std::string> m_names;
    std::map<std::string, std::unique_ptr<CSharedLibrary>> m_libraries;
    std::string m_strError;
};

CPlugInLibraries& PlugInLibraries();
