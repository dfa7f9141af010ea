#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A stretch of the original text, in UTF-16 code units: [begin, end).
struct TextMatch
{
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Text folded for matching, with the way back to the original positions.
// Folding is ICU's full case folding ("ß" becomes "ss", so the folded text
// may be longer), with "ё" read as "е" (Russian writers use both), a
// no-break space as a space, and paragraph and line separators as '\n'. A
// soft hyphen folds to nothing, so a word hyphenated by its writer is found
// whole.
class FoldedText
{
public:
    FoldedText() = default;
    explicit FoldedText(std::u16string_view original);

    const std::u16string& folded() const { return m_folded; }
    std::size_t originalLength() const { return m_origin.empty() ? 0 : m_origin.back(); }

    // The original position that folded position `i` comes from; `i` may be
    // the folded text's length, which gives the original's length.
    std::size_t originalAt(std::size_t i) const { return m_origin[i]; }

    // Whether folded position `i` begins an original character's folding
    // (the folded text's end counts as one).
    bool startsCharacter(std::size_t i) const
    {
        return i == 0 || i >= m_folded.size() || m_origin[i] != m_origin[i - 1];
    }

private:
    std::u16string m_folded;
    // One entry per folded unit and one for the end. 32 bits: a guide is at
    // most 256 MB, far below four billion units.
    std::vector<std::uint32_t> m_origin;
};

// The query as matching compares it: folded the same way.
std::u16string foldForMatching(std::u16string_view query);

// Every match of `query` in the text, in order and not overlapping, as
// stretches of the original text. A match begins and ends on whole original
// characters: "s" does not find half of a "ß". An empty query matches
// nothing. At most `limit` matches are returned.
std::vector<TextMatch> findMatches(const FoldedText& text, std::u16string_view query,
                                   std::size_t limit = SIZE_MAX);

// UTF-8 read as UTF-16; a malformed sequence becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view utf16);

} // namespace core
