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
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace core
