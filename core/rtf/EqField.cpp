#include "core/rtf/EqField.h"

#include <cctype>
#include <vector>

namespace core::rtf {
namespace {

// Parentheses nest at most this deep; deeper ones read as text. Ruby nests
// two deep, formulas a few more.
constexpr int MaxEqDepth = 16;

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

class EqParser
{
public:
    explicit EqParser(std::string_view text) : m_text(text) {}

    // Text up to the end, or up to the "," or ")" that ends an argument.
    std::string expression(int depth, bool inArgument);

private:
    struct Switch
    {
        char name = 0;
        bool reading = false; // \s\up or \s\do: raised or lowered text
        std::string left = "(";
        std::string right = ")";
        std::string integral = "\u222B";
    };

    std::string switchText(int depth);
    void options(Switch& s);
    std::vector<std::string> arguments(int depth, std::vector<bool>* readings);
    bool atReading() const;
    void skipSpaces();
    std::string bracketChar();

    std::string_view m_text;
    std::size_t m_at = 0;
};

void EqParser::skipSpaces()
{
    while (m_at < m_text.size() && m_text[m_at] == ' ')
        ++m_at;
}

std::string EqParser::expression(int depth, bool inArgument)
{
    std::string out;
    while (m_at < m_text.size()) {
        const char c = m_text[m_at];
        if (inArgument && (c == ',' || c == ')'))
            break;
        if (c != '\\') {
            out += c;
            ++m_at;
            continue;
        }
        if (m_at + 1 >= m_text.size()) {
            ++m_at;
            break;
        }
        const char next = m_text[m_at + 1];
        if (next == '*') {
            // A general switch of the field ("\* jc2", "\* \"Font:MS Mincho\""):
            // its word is formatting, not text.
            m_at += 2;
            skipSpaces();
            if (m_at < m_text.size() && m_text[m_at] == '"') {
                const std::size_t close = m_text.find('"', m_at + 1);
                m_at = close == std::string_view::npos ? m_text.size() : close + 1;
            } else {
                while (m_at < m_text.size() && m_text[m_at] != ' ' && m_text[m_at] != '\\')
                    ++m_at;
            }
            continue;
        }
        if (!isLetter(next)) {
            // "\," "\(" "\)" "\\": the character itself.
            out += next;
            m_at += 2;
            continue;
        }
        out += switchText(depth);
    }
    return out;
}

bool EqParser::atReading() const
{
    // An argument that is \s with \up or \do and nothing else.
    std::size_t at = m_at;
    while (at < m_text.size() && m_text[at] == ' ')
        ++at;
    if (m_text.substr(at, 2) != "\\s" && m_text.substr(at, 2) != "\\S")
        return false;
    at += 2;
    while (at < m_text.size() && m_text[at] == ' ')
        ++at;
    const std::string_view rest = m_text.substr(at, 3);
    return rest.size() == 3 && rest[0] == '\\' &&
           ((std::tolower(static_cast<unsigned char>(rest[1])) == 'u' &&
             std::tolower(static_cast<unsigned char>(rest[2])) == 'p') ||
            (std::tolower(static_cast<unsigned char>(rest[1])) == 'd' &&
             std::tolower(static_cast<unsigned char>(rest[2])) == 'o'));
}

std::string EqParser::bracketChar()
{
    skipSpaces();
    if (m_at >= m_text.size())
        return {};
    if (m_text[m_at] == '\\' && m_at + 1 < m_text.size())
        ++m_at;
    // The bracket may be any character, also one of several UTF-8 bytes.
    std::size_t end = m_at + 1;
    while (end < m_text.size() && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80)
        ++end;
    std::string c(m_text.substr(m_at, end - m_at));
    m_at = end;
    return c;
}

// The options after a switch: \up 9, \ad, \lc\[, \co3 ... Each is two or more
// letters, which tells them from the next one-letter switch.
void EqParser::options(Switch& s)
{
    while (true) {
        skipSpaces();
        if (m_at + 2 >= m_text.size() || m_text[m_at] != '\\' || !isLetter(m_text[m_at + 1]) ||
            !isLetter(m_text[m_at + 2]))
            return;
        std::size_t end = m_at + 1;
        while (end < m_text.size() && isLetter(m_text[end]))
            ++end;
        std::string name(m_text.substr(m_at + 1, end - m_at - 1));
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        m_at = end;
        if (name == "up" || name == "do")
            s.reading = true;
        if (name == "lc" || name == "rc" || name == "bc") {
            const std::string c = bracketChar();
            if (name != "rc")
                s.left = c;
            if (name != "lc") {
                s.right = c;
                if (name == "bc")
                    s.right = c == "(" ? ")" : c == "[" ? "]" : c == "{" ? "}" : c == "<" ? ">" : c;
            }
        } else if (name == "su") {
            s.integral = "\u2211";
        } else if (name == "pr") {
            s.integral = "\u220F";
        }
        skipSpaces();
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
}

std::vector<std::string> EqParser::arguments(int depth, std::vector<bool>* readings)
{
    std::vector<std::string> args;
    skipSpaces();
    if (m_at >= m_text.size() || m_text[m_at] != '(')
        return args;
    ++m_at;
    while (true) {
        if (readings)
            readings->push_back(atReading());
        args.push_back(expression(depth + 1, true));
        if (m_at >= m_text.size())
            break;
        const char c = m_text[m_at++];
        if (c == ')')
            break;
    }
    return args;
}

std::string EqParser::switchText(int depth)
{
    Switch s;
    s.name = static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[m_at + 1])));
    m_at += 2;
    // A switch of more letters standing alone (a stray option) shows nothing.
    while (m_at < m_text.size() && isLetter(m_text[m_at]))
        ++m_at;
    options(s);
    if (depth >= MaxEqDepth)
        return {};
    std::vector<bool> readings;
    const std::vector<std::string> args = arguments(depth, s.name == 'o' ? &readings : nullptr);
    std::string out;
    const auto joined = [&](std::string_view separator) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i && !args[i].empty() && !out.empty())
                out += separator;
            out += args[i];
        }
    };
    switch (s.name) {
    case 'o': // overstruck: the base, readings above it left out
        for (std::size_t i = 0; i < args.size(); ++i)
            if (!readings[i])
                out += args[i];
        break;
    case 'f':
        if (args.size() == 2)
            out = args[0] + "/" + args[1];
        else
            joined("/");
        break;
    case 'r':
        if (!args.empty())
            out = "\u221A" + args.back();
        break;
    case 'b':
        out = s.left;
        joined("");
        out += s.right;
        break;
    case 'i':
        if (!args.empty())
            out = s.integral + args.back();
        break;
    case 'l':
        joined(",");
        break;
    case 'a':
        joined(" ");
        break;
    case 'd': // moves the next character; shows nothing itself
        break;
    default: // \s, \x and the rest show their arguments
        joined("");
        break;
    }
    return out;
}

} // namespace

bool eqFieldText(std::string_view instruction, std::string& out)
{
    std::size_t at = 0;
    while (at < instruction.size() && instruction[at] == ' ')
        ++at;
    if (instruction.size() < at + 2 ||
        std::tolower(static_cast<unsigned char>(instruction[at])) != 'e' ||
        std::tolower(static_cast<unsigned char>(instruction[at + 1])) != 'q' ||
        (instruction.size() > at + 2 && instruction[at + 2] != ' ' && instruction[at + 2] != '\\'))
        return false;
    EqParser parser(instruction.substr(at + 2));
    out = parser.expression(0, false);
    // The spaces between the keyword, switches and arguments are not text.
    while (!out.empty() && out.front() == ' ')
        out.erase(out.begin());
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return true;
}

} // namespace core::rtf
