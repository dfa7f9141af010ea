/*
 * Turns raw bytes into UTF-8 with uniform line ends, and picks where over-long UTF-8 is cut.
 */
#include "PlainText.h"

#include "CodePage.h"

namespace core {

std::optional<std::string> decodePlainText(std::string_view bytes)
{
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    std::string text;
    if (isValidUtf8(bytes)) {
        if (bytes.substr(0, Bom.size()) == Bom)
            bytes.remove_prefix(Bom.size());
        text.assign(bytes);
    } else {
        text = decodeCodePage(1251, bytes);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += '\n';
            // Skipping the LF of a CR LF pair keeps it from adding a second, empty line.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::size_t breakAfterSpace(std::string_view utf8, std::size_t limit)
{
    if (utf8.size() <= limit)
        return utf8.size();
    // With a limit of 10, `i` runs from 10 down to 6, so the first part keeps its space and holds
    // 6 to 10 bytes.
    for (std::size_t i = limit; i > limit / 2; --i)
        if (utf8[i - 1] == ' ')
            return i;
    std::size_t at = limit;
    while (at > 0 && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace core
