#pragma once

#include "core/rtf/Document.h"

#include <vector>

namespace core::rtf {

// Puts finished paragraphs where they belong: the body, a footnote, or a cell
// of a table at some depth. Tables open when a paragraph deeper than the
// current table arrives and close when a shallower one does, so the reader
// only reports each paragraph's depth and the cell and row marks.
class Assembler
{
public:
    explicit Assembler(Document& doc);

    // depth 0: outside any table.
    void addParagraph(int depth, Paragraph&& paragraph);
    void endCell(int depth, Paragraph&& last);
    void endRow(int depth, const RowFormat& format);

    // Footnotes gather in Document::footnotes; a footnote inside a table
    // leaves the table open behind it.
    void beginFootnote();
    void endFootnote();
    bool inFootnote() const { return m_stories.size() > 1; }

    // Closes whatever is still open.
    void finish();

private:
    struct OpenTable
    {
        std::uint32_t table = 0;
        TableRow row;
        TableCell cell;
    };
    struct Story
    {
        std::vector<Block>* blocks = nullptr;
        std::vector<OpenTable> tables;
    };

    Story& story() { return m_stories.back(); }
    void reachDepth(int depth);
    void openTable();
    void closeTable();
    std::vector<Block>& target();
    Block store(Paragraph&& paragraph);

    Document& m_doc;
    std::vector<Story> m_stories;
};

} // namespace core::rtf
