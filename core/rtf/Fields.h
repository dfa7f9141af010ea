#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Fields: "{\field{\*\fldinst INSTRUCTION}{\fldrslt RESULT}}". The reader shows
// the result and reads the instruction for what it adds to it; the parsing of
// instructions lives here, as functions of the instruction's text alone.
namespace core::rtf {

// A field instruction is a short command line; a HYPERLINK's target is the
// longest part of one. Longer instructions are cut here.
inline constexpr std::size_t MaxFieldInstruction = 8192;

// True when `text` begins with `lowerPrefix`, letters compared without case;
// the prefix is given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix);

// An instruction's arguments: words between white space, a quoted argument
// whole and without its quotes (a missing closing quote ends it at the end).
// The first one is the field's name.
std::vector<std::string> fieldArguments(std::string_view instruction);

// The target of a HYPERLINK field: its first plain argument, with the place
// that "\l" names appended after "#" (a bookmark in the document). Empty for
// any other field, and for a HYPERLINK that names neither.
std::string hyperlinkTarget(std::string_view instruction);

} // namespace core::rtf
