#include "core/FlagFile.h"

#include "core/HexDigit.h"
#include "core/IoError.h"
#include "core/TextFile.h"

namespace core {

namespace {

constexpr char EndOfFileMark = '\x1A';

// The file is read in pieces of this size until its first token is complete,
// so however much white space leads up to it, memory stays small.
constexpr std::size_t ReadPiece = 16 * 1024;

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

std::optional<std::uint32_t> parseHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        // Leading zeros do not count towards the eight digits of 32 bits.
        if (significant == 0 && d == 0)
            continue;
        if (++significant > 8)
            return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return value;
}

// The magnitude, at most 2^31 so that the most negative value fits.
std::optional<std::uint32_t> parseDecimalDigits(std::string_view digits, std::uint32_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseFlagNumber(std::string_view token)
{
    bool negative = false;
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }

    std::optional<std::uint32_t> bits;
    if (!token.empty() && (token.front() == '$' || token.front() == 'x' || token.front() == 'X')) {
        bits = parseHexDigits(token.substr(1));
    } else if (token.size() >= 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        bits = parseHexDigits(token.substr(2));
    } else {
        bits = parseDecimalDigits(token, negative ? 0x80000000u : 0x7FFFFFFFu);
    }
    if (!bits)
        return std::nullopt;
    // Unsigned arithmetic wraps, so "-$80000000" and "-2147483648" come out
    // as the most negative value without overflow.
    const std::uint32_t result = negative ? 0u - *bits : *bits;
    return static_cast<std::int32_t>(result);
}

bool FlagTokenScanner::feed(std::string_view bytes)
{
    for (char c : bytes) {
        if (m_done)
            break;
        if (c == EndOfFileMark) {
            m_done = true;
        } else if (isBlank(c)) {
            m_done = !m_token.empty();
        } else {
            m_token.push_back(c);
            m_done = m_token.size() == FlagTokenLimit;
        }
    }
    return m_done;
}

std::optional<std::int32_t> FlagTokenScanner::value() const
{
    // No number at all is not an error: it stands for 0.
    if (m_token.empty())
        return 0;
    return parseFlagNumber(m_token);
}

std::optional<std::int32_t> flagValueOf(std::string_view content)
{
    FlagTokenScanner scanner;
    scanner.feed(content);
    return scanner.value();
}

FlagCheckOutcome checkFlagFile(const std::string& path)
{
    TextFile file;
    // Any failure of the test open, whatever its cause, means "create it".
    if (file.testOpen(path) != IoOk) {
        replaceFileContent(path, FlagFileInitialContent);
        return FlagCheckOutcome::Created;
    }
    // Opened afresh with failures raised, so a file that vanished in between
    // reads "File not found".
    file.openRead(path);
    FlagTokenScanner scanner;
    for (;;) {
        const std::string piece = file.readSome(ReadPiece);
        // A short piece of a regular file is its end: the check runs on
        // every tick of the main window's timer, so it spares the read that
        // finds nothing.
        if (scanner.feed(piece) || piece.size() < ReadPiece)
            break;
    }
    const std::optional<std::int32_t> value = scanner.value();
    if (!value)
        throw EInOutError::fromCode(IoInvalidNumeric);
    // Closed before the outcome is acted on, so a failed close leaves the
    // start screen hidden and the check running, as every other failure does.
    file.close();
    return *value == FlagValueNoStartScreen ? FlagCheckOutcome::KeepWaiting
                                            : FlagCheckOutcome::ShowStartScreen;
}

bool FlagCheckReports::shouldReport(const std::string& message)
{
    if (m_lastFailure == message)
        return false;
    m_lastFailure = message;
    return true;
}

} // namespace core
