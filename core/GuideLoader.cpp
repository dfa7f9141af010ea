/*
 * Loads a guide from disk or memory and decides between RTF and plain text by trying them in that
 * order. loadGuideFile opens the file, bounds its size and passes the bytes to loadGuideBytes,
 * which fills one of the two forms.
 */
#include "GuideLoader.h"

#include "IoError.h"
#include "PlainText.h"
#include "TextFile.h"
#include "rtf/Reader.h"

#include <cstring>
#include <filesystem>

namespace core {
namespace {

std::string fullPath(const std::string& path)
{
    // If the absolute path cannot be formed, the message falls back to the path as given.
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

} // namespace

LoadedGuide loadGuideBytes(std::string_view bytes)
{
    LoadedGuide guide;
    if (rtf::startsAsRtf(bytes) && rtf::readRtf(bytes, guide.rtf).ok()) {
        guide.isRtf = true;
        return guide;
    }
    // A failed RTF read may have filled part of the document, so it is emptied before the plain
    // text attempt.
    guide.rtf = rtf::Document{};
    auto text = decodePlainText(bytes);
    if (!text)
        throw EOutOfResources();
    guide.plainText = std::move(*text);
    return guide;
}

LoadedGuide loadGuideFile(const std::string& path)
{
    TextFile file;
    try {
        file.openRead(path);
    } catch (const EInOutError& e) {
        // Zero means no system error number was recorded, so the error's own message serves as the
        // reason.
        const int err = e.systemError();
        std::string reason = err != 0 ? std::strerror(err) : e.what();
        throw EFOpenError("Cannot open file \"" + fullPath(path) + "\". " + reason);
    }
    if (file.size() > MaxGuideFileBytes)
        throw EOutOfResources();
    const std::string bytes = file.read(MaxGuideFileBytes);
    file.close();
    // The file may have grown after its size was taken.
    if (bytes.size() > MaxGuideFileBytes)
        throw EOutOfResources();
    return loadGuideBytes(bytes);
}

} // namespace core
