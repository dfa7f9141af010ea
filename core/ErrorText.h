#pragma once

#include <string>

namespace core {

// The application title: the caption of every error box and the program's
// name to the desktop.
inline constexpr const char* ApplicationTitle = "Zavudiv uvozuv";

// The text the default error display shows for an error message: a full stop
// is appended when the last character's code in code page 1251 is above that
// of "." itself, so "Failed to Load Stream" reads "Failed to Load Stream.".
// Every character outside ASCII has a code of 0x80 or more in code page 1251,
// or becomes "?" (0x3F) there; either way it is above ".".
std::string errorDisplayText(const std::string& utf8Message);

} // namespace core
