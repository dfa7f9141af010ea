#pragma once

// The file tests' view of what POSIX and Windows do differently: which
// failures can be made at all, and how.

#ifdef _WIN32
#include <QFile>
#include <QTemporaryDir>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace testplatform {

// Whether a read-only file can still be written, so that a permission failure
// cannot be made: as root on Linux, and under Wine when root runs it, for Wine
// leaves the read-only attribute to the Unix permissions.
inline bool writesThroughPermissions()
{
#ifdef _WIN32
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read-only"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const bool written = file.open(QIODevice::WriteOnly);
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return written;
#else
    return ::geteuid() == 0;
#endif
}

// Whether a folder without write permission keeps files from being made in
// it. Windows ignores the read-only attribute of a folder.
inline bool readOnlyFoldersHold()
{
#ifdef _WIN32
    return false;
#else
    return !writesThroughPermissions();
#endif
}

// Windows has neither FIFOs nor sockets in the file system, and symbolic
// links only for privileged users.
#ifdef _WIN32
constexpr bool HasSpecialFiles = false;
#else
constexpr bool HasSpecialFiles = true;
#endif

// A device that opens for reading.
#ifdef _WIN32
constexpr const char* DevicePath = "NUL";
#else
constexpr const char* DevicePath = "/dev/zero";
#endif

// Makes a FIFO; only where HasSpecialFiles.
inline int makeFifo(const char* path)
{
#ifdef _WIN32
    (void)path;
    return -1;
#else
    return ::mkfifo(path, 0600);
#endif
}

// Makes a symbolic link; only where HasSpecialFiles.
inline int makeSymlink(const char* target, const char* path)
{
#ifdef _WIN32
    (void)target;
    (void)path;
    return -1;
#else
    return ::symlink(target, path);
#endif
}

} // namespace testplatform
