#pragma once

#include <string>
#include <string_view>

namespace core {

// The marker file the start screen's hidden label writes, relative to the
// working directory. Nothing ever reads it.
inline constexpr std::string_view MarkerFilePath = "db/00-00.qrwn";

// Its whole content, as plain ASCII bytes with no line end.
inline constexpr std::string_view MarkerFileContent = "7 $#%L459329@#%!con$%&%^*#@$ 9";
static_assert(MarkerFileContent.size() == 30);

// Creates or empties the marker file and writes its content. Raises
// EInOutError on failure ("Invalid filename" without the folder, "File access
// denied" for a read-only file); a failed creation leaves no file.
void writeMarkerFile(const std::string& path = std::string(MarkerFilePath));

} // namespace core
