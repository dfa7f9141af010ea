#include "core/rtf/Tokenizer.h"

#include "core/HexDigit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace core::rtf {
namespace {

// Bytes that end a run of text: markup, line ends (which RTF ignores) and NUL,
// which no writer puts in a document and which is dropped.
constexpr std::array<bool, 256> makeStopTable()
{
    std::array<bool, 256> t{};
    t[static_cast<unsigned char>('\\')] = true;
    t[static_cast<unsigned char>('{')] = true;
    t[static_cast<unsigned char>('}')] = true;
    t[static_cast<unsigned char>('\r')] = true;
    t[static_cast<unsigned char>('\n')] = true;
    t[0] = true;
    return t;
}
constexpr std::array<bool, 256> StopTable = makeStopTable();

// A table rather than two range comparisons: every letter of every control
// word is looked at here.
constexpr std::array<bool, 256> makeLetterTable()
{
    std::array<bool, 256> t{};
    for (int c = 'a'; c <= 'z'; ++c) {
        t[static_cast<std::size_t>(c)] = true;
        t[static_cast<std::size_t>(c - 'a' + 'A')] = true;
    }
    return t;
}
constexpr std::array<bool, 256> LetterTable = makeLetterTable();

bool isLetter(char c)
{
    return LetterTable[static_cast<unsigned char>(c)];
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a control word's optional parameter and the space that may end the
// word, from `pos` after its letters; returns where the word ends.
[[gnu::always_inline]] inline std::size_t readParameter(const char* data, std::size_t n,
                                                        std::size_t pos, bool& hasParameter,
                                                        std::int32_t& parameter)
{
    bool negative = false;
    if (pos + 1 < n && data[pos] == '-' && isDigit(data[pos + 1])) {
        negative = true;
        ++pos;
    }
    if (pos < n && isDigit(data[pos])) {
        hasParameter = true;
        // Accumulated as a negative number so INT32_MIN fits.
        std::int64_t value = 0;
        while (pos < n && isDigit(data[pos])) {
            if (value > -(std::int64_t{1} << 40))
                value = value * 10 - (data[pos] - '0');
            ++pos;
        }
        if (!negative)
            value = -value;
        parameter =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(value, MinParameter, MaxParameter));
    }
    if (pos < n && data[pos] == ' ')
        ++pos;
    return pos;
}

// nameKey() of the `length` letters at `name`, `available` bytes being
// readable there: eight bytes loaded at once and those past the name masked
// off, where the input holds eight.
[[gnu::always_inline]] inline std::uint64_t readNameKey(const char* name, std::size_t length,
                                                        std::size_t available)
{
    if constexpr (std::endian::native == std::endian::little) {
        if (available >= 8) {
            std::uint64_t key;
            std::memcpy(&key, name, 8);
            return length >= 8 ? key : key & ((std::uint64_t{1} << (8 * length)) - 1);
        }
    }
    return nameKey(std::string_view(name, length));
}

} // namespace

// Every path fills the one token the caller returns: a token built in a
// temporary and copied out costs a stall per field on the copy. The steps
// below are forced inline into next(), so a token costs one call, not three.
Token Tokenizer::next()
{
    Token t;
    read(t);
    return t;
}

[[gnu::always_inline]] inline void Tokenizer::read(Token& t)
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    std::size_t pos = m_pos;
    while (pos < n) {
        const std::size_t start = pos;
        t.offset = start;
        switch (data[pos]) {
        case '{':
            m_pos = pos + 1;
            t.kind = TokenKind::GroupStart;
            return;
        case '}':
            m_pos = pos + 1;
            t.kind = TokenKind::GroupEnd;
            return;
        case '\\':
            m_pos = pos + 1;
            readBackslash(t);
            return;
        case '\r':
        case '\n':
        case '\0':
            ++pos;
            continue;
        default:
            break;
        }
        std::size_t end = pos + 1;
        while (end < n && !StopTable[static_cast<unsigned char>(data[end])])
            ++end;
        m_pos = end;
        t.kind = TokenKind::Text;
        t.text = std::string_view(data + start, end - start);
        return;
    }
    m_pos = pos;
    t.kind = TokenKind::End;
    t.offset = pos;
}

// The bytes are gathered on the stack and appended in pieces: one append per
// piece instead of a check of the string's room for every byte. `put` writes
// one byte's result at a pointer, at most four bytes, and returns where it ends.
template <typename Put>
void Tokenizer::takeTextWith(std::string& out, Put put)
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    std::size_t pos = m_pos;
    char buffer[1024];
    char* to = buffer;
    char* const full = buffer + sizeof buffer - 4;
    while (pos < n) {
        if (to > full) {
            out.append(buffer, static_cast<std::size_t>(to - buffer));
            to = buffer;
        }
        const auto c = static_cast<unsigned char>(data[pos]);
        // Escapes first: in a code page's text most bytes come as escapes.
        if (c == '\\') {
            if (pos + 3 >= n || data[pos + 1] != '\'')
                break;
            const int byte = hexByteValue(data[pos + 2], data[pos + 3]);
            // Negative for a broken escape; 0 for a NUL escape, which ends the
            // run too.
            if (byte <= 0)
                break;
            to = put(to, static_cast<unsigned char>(byte));
            pos += 4;
        } else if (!StopTable[c]) {
            to = put(to, c);
            ++pos;
        } else if (c == '\r' || c == '\n' || c == '\0') {
            ++pos;
        } else {
            break;
        }
    }
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    m_pos = pos;
}

void Tokenizer::takeText(std::string& out)
{
    takeTextWith(out, [](char* to, unsigned char byte) {
        *to = static_cast<char>(byte);
        return to + 1;
    });
}

void Tokenizer::takeText(const SingleByteTable& table, std::string& out)
{
    takeTextWith(out, [&table](char* to, unsigned char byte) {
        const Utf8Char& entry = table[byte];
        std::memcpy(to, entry.bytes, sizeof entry.bytes);
        return to + entry.size;
    });
}

int Tokenizer::skipHexEscapes(int count)
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    std::size_t pos = m_pos;
    int skipped = 0;
    while (skipped < count && pos + 3 < n && data[pos] == '\\' && data[pos + 1] == '\'' &&
           hexDigitValue(data[pos + 2]) >= 0 && hexDigitValue(data[pos + 3]) >= 0) {
        pos += 4;
        ++skipped;
    }
    m_pos = pos;
    return skipped;
}

bool Tokenizer::takeUnicodeWord(std::int32_t& value)
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    const std::size_t pos = m_pos;
    // "\u" and a digit or a minus sign: any other letter after the "u" makes
    // another word ("\uc1", "\ul"), and a bare "\u" has no value to take.
    if (pos + 2 >= n || data[pos] != '\\' || data[pos + 1] != 'u' ||
        !(isDigit(data[pos + 2]) || data[pos + 2] == '-'))
        return false;
    bool hasParameter = false;
    const std::size_t end = readParameter(data, n, pos + 2, hasParameter, value);
    if (!hasParameter)
        return false;
    m_pos = end;
    return true;
}

std::string_view Tokenizer::takeAsciiText()
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    std::size_t pos = m_pos;
    while (pos < n && (data[pos] == '\r' || data[pos] == '\n' || data[pos] == '\0'))
        ++pos;
    m_pos = pos;
    std::size_t end = pos;
    unsigned char seen = 0;
    while (end < n && !StopTable[static_cast<unsigned char>(data[end])])
        seen |= static_cast<unsigned char>(data[end++]);
    if (seen & 0x80)
        return {};
    m_pos = end;
    return std::string_view(data + pos, end - pos);
}

// m_pos stands after the backslash, t.offset on it.
[[gnu::always_inline]] inline void Tokenizer::readBackslash(Token& t)
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    std::size_t pos = m_pos;
    if (pos >= n) {
        t.kind = TokenKind::End;
        return;
    }
    const char c = data[pos];
    if (isLetter(c)) {
        readControlWord(t);
        return;
    }
    ++pos;
    if (c == '\'') {
        const int hi = pos < n ? hexDigitValue(data[pos]) : -1;
        const int lo = pos + 1 < n ? hexDigitValue(data[pos + 1]) : -1;
        if (hi < 0 || lo < 0) {
            // A broken escape drops itself and any one hex digit after it;
            // what follows is read as usual.
            m_pos = hi >= 0 ? pos + 1 : pos;
            t.kind = TokenKind::BadHex;
            return;
        }
        m_pos = pos + 2;
        t.kind = TokenKind::HexByte;
        t.byte = static_cast<unsigned char>(hi * 16 + lo);
        return;
    }
    m_pos = pos;
    t.kind = TokenKind::ControlSymbol;
    // A backslash before a line end is a paragraph mark; both spellings read
    // as "\n" so the reader has one case.
    t.name =
        (c == '\r' || c == '\n') ? std::string_view("\n") : std::string_view(data + pos - 1, 1);
}

// m_pos stands on the word's first letter. Positions live in locals while
// scanning: through the member every step would be stored back, since the
// input's bytes might alias it.
[[gnu::always_inline]] inline void Tokenizer::readControlWord(Token& t)
{
    const char* const data = m_input.data();
    const std::size_t n = m_input.size();
    const std::size_t nameStart = m_pos;
    std::size_t pos = nameStart;
    while (pos < n && isLetter(data[pos]))
        ++pos;
    t.nameKey = readNameKey(data + nameStart, pos - nameStart, n - nameStart);
    t.kind = TokenKind::ControlWord;
    t.name = std::string_view(data + nameStart, pos - nameStart);
    t.nameTooLong = t.name.size() > MaxControlWordLength;

    pos = readParameter(data, n, pos, t.hasParameter, t.parameter);
    m_pos = pos;

    if (t.name.size() == 3 && t.name == "bin") {
        // A missing or negative length means no data.
        const std::size_t length =
            t.hasParameter && t.parameter > 0 ? static_cast<std::size_t>(t.parameter) : 0;
        if (length > n - pos) {
            t.kind = TokenKind::BinPastEnd;
            return;
        }
        t.kind = TokenKind::Binary;
        t.text = std::string_view(data + pos, length);
        m_pos = pos + length;
    }
}

std::string describeToken(const Token& token)
{
    std::string out;
    switch (token.kind) {
    case TokenKind::GroupStart:
        return "{";
    case TokenKind::GroupEnd:
        return "}";
    case TokenKind::ControlWord:
        out = "word ";
        out += token.name;
        if (token.hasParameter)
            (out += ' ') += std::to_string(token.parameter);
        if (token.nameTooLong)
            out += " (too long)";
        return out;
    case TokenKind::ControlSymbol:
        out = "symbol ";
        out += token.name == "\n" ? std::string_view("\\n") : token.name;
        return out;
    case TokenKind::HexByte: {
        static constexpr char Digits[] = "0123456789abcdef";
        out = "hex ";
        out += Digits[token.byte >> 4];
        out += Digits[token.byte & 15];
        return out;
    }
    case TokenKind::Text:
        out = "text \"";
        out += token.text;
        out += '"';
        return out;
    case TokenKind::Binary:
        out = "binary ";
        out += std::to_string(token.text.size());
        return out;
    case TokenKind::BadHex:
        return "bad hex";
    case TokenKind::End:
        return "end";
    case TokenKind::BinPastEnd:
        return "bin past end";
    }
    return out;
}

} // namespace core::rtf
