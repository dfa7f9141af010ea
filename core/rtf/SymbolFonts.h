#pragma once

#include "core/rtf/Document.h"

#include <string_view>

namespace core::rtf {

// Which symbol font a font table entry names, by its name; fonts of charset 2
// that are none of them are drawn from their code page.
SymbolFont symbolFontNamed(std::string_view name);

// The Unicode character that a byte of a symbol font shows, or 0 when the font
// has no glyph there or the glyph has no Unicode counterpart.
char32_t symbolToUnicode(SymbolFont font, unsigned char byte);

// A symbol font's code written as U+F0xx in a text font (LibreOffice writes
// list markers so): the bullets and boxes of Wingdings that lists use, else
// the glyph of Symbol, which shares its letters and digits with ASCII; 0 when
// neither has one.
char32_t privateUseSymbol(unsigned char byte);

} // namespace core::rtf
