/*
 * Keeps loaded libraries in a map keyed by the resolved file name, not the plug-in name, so two
 * plug-ins mapped to one name share a library. Load resolves the name, then reuses a loaded entry
 * or makes a new one.
 */
#include "PlugInLibraries.h"

#include "platform/SharedLibrary.h"

// Defined here because unique_ptr needs the complete CSharedLibrary to destroy it.
CPlugInLibraries::CPlugInLibraries() = default;

CPlugInLibraries::~CPlugInLibraries() = default;

std::string CPlugInLibraries::LibraryName(const std::string& plugIn) const
{
    const auto it = m_names.find(plugIn);
    return it == m_names.end() ? plugIn : it->second;
}

void CPlugInLibraries::SetLibraryName(const std::string& plugIn, const std::string& library)
{
    m_names[plugIn] = library;
}

CSharedLibrary* CPlugInLibraries::Load(const std::string& plugIn)
{
    const std::string name = LibraryName(plugIn);
    std::unique_ptr<CSharedLibrary>& library = m_libraries[name];
    if (library && library->IsLoaded())
        return library.get();
    library = std::make_unique<CSharedLibrary>();
    if (library->Load(name))
        return library.get();
    // Copied before reset() destroys the object that holds the text; the emptied slot lets a later
    // call try again.
    m_strError = library->ErrorText();
    library.reset();
    return nullptr;
}

void CPlugInLibraries::FreeAll()
{
    m_libraries.clear();
    m_names.clear();
}

CPlugInLibraries& PlugInLibraries()
{
    static CPlugInLibraries libraries;
    return libraries;
}
