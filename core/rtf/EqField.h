#pragma once

#include <string>
#include <string_view>

namespace core::rtf {

// The text an EQ field shows, read from its instruction (UTF-8), for fields
// whose stored result is empty: Japanese writers keep ruby as
// "EQ \o\ad(\s\up 9(reading),base)", and the base is the text of the line.
// Readings (\s\up and \s\do inside \o) are left out; fractions read "a/b",
// roots "√x", brackets keep their brackets. False when the instruction is not
// an EQ field.
bool eqFieldText(std::string_view instruction, std::string& out);

} // namespace core::rtf
