#include "core/rtf/TextInput.h"

#include "core/rtf/SymbolFonts.h"

#include <algorithm>
#include <cstring>

namespace core::rtf {
namespace {

// A document uses a handful of code pages; a hostile one names a new one for
// every font, and each costs a converter and a table. Past this many, text
// in yet another code page is read in the first one the document used.
constexpr std::size_t MaxDecoders = 16;

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isSymbolFont(const Font* font)
{
    return font && font->symbol != SymbolFont::None;
}

// The code point of a "\uN" value that needs nothing but encoding, or 0 for
// the ones addUnicode must look at.
char32_t plainUnicode(std::int32_t value)
{
    // \uN is a signed 16-bit value: negative ones stand for U+8000..U+FFFF.
    const std::int64_t v = unicodeWordValue(value);
    if (v <= 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF) ||
        (v >= FirstSymbolPrivate && v <= LastSymbolPrivate))
        return 0;
    return static_cast<char32_t>(v);
}

} // namespace

bool TextInput::skipStandInSlow(Token& t)
{
    // The characters after \uN stand in for it in readers that know no
    // Unicode: each byte, escape or control word counts one. A group's edge
    // ends the stand-in early.
    switch (t.kind) {
    case TokenKind::Text: {
        const std::size_t n = std::min(t.text.size(), static_cast<std::size_t>(m_unicodeSkipLeft));
        m_unicodeSkipLeft -= static_cast<int>(n);
        t.text.remove_prefix(n);
        return t.text.empty();
    }
    case TokenKind::HexByte:
    case TokenKind::ControlWord:
    case TokenKind::ControlSymbol:
    case TokenKind::Binary:
    case TokenKind::BadHex:
        --m_unicodeSkipLeft;
        return true;
    default:
        m_unicodeSkipLeft = 0;
        return false;
    }
}

void TextInput::addBytes(std::string_view bytes)
{
    if (!showsText())
        return;
    if (const Font* f = currentFont(); m_pendingBytes.empty() && !isSymbolFont(f)) {
        if (isAscii(bytes)) {
            append(bytes);
            return;
        }
        if (directTable()) {
            m_scratch.clear();
            decoderFor(codePageOf(f)).decode(bytes, m_scratch);
            append(m_scratch);
            return;
        }
    }
    m_pendingBytes.append(bytes);
}

// Text in a single-byte code page decodes byte by byte, so it needs no
// gathering first: the table it decodes through, when the current font's text
// is such; nullptr for a symbol font or a double-byte code page.
const SingleByteTable* TextInput::directTable()
{
    const Font* font = currentFont();
    if (isSymbolFont(font))
        return nullptr;
    return decoderFor(codePageOf(font)).singleByteTable();
}

// An escaped byte and the text after it, decoded straight into the paragraph:
// no control word stands between them, so they share one format.
bool TextInput::addDecodedEscape(unsigned char byte)
{
    if (byte < 0x80 || !m_pendingBytes.empty() || !showsText())
        return false;
    const SingleByteTable* table = directTable();
    if (!table)
        return false;
    const Utf8Char& entry = (*table)[byte];
    append(std::string_view(entry.bytes, entry.size));
    Paragraph& p = m_paragraph;
    m_tokens.takeText(*table, p.text);
    p.runs.back().end = static_cast<std::uint32_t>(p.text.size());
    return true;
}

void TextInput::takeTextAfterEscape()
{
    if (group().destination == Destination::Body && !m_pendingBytes.empty())
        m_tokens.takeText(m_pendingBytes);
}

void TextInput::decodeWaitingBytes()
{
    m_scratch.clear();
    const Font* font = currentFont();
    if (isSymbolFont(font)) {
        for (const char c : m_pendingBytes) {
            const char32_t cp = symbolToUnicode(font->symbol, static_cast<unsigned char>(c));
            core::appendUtf8(m_scratch, cp ? cp : unknownSymbol());
        }
    } else {
        decoderFor(codePageOf(font)).decode(m_pendingBytes, m_scratch);
    }
    m_pendingBytes.clear();
    append(m_scratch);
}

void TextInput::addUnicodeWord(std::int32_t value)
{
    addUnicode(value);
    // The stand-ins are mostly escapes: those are passed over at once.
    const int skip = group().unicodeSkip;
    m_unicodeSkipLeft = skip - m_tokens.skipHexEscapes(skip);
    takeUnicodeRun();
}

// Word and LibreOffice write every letter as "\uN" and its stand-ins, and
// the spaces and stops between words as plain text: nothing in such a run
// changes the group, so it is taken here without a token each. Its letters
// are gathered and added to the paragraph together; only what needs more than
// encoding (surrogates, symbol codes, NUL, values out of range) goes through
// addUnicode, and text that needs decoding is left to the tokens.
void TextInput::takeUnicodeRun()
{
    if (!showsText())
        return;
    const int skip = group().unicodeSkip;
    const bool asciiAsIs = !isSymbolFont(currentFont());
    char letters[256];
    std::size_t used = 0;
    const auto flushLetters = [&] {
        append(std::string_view(letters, used));
        used = 0;
    };
    std::int32_t value = 0;
    while (m_unicodeSkipLeft == 0) {
        if (m_tokens.takeUnicodeWord(value)) {
            if (const char32_t cp = plainUnicode(value); cp && !m_highSurrogate) {
                if (used > sizeof letters - 4)
                    flushLetters();
                used += encodeUtf8(cp, letters + used);
            } else {
                flushLetters();
                addUnicode(value);
            }
            m_unicodeSkipLeft = skip - m_tokens.skipHexEscapes(skip);
            continue;
        }
        if (!asciiAsIs)
            break;
        const std::size_t before = m_tokens.offset();
        const std::string_view text = m_tokens.takeAsciiText();
        if (m_tokens.offset() == before)
            break;
        if (text.empty())
            continue; // only line ends were passed over
        if (m_highSurrogate || text.size() > sizeof letters - used) {
            flushLetters();
            append(text);
        } else {
            std::memcpy(letters + used, text.data(), text.size());
            used += text.size();
        }
    }
    flushLetters();
}

void TextInput::addCodePoint(char32_t cp)
{
    if (!showsText() || cp == 0)
        return;
    flushBytes();
    char utf8[4];
    append(std::string_view(utf8, encodeUtf8(cp, utf8)));
}

void TextInput::addUnicode(std::int32_t value)
{
    if (!showsText())
        return;
    const std::int64_t v = unicodeWordValue(value);
    if (v < 0 || v > 0x10FFFF) {
        addCodePoint(U'\uFFFD');
        return;
    }
    auto cp = static_cast<char32_t>(v);
    // Symbol fonts written as Unicode land at U+F020..U+F0FF. Some writers
    // (LibreOffice in list markers) put those codes in a text font; then the
    // glyph is one that lists use, or Symbol's, since no text font draws them.
    if (cp >= FirstSymbolPrivate && cp <= LastSymbolPrivate) {
        const Font* font = currentFont();
        const auto byte = static_cast<unsigned char>(cp & 0xFF);
        if (isSymbolFont(font)) {
            const char32_t mapped = symbolToUnicode(font->symbol, byte);
            cp = mapped ? mapped : unknownSymbol();
        } else if (const char32_t mapped = privateUseSymbol(byte)) {
            cp = mapped;
        }
    }
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        flushLoneSurrogate();
        m_highSurrogate = static_cast<char16_t>(cp);
        return;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) {
        if (!m_highSurrogate) {
            addCodePoint(U'\uFFFD');
            return;
        }
        const char32_t high = m_highSurrogate;
        m_highSurrogate = 0;
        addCodePoint(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
        return;
    }
    addCodePoint(cp);
}

// A high surrogate that no low one follows stands for nothing readable.
void TextInput::flushLoneSurrogate()
{
    if (!m_highSurrogate)
        return;
    m_highSurrogate = 0;
    addCodePoint(U'\uFFFD');
}

std::uint32_t TextInput::formatIndex(const CharFormat& chars)
{
    if (chars.font != NoIndex)
        return m_chars.intern(chars);
    CharFormat f = chars;
    f.font = m_doc.defaultFont;
    return m_chars.intern(f);
}

void TextInput::append(std::string_view utf8)
{
    if (utf8.empty())
        return;
    flushLoneSurrogate();
    Paragraph& p = m_paragraph;
    if (m_formatDirty || p.runs.empty()) {
        const std::uint32_t index = formatIndex(group().chars);
        if (p.runs.empty() || p.runs.back().format != index) {
            const auto at = static_cast<std::uint32_t>(p.text.size());
            p.runs.push_back(Run{at, at, index});
        }
        m_formatDirty = false;
    }
    p.text.append(utf8);
    p.runs.back().end = static_cast<std::uint32_t>(p.text.size());
}

Paragraph TextInput::takeParagraph()
{
    flushBytes();
    flushLoneSurrogate();
    // Copied out at its final size, while the paragraph being read keeps its
    // room for the next one: grown from nothing in every paragraph, the text
    // and its runs cost a reallocation and a copy for every doubling.
    Paragraph p;
    p.text = std::string(m_paragraph.text);
    p.runs = std::vector<Run>(m_paragraph.runs);
    m_paragraph.text.clear();
    m_paragraph.runs.clear();
    if (p.runs.empty())
        p.markFormat = formatIndex(group().chars);
    m_formatDirty = true;
    return p;
}

// A glyph of a symbol font with no Unicode counterpart: a bullet in a list
// marker, where any bullet serves, and the replacement character elsewhere.
char32_t TextInput::unknownSymbol() const
{
    return group().listMarker ? U'\u2022' : U'\uFFFD';
}

const Font* TextInput::fontNumbered(int number) const
{
    if (number == NoIndex)
        number = m_doc.defaultFont;
    const auto it = m_fontIndex.find(number);
    return it == m_fontIndex.end() ? nullptr : &m_doc.fonts[it->second];
}

void TextInput::prependText(Paragraph& p, std::string_view utf8, const CharFormat& chars)
{
    if (utf8.empty())
        return;
    const auto size = static_cast<std::uint32_t>(utf8.size());
    p.text.insert(0, utf8);
    for (Run& r : p.runs) {
        r.begin += size;
        r.end += size;
    }
    const std::uint32_t format = formatIndex(chars);
    if (!p.runs.empty() && p.runs.front().format == format)
        p.runs.front().begin = 0;
    else
        p.runs.insert(p.runs.begin(), Run{0, size, format});
    p.markFormat = NoFormat;
}

CharFormat TextInput::formatAtStart(const Paragraph& p) const
{
    if (!p.runs.empty())
        return m_doc.charFormats[p.runs.front().format];
    if (p.markFormat != NoFormat)
        return m_doc.charFormats[p.markFormat];
    return group().chars;
}

void TextInput::truncate(std::size_t size)
{
    flushBytes();
    Paragraph& p = m_paragraph;
    if (size >= p.text.size())
        return;
    p.text.resize(size);
    while (!p.runs.empty() && p.runs.back().begin >= size)
        p.runs.pop_back();
    if (!p.runs.empty())
        p.runs.back().end = static_cast<std::uint32_t>(size);
    m_formatDirty = true;
}

const Font* TextInput::currentFont()
{
    int number = group().chars.font;
    if (number == NoIndex)
        number = m_doc.defaultFont;
    if (m_lastFontKnown && number == m_lastFontNumber)
        return m_lastFont;
    const auto it = m_fontIndex.find(number);
    m_lastFontKnown = true;
    m_lastFontNumber = number;
    m_lastFont = it == m_fontIndex.end() ? nullptr : &m_doc.fonts[it->second];
    return m_lastFont;
}

void TextInput::storeFont(const Font& font)
{
    const auto it = m_fontIndex.find(font.number);
    if (it != m_fontIndex.end()) {
        m_doc.fonts[it->second] = font;
    } else {
        m_fontIndex.emplace(font.number, m_doc.fonts.size());
        m_doc.fonts.push_back(font);
    }
    m_lastFontKnown = false;
}

CodePageDecoder& TextInput::decoderFor(int codePage)
{
    for (const auto& d : m_decoders)
        if (d->codePage() == codePage)
            return *d;
    if (m_decoders.size() >= MaxDecoders)
        return *m_decoders.front();
    m_decoders.push_back(std::make_unique<CodePageDecoder>(codePage));
    return *m_decoders.back();
}

} // namespace core::rtf
