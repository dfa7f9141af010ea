#pragma once

#include "core/rtf/Document.h"

#include <string_view>

namespace core::rtf {

// Which symbol font a font table entry names, by its name; fonts of charset 2
// that are neither are drawn from their code page.
SymbolFont symbolFontNamed(std::string_view name);

// The Unicode character that a byte of a symbol font shows, or 0 when there is
// no fitting one (the byte is then read through code page 1252).
char32_t symbolToUnicode(SymbolFont font, unsigned char byte);

} // namespace core::rtf
