#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Reads bytes as plain text: UTF-8 when they are valid UTF-8 (a byte order
// mark is dropped), code page 1251 otherwise. CR LF, a lone LF and a lone CR
// each end one line; the result separates lines with '\n'. Bytes holding a
// NUL are not text: the result is empty then.
std::optional<std::string> decodePlainText(std::string_view bytes);

// Where UTF-8 text longer than `limit` bytes is broken so that its first part
// holds at most `limit`: after the last space in the second half of that
// bound, else at the last character boundary within it. The whole length
// when the text fits.
std::size_t breakAfterSpace(std::string_view utf8, std::size_t limit);

} // namespace core
