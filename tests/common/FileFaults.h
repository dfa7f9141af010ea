#pragma once

// System calls of the file wrapper that fail on demand, so that every "raises
// an I/O error" branch can be made to run.

#include "core/TextFile.h"

#include <cerrno>
#include <cstdio>

namespace testfiles {

// Makes the n-th use of one system call fail with an error number, or, for
// `RemoveThenOpen`, delete the file just before the n-th opening, as another
// program might. Undone when it goes away.
class InjectedFailure
{
public:
    enum Call
    {
        Open,
        Read,
        Write,
        Close,
        RemoveThenOpen
    };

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
