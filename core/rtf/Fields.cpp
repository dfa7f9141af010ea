/*
 * Splits a field instruction into arguments and derives from them where a hyperlink points. The
 * functions work only on the text passed in and keep no state, so they can be called in any order.
 */
#include "core/rtf/Fields.h"

#include <cctype>
#include <utility>

namespace core::rtf {
namespace {

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerPrefix[i])
            return false;
    return true;
}

std::vector<std::string> fieldArguments(std::string_view instruction)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < instruction.size()) {
        while (i < instruction.size() && isSpace(instruction[i]))
            ++i;
        if (i >= instruction.size())
            break;
        std::string arg;
        if (instruction[i] == '"') {
            ++i;
            while (i < instruction.size() && instruction[i] != '"')
                arg += instruction[i++];
            // Steps over the closing quote. With none, i ends one past the size, which the loop
            // conditions still take as the end.
            ++i;
        } else {
            while (i < instruction.size() && !isSpace(instruction[i]))
                arg += instruction[i++];
        }
        args.push_back(std::move(arg));
    }
    return args;
}

std::string hyperlinkTarget(std::string_view instruction)
{
    const std::vector<std::string> args = fieldArguments(instruction);
    // The length check turns the prefix test into an equality: "HYPERLINK" passes, "hyperlinks" is
    // refused.
    if (args.empty() || args[0].size() != 9 || !startsWithIgnoringCase(args[0], "hyperlink"))
        return {};
    std::string url;
    std::string place;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& a = args[k];
        // A switch standing last has no value to take; it fails these tests and is dropped, since
        // it begins with a backslash.
        if (a == "\\l" && k + 1 < args.size()) {
            place = args[++k];
        } else if ((a == "\\o" || a == "\\t" || a == "\\m") && k + 1 < args.size()) {
            // A tooltip, a target frame, an image map: switches with a value
            // that is no part of the target.
            ++k;
        } else if (!a.starts_with('\\') && url.empty()) {
            url = a;
        }
    }
    // A place alone still makes a target: \l "intro" gives "#intro".
    if (!place.empty())
        url += "#" + place;
    return url;
}

} // namespace core::rtf
