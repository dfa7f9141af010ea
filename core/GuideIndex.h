#pragma once

#include "TextSearch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A line of context around a guide's first matches: the text and the
// stretches of it that match, in UTF-16 units of `text`.
struct ContextLine
{
    std::u16string text;
    std::vector<TextMatch> marks;
    bool cutBefore = false; // text stands before the line in its paragraph
    bool cutAfter = false;  // and after it
};

struct GuideHit
{
    int guide = 0;           // the guide's place in the list the index was made with
    std::size_t matches = 0; // all of them
    ContextLine context;
};

// The text of a set of guides, read with the guide loader and kept folded for
// matching. A guide is read again only when its file's size or modification
// time changed; a file that is missing or cannot be read holds no text and
// matches nothing.
class GuideIndex
{
public:
    explicit GuideIndex(std::vector<std::string> paths);

    // Brings every guide up to date with its file; returns how many were read.
    int refresh();

    // The guides that match, in list order.
    std::vector<GuideHit> find(std::u16string_view query) const;

    // The guide's visible text as the index holds it.
    const std::u16string& text(int guide) const;

    int size() const { return static_cast<int>(m_guides.size()); }

private:
    struct FileState
    {
        bool exists = false;
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified{};
        friend bool operator==(const FileState&, const FileState&) = default;
    };
    struct Guide
    {
        std::string path;
        bool read = false; // `state` is the file's as it was read
        FileState state;
        std::u16string text;
        FoldedText folded;
    };
    static FileState stateOf(const std::string& path);
    static void read(Guide& guide, const FileState& state);

    std::vector<Guide> m_guides;
};

// The guide's visible text as the loader reads it: for RTF, paragraphs end in
// '\n' and a table row's cells are separated by tabs; plain text as it is.
// Raises the loader's errors.
std::u16string guideText(const std::string& path);

// A line of at most about `width` units around the first match and those that
// follow it within the line, kept within its paragraph.
ContextLine contextLine(std::u16string_view text, const std::vector<TextMatch>& matches,
                        std::size_t width);

} // namespace core
