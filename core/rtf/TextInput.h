#pragma once

#include "core/CodePage.h"
#include "core/rtf/Document.h"
#include "core/rtf/GroupState.h"
#include "core/rtf/Interner.h"
#include "core/rtf/Tokenizer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core::rtf {

// Symbol fonts written as Unicode land in the private area at U+F020..U+F0FF,
// the font's own byte added to U+F000.
inline constexpr char32_t FirstSymbolPrivate = 0xF020;
inline constexpr char32_t LastSymbolPrivate = 0xF0FF;

// The value of "\uN": a signed 16-bit value, negative ones standing for
// U+8000..U+FFFF; some writers put code points past U+FFFF directly.
inline std::int64_t unicodeWordValue(std::int32_t value)
{
    return value < 0 ? std::int64_t{value} + 0x10000 : value;
}

// More than a handful of stand-in bytes per Unicode character is never meant.
inline constexpr int MaxUnicodeSkip = 16;

// The text of the paragraph being read, decoded into UTF-8 runs in the
// format of the group it stands in: bytes of a double-byte code page or a
// symbol font waiting to be decoded together, a high surrogate waiting for
// its low half, the stand-ins after "\uN" still to pass over, the code-page
// decoders, and the fonts the text's bytes decode through.
//
// It reads the format and destination from the innermost of the reader's
// open groups, and takes text runs straight from the tokenizer where no
// markup stands between them.
class TextInput
{
public:
    TextInput(Tokenizer& tokens, Document& doc, const std::vector<GroupState>& groups)
        : m_tokens(tokens), m_doc(doc), m_groups(groups), m_chars(doc.charFormats)
    {
    }

    // True when text in the innermost group is shown: in the body, not hidden.
    bool showsText() const
    {
        const GroupState& s = m_groups.back();
        return s.destination == Destination::Body && !s.hidden;
    }

    // The next text starts a run of its own format if it differs.
    void formatChanged() { m_formatDirty = true; }

    // Stand-ins after "\uN": passes over the token, or the part of it, that
    // is one. Returns true when nothing of the token is left to read.
    bool skipStandIn(Token& t) { return m_unicodeSkipLeft > 0 && skipStandInSlow(t); }

    // Text bytes in the body, in the code page of the current font.
    void addBytes(std::string_view bytes);
    // A "\'hh" escape of a byte above 0x7F and the text after it, decoded at
    // once when the current font's code page is a single-byte one and no
    // bytes wait. Returns false, taking nothing, when it cannot be.
    bool addDecodedEscape(unsigned char byte);
    // After an escape's byte is added to the waiting bytes: the text after
    // it, up to the next markup, waits with it, since it shares its format.
    void takeTextAfterEscape();
    bool hasWaitingBytes() const { return !m_pendingBytes.empty(); }
    // Decodes the waiting bytes into the paragraph.
    void flushBytes()
    {
        if (!m_pendingBytes.empty())
            decodeWaitingBytes();
    }

    // "\uN" and the run of such words and plain text that follows it.
    void addUnicodeWord(std::int32_t value);
    void addCodePoint(char32_t cp);
    // UTF-8 added to the paragraph as it stands, whether text is shown or not.
    void append(std::string_view utf8);

    // The paragraph being read; it is moved out while a footnote interrupts it.
    Paragraph& paragraph() { return m_paragraph; }
    // The text of the paragraph being read, taken out for the reader to
    // finish, with the format of its mark when it holds no text.
    Paragraph takeParagraph();

    // Text put in front of a finished paragraph in the format `chars`: a list
    // marker the reader makes, a footnote's number.
    void prependText(Paragraph& p, std::string_view utf8, const CharFormat& chars);
    // The character format a finished paragraph starts in.
    CharFormat formatAtStart(const Paragraph& p) const;
    // Drops the text of the paragraph being read from byte `size` on.
    void truncate(std::size_t size);

    // Fonts: the one the current text is in, one by its number, and those
    // the font table adds.
    const Font* currentFont();
    const Font* fontNumbered(int number) const;
    void storeFont(const Font& font);
    int codePageOf(const Font* font) const
    {
        return !font || font->codePage == 0 ? m_doc.codePage : font->codePage;
    }
    CodePageDecoder& decoderFor(int codePage);

private:
    const GroupState& group() const { return m_groups.back(); }
    bool skipStandInSlow(Token& t);
    const SingleByteTable* directTable();
    void decodeWaitingBytes();
    char32_t unknownSymbol() const;
    void takeUnicodeRun();
    void addUnicode(std::int32_t value);
    void flushLoneSurrogate();
    std::uint32_t formatIndex(const CharFormat& chars);

    Tokenizer& m_tokens;
    Document& m_doc;
    const std::vector<GroupState>& m_groups;
    CharFormatInterner m_chars;
    Paragraph m_paragraph;
    bool m_formatDirty = true;
    int m_unicodeSkipLeft = 0;
    char16_t m_highSurrogate = 0;
    std::string m_pendingBytes; // text bytes waiting to be decoded together
    std::string m_scratch;

    std::unordered_map<int, std::size_t> m_fontIndex;
    // The font currentFont() found last, kept until the font table changes
    // (any number, -2 too, can name a font).
    bool m_lastFontKnown = false;
    int m_lastFontNumber = NoIndex;
    const Font* m_lastFont = nullptr;
    std::vector<std::unique_ptr<CodePageDecoder>> m_decoders;
};

} // namespace core::rtf
