#pragma once

// Shared by the flag-file and marker-file tests: a working folder of their own
// and system calls that fail on demand.

#include "core/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <memory>
#ifdef _WIN32
#include <io.h>
#endif

namespace testfiles {

inline QByteArray contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

inline bool writeContent(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A fresh temporary working folder holding an empty "db", one per test
// function, so no test sees another's files.
class WorkFolder
{
public:
    bool enter()
    {
        m_startFolder = QDir::currentPath();
        m_dir = std::make_unique<QTemporaryDir>();
        return m_dir->isValid() && QDir::setCurrent(m_dir->path()) &&
               QDir().mkdir(QStringLiteral("db"));
    }
    void leave()
    {
        // A test may have taken away the write permission; the folder must
        // still be removable.
        QFile::setPermissions(m_dir->filePath(QStringLiteral("db")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        QDir::setCurrent(m_startFolder);
        m_dir.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startFolder;
};

// Open descriptors of this process: a file the code under test forgets to
// close shows here.
inline int openDescriptors()
{
#ifdef _WIN32
    // The C runtime's descriptors that have a handle behind them.
    int open = 0;
    for (int fd = 0; fd < 2048; ++fd)
        open += _get_osfhandle(fd) != -1 ? 1 : 0;
    return open;
#else
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd"))
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
            .size());
#endif
}

// Makes the n-th use of one system call fail with an error number, or, for
// `RemoveThenOpen`, delete the file just before the n-th opening, as another
// program might. Undone when it goes away.
class InjectedFailure
{
public:
    enum Call { Open, Read, Write, Close, RemoveThenOpen };

    InjectedFailure(Call call, int err, int nth = 1)
    {
        s_call = call;
        s_err = err;
        s_nth = nth;
        s_count = 0;
        auto& calls = core::fileSystemCalls();
        calls.open = &open;
        calls.read = &read;
        calls.write = &write;
        calls.close = &close;
    }
    ~InjectedFailure() { core::fileSystemCalls() = core::systemFileCalls(); }
    InjectedFailure(const InjectedFailure&) = delete;
    InjectedFailure& operator=(const InjectedFailure&) = delete;

private:
    static bool strikes(Call call)
    {
        const bool same = call == s_call || (call == Open && s_call == RemoveThenOpen);
        return same && ++s_count == s_nth;
    }
    static int open(const char* path, int flags, int mode)
    {
        if (strikes(Open)) {
            if (s_call == RemoveThenOpen) {
                std::remove(path);
            } else {
                errno = s_err;
                return -1;
            }
        }
        return core::systemFileCalls().open(path, flags, mode);
    }
    static long long read(int fd, void* buffer, std::size_t count)
    {
        if (strikes(Read)) {
            errno = s_err;
            return -1;
        }
        return core::systemFileCalls().read(fd, buffer, count);
    }
    static long long write(int fd, const void* buffer, std::size_t count)
    {
        if (strikes(Write)) {
            errno = s_err;
            return -1;
        }
        return core::systemFileCalls().write(fd, buffer, count);
    }
    static int close(int fd)
    {
        // The descriptor is released even when the close reports a failure.
        const int result = core::systemFileCalls().close(fd);
        if (strikes(Close)) {
            errno = s_err;
            return -1;
        }
        return result;
    }

    static inline Call s_call = Open;
    static inline int s_err = 0;
    static inline int s_nth = 1;
    static inline int s_count = 0;
};

} // namespace testfiles
