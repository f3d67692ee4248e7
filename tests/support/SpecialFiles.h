#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

// Special files under the names a save is asked to write: a FIFO, and a character device node (the one /dev/null
// is) where this process may make one (as root). A test runs its case for each, checks Unchanged() afterwards, and
// ends with QUOREL_SKIP_WITHOUT_DEVICE so that a run without the device case says so.
class CSpecialFiles
{
public:
    struct CFile
    {
        std::string m_strKind; // as a refusal names it: "a FIFO", "a device"
        std::string m_strPath;
        mode_t m_nType;
        // The refusal a writer shows for it.
        std::string RefusalText() const
        {
            return "Cannot save \"" + m_strPath + "\": it is " + m_strKind + ", not a regular file.";
        }
        // Whether it is still the special file that was made.
        bool Unchanged() const
        {
            struct stat status
            {
            };
            return ::lstat(m_strPath.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == m_nType;
        }
    };

    // Makes them in folder, named stem + "-fifo" and stem + "-device", then extension.
    explicit CSpecialFiles(const std::string& folder, const std::string& stem = "special",
                           const std::string& extension = "")
    {
        const std::string fifo = folder + "/" + stem + "-fifo" + extension;
        if (::mkfifo(fifo.c_str(), 0600) == 0)
            m_files.push_back({"a FIFO", fifo, S_IFIFO});
        else
            ADD_FAILURE() << "cannot make the FIFO " << fifo;
        const std::string device = folder + "/" + stem + "-device" + extension;
        if (::geteuid() == 0 && ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
            m_files.push_back({"a device", device, S_IFCHR});
        else
            m_bDeviceMissing = true;
    }

    const std::vector<CFile>& Files() const { return m_files; }
    bool DeviceMissing() const { return m_bDeviceMissing; }

private:
    std::vector<CFile> m_files;
    bool m_bDeviceMissing = false;
};

// Ends a test whose device case could not run as skipped (its other cases have run and count).
#define QUOREL_SKIP_WITHOUT_DEVICE(files)                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if ((files).DeviceMissing())                                                                                   \
            GTEST_SKIP() << "no device node: making one needs root";                                                   \
    } while (false)
