#pragma once

#include "Export.h"

#include <string>
#include <string_view>

// A shared library of ours, loaded by name from the running program's own folder: the name "KzrProtocol"
// (or "KzrProtocol.dll", as the system names its libraries) is the file "libKzrProtocol.so" beside the
// program. Loaded RTLD_NOW | RTLD_LOCAL, so that two libraries exporting the same names each keep their own.
// Never searched for elsewhere: a name that holds a path separator is refused.
class QUOREL_EXPORT CSharedLibrary
{
public:
    CSharedLibrary() = default;
    ~CSharedLibrary();
    CSharedLibrary(const CSharedLibrary&) = delete;
    CSharedLibrary& operator=(const CSharedLibrary&) = delete;

    // Loads the library (freeing one loaded before). False with ErrorText() when it cannot be loaded.
    bool Load(std::string_view name);
    // Unloads it; nothing when none is loaded.
    void Free();
    bool IsLoaded() const { return m_hModule != nullptr; }

    // The address of an export, nullptr when the library lacks it (or none is loaded).
    void* Symbol(const char* name) const;
    template <class TFunction> TFunction* Function(const char* name) const
    {
        return reinterpret_cast<TFunction*>(Symbol(name));
    }

    // Why the last Load failed, with the system loader's own text.
    const std::string& ErrorText() const { return m_strError; }

    // The file a library name stands for: "KzrProtocol.dll" and "KzrProtocol" give "libKzrProtocol.so";
    // empty for a name that is not a plain file name.
    static std::string FileName(std::string_view name);
    // The folder of the running program, without a trailing '/'; empty when it cannot be found.
    static std::string ProgramFolder();

private:
    void* m_hModule = nullptr;
    std::string m_strError;
};
