#pragma once

#include <string>
#include <string_view>

namespace core {

// Decodes bytes in a Windows code page (1251, 1252, 932...) to UTF-8 through
// ICU. Bytes the code page does not define become U+FFFD. An unknown code page
// falls back to 1252, the code page RTF assumes when none is given.
std::string decodeCodePage(int codePage, std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool isValidUtf8(std::string_view bytes);

} // namespace core
