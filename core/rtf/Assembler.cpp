/*
 * Builds the document's blocks from paragraphs and cell and row marks. Each story keeps its own
 * stack of open tables; reachDepth opens or closes tables until the stack fits the reported depth,
 * and target then gives the list that takes the next block. Blocks refer to paragraphs and tables
 * by index, so those vectors may grow. An unfinished row reaches the Document only when its table
 * closes, hence finish at the end.
 */
#include "core/rtf/Assembler.h"

#include <algorithm>
#include <utility>

namespace core::rtf {

Assembler::Assembler(Document& doc) : m_doc(doc)
{
    m_stories.push_back(Story{&doc.body, {}});
}

void Assembler::addParagraph(int depth, Paragraph&& paragraph)
{
    reachDepth(depth);
    const Block b = store(std::move(paragraph));
    target().push_back(b);
}

void Assembler::endCell(int depth, Paragraph&& last)
{
    // A cell mark at depth 0 still gets a table, because back() needs one to exist.
    reachDepth(std::max(depth, 1));
    OpenTable& t = story().tables.back();
    t.cell.blocks.push_back(store(std::move(last)));
    t.row.cells.push_back(std::move(t.cell));
    t.cell = TableCell{};
}

void Assembler::endRow(int depth, const RowFormat& format)
{
    reachDepth(std::max(depth, 1));
    OpenTable& t = story().tables.back();
    if (!t.cell.blocks.empty()) {
        t.row.cells.push_back(std::move(t.cell));
        t.cell = TableCell{};
    }
    t.row.format = format;
    // Counted before the move below takes the cells away.
    const std::size_t cells = t.row.cells.size();
    m_doc.tables[t.table].rows.push_back(std::move(t.row));
    t.row = TableRow{};
    // The next row most likely has as many cells: room for them at once
    // instead of a reallocation for every doubling.
    t.row.cells.reserve(cells);
}

void Assembler::beginFootnote()
{
    m_stories.push_back(Story{&m_doc.footnotes, {}});
}

void Assembler::endFootnote()
{
    // The body's story must stay, since story() needs one.
    if (m_stories.size() <= 1)
        return;
    reachDepth(0);
    m_stories.pop_back();
}

void Assembler::finish()
{
    while (m_stories.size() > 1)
        endFootnote();
    reachDepth(0);
}

void Assembler::reachDepth(int depth)
{
    const bool deeper = depth > MaxTableDepth;
    depth = std::clamp(depth, 0, MaxTableDepth);
    while (static_cast<int>(story().tables.size()) > depth)
        closeTable();
    // Depth 2 with no table open opens two, the second inside the first one's current cell.
    while (static_cast<int>(story().tables.size()) < depth)
        openTable();
    // Content past MaxTableDepth goes to the deepest table kept, and the outermost one records it.
    if (deeper)
        m_doc.tables[story().tables.front().table].deeperThanKept = true;
}

void Assembler::openTable()
{
    const auto index = static_cast<std::uint32_t>(m_doc.tables.size());
    m_doc.tables.emplace_back();
    // Must come before the new table joins the stack; afterwards target() would give the table's
    // own cell.
    target().push_back(Block{BlockKind::Table, index});
    story().tables.push_back(OpenTable{index, {}, {}});
}

// A table whose last row never got its \row mark still shows that row, with
// the format of the row before it.
void Assembler::closeTable()
{
    OpenTable& t = story().tables.back();
    if (!t.cell.blocks.empty())
        t.row.cells.push_back(std::move(t.cell));
    if (!t.row.cells.empty()) {
        Table& table = m_doc.tables[t.table];
        if (!table.rows.empty())
            t.row.format = table.rows.back().format;
        table.rows.push_back(std::move(t.row));
    }
    story().tables.pop_back();
}

std::vector<Block>& Assembler::target()
{
    Story& s = story();
    if (s.tables.empty())
        return *s.blocks;
    return s.tables.back().cell.blocks;
}

Block Assembler::store(Paragraph&& paragraph)
{
    const auto index = static_cast<std::uint32_t>(m_doc.paragraphs.size());
    m_doc.paragraphs.push_back(std::move(paragraph));
    return Block{BlockKind::Paragraph, index};
}

} // namespace core::rtf
