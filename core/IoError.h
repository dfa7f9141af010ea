#pragma once

#include <exception>
#include <string>

namespace core {

// Result codes of the file routines, as the user sees them in messages.
enum IoResult : int
{
    IoOk = 0,
    IoFileNotFound = 2,     // the file itself is missing
    IoInvalidFilename = 3,  // a folder on the path is missing
    IoTooManyOpenFiles = 4, // the process or the system ran out of handles
    IoAccessDenied = 5,     // permissions, a read-only file or file system
    IoReadPastEnd = 100,    // a read ran past the end of the file
    IoDiskFull = 101,       // no space left
    IoFileNotOpen = 103,    // an operation on a file that is not open
    IoInvalidNumeric = 106, // a number could not be read
};

// The message of a result code; codes outside the table read "I/O error N".
std::string ioErrorMessage(int resultCode);

// The one I/O error type. It carries the code the message was chosen by. A
// system failure with no code of its own keeps the system's error number, and
// reads "I/O error N" even when N happens to equal a table code (EIO is 5).
class EInOutError : public std::exception
{
public:
    static EInOutError fromCode(int resultCode);
    static EInOutError fromSystemError(int errnoValue);

    int code() const noexcept { return m_code; }
    // The system's error number behind the failure, 0 when there was none.
    int systemError() const noexcept { return m_errno; }
    bool isSystemNumber() const noexcept { return m_systemNumber; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    friend EInOutError ioErrorForPath(int errnoValue, const std::string& path);
    EInOutError(int code, bool systemNumber, std::string message);

    int m_code;
    bool m_systemNumber;
    int m_errno = 0;
    std::string m_message;
};

// How a system error number reads as a result code. `folderMissing` tells a
// missing file (2) from a missing folder on its path (3), which the system
// reports alike. Returns 0 when the failure has no code of its own.
int resultCodeForErrno(int errnoValue, bool folderMissing);

// The error to raise for a failed operation on `path`, with errno as it stands.
EInOutError ioErrorForPath(int errnoValue, const std::string& path);

} // namespace core
