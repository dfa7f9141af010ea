#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The start-screen flag file, relative to the working directory.
inline constexpr std::string_view FlagFilePath = "db/00-00.QRPN";

// The one value that keeps the start screen away.
inline constexpr std::int32_t FlagValueNoStartScreen = 5;

// What the program writes into a flag file it has to create.
inline constexpr std::string_view FlagFileInitialContent = "1";

// A number token is cut after this many bytes, so a long run of digits after
// 32 leading zeros still reads as 0, and a file of one endless word is never
// gathered into memory.
inline constexpr std::size_t FlagTokenLimit = 32;

// Reads the value of one number token: an optional sign, then decimal digits
// in the 32-bit range, or a hexadecimal number after "$", "x", "X", "0x" or
// "0X" with at most eight significant digits, taken as 32-bit two's
// complement. Anything else, an empty token included, is not a number.
std::optional<std::int32_t> parseFlagNumber(std::string_view token);

// Gathers the number token from the start of a flag file, fed in pieces of
// any size: bytes 0x00 to 0x20 before it are skipped, it ends at the next such
// byte or after FlagTokenLimit bytes, and a byte 0x1A ends the file wherever
// it stands. Feeding stops being useful once done() is true.
class FlagTokenScanner
{
public:
    // Returns done().
    bool feed(std::string_view bytes);
    bool done() const { return m_done; }
    // The token so far; empty when the file held no number at all.
    const std::string& token() const { return m_token; }
    // What the token stands for: its number, 0 when there is none, nothing
    // when it is not a number.
    std::optional<std::int32_t> value() const;

private:
    std::string m_token;
    bool m_done = false;
};

// The value a flag file's content stands for: the number of its first token,
// or 0 when there is no token. Returns nothing when the token is not a number.
std::optional<std::int32_t> flagValueOf(std::string_view content);

// What one look at the flag file decided.
enum class FlagCheckOutcome
{
    Created,         // it could not be opened, so it was created holding "1"
    KeepWaiting,     // it holds 5: no start screen, look again on the next tick
    ShowStartScreen, // any other value, or no number at all
};

// One run of the start-screen check's file handling: a test open; when that
// fails, the file is created holding "1"; otherwise it is opened again and its
// first token read. Raises EInOutError on failure ("Invalid numeric input"
// for a token that is not a number). The file is closed whatever happens.
FlagCheckOutcome checkFlagFile(const std::string& path = std::string(FlagFilePath));

// Keeps a failure of the check that persists (a missing folder, a flag file
// that is not a number) from being reported on every tick or piling up boxes:
// while a report is open the check is not entered, and the same failure is
// reported again only after the check has had another outcome.
class FlagCheckReports
{
public:
    // Marks a report open for as long as it lives.
    class OpenReport
    {
    public:
        explicit OpenReport(FlagCheckReports& reports) : m_reports(reports)
        {
            m_reports.m_reportOpen = true;
        }
        ~OpenReport() { m_reports.m_reportOpen = false; }
        OpenReport(const OpenReport&) = delete;
        OpenReport& operator=(const OpenReport&) = delete;

    private:
        FlagCheckReports& m_reports;
    };

    bool reportOpen() const { return m_reportOpen; }
    // The check ended without a failure.
    void noteOutcome() { m_lastFailure.reset(); }
    // Whether a failure with this message is to be reported; it is recorded
    // as the last one either way.
    bool shouldReport(const std::string& message);

private:
    std::optional<std::string> m_lastFailure;
    bool m_reportOpen = false;
};

} // namespace core
