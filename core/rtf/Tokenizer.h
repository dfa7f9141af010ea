#pragma once

#include "core/CodePage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core::rtf {

// A control word's name holds at most this many letters; the format allows no
// more, and a longer run of letters is read whole as one word nobody knows, so
// a hostile file cannot make the reader buffer it or take its tail as text.
inline constexpr std::size_t MaxControlWordLength = 32;

// Parameters are read as 32-bit signed values. Digits past the range are
// still consumed as part of the word, and the value saturates at the nearest
// bound, so "\fs99999999999" is one word with a very large size, not a word
// followed by stray digits.
inline constexpr std::int32_t MaxParameter = INT32_MAX;
inline constexpr std::int32_t MinParameter = INT32_MIN;

// A control word's first eight letters as one number, the first letter in
// the lowest byte and zeros past the last. Letters are never zero, so a name
// of up to eight letters, nearly all of them, is told from every other by its
// key alone; the tokenizer reads the key in one load.
constexpr std::uint64_t nameKey(std::string_view name)
{
    std::uint64_t key = 0;
    const std::size_t length = name.size() < 8 ? name.size() : 8;
    for (std::size_t i = 0; i < length; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return key;
}

enum class TokenKind
{
    GroupStart,    // "{"
    GroupEnd,      // "}"
    ControlWord,   // "\name" with an optional parameter
    ControlSymbol, // "\" and one character that is not a letter
    HexByte,       // "\'hh"
    Text,          // a run of bytes that are neither markup nor line ends
    Binary,        // the data of "\binN"
    BadHex,        // "\'" without two hex digits after it
    End,           // the end of the input
    BinPastEnd     // "\binN" with fewer than N bytes left: the input is broken
};

struct Token
{
    TokenKind kind = TokenKind::End;
    std::size_t offset = 0; // where the token starts in the input
    std::string_view name;  // ControlWord: the letters; ControlSymbol: the character
    std::string_view text;  // Text and Binary: the bytes
    std::int32_t parameter = 0;
    bool hasParameter = false;
    bool nameTooLong = false;  // ControlWord: more letters than MaxControlWordLength
    std::uint64_t nameKey = 0; // ControlWord: nameKey(name)
    unsigned char byte = 0;    // HexByte: the value
};

// Splits RTF bytes into tokens. It knows nothing of the document: only "\bin",
// whose parameter says how many raw bytes follow, changes how it reads. The
// input is read in place; tokens point into it.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view input) : m_input(input) {}

    Token next();
    std::size_t offset() const { return m_pos; }

    // Appends the text that stands next, up to the next markup other than a
    // "\'hh" escape, and moves past it: what next() would return as Text and
    // HexByte tokens, taken in one go, since text in a code page is mostly
    // such runs. Line ends and NUL are dropped as next() drops them; a "\'00"
    // escape or a broken one ends the run.
    void takeText(std::string& out);
    // The same, each byte decoded through a single-byte code page's table as
    // it is taken: such text needs no second pass, and nothing to wait for.
    void takeText(const SingleByteTable& table, std::string& out);

    // Moves past at most `count` "\'hh" escapes that stand next and returns
    // how many: the stand-ins after "\uN" are mostly such escapes.
    int skipHexEscapes(int count);

    // Moves past a "\uN" word with its parameter that stands next and puts
    // the parameter in `value`, as next() would read it; returns false, and
    // moves nowhere, when anything else stands next. Text that a writer puts
    // as Unicode is a row of such words, each with its stand-ins.
    bool takeUnicodeWord(std::int32_t& value);

    // Moves past the line ends and NUL that stand next, then past the text up
    // to the next markup or line end if all of it is ASCII, and returns that
    // text: what next() would return as one Text token that needs no code
    // page. Text with any other byte is left where it stands.
    std::string_view takeAsciiText();

private:
    template <typename Put>
    void takeTextWith(std::string& out, Put put);
    void read(Token& t);
    void readBackslash(Token& t);
    void readControlWord(Token& t);

    std::string_view m_input;
    std::size_t m_pos = 0;
};

// One token per line, for tests and tools/rtfdump.
std::string describeToken(const Token& token);

} // namespace core::rtf
