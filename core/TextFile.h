#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The system calls the file wrapper makes, gathered in one place so a test can
// make any of them fail on demand. Each returns -1 and sets errno on failure,
// as the system's own do.
struct FileSystemCalls
{
    int (*open)(const char* path, int flags, int mode);
    int (*close)(int fd);
    long long (*read)(int fd, void* buffer, std::size_t count);
    long long (*write)(int fd, const void* buffer, std::size_t count);
    // Size of an open file, or -1 when it is not a regular file (a folder,
    // FIFO, device or socket), which this program never reads or writes.
    long long (*regularFileSize)(int fd);
    int (*truncate)(int fd);
};

// The calls in use; the system's unless a test has swapped them.
FileSystemCalls& fileSystemCalls();
const FileSystemCalls& systemFileCalls();

// A file opened by this program, closed when the object goes away whatever
// happened. Every operation but `testOpen` raises EInOutError on failure. No
// operation blocks: the file is opened without waiting, and anything but a
// regular file is refused.
class TextFile
{
public:
    TextFile() = default;
    ~TextFile();
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens for reading only to learn whether that is possible. Never creates,
    // never raises: returns 0 or the failure's result code. Only a regular
    // file counts as present.
    int testOpen(const std::string& path) noexcept;

    // Opens an existing file for reading; closes what was open first.
    void openRead(const std::string& path);

    // Creates the file, or empties it if present, for writing.
    void create(const std::string& path);

    // Buffered; the bytes reach the file when it is closed.
    void write(std::string_view bytes);

    // Reads from the current position up to `limit` bytes, stopping at the
    // end of the file. Reads one byte more than `limit` at most, so a caller
    // can tell a file that is longer than its limit.
    std::string read(std::size_t limit);

    // One read from the current position: at most `limit` bytes, fewer only
    // at the end of a regular file, none past it. For a caller that stops as
    // soon as it has what it needs, without the read that finds the end.
    std::string readSome(std::size_t limit);

    // Size of the open file as the system reports it now.
    std::uint64_t size() const;

    // Flushes what was written and closes. Raises on failure; the handle is
    // gone either way.
    void close();

    bool isOpen() const noexcept { return m_fd >= 0; }

private:
    void openChecked(const std::string& path, int flags);
    void closeQuietly() noexcept;

    int m_fd = -1;
    std::string m_path;
    std::string m_pending;
};

// Creates or empties `path`, writes `bytes` and closes it, raising as the
// steps do. Should a step fail once the file was opened, the file is removed,
// so that a failed creation never leaves an empty or half-written file behind.
void replaceFileContent(const std::string& path, std::string_view bytes);

} // namespace core
