/*
 * Finds a query in a text regardless of case and a few spelling variants, and reports matches as
 * positions in the original. Text and query both pass through fold(), which keeps their comparison
 * consistent. It handles ASCII directly, sends surrogate pairs to ICU and looks up other units in
 * a table built on first use. FoldedText records where each folded unit came from, and
 * findMatches() uses that to map hits back and to reject those that split a character. The UTF-8
 * and UTF-16 converters at the end work independently of this.
 */
#include "TextSearch.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <array>
#include <memory>

namespace core {
namespace {

// What matching reads a folded unit as, beyond case.
char16_t matchingUnit(char16_t c)
{
    // The input is already case-folded, so the capital form of a letter needs no case of its own
    // here.
    switch (c) {
    case u'\u0451': // ё
        return u'\u0435';
    case u'\u00A0':
        return u' ';
    case u'\u2028':
    case u'\u2029':
        return u'\n';
    default:
        return c;
    }
}

// The folding of every unit of the Basic Multilingual Plane, built once: ICU's
// full folding is a call per string, far too slow a character at a time on a
// guide of millions. Each entry is the offset of its folding in the pool
// (upper bits) and its length, 0 to 3 units (lower two bits).
class BmpFolding
{
public:
    BmpFolding()
    {
        m_pool.reserve(0x10000 + 1024);
        for (std::uint32_t c = 0; c < 0x10000; ++c) {
            const auto offset = static_cast<std::uint32_t>(m_pool.size());
            // The soft hyphen gets length 0, so fold() emits nothing for it.
            if (c == 0x00AD) {
                m_entries[c] = offset << 2;
                continue;
            }
            // Half a surrogate pair is no character to fold, so it stands for itself. fold() looks
            // one up only when its partner is absent.
            if (U16_IS_SURROGATE(c)) {
                m_pool.push_back(static_cast<char16_t>(c));
                m_entries[c] = (offset << 2) | 1;
                continue;
            }
            const UChar source[1] = {static_cast<UChar>(c)};
            UChar folded[4];
            UErrorCode status = U_ZERO_ERROR;
            int length = u_strFoldCase(folded, 4, source, 1, U_FOLD_CASE_DEFAULT, &status);
            // The length must fit the entry's two bits; on failure the unit is kept unfolded.
            if (U_FAILURE(status) || length < 1 || length > 3) {
                folded[0] = source[0];
                length = 1;
            }
            for (int i = 0; i < length; ++i)
                m_pool.push_back(matchingUnit(folded[i]));
            // Offset 5 with length 2 is stored as 5 * 4 + 2 = 22; of() gets back 22 >> 2 = 5 and
            // 22 & 3 = 2.
            m_entries[c] = (offset << 2) | static_cast<std::uint32_t>(length);
        }
    }

    // The view points into the pool, which does not change after construction.
    std::u16string_view of(char16_t c) const
    {
        const std::uint32_t e = m_entries[c];
        return {m_pool.data() + (e >> 2), e & 3};
    }

private:
    std::array<std::uint32_t, 0x10000> m_entries{};
    std::u16string m_pool;
};

const BmpFolding& bmpFolding()
{
    // Built on first use; a function's static is built once even when two
    // threads ask at the same time.
    static const auto folding = std::make_unique<BmpFolding>();
    return *folding;
}

// Folds `text`, calling `emit(unit, originalPosition)` for each folded unit.
template <typename Emit>
void fold(std::u16string_view text, Emit emit)
{
    const BmpFolding& table = bmpFolding();
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        // A shortcut past the table: 'A' (65) becomes 'a' (97). None of matchingUnit()'s
        // replacements concerns a unit below 0x80.
        if (c < 0x80) {
            emit(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c, i);
            continue;
        }
        if (U16_IS_LEAD(c) && i + 1 < n && U16_IS_TRAIL(text[i + 1])) {
            const UChar source[2] = {c, text[i + 1]};
            UChar folded[8];
            UErrorCode status = U_ZERO_ERROR;
            const int length = u_strFoldCase(folded, 8, source, 2, U_FOLD_CASE_DEFAULT, &status);
            if (U_FAILURE(status) || length < 1 || length > 8) {
                emit(source[0], i);
                emit(source[1], i);
            } else {
                for (int k = 0; k < length; ++k)
                    emit(folded[k], i);
            }
            // Skips the trail unit. Everything emitted for the pair carries the lead's position,
            // so the pair counts as one character.
            ++i;
            continue;
        }
        for (const char16_t f : table.of(c))
            emit(f, i);
    }
}

} // namespace

// For "aßb" the folded text is "assb" and the origins are 0, 1, 1, 2, then 3 for the end.
FoldedText::FoldedText(std::u16string_view original)
{
    m_folded.reserve(original.size());
    m_origin.reserve(original.size() + 1);
    fold(original, [this](char16_t unit, std::size_t position) {
        m_folded.push_back(unit);
        m_origin.push_back(static_cast<std::uint32_t>(position));
    });
    m_origin.push_back(static_cast<std::uint32_t>(original.size()));
}

std::u16string foldForMatching(std::u16string_view query)
{
    std::u16string folded;
    folded.reserve(query.size());
    fold(query, [&folded](char16_t unit, std::size_t) { folded.push_back(unit); });
    return folded;
}

std::vector<TextMatch> findMatches(const FoldedText& text, std::u16string_view query,
                                   std::size_t limit)
{
    std::vector<TextMatch> matches;
    const std::u16string needle = foldForMatching(query);
    // A query of soft hyphens alone also folds to nothing; an empty needle would be found at every
    // position.
    if (needle.empty())
        return matches;
    const std::u16string_view hay = text.folded();
    std::size_t from = 0;
    while (matches.size() < limit) {
        const std::size_t at = hay.find(needle, from);
        if (at == std::u16string_view::npos)
            break;
        const std::size_t end = at + needle.size();
        // Searching "s" in "ß" gives folded "ss" with origins 0, 0, 1: the hit at 0 ends inside
        // the character and the hit at 1 begins inside it, so both are rejected. The search
        // resumes one unit on, not past the hit, since a valid match may overlap a rejected one.
        if (!text.startsCharacter(at) || !text.startsCharacter(end)) {
            from = at + 1;
            continue;
        }
        // The end is the origin of the next folded unit, so a soft hyphen directly after the match
        // is included in it.
        matches.push_back({text.originalAt(at), text.originalAt(end)});
        from = end;
    }
    return matches;
}

std::u16string utf16FromUtf8(std::string_view utf8)
{
    // UTF-16 never needs more units than UTF-8 has bytes, so this room suffices; the excess is cut
    // off below.
    std::u16string out(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::string utf8FromUtf16(std::u16string_view utf16)
{
    // One unit needs at most 3 bytes, U+FFFD included; a surrogate pair needs 4 of its 6.
    std::string out(utf16.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(),
                       static_cast<int32_t>(utf16.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace core
