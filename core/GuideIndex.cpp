#include "GuideIndex.h"

#include "GuideLoader.h"
#include "rtf/Document.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace core {
namespace {

// The context line holds about this many units; the result list shows one
// line a guide.
constexpr std::size_t ContextWidth = 80;
// A guide's count is exact; its context line needs only the first few.
constexpr std::size_t ContextMatches = 8;

bool isLineEnd(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

std::u16string guideText(const std::string& path)
{
    const LoadedGuide guide = loadGuideFile(path);
    return utf16FromUtf8(guide.isRtf ? rtf::plainText(guide.rtf) : guide.plainText);
}

GuideIndex::GuideIndex(std::vector<std::string> paths)
{
    m_guides.reserve(paths.size());
    for (std::string& p : paths)
        m_guides.push_back(Guide{std::move(p), false, {}, {}, {}});
}

GuideIndex::FileState GuideIndex::stateOf(const std::string& path)
{
    std::error_code ec;
    FileState state;
    state.fileSize = std::filesystem::file_size(path, ec);
#ifdef _WIN32
    // The standard library's time here has whole seconds only, so a file
    // rewritten at its old size within the same second would look unchanged;
    // the system keeps it in units of 100 ns since 1601, counted here from
    // 1970 so that nanoseconds fit in 64 bits.
    constexpr std::uint64_t TicksFrom1601To1970 = 116'444'736'000'000'000;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!ec && GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        const std::uint64_t since1601 = (std::uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                        data.ftLastWriteTime.dwLowDateTime;
        const auto ticks = static_cast<std::int64_t>(since1601 - TicksFrom1601To1970);
        state.modified = std::filesystem::file_time_type(
            std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks)));
    } else if (!ec) {
        ec = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    }
#else
    if (!ec)
        state.modified = std::filesystem::last_write_time(path, ec);
#endif
    state.exists = !ec;
    return state;
}

void GuideIndex::read(Guide& guide, const FileState& state)
{
    guide.state = state;
    guide.text.clear();
    if (state.exists) {
        try {
            guide.text = guideText(guide.path);
        } catch (...) {
            // A guide that cannot be read is simply not found.
            guide.text.clear();
        }
    }
    guide.folded = FoldedText(guide.text);
}

int GuideIndex::refresh()
{
    std::vector<std::pair<std::size_t, FileState>> stale;
    for (std::size_t i = 0; i < m_guides.size(); ++i) {
        const FileState now = stateOf(m_guides[i].path);
        if (!m_guides[i].read || now != m_guides[i].state)
            stale.emplace_back(i, now);
    }
    for (const auto& [i, state] : stale) {
        read(m_guides[i], state);
        m_guides[i].read = true;
    }
    return static_cast<int>(stale.size());
}

std::vector<GuideHit> GuideIndex::find(std::u16string_view query) const
{
    std::vector<GuideHit> hits;
    for (std::size_t i = 0; i < m_guides.size(); ++i) {
        const Guide& g = m_guides[i];
        const std::vector<TextMatch> matches = findMatches(g.folded, query);
        if (matches.empty())
            continue;
        GuideHit hit;
        hit.guide = static_cast<int>(i);
        hit.matches = matches.size();
        const std::vector<TextMatch> first(
            matches.begin(), matches.begin() + std::min(matches.size(), ContextMatches));
        hit.context = contextLine(g.text, first, ContextWidth);
        hits.push_back(std::move(hit));
    }
    return hits;
}

const std::u16string& GuideIndex::text(int guide) const
{
    return m_guides.at(static_cast<std::size_t>(guide)).text;
}

ContextLine contextLine(std::u16string_view text, const std::vector<TextMatch>& matches,
                        std::size_t width)
{
    ContextLine line;
    if (matches.empty())
        return line;
    const TextMatch first = matches.front();
    std::size_t paraBegin = first.begin;
    while (paraBegin > 0 && !isLineEnd(text[paraBegin - 1]))
        --paraBegin;
    std::size_t paraEnd = first.end;
    while (paraEnd < text.size() && !isLineEnd(text[paraEnd]))
        ++paraEnd;
    // A third of the line before the match, the rest after it.
    const std::size_t matchLength = first.end - first.begin;
    const std::size_t before = matchLength >= width ? 0 : (width - matchLength) / 3;
    std::size_t begin = first.begin - std::min(before, first.begin - paraBegin);
    std::size_t end = std::min(paraEnd, std::max(first.end, begin + width));
    // What the paragraph's end leaves unused goes before the match.
    if (end - begin < width)
        begin -= std::min(width - (end - begin), begin - paraBegin);
    // Cut at a space where one is near, not inside a word.
    if (begin > paraBegin) {
        const std::size_t space = text.substr(begin, first.begin - begin).find(u' ');
        if (space != std::u16string_view::npos)
            begin += space + 1;
    }
    if (end < paraEnd) {
        const std::size_t space = text.substr(first.end, end - first.end).rfind(u' ');
        if (space != std::u16string_view::npos)
            end = first.end + space;
    }
    line.text = std::u16string(text.substr(begin, end - begin));
    for (char16_t& c : line.text)
        if (c == u'\t')
            c = u' ';
    line.cutBefore = begin > paraBegin;
    line.cutAfter = end < paraEnd;
    for (const TextMatch& m : matches)
        if (m.begin >= begin && m.end <= end)
            line.marks.push_back({m.begin - begin, m.end - begin});
    return line;
}

} // namespace core
