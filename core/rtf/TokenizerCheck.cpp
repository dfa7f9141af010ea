#include "core/rtf/TokenizerCheck.h"

#include "core/CodePage.h"
#include "core/rtf/Tokenizer.h"

#include <cstdint>
#include <vector>

namespace core::rtf {
namespace {

// What a side entry read: the text or value it returned and where it stopped.
struct Reading
{
    std::string text;
    std::int64_t value = 0;
    std::size_t end = 0;

    bool operator==(const Reading&) const = default;
};

std::string describe(const Reading& r)
{
    std::string out = "\"";
    for (const char c : r.text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            static constexpr char Digits[] = "0123456789abcdef";
            out += "\\x";
            out += Digits[b >> 4];
            out += Digits[b & 15];
        }
    }
    return out + "\" value " + std::to_string(r.value) + " end " + std::to_string(r.end);
}

// takeText by tokens: Text and non-NUL HexByte tokens, up to the first token
// of any other kind, which the run stops at.
Reading textByTokens(std::string_view bytes, const SingleByteTable* table)
{
    Tokenizer tokens(bytes);
    Reading r;
    while (true) {
        const Token t = tokens.next();
        if (t.kind == TokenKind::Text) {
            for (const char c : t.text)
                if (table)
                    r.text.append((*table)[static_cast<unsigned char>(c)].bytes,
                                  (*table)[static_cast<unsigned char>(c)].size);
                else
                    r.text += c;
        } else if (t.kind == TokenKind::HexByte && t.byte != 0) {
            if (table)
                r.text.append((*table)[t.byte].bytes, (*table)[t.byte].size);
            else
                r.text += static_cast<char>(t.byte);
        } else {
            r.end = t.offset;
            return r;
        }
    }
}

// skipHexEscapes by tokens: HexByte tokens that stand right where the last
// one ended, at most `count` of them.
Reading escapesByTokens(std::string_view bytes, int count)
{
    Tokenizer tokens(bytes);
    Reading r;
    while (r.value < count) {
        const std::size_t at = tokens.offset();
        const Token t = tokens.next();
        if (t.kind != TokenKind::HexByte || t.offset != at)
            break;
        ++r.value;
        r.end = tokens.offset();
    }
    return r;
}

// takeUnicodeWord by tokens: a "\u" word with a parameter right here.
Reading unicodeByTokens(std::string_view bytes)
{
    Tokenizer tokens(bytes);
    const Token t = tokens.next();
    Reading r;
    if (t.kind == TokenKind::ControlWord && t.offset == 0 && t.name == "u" && t.hasParameter) {
        r.text.push_back('u');
        r.value = t.parameter;
        r.end = tokens.offset();
    }
    return r;
}

// takeAsciiText by tokens: the next token when it is text all in ASCII; else
// nothing, stopping where that token starts.
Reading asciiByTokens(std::string_view bytes)
{
    Tokenizer tokens(bytes);
    const Token t = tokens.next();
    Reading r;
    r.end = t.offset;
    if (t.kind != TokenKind::Text)
        return r;
    for (const char c : t.text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return r;
    r.text = t.text;
    r.end = tokens.offset();
    return r;
}

std::string compare(const char* entry, std::size_t at, const Reading& side, const Reading& tokens)
{
    if (side == tokens)
        return {};
    return std::string(entry) + " at " + std::to_string(at) + ": " + describe(side) +
           ", tokens give " + describe(tokens);
}

std::string checkAt(std::string_view input, std::size_t at, const SingleByteTable& table)
{
    const std::string_view bytes = input.substr(at);
    std::string mismatch;
    {
        Tokenizer side(bytes);
        Reading r;
        side.takeText(r.text);
        r.end = side.offset();
        mismatch = compare("takeText", at, r, textByTokens(bytes, nullptr));
    }
    if (mismatch.empty()) {
        Tokenizer side(bytes);
        Reading r;
        side.takeText(table, r.text);
        r.end = side.offset();
        mismatch = compare("takeText with a table", at, r, textByTokens(bytes, &table));
    }
    for (const int count : {1, 2, 16}) {
        if (!mismatch.empty())
            break;
        Tokenizer side(bytes);
        Reading r;
        r.value = side.skipHexEscapes(count);
        r.end = side.offset();
        mismatch = compare("skipHexEscapes", at, r, escapesByTokens(bytes, count));
    }
    if (mismatch.empty()) {
        Tokenizer side(bytes);
        Reading r;
        std::int32_t value = 0;
        if (side.takeUnicodeWord(value)) {
            r.text.push_back('u');
            r.value = value;
        }
        r.end = side.offset(); // 0 when it took nothing: it must not move then
        mismatch = compare("takeUnicodeWord", at, r, unicodeByTokens(bytes));
    }
    if (mismatch.empty()) {
        Tokenizer side(bytes);
        Reading r;
        r.text = side.takeAsciiText();
        r.end = side.offset();
        mismatch = compare("takeAsciiText", at, r, asciiByTokens(bytes));
    }
    return mismatch;
}

} // namespace

std::string checkTokenizerSideEntries(std::string_view input)
{
    // Windows-1252: its upper half decodes to two and three UTF-8 bytes.
    CodePageDecoder decoder(1252);
    const SingleByteTable& table = *decoder.singleByteTable();
    // Every place a token starts or ends: where the reader calls a side entry.
    std::vector<std::size_t> places{0};
    Tokenizer tokens(input);
    while (true) {
        const Token t = tokens.next();
        places.push_back(t.offset);
        places.push_back(tokens.offset());
        if (t.kind == TokenKind::End || t.kind == TokenKind::BinPastEnd)
            break;
    }
    std::size_t last = SIZE_MAX;
    for (const std::size_t at : places) {
        if (at == last || at > input.size())
            continue;
        last = at;
        if (std::string mismatch = checkAt(input, at, table); !mismatch.empty())
            return mismatch;
    }
    return {};
}

} // namespace core::rtf
