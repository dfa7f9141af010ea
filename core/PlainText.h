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

} // namespace core
