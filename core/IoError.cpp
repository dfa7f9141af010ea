/*
 * Translates system error numbers into result codes and builds the exception that carries them.
 * ioErrorForPath looks at the parent folder when needed, asks resultCodeForErrno for a code, and
 * falls back to the raw system number when there is none. The original errno travels with the
 * exception either way.
 */
#include "IoError.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace core {

std::string ioErrorMessage(int resultCode)
{
    switch (resultCode) {
    case IoFileNotFound:
        return "File not found";
    case IoInvalidFilename:
        return "Invalid filename";
    case IoTooManyOpenFiles:
        return "Too many open files";
    case IoAccessDenied:
        return "File access denied";
    case IoReadPastEnd:
        return "Read beyond end of file";
    case IoDiskFull:
        return "Disk full";
    case IoInvalidNumeric:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(resultCode);
    }
}

EInOutError::EInOutError(int code, bool systemNumber, std::string message)
    : m_code(code), m_systemNumber(systemNumber), m_message(std::move(message))
{
}

EInOutError EInOutError::fromCode(int resultCode)
{
    return EInOutError(resultCode, false, ioErrorMessage(resultCode));
}

EInOutError EInOutError::fromSystemError(int errnoValue)
{
    EInOutError e(errnoValue, true, "I/O error " + std::to_string(errnoValue));
    // The number is kept here as well as in the code, so systemError() reports it.
    e.m_errno = errnoValue;
    return e;
}

int resultCodeForErrno(int errnoValue, bool folderMissing)
{
    switch (errnoValue) {
    case ENOENT:
        return folderMissing ? IoInvalidFilename : IoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return IoInvalidFilename;
    case EMFILE:
    case ENFILE:
        return IoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return IoAccessDenied;
    case ENOSPC:
#ifdef EDQUOT // Windows has no disk quotas in errno
    case EDQUOT:
#endif
        return IoDiskFull;
    // Zero is free to mean "no code" because it is IoOk, never a failure; ioErrorForPath then
    // keeps the system number.
    default:
        return 0;
    }
}

namespace {

bool parentFolderMissing(const std::string& path)
{
#ifdef _WIN32
    const auto slash = path.find_last_of("\\/");
#else
    const auto slash = path.find_last_of('/');
#endif
    // A bare name has no folder part that could be missing.
    if (slash == std::string::npos)
        return false;
    // For "/a.txt" the slash is at 0 and the part before it would be empty, so the root is named
    // outright.
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    struct stat st
    {};
    // A parent that exists but is no folder counts as missing, as does one that stat cannot reach.
    return ::stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

} // namespace

EInOutError ioErrorForPath(int errnoValue, const std::string& path)
{
    // The folder is checked only for ENOENT: opening "docs/a.txt" gives code 3 without "docs", and
    // 2 when only the file is absent.
    const bool folderMissing = errnoValue == ENOENT && parentFolderMissing(path);
    const int code = resultCodeForErrno(errnoValue, folderMissing);
    EInOutError e =
        code != 0 ? EInOutError::fromCode(code) : EInOutError::fromSystemError(errnoValue);
    // fromCode leaves the system number at 0; without this line a caller could not get the
    // system's reason through systemError().
    e.m_errno = errnoValue;
    return e;
}

} // namespace core
