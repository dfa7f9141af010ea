/*
 * Wraps a file descriptor in an object and turns failed system calls into EInOutError. The class
 * makes its system calls through one shared table, so swapping an entry affects every object at
 * once. Opening first checks that the descriptor is a regular file and only then stores it.
 * Written bytes gather in memory until close() sends them, so a writer must call close(): the
 * destructor drops what is still pending. replaceFileContent() runs the whole sequence of create,
 * write and close.
 */
#include "TextFile.h"

#include "IoError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace core {
namespace {

#ifdef _WIN32
constexpr int NonBlocking = 0;
constexpr int CloseOnExec = 0;
// Without this flag Windows would translate line ends, and byte counts would no longer match the
// file.
constexpr int BinaryMode = _O_BINARY;
#else
// A FIFO opened for reading would otherwise wait for a writer for ever.
constexpr int NonBlocking = O_NONBLOCK | O_NOCTTY;
constexpr int CloseOnExec = O_CLOEXEC;
constexpr int BinaryMode = 0;
#endif

int sysOpen(const char* path, int flags, int mode)
{
    return ::open(path, flags, mode);
}

int sysClose(int fd)
{
    return ::close(fd);
}

long long sysRead(int fd, void* buffer, std::size_t count)
{
#ifdef _WIN32
    return ::_read(fd, buffer, static_cast<unsigned>(count));
#else
    return ::read(fd, buffer, count);
#endif
}

long long sysWrite(int fd, const void* buffer, std::size_t count)
{
#ifdef _WIN32
    return ::_write(fd, buffer, static_cast<unsigned>(count));
#else
    return ::write(fd, buffer, count);
#endif
}

long long sysRegularFileSize(int fd)
{
    struct stat st
    {};
    if (::fstat(fd, &st) != 0)
        return -1;
    if (!S_ISREG(st.st_mode)) {
        // fstat succeeded, so errno holds no cause yet; callers read it after a -1.
        errno = EACCES;
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

int sysTruncate(int fd)
{
#ifdef _WIN32
    return ::_chsize(fd, 0);
#else
    return ::ftruncate(fd, 0);
#endif
}

constexpr FileSystemCalls SystemCalls{sysOpen,  sysClose,           sysRead,
                                      sysWrite, sysRegularFileSize, sysTruncate};

// A changeable copy; SystemCalls stays constant, so the table can be restored from it.
FileSystemCalls g_calls = SystemCalls;

} // namespace

FileSystemCalls& fileSystemCalls()
{
    return g_calls;
}

const FileSystemCalls& systemFileCalls()
{
    return SystemCalls;
}

TextFile::~TextFile()
{
    closeQuietly();
}

// The source is left with -1, so only one object ever closes the descriptor.
TextFile::TextFile(TextFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)),
      m_pending(std::move(other.m_pending))
{
}

TextFile& TextFile::operator=(TextFile&& other) noexcept
{
    // Without this test, a self-move would close the very descriptor it is meant to keep.
    if (this != &other) {
        closeQuietly();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_pending = std::move(other.m_pending);
    }
    return *this;
}

// Pending bytes are discarded, not written, and a failing close goes unreported.
void TextFile::closeQuietly() noexcept
{
    if (m_fd >= 0)
        g_calls.close(m_fd);
    m_fd = -1;
    m_pending.clear();
}

// On success the file stays open at its start, so reading can follow without another open.
int TextFile::testOpen(const std::string& path) noexcept
{
    closeQuietly();
    const int fd = g_calls.open(path.c_str(), O_RDONLY | NonBlocking | CloseOnExec | BinaryMode, 0);
    if (fd < 0) {
        const int err = errno;
        const EInOutError e = ioErrorForPath(err, path);
        return e.code();
    }
    if (g_calls.regularFileSize(fd) < 0) {
        g_calls.close(fd);
        return IoAccessDenied;
    }
    m_fd = fd;
    m_path = path;
    return IoOk;
}

// The mode 0666 matters only when O_CREAT makes a new file; on POSIX the umask then narrows it.
void TextFile::openChecked(const std::string& path, int flags)
{
    closeQuietly();
    const int fd = g_calls.open(path.c_str(), flags | NonBlocking | CloseOnExec | BinaryMode, 0666);
    if (fd < 0)
        throw ioErrorForPath(errno, path);
    // Testing the open descriptor rather than the path ensures that the file checked is the file
    // used.
    if (g_calls.regularFileSize(fd) < 0) {
        // Closing may change errno, so the cause is saved first. A swapped call that returns -1
        // but leaves errno at 0 is reported as EACCES.
        const int err = errno;
        g_calls.close(fd);
        throw ioErrorForPath(err == 0 ? EACCES : err, path);
    }
    m_fd = fd;
    m_path = path;
}

void TextFile::openRead(const std::string& path)
{
    openChecked(path, O_RDONLY);
}

void TextFile::create(const std::string& path)
{
    // Emptied only once it is known to be a regular file, so a device or FIFO
    // of the same name is never touched.
    openChecked(path, O_WRONLY | O_CREAT);
    if (g_calls.truncate(m_fd) != 0) {
        const int err = errno;
        closeQuietly();
        throw ioErrorForPath(err, path);
    }
}

void TextFile::write(std::string_view bytes)
{
    if (m_fd < 0)
        throw EInOutError::fromCode(IoFileNotOpen);
    m_pending.append(bytes);
}

std::string TextFile::read(std::size_t limit)
{
    if (m_fd < 0)
        throw EInOutError::fromCode(IoFileNotOpen);
    std::string out;
    // With a limit of 100, up to 101 bytes are read; a result of 101 means the file is longer than
    // the limit.
    const std::size_t want = limit + 1;
    std::size_t chunk = 64 * 1024;
    while (out.size() < want) {
        const std::size_t n = std::min(chunk, want - out.size());
        const std::size_t old = out.size();
        out.resize(old + n);
        const long long got = g_calls.read(m_fd, out.data() + old, n);
        if (got < 0) {
            const int err = errno;
            if (err == EINTR) {
                // Takes back the room added for this read; otherwise its zero bytes would stay in
                // the result.
                out.resize(old);
                continue;
            }
            throw ioErrorForPath(err, m_path);
        }
        out.resize(old + static_cast<std::size_t>(got));
        if (got == 0)
            break;
        // Chunks double from 64 KiB up to 8 MiB, so a small file needs little memory and a large
        // one few calls.
        chunk = std::min<std::size_t>(chunk * 2, 8 * 1024 * 1024);
    }
    return out;
}

std::string TextFile::readSome(std::size_t limit)
{
    if (m_fd < 0)
        throw EInOutError::fromCode(IoFileNotOpen);
    std::string out(limit, '\0');
    for (;;) {
        const long long got = g_calls.read(m_fd, out.data(), limit);
        if (got >= 0) {
            out.resize(static_cast<std::size_t>(got));
            return out;
        }
        if (errno != EINTR)
            throw ioErrorForPath(errno, m_path);
    }
}

// Bytes still pending from write() are not counted.
std::uint64_t TextFile::size() const
{
    if (m_fd < 0)
        throw EInOutError::fromCode(IoFileNotOpen);
    const long long s = g_calls.regularFileSize(m_fd);
    if (s < 0)
        throw ioErrorForPath(errno, m_path);
    return static_cast<std::uint64_t>(s);
}

void TextFile::close()
{
    if (m_fd < 0)
        throw EInOutError::fromCode(IoFileNotOpen);
    int err = 0;
    std::size_t done = 0;
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the next call starts at
    // byte 4 with 6 left.
    while (done < m_pending.size()) {
        const long long n = g_calls.write(m_fd, m_pending.data() + done, m_pending.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    m_pending.clear();
    // The member is cleared before closing, so after a failed close the destructor does not close
    // the same number again.
    const int fd = std::exchange(m_fd, -1);
    // An earlier write error is the real cause, so a close error does not replace it.
    if (g_calls.close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0)
        throw ioErrorForPath(err, m_path);
}

void replaceFileContent(const std::string& path, std::string_view bytes)
{
    TextFile file;
    // Stays outside the try block: a path that could not be opened must not be removed.
    file.create(path);
    try {
        file.write(bytes);
        file.close();
    } catch (const EInOutError&) {
        // close() has released the descriptor even when it raised, so the file is no longer held
        // open here.
        std::remove(path.c_str());
        throw;
    }
}

} // namespace core
