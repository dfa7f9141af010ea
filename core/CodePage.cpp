#include "CodePage.h"

#include <unicode/ucnv.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace core {
namespace {

struct ConverterCloser
{
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// The Mac's code pages for Japanese, Chinese and Korean, which ICU does not
// carry, read through the Windows code page of the same script: their letters
// agree, only a few symbols of the Mac's own differ. Thai likewise.
int windowsCodePageFor(int codePage)
{
    switch (codePage) {
    case 10001:
        return 932;
    case 10002:
        return 950;
    case 10003:
        return 949;
    case 10008:
        return 936;
    case 10021:
        return 874;
    default:
        return codePage;
    }
}

ConverterPtr openConverter(int codePage)
{
    codePage = windowsCodePageFor(codePage);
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

// ICU knows most Windows code pages as "windows-N" and the DOS and Mac ones by
// other names; whatever it does not know reads as 1252.
UConverter* openRawConverter(int codePage)
{
    codePage = windowsCodePageFor(codePage);
    std::string names[3] = {"windows-" + std::to_string(codePage),
                            "ibm-" + std::to_string(codePage), "windows-1252"};
    if (codePage == 10000)
        names[0] = "macintosh";
    // Some generators declare UTF-8 as "code page" 65001.
    if (codePage == 65001)
        names[0] = "UTF-8";
    for (const std::string& name : names) {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* conv = ucnv_open(name.c_str(), &status);
        if (U_SUCCESS(status) && conv)
            return conv;
        if (conv)
            ucnv_close(conv);
    }
    return nullptr;
}

} // namespace

std::size_t encodeUtf8(char32_t cp, char* out)
{
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = 0xFFFD;
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

void appendUtf8(std::string& out, char32_t cp)
{
    char bytes[4];
    out.append(bytes, encodeUtf8(cp, bytes));
}

int codePageForCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252; // ANSI
    case 2:
        return 0; // symbol: the font's own glyphs, no code page
    case 77:
        return 10000; // Mac Roman
    case 78:
        return 10001; // Mac Japanese
    case 79:
        return 10003; // Mac Korean
    case 80:
        return 10008; // Mac Simplified Chinese
    case 81:
        return 10002; // Mac Traditional Chinese
    case 83:
        return 10005; // Mac Hebrew
    case 84:
        return 10004; // Mac Arabic
    case 85:
        return 10006; // Mac Greek
    case 86:
        return 10081; // Mac Turkish
    case 87:
        return 10021; // Mac Thai
    case 88:
        return 10029; // Mac Central European
    case 89:
        return 10007; // Mac Cyrillic
    case 128:
        return 932; // Shift-JIS
    case 129:
        return 949; // Hangul
    case 130:
        return 1361; // Johab
    case 134:
        return 936; // GB 2312
    case 136:
        return 950; // Big5
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Eastern European
    case 254:
        return 437; // PC 437
    case 255:
        return 850; // OEM
    default:
        return 0; // 1 (default) and unknown charsets follow the document
    }
}

void CodePageDecoder::Closer::operator()(UConverter* c) const
{
    ucnv_close(c);
}

CodePageDecoder::CodePageDecoder(int codePage)
    : m_codePage(codePage), m_converter(openRawConverter(codePage))
{
    for (std::size_t b = 0; b < 0x80; ++b)
        m_table[b] = {{static_cast<char>(b), 0, 0, 0}, 1};
    for (std::size_t b = 0x80; b < 256; ++b)
        m_table[b] = {{'\xEF', '\xBF', '\xBD', 0}, 3};
    if (!m_converter)
        return;
    m_singleByte = ucnv_getMaxCharSize(m_converter.get()) == 1;
    if (!m_singleByte)
        return;
    UConverterToUCallback oldAction = nullptr;
    const void* oldContext = nullptr;
    UErrorCode callbackStatus = U_ZERO_ERROR;
    ucnv_setToUCallBack(m_converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, &oldAction,
                        &oldContext, &callbackStatus);
    for (std::size_t b = 0x80; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        UChar units[4];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(m_converter.get());
        const int32_t n = ucnv_toUChars(m_converter.get(), units, 4, &byte, 1, &status);
        char32_t cp = 0xFFFD;
        if (U_SUCCESS(status) && n == 1)
            cp = units[0];
        std::string utf8;
        appendUtf8(utf8, cp);
        Utf8Char& entry = m_table[b];
        entry.size = static_cast<unsigned char>(utf8.size());
        for (std::size_t k = 0; k < utf8.size(); ++k)
            entry.bytes[k] = utf8[k];
    }
}

CodePageDecoder::~CodePageDecoder() = default;

void CodePageDecoder::decode(std::string_view bytes, std::string& out)
{
    if (m_singleByte) {
        // Written through a pointer into room for the longest result: each
        // byte gives at most three bytes of UTF-8, and each entry is copied
        // whole, four bytes, so one more byte of room is needed at the end.
        const std::size_t start = out.size();
        out.resize(start + bytes.size() * 3 + 1);
        char* to = out.data() + start;
        for (const char c : bytes) {
            const Utf8Char& entry = m_table[static_cast<unsigned char>(c)];
            std::memcpy(to, entry.bytes, sizeof entry.bytes);
            to += entry.size;
        }
        out.resize(static_cast<std::size_t>(to - out.data()));
        return;
    }
    // Each byte yields at most one UTF-16 unit, and a four-byte sequence two.
    std::vector<UChar> units(bytes.size() + 2);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_reset(m_converter.get());
    const int32_t n =
        ucnv_toUChars(m_converter.get(), units.data(), static_cast<int32_t>(units.size()),
                      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING)
        return;
    for (int32_t i = 0; i < n; ++i) {
        char32_t cp = units[static_cast<std::size_t>(i)];
        // ICU stands in for bytes it cannot read with SUB in the code pages
        // whose own stand-in is 0x1A (932 among them): a control character in
        // the text. Shown as every other unreadable byte is.
        if (cp == 0x1A)
            cp = 0xFFFD;
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n) {
            const char32_t low = units[static_cast<std::size_t>(i) + 1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        appendUtf8(out, cp);
    }
}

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
    // On a failure the text converted up to it is kept.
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
