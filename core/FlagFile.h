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

private:
    std::string m_token;
    bool m_done = false;
};

// The value a flag file's content stands for: the number of its first token,
// or 0 when there is no token. Returns nothing when the token is not a number.
std::optional<std::int32_t> flagValueOf(std::string_view content);

} // namespace core
