/*
 * Loads a library from the running program's folder and hands out the addresses of its exports.
 * Load joins ProgramFolder and FileName into a full path, so dlopen() does no search of its own.
 * The handle lasts until the next Load, Free or the destructor, and addresses from Symbol must not
 * be used after that.
 */
#include "SharedLibrary.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

CSharedLibrary::~CSharedLibrary()
{
    Free();
}

std::string CSharedLibrary::FileName(std::string_view name)
{
    if (name.size() > 4 && name.substr(name.size() - 4) == ".dll")
        name.remove_suffix(4);
    // An embedded NUL would end the path early at c_str().
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return {};
    return "lib" + std::string(name) + ".so";
}

std::string CSharedLibrary::ProgramFolder()
{
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    // readlink() writes no terminating NUL, so the length comes from n.
    std::string folder(path, size_t(n));
    size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string{} : folder.substr(0, slash);
}

bool CSharedLibrary::Load(std::string_view name)
{
    // Freed first: a Load that fails leaves no library loaded.
    Free();
    m_strError.clear();
    const std::string file = FileName(name);
    if (file.empty())
    {
        m_strError = std::string("\"").append(name).append("\" is not a library name");
        return false;
    }
    const std::string folder = ProgramFolder();
    if (folder.empty())
    {
        m_strError = "the program's folder cannot be found: " + std::string(std::strerror(errno));
        return false;
    }
    const std::string path = folder + "/" + file;
    m_hModule = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_hModule)
    {
        const char* why = ::dlerror();
        m_strError = why ? why : "cannot load " + path;
        return false;
    }
    return true;
}

void CSharedLibrary::Free()
{
    if (m_hModule)
        ::dlclose(m_hModule);
    m_hModule = nullptr;
}

void* CSharedLibrary::Symbol(const char* name) const
{
    return m_hModule ? ::dlsym(m_hModule, name) : nullptr;
}
