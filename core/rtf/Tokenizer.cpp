#include "core/rtf/Tokenizer.h"

#include <array>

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

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Token makeToken(TokenKind kind, std::size_t offset)
{
    Token t;
    t.kind = kind;
    t.offset = offset;
    return t;
}

} // namespace

Token Tokenizer::next()
{
    const std::size_t n = m_input.size();
    while (m_pos < n) {
        const std::size_t start = m_pos;
        const char c = m_input[m_pos];
        switch (c) {
        case '{':
            ++m_pos;
            return makeToken(TokenKind::GroupStart, start);
        case '}':
            ++m_pos;
            return makeToken(TokenKind::GroupEnd, start);
        case '\\':
            return readBackslash(start);
        case '\r':
        case '\n':
        case '\0':
            ++m_pos;
            continue;
        default:
            break;
        }
        std::size_t end = m_pos + 1;
        while (end < n && !StopTable[static_cast<unsigned char>(m_input[end])])
            ++end;
        m_pos = end;
        Token t = makeToken(TokenKind::Text, start);
        t.text = m_input.substr(start, end - start);
        return t;
    }
    return makeToken(TokenKind::End, m_pos);
}

Token Tokenizer::readBackslash(std::size_t start)
{
    const std::size_t n = m_input.size();
    m_pos = start + 1;
    if (m_pos >= n)
        return makeToken(TokenKind::End, start);
    const char c = m_input[m_pos];
    if (isLetter(c))
        return readControlWord(start);
    ++m_pos;
    if (c == '\'') {
        const int hi = m_pos < n ? hexValue(m_input[m_pos]) : -1;
        const int lo = m_pos + 1 < n ? hexValue(m_input[m_pos + 1]) : -1;
        if (hi < 0 || lo < 0) {
            // A broken escape drops itself and any one hex digit after it;
            // what follows is read as usual.
            if (hi >= 0)
                ++m_pos;
            return makeToken(TokenKind::BadHex, start);
        }
        m_pos += 2;
        Token t = makeToken(TokenKind::HexByte, start);
        t.byte = static_cast<unsigned char>(hi * 16 + lo);
        return t;
    }
    Token t = makeToken(TokenKind::ControlSymbol, start);
    // A backslash before a line end is a paragraph mark; both spellings read
    // as "\n" so the reader has one case.
    t.name = (c == '\r' || c == '\n') ? std::string_view("\n") : m_input.substr(m_pos - 1, 1);
    return t;
}

Token Tokenizer::readControlWord(std::size_t start)
{
    const std::size_t n = m_input.size();
    const std::size_t nameStart = m_pos;
    while (m_pos < n && isLetter(m_input[m_pos]))
        ++m_pos;
    Token t = makeToken(TokenKind::ControlWord, start);
    t.name = m_input.substr(nameStart, m_pos - nameStart);
    t.nameTooLong = t.name.size() > MaxControlWordLength;

    bool negative = false;
    if (m_pos + 1 < n && m_input[m_pos] == '-' && isDigit(m_input[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < n && isDigit(m_input[m_pos])) {
        t.hasParameter = true;
        // Accumulated as a negative number so INT32_MIN fits.
        std::int64_t value = 0;
        while (m_pos < n && isDigit(m_input[m_pos])) {
            if (value > -(std::int64_t{1} << 40))
                value = value * 10 - (m_input[m_pos] - '0');
            ++m_pos;
        }
        if (!negative)
            value = -value;
        if (value > MaxParameter)
            value = MaxParameter;
        if (value < MinParameter)
            value = MinParameter;
        t.parameter = static_cast<std::int32_t>(value);
    }
    if (m_pos < n && m_input[m_pos] == ' ')
        ++m_pos;

    if (t.name == "bin" && !t.nameTooLong) {
        // A missing or negative length means no data.
        const std::size_t length =
            t.hasParameter && t.parameter > 0 ? static_cast<std::size_t>(t.parameter) : 0;
        if (length > n - m_pos)
            return makeToken(TokenKind::BinPastEnd, start);
        Token b = makeToken(TokenKind::Binary, start);
        b.text = m_input.substr(m_pos, length);
        m_pos += length;
        return b;
    }
    return t;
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
