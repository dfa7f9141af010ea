/*
 * Builds the texts shown for a guide entry and turns its stored path into one this system can
 * open. captionFor appends the shared TitleSuffix, which is empty until resetTitleSuffix has
 * filled it, so the reset must come first. resolveDataPath works apart from that state and only
 * reads the file system.
 */
#include "GuideDisplay.h"

#include <filesystem>
#include <system_error>

namespace core {

std::string TitleSuffix;

void resetTitleSuffix()
{
    TitleSuffix.assign(TitleSuffixText);
}

std::string captionFor(const TGuideEntry& entry)
{
    std::string caption;
    caption.reserve(entry.TitleText.size() + TitleSuffixCapacity);
    caption.append(entry.TitleText);
    caption.append(TitleSuffix);
    return caption;
}

std::string notFoundMessage(const TGuideEntry& entry)
{
    std::string message = "База данных не обнаружена ";
    message += '\r';
    message.append(entry.DataFile);
    message += '\r';
    message += "Скачайте новую версию программы";
    return message;
}

#ifndef _WIN32
namespace {

// Bytes outside A to Z must match exactly, so non-ASCII letters that differ in case count as
// different.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace
#endif

std::string resolveDataPath(std::string_view storedPath)
{
#ifdef _WIN32
    return std::string(storedPath);
#else
    std::string path(storedPath);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    namespace fs = std::filesystem;
    std::error_code ec;
    // Only a definite "not found" starts the folder search; another failure returns the path as
    // named. A link counts as present even if its target is gone.
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
        return path;
    const auto slash = path.find_last_of('/');
    // For "data\Guide.rtf" the folder is "data" and the name "Guide.rtf"; a file "GUIDE.RTF" there
    // gives "data/GUIDE.RTF".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The first match in the folder's order; a folder holding two names that
    // differ only in case is taken as it comes.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (equalsIgnoringAsciiCase(candidate, name))
            return slash == std::string::npos ? candidate : path.substr(0, slash + 1) + candidate;
    }
    return path;
#endif
}

} // namespace core
