#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

struct UConverter;

namespace core {

// Decodes bytes in a Windows code page (1251, 1252, 932...) to UTF-8 through
// ICU. Bytes the code page does not define become U+FFFD. An unknown code page
// falls back to 1252, the code page RTF assumes when none is given.
std::string decodeCodePage(int codePage, std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool isValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF
// become U+FFFD.
void appendUtf8(std::string& out, char32_t cp);
// The same into `out`, which has room for four bytes; returns how many it took.
std::size_t encodeUtf8(char32_t cp, char* out);

// The Windows code page that an RTF font's \fcharsetN stands for, or 0 when the
// charset names none (0 means "use the document's code page").
int codePageForCharset(int charset);

// The UTF-8 form of one byte of a single-byte code page. `bytes` is copied
// whole, four bytes, even when `size` is shorter: a fixed-size copy is cheaper
// than one of `size` bytes, so whoever copies it leaves a byte of room more.
// Eight bytes apart in a table, an entry's place is the byte times 8, which
// the load itself computes.
struct alignas(8) Utf8Char
{
    char bytes[4];
    unsigned char size;
};
using SingleByteTable = std::array<Utf8Char, 256>;

// A reusable decoder for one code page. Single-byte code pages go through a
// table built once from ICU, so decoding costs a lookup per byte; double-byte
// ones (932, 936, 949, 950) go through ICU with lead and trail bytes taken
// together from one call's bytes.
class CodePageDecoder
{
public:
    explicit CodePageDecoder(int codePage);
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    int codePage() const { return m_codePage; }
    void decode(std::string_view bytes, std::string& out);
    // The table a single-byte code page decodes through, or nullptr for a
    // double-byte one, whose bytes cannot be decoded one at a time.
    const SingleByteTable* singleByteTable() const { return m_singleByte ? &m_table : nullptr; }

private:
    struct Closer
    {
        void operator()(UConverter* c) const;
    };
    int m_codePage;
    bool m_singleByte = true;
    SingleByteTable m_table{};
    std::unique_ptr<UConverter, Closer> m_converter;
};

} // namespace core
