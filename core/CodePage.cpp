#include "CodePage.h"

#include <unicode/ucnv.h>

#include <memory>
#include <string>

namespace core {
namespace {

struct ConverterCloser
{
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

ConverterPtr openConverter(int codePage)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = "windows-" + std::to_string(codePage);
    ConverterPtr conv(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status) || !conv) {
        status = U_ZERO_ERROR;
        const std::string ibm = "ibm-" + std::to_string(codePage);
        conv.reset(ucnv_open(ibm.c_str(), &status));
    }
    if (U_FAILURE(status) || !conv) {
        status = U_ZERO_ERROR;
        conv.reset(ucnv_open("windows-1252", &status));
    }
    return conv;
}

} // namespace

std::string decodeCodePage(int codePage, std::string_view bytes)
{
    std::string out;
    if (bytes.empty())
        return out;
    ConverterPtr conv = openConverter(codePage);
    if (!conv)
        return out;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* utf8 = ucnv_open("UTF-8", &status);
    if (U_FAILURE(status))
        return out;
    ConverterPtr utf8Owner(utf8);
    // A single-byte code page never needs more than three UTF-8 bytes per byte.
    out.resize(bytes.size() * 3 + 4);
    char* target = out.data();
    const char* source = bytes.data();
    status = U_ZERO_ERROR;
    ucnv_convertEx(utf8, conv.get(), &target, out.data() + out.size(), &source,
                   bytes.data() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                   &status);
    if (U_FAILURE(status))
        out.resize(static_cast<std::size_t>(target - out.data()));
    else
        out.resize(static_cast<std::size_t>(target - out.data()));
    return out;
}

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(len) > n)
            return false;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(len);
    }
    return true;
}

} // namespace core
