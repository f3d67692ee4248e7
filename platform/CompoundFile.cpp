#include "CompoundFile.h"

#include "RegularFile.h"
#include "ReplacingFile.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
constexpr uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
// Structured storage stores at most 31 UTF-16 characters of a name (the 32nd is the terminator).
constexpr long kMaxNameChars = 31;
// Stream data moves in chunks of this size.
constexpr size_t kChunk = 64 * 1024;

// --- libgsf's complaints -------------------------------------------------------------------------------------
// libgsf reports what it finds wrong in a file (a directory entry longer than the file, a loop in the directory)
// as log messages and goes on without the damaged part. Those messages are collected while one of our calls
// runs, so that such a file is reported as damaged instead of quietly losing streams.
thread_local std::vector<std::string>* t_pComplaints = nullptr;

void OnGsfLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    if (t_pComplaints && !(level & G_LOG_LEVEL_DEBUG))
        t_pComplaints->emplace_back(message ? message : "");
    else
        g_log_default_handler(domain, level, message, nullptr);
}

void InitGsf()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       gsf_init();
                       const auto levels =
                           static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
                       // Some of libgsf's complaints carry no domain of their own.
                       for (const char* domain : {"libgsf", "libgsf:msole", static_cast<const char*>(nullptr)})
                           g_log_set_handler(domain, levels, OnGsfLog, nullptr);
                   });
}

class CComplaints
{
public:
    CComplaints() : m_pOuter(t_pComplaints) { t_pComplaints = &m_list; }
    ~CComplaints() { t_pComplaints = m_pOuter; }
    CComplaints(const CComplaints&) = delete;
    CComplaints& operator=(const CComplaints&) = delete;
    bool Any() const { return !m_list.empty(); }
    const std::string& First() const { return m_list.front(); }

private:
    std::vector<std::string> m_list;
    std::vector<std::string>* m_pOuter;
};

// --- GObject ownership -----------------------------------------------------------------------------------------
struct CUnref
{
    void operator()(gpointer p) const
    {
        if (p)
            g_object_unref(p);
    }
};
template <class T> using CGsfPtr = std::unique_ptr<T, CUnref>;

// An output child is closed before its last reference goes, as libgsf expects.
struct CCloseUnref
{
    void operator()(GsfOutput* p) const
    {
        if (!p)
            return;
        if (!gsf_output_is_closed(p))
            gsf_output_close(p);
        g_object_unref(p);
    }
};
using COutputPtr = std::unique_ptr<GsfOutput, CCloseUnref>;

// --- names -----------------------------------------------------------------------------------------------------
std::string UpperName(const std::string& name)
{
    gchar* up = g_utf8_strup(name.c_str(), static_cast<gssize>(name.size()));
    std::string result(up ? up : "");
    g_free(up);
    return result;
}

// Structured storage's order of sibling names: shorter first, then by the upper-cased name.
bool StorageOrderLess(const std::string& a, const std::string& b)
{
    const glong la = g_utf8_strlen(a.c_str(), static_cast<gssize>(a.size()));
    const glong lb = g_utf8_strlen(b.c_str(), static_cast<gssize>(b.size()));
    if (la != lb)
        return la < lb;
    return UpperName(a) < UpperName(b);
}

bool IsValidStreamName(const std::string& name)
{
    if (name.empty() || !g_utf8_validate(name.c_str(), static_cast<gssize>(name.size()), nullptr))
        return false;
    glong units = 0;
    gunichar2* utf16 = g_utf8_to_utf16(name.c_str(), static_cast<glong>(name.size()), nullptr, &units, nullptr);
    const bool fits = utf16 && units <= kMaxNameChars;
    g_free(utf16);
    if (!fits)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == ':' || c == '!')
            return false;
    return true;
}

// --- results ---------------------------------------------------------------------------------------------------
std::string SystemText(int error)
{
    return std::system_category().message(error);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

CCompoundResult Fail(ECompoundError error, std::string message, int systemError = 0)
{
    return CCompoundResult{error, systemError, std::move(message)};
}

// A failure to open or create path, classified by the system error.
CCompoundResult OpenFailure(const std::string& path, int error)
{
    ECompoundError kind = ECompoundError::NotFound;
    if (error == EACCES || error == EPERM || error == EROFS)
        kind = ECompoundError::AccessDenied;
    return Fail(kind, "Cannot open " + Quoted(path) + ": " + SystemText(error) + ".", error);
}

// detail: what is wrong, from us or from libgsf (whose texts may run over several lines and end in a stop).
CCompoundResult Damaged(const std::string& path, const std::string& detail)
{
    std::string text;
    for (char c : detail)
    {
        const bool space = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (!space)
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return Fail(ECompoundError::Damaged, Quoted(path) + " is damaged (" + text + ").");
}

CCompoundResult SaveFailure(const std::string& path, int error)
{
    return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(path) + ": " + SystemText(error) + ".", error);
}

// The reason an existing file may not be written (an errno value), or 0 when it may.
int ReadOnlyReason(const std::string& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return 0;
    if (::access(path.c_str(), W_OK) != 0)
        return errno == EROFS ? EROFS : EACCES;
    // The administrator passes access(); a file without any write permission is read-only for it all the same.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return 0;
}

// A path whose last part is a symbolic link is replaced by the file it names, so that a save updates that file
// instead of replacing the link.
std::string ResolveLink(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_symlink(path, ec))
    {
        auto target = std::filesystem::canonical(path, ec);
        if (!ec)
            return target.string();
    }
    return path;
}

std::string ParentFolder(const std::string& path)
{
    auto parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

ssize_t DefaultWrite(int fd, const void* data, size_t count)
{
    return ::write(fd, data, count);
}

struct CSourceEntry
{
    std::string m_strName;
    bool m_bStorage = false;
    int m_nIndex = 0; // libgsf's child index
};

struct CPending
{
    std::string m_strName;
    std::optional<std::vector<uint8_t>> m_data; // empty: removed
};
} // namespace

struct CCompoundFile::CImpl
{
    std::string m_strPath;   // as the caller gave it
    std::string m_strTarget; // the file written (a link resolved)
    EOpenMode m_eMode = EOpenMode::Read;
    bool m_bOpen = false;
    bool m_bNew = false;          // no file at the path yet
    bool m_bDropExisting = false; // Create over an existing file: none of its content is kept
    int m_hFile = -1;             // the locked file, -1 while there is none
    off_t m_nFileSize = 0;
    CGsfPtr<GsfInput> m_pInput;
    CGsfPtr<GsfInfile> m_pInfile;
    std::vector<CSourceEntry> m_entries;
    std::map<std::string, CPending> m_pending; // by upper-cased name
    CWriteFunction m_fnWrite = DefaultWrite;
    int m_nFileMode = -1; // permissions of every committed file; -1: the old file's, or 0666 less the umask

    void Release();
    CCompoundResult LockExisting(int lockKind);
    CCompoundResult LoadDirectory();
    CCompoundResult CheckTree(GsfInfile* storage, const std::string& where, int depth);
    CCompoundResult ReadChild(GsfInfile* storage, int index, const std::string& name, std::vector<uint8_t>& data) const;
    CCompoundResult CopyStorage(GsfInfile* source, GsfOutfile* target) const;
    CCompoundResult Build(std::vector<uint8_t>& bytes) const;
    CCompoundResult WriteAndReplace(const std::vector<uint8_t>& bytes, int& newFile);
    const CSourceEntry* FindEntry(const std::string& upper) const;
};

void CCompoundFile::CImpl::Release()
{
    m_pInfile.reset();
    m_pInput.reset();
    if (m_hFile >= 0)
        ::close(m_hFile); // also drops the flock
    m_hFile = -1;
    m_entries.clear();
    m_pending.clear();
    m_bOpen = m_bNew = m_bDropExisting = false;
    m_nFileSize = 0;
}

// Opens m_strTarget and takes its lock. The lock is taken on the file the path names at that moment; when a
// writer renamed a new file over it meanwhile, the lock is on the old one and is taken again on the new.
CCompoundResult CCompoundFile::CImpl::LockExisting(int lockKind)
{
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        // A FIFO or a device under the name is refused without waiting for a writer or a carrier.
        CRegularFile file;
        if (!file.Open(m_strTarget))
        {
            if (!file.RefusedKind().empty())
                return Fail(ECompoundError::NotCompound,
                            "Cannot open " + Quoted(m_strPath) + ": it is " + file.RefusedKind() +
                                ", not a regular file.",
                            file.Error());
            return OpenFailure(m_strPath, file.Error());
        }
        const struct stat st = file.Status();
        const int fd = file.Release();
        if (::flock(fd, lockKind | LOCK_NB) != 0)
        {
            int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Fail(ECompoundError::InUse, Quoted(m_strPath) + " is in use by another program.", error);
            return OpenFailure(m_strPath, error);
        }
        struct stat now
        {
        };
        if (::stat(m_strTarget.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
        {
            m_hFile = fd;
            m_nFileSize = st.st_size;
            return {};
        }
        ::close(fd);
    }
    return Fail(ECompoundError::InUse, Quoted(m_strPath) + " is in use by another program.", EWOULDBLOCK);
}

CCompoundResult CCompoundFile::CImpl::LoadDirectory()
{
    m_pInfile.reset();
    m_pInput.reset();
    m_entries.clear();

    uint8_t head[sizeof kSignature] = {};
    if (::pread(m_hFile, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head) ||
        std::memcmp(head, kSignature, sizeof head) != 0)
        return Fail(ECompoundError::NotCompound, Quoted(m_strPath) + " is not a compound file.");

    // libgsf reads through a stream of its own on a duplicate of the locked descriptor (the lock belongs to
    // both), so it reads exactly the file that is locked. The duplicate shares the file position, which a commit
    // leaves at the end: libgsf expects to start at the beginning.
    int dup = ::fcntl(m_hFile, F_DUPFD_CLOEXEC, 0);
    if (dup < 0)
        return OpenFailure(m_strPath, errno);
    ::lseek(dup, 0, SEEK_SET);
    FILE* stream = ::fdopen(dup, "rb");
    if (!stream)
    {
        int error = errno;
        ::close(dup);
        return OpenFailure(m_strPath, error);
    }
    m_pInput.reset(gsf_input_stdio_new_FILE(m_strTarget.c_str(), stream, FALSE));
    if (!m_pInput)
    {
        std::fclose(stream);
        return Damaged(m_strPath, "the file cannot be read");
    }

    CComplaints complaints;
    GError* error = nullptr;
    m_pInfile.reset(gsf_infile_msole_new(m_pInput.get(), &error));
    if (!m_pInfile)
    {
        std::string detail = error && error->message ? error->message : "not a readable compound file";
        g_clear_error(&error);
        m_pInput.reset();
        return Damaged(m_strPath, detail);
    }
    auto checked = CheckTree(m_pInfile.get(), "", 0);
    if (checked && complaints.Any())
        checked = Damaged(m_strPath, complaints.First());
    if (!checked)
    {
        m_entries.clear();
        m_pInfile.reset();
        m_pInput.reset();
    }
    return checked;
}

// Walks the whole tree once (so that libgsf has looked at every entry) and records the root's children.
CCompoundResult CCompoundFile::CImpl::CheckTree(GsfInfile* storage, const std::string& where, int depth)
{
    // libgsf refuses loops in the directory, so the depth is bounded by the number of entries; this bound only
    // keeps the recursion short on a pathological but loop-free file.
    if (depth > 64)
        return Damaged(m_strPath, "its storages are nested too deeply");
    const int count = gsf_infile_num_children(storage);
    std::vector<std::string> seen;
    for (int i = 0; i < count; ++i)
    {
        const char* raw = gsf_infile_name_by_index(storage, i);
        std::string name = raw ? raw : "";
        CGsfPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
        if (!child)
            return Damaged(m_strPath, "the entry " + Quoted(where + name) + " cannot be read");
        std::string upper = UpperName(name);
        if (std::find(seen.begin(), seen.end(), upper) != seen.end())
            return Damaged(m_strPath, "the name " + Quoted(where + name) + " is used twice");
        seen.push_back(upper);
        const bool isStorage = GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0;
        if (isStorage)
        {
            if (auto r = CheckTree(GSF_INFILE(child.get()), where + name + "/", depth + 1); !r)
                return r;
        }
        else if (gsf_input_size(child.get()) > m_nFileSize)
            return Damaged(m_strPath, "the stream " + Quoted(where + name) + " is longer than the file");
        if (depth == 0)
            m_entries.push_back({name, isStorage, i});
    }
    return {};
}

CCompoundResult CCompoundFile::CImpl::ReadChild(GsfInfile* storage, int index, const std::string& name,
                                                std::vector<uint8_t>& data) const
{
    data.clear();
    CComplaints complaints;
    CGsfPtr<GsfInput> child(gsf_infile_child_by_index(storage, index));
    if (!child)
        return Damaged(m_strPath, "the stream " + Quoted(name) + " cannot be read");
    const gsf_off_t size = gsf_input_size(child.get());
    // The length comes from the file: it sizes nothing before it is known to fit in the file.
    if (size < 0 || size > m_nFileSize)
        return Damaged(m_strPath, "the stream " + Quoted(name) + " is longer than the file");
    data.resize(static_cast<size_t>(size));
    for (size_t done = 0; done < data.size();)
    {
        const size_t chunk = std::min(kChunk, data.size() - done);
        if (!gsf_input_read(child.get(), chunk, data.data() + done))
        {
            data.clear();
            return Damaged(m_strPath, "the stream " + Quoted(name) + " cannot be read");
        }
        done += chunk;
    }
    if (complaints.Any())
    {
        data.clear();
        return Damaged(m_strPath, complaints.First());
    }
    return {};
}

// Copies every entry of a sub-storage, class identity included (embedded items live in sub-storages).
CCompoundResult CCompoundFile::CImpl::CopyStorage(GsfInfile* source, GsfOutfile* target) const
{
    guint8 clsid[16] = {};
    if (GSF_IS_INFILE_MSOLE(source) && gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(source), clsid))
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(target), clsid);
    const int count = gsf_infile_num_children(source);
    for (int i = 0; i < count; ++i)
    {
        const char* raw = gsf_infile_name_by_index(source, i);
        std::string name = raw ? raw : "";
        CGsfPtr<GsfInput> child(gsf_infile_child_by_index(source, i));
        if (!child)
            return Damaged(m_strPath, "the entry " + Quoted(name) + " cannot be read");
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0)
        {
            COutputPtr sub(gsf_outfile_new_child(target, name.c_str(), TRUE));
            if (!sub)
                return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");
            if (auto r = CopyStorage(GSF_INFILE(child.get()), GSF_OUTFILE(sub.get())); !r)
                return r;
            continue;
        }
        std::vector<uint8_t> data;
        if (auto r = ReadChild(source, i, name, data); !r)
            return r;
        COutputPtr out(gsf_outfile_new_child(target, name.c_str(), FALSE));
        if (!out || (!data.empty() && !gsf_output_write(out.get(), data.size(), data.data())))
            return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");
    }
    return {};
}

// The complete new file, in memory.
CCompoundResult CCompoundFile::CImpl::Build(std::vector<uint8_t>& bytes) const
{
    CGsfPtr<GsfOutput> sink(gsf_output_memory_new());
    CGsfPtr<GsfOutfile> root(gsf_outfile_msole_new(sink.get()));
    if (!sink || !root)
        return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");

    if (m_pInfile && !m_bDropExisting)
    {
        guint8 clsid[16] = {};
        if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(m_pInfile.get()), clsid))
            gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), clsid);
        for (const auto& entry : m_entries)
        {
            if (m_pending.count(UpperName(entry.m_strName)))
                continue;
            if (entry.m_bStorage)
            {
                CGsfPtr<GsfInput> child(gsf_infile_child_by_index(m_pInfile.get(), entry.m_nIndex));
                COutputPtr sub(gsf_outfile_new_child(root.get(), entry.m_strName.c_str(), TRUE));
                if (!child || !GSF_IS_INFILE(child.get()))
                    return Damaged(m_strPath, "the entry " + Quoted(entry.m_strName) + " cannot be read");
                if (!sub)
                    return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");
                if (auto r = CopyStorage(GSF_INFILE(child.get()), GSF_OUTFILE(sub.get())); !r)
                    return r;
                continue;
            }
            std::vector<uint8_t> data;
            if (auto r = ReadChild(m_pInfile.get(), entry.m_nIndex, entry.m_strName, data); !r)
                return r;
            COutputPtr out(gsf_outfile_new_child(root.get(), entry.m_strName.c_str(), FALSE));
            if (!out || (!data.empty() && !gsf_output_write(out.get(), data.size(), data.data())))
                return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");
        }
    }
    for (const auto& [upper, pending] : m_pending)
    {
        if (!pending.m_data)
            continue;
        COutputPtr out(gsf_outfile_new_child(root.get(), pending.m_strName.c_str(), FALSE));
        const auto& data = *pending.m_data;
        if (!out || (!data.empty() && !gsf_output_write(out.get(), data.size(), data.data())))
            return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");
    }
    if (!gsf_output_close(GSF_OUTPUT(root.get())))
        return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ": the file is too large.");
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    const gsf_off_t size = gsf_output_size(sink.get());
    if (!data || size <= 0)
        return Fail(ECompoundError::WriteFailed, "Cannot save " + Quoted(m_strPath) + ".");
    bytes.assign(data, data + size);
    return {};
}

// Writes the new file beside the old one, syncs it and renames it over the old one. newFile receives the new
// file's descriptor, already locked for us, so that the lock passes to the new file without a gap.
CCompoundResult CCompoundFile::CImpl::WriteAndReplace(const std::vector<uint8_t>& bytes, int& newFile)
{
    newFile = -1;
    const std::string folder = ParentFolder(m_strTarget);
    // The new file is locked from its creation: the lock passes to it without a gap, and no clean-up of
    // leftovers takes it for one.
    std::string temp;
    const int fd = CReplacingFile::CreateTemporary(m_strTarget, O_RDWR, temp);
    if (fd < 0)
        return SaveFailure(m_strPath, errno);
    auto fail = [&](int error)
    {
        ::unlink(temp.c_str());
        ::close(fd);
        return SaveFailure(m_strPath, error);
    };
    if (m_hFile >= 0)
    {
        struct stat st
        {
        };
        if (::fstat(m_hFile, &st) == 0)
        {
            if (::fchown(fd, st.st_uid, st.st_gid) != 0)
            {
                // Only the administrator may give a file away: the new file stays ours.
            }
            if (m_nFileMode < 0)
                ::fchmod(fd, st.st_mode & 07777);
        }
    }
    if (m_nFileMode >= 0 && ::fchmod(fd, static_cast<mode_t>(m_nFileMode)) != 0)
        return fail(errno);
    for (size_t done = 0; done < bytes.size();)
    {
        ssize_t n = m_fnWrite(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        if (n == 0)
            return fail(EIO);
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::rename(temp.c_str(), m_strTarget.c_str()) != 0)
        return fail(errno);
    // The rename itself reaches the disk with the folder.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    newFile = fd;
    return {};
}

const CSourceEntry* CCompoundFile::CImpl::FindEntry(const std::string& upper) const
{
    if (m_bDropExisting)
        return nullptr;
    for (const auto& entry : m_entries)
        if (UpperName(entry.m_strName) == upper)
            return &entry;
    return nullptr;
}

CCompoundFile::CCompoundFile() : m_pImpl(std::make_unique<CImpl>())
{
    InitGsf();
}

CCompoundFile::~CCompoundFile()
{
    m_pImpl->Release();
}

bool CCompoundFile::IsCompoundFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    uint8_t head[sizeof kSignature] = {};
    struct stat st
    {
    };
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
                    std::memcmp(head, kSignature, sizeof head) == 0;
    ::close(fd);
    return ok;
}

bool CCompoundFile::IsReadOnlyFile(const std::string& path)
{
    return ReadOnlyReason(path) != 0;
}

CCompoundResult CCompoundFile::Open(const std::string& path, EOpenMode mode)
{
    Close();
    auto& d = *m_pImpl;
    d.m_strPath = path;
    d.m_strTarget = ResolveLink(path);
    d.m_eMode = mode;
    CReplacingFile::RemoveLeftovers(d.m_strTarget);
    if (mode == EOpenMode::ReadWrite)
    {
        if (int reason = ReadOnlyReason(d.m_strTarget))
            return Fail(ECompoundError::AccessDenied, "Cannot write " + Quoted(path) + ": " + SystemText(reason) + ".",
                        reason);
    }
    if (auto r = d.LockExisting(mode == EOpenMode::ReadWrite ? LOCK_EX : LOCK_SH); !r)
        return r;
    if (auto r = d.LoadDirectory(); !r)
    {
        d.Release();
        return r;
    }
    d.m_bOpen = true;
    return {};
}

CCompoundResult CCompoundFile::Create(const std::string& path)
{
    Close();
    auto& d = *m_pImpl;
    d.m_strPath = path;
    d.m_strTarget = ResolveLink(path);
    d.m_eMode = EOpenMode::ReadWrite;
    CReplacingFile::RemoveLeftovers(d.m_strTarget);
    struct stat st
    {
    };
    if (::stat(d.m_strTarget.c_str(), &st) == 0)
    {
        if (int reason = ReadOnlyReason(d.m_strTarget))
            return Fail(ECompoundError::AccessDenied, "Cannot write " + Quoted(path) + ": " + SystemText(reason) + ".",
                        reason);
        if (auto r = d.LockExisting(LOCK_EX); !r)
            return r;
        d.m_bDropExisting = true;
    }
    else
    {
        if (errno != ENOENT)
            return OpenFailure(path, errno);
        struct stat folder
        {
        };
        if (::stat(ParentFolder(d.m_strTarget).c_str(), &folder) != 0)
            return OpenFailure(path, errno);
        if (!S_ISDIR(folder.st_mode))
            return OpenFailure(path, ENOTDIR);
        d.m_bNew = true;
    }
    d.m_bOpen = true;
    return {};
}

void CCompoundFile::Close()
{
    m_pImpl->Release();
}

bool CCompoundFile::IsOpen() const
{
    return m_pImpl->m_bOpen;
}

bool CCompoundFile::IsWritable() const
{
    return m_pImpl->m_bOpen && m_pImpl->m_eMode == EOpenMode::ReadWrite;
}

const std::string& CCompoundFile::GetPath() const
{
    return m_pImpl->m_strPath;
}

std::vector<std::string> CCompoundFile::GetStreamNames() const
{
    const auto& d = *m_pImpl;
    std::vector<std::string> names;
    if (!d.m_bOpen)
        return names;
    if (!d.m_bDropExisting)
        for (const auto& entry : d.m_entries)
            if (!entry.m_bStorage && !d.m_pending.count(UpperName(entry.m_strName)))
                names.push_back(entry.m_strName);
    for (const auto& [upper, pending] : d.m_pending)
        if (pending.m_data)
            names.push_back(pending.m_strName);
    std::sort(names.begin(), names.end(), StorageOrderLess);
    return names;
}

bool CCompoundFile::HasStream(const std::string& name) const
{
    const auto& d = *m_pImpl;
    if (!d.m_bOpen)
        return false;
    const std::string upper = UpperName(name);
    if (auto it = d.m_pending.find(upper); it != d.m_pending.end())
        return it->second.m_data.has_value();
    const CSourceEntry* entry = d.FindEntry(upper);
    return entry && !entry->m_bStorage;
}

CCompoundResult CCompoundFile::ReadStream(const std::string& name, std::vector<uint8_t>& data) const
{
    const auto& d = *m_pImpl;
    data.clear();
    if (!d.m_bOpen)
        return Fail(ECompoundError::NotOpen, "No compound file is open.");
    const std::string upper = UpperName(name);
    if (auto it = d.m_pending.find(upper); it != d.m_pending.end() && it->second.m_data)
    {
        data = *it->second.m_data;
        return {};
    }
    const CSourceEntry* entry = d.m_pending.count(upper) ? nullptr : d.FindEntry(upper);
    if (!entry || entry->m_bStorage || !d.m_pInfile)
        return Fail(ECompoundError::NoSuchStream, Quoted(d.m_strPath) + " has no stream " + Quoted(name) + ".");
    return d.ReadChild(d.m_pInfile.get(), entry->m_nIndex, entry->m_strName, data);
}

CCompoundResult CCompoundFile::WriteStream(const std::string& name, std::vector<uint8_t> data)
{
    auto& d = *m_pImpl;
    if (!IsWritable())
        return Fail(ECompoundError::NotOpen, d.m_bOpen ? Quoted(d.m_strPath) + " is open for reading only."
                                                       : std::string("No compound file is open."));
    if (!IsValidStreamName(name))
        return Fail(ECompoundError::BadStreamName, Quoted(name) + " cannot be used as a stream name.");
    const std::string upper = UpperName(name);
    if (const CSourceEntry* entry = d.FindEntry(upper); entry && entry->m_bStorage)
        return Fail(ECompoundError::BadStreamName,
                    Quoted(name) + " is a storage in " + Quoted(d.m_strPath) + ", not a stream.");
    d.m_pending[upper] = CPending{name, std::move(data)};
    return {};
}

CCompoundResult CCompoundFile::RemoveStream(const std::string& name)
{
    auto& d = *m_pImpl;
    if (!IsWritable())
        return Fail(ECompoundError::NotOpen, d.m_bOpen ? Quoted(d.m_strPath) + " is open for reading only."
                                                       : std::string("No compound file is open."));
    if (!HasStream(name))
        return Fail(ECompoundError::NoSuchStream, Quoted(d.m_strPath) + " has no stream " + Quoted(name) + ".");
    const std::string upper = UpperName(name);
    if (d.FindEntry(upper))
        d.m_pending[upper] = CPending{name, std::nullopt};
    else
        d.m_pending.erase(upper);
    return {};
}

CCompoundResult CCompoundFile::Commit()
{
    auto& d = *m_pImpl;
    if (!IsWritable())
        return Fail(ECompoundError::NotOpen, d.m_bOpen ? Quoted(d.m_strPath) + " is open for reading only."
                                                       : std::string("No compound file is open."));
    if (!d.m_bNew && !d.m_bDropExisting && d.m_pending.empty())
        return {};
    std::vector<uint8_t> bytes;
    if (auto r = d.Build(bytes); !r)
        return r;
    int newFile = -1;
    if (auto r = d.WriteAndReplace(bytes, newFile); !r)
        return r;

    // The new file is in place: hold it (and its lock) instead of the old one and read its directory back.
    d.m_pInfile.reset();
    d.m_pInput.reset();
    if (d.m_hFile >= 0)
        ::close(d.m_hFile);
    d.m_hFile = newFile;
    d.m_nFileSize = static_cast<off_t>(bytes.size());
    d.m_pending.clear();
    d.m_bNew = d.m_bDropExisting = false;
    if (auto r = d.LoadDirectory(); !r)
        return Fail(ECompoundError::Damaged,
                    Quoted(d.m_strPath) + " was saved but cannot be read back: " + r.m_strMessage, r.m_nSystemError);
    return {};
}

void CCompoundFile::SetFileMode(mode_t mode)
{
    m_pImpl->m_nFileMode = static_cast<int>(mode & 07777);
}

void CCompoundFile::SetWriteFunction(CWriteFunction writer)
{
    m_pImpl->m_fnWrite = writer ? std::move(writer) : CWriteFunction(DefaultWrite);
}
