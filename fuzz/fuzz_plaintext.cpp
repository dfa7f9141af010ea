// Feeds arbitrary bytes to the plain-text decoding. Whatever it accepts must
// come out as UTF-8 with '\n' as the only line end, since the view shows it
// as such.

#include "core/CodePage.h"
#include "core/PlainText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto text = core::decodePlainText(bytes);
    const bool hasNul = bytes.find('\0') != std::string_view::npos;
    if (text.has_value() == hasNul)
        std::abort();
    if (text && (!core::isValidUtf8(*text) || text->find('\r') != std::string::npos))
        std::abort();
    return 0;
}
