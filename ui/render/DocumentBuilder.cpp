#include "ui/render/DocumentBuilder.h"

#include "ui/render/FormatMapping.h"
#include "ui/render/PictureDecoder.h"

#include "core/CutNotice.h"
#include "core/Units.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableCellFormat>
#include <QTextTableFormat>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace core::rtf;

// A table with more distinct cell edges than this is laid out by cell count
// alone: such a grid is a broken document, and Qt's table layout grows with the
// square of the column count.
constexpr std::size_t MaxGridColumns = 256;

// A table of the document's top level goes to Qt in tables of about this
// many rows, one under the other: Qt's layout of a table grows faster than
// its rows, and lays each out in one go, which for a table of tens of
// thousands of rows is seconds without a break.
constexpr int RowsPerPart = 100;

// Where a cell of the document lands in Qt's grid.
struct PlacedCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    const TableCell* cell = nullptr;
    const CellFormat* format = nullptr;
    const RowFormat* rowFormat = nullptr;
};

struct Grid
{
    int rows = 0;
    int columns = 0;
    std::vector<Twips> edges; // empty: no widths known
    std::vector<PlacedCell> cells;
    // Cells that found no room in the grid: their text joins a placed cell.
    std::vector<std::pair<int, const TableCell*>> overflow;
};

class GridBuilder
{
public:
    explicit GridBuilder(const Table& table) : m_table(table) {}

    Grid build()
    {
        m_grid.rows = static_cast<int>(m_table.rows.size());
        collectEdges();
        std::vector<int> owner;     // per column: the placed cell covering it in the row above
        std::vector<int> coveredTo; // per column: the last row a span covers
        for (int r = 0; r < m_grid.rows; ++r) {
            const TableRow& row = m_table.rows[static_cast<std::size_t>(r)];
            owner.resize(static_cast<std::size_t>(m_grid.columns), -1);
            coveredTo.resize(static_cast<std::size_t>(m_grid.columns), -1);
            placeRow(r, row, owner, coveredTo);
        }
        return std::move(m_grid);
    }

private:
    static Twips rightEdge(const RowFormat& f, std::size_t i, Twips previous)
    {
        // Cells without a \cellx of their own get an inch each. A row of
        // millions of such cells would count past any width: edges stop at a
        // bound far beyond any page.
        constexpr std::int64_t MaxEdge = std::int64_t{1} << 30;
        const std::int64_t edge =
            i < f.cells.size() ? f.cells[i].edge : std::int64_t{previous} + core::TwipsPerInch;
        return static_cast<Twips>(std::clamp<std::int64_t>(
            std::max<std::int64_t>(edge, std::int64_t{previous} + core::TwipsPerPixel), -MaxEdge,
            MaxEdge));
    }

    void collectEdges()
    {
        std::vector<Twips> all;
        std::size_t widest = 0;
        for (const TableRow& row : m_table.rows) {
            Twips previous = row.format.left;
            all.push_back(previous);
            const std::size_t n = std::max(row.cells.size(), row.format.cells.size());
            widest = std::max(widest, n);
            for (std::size_t i = 0; i < n; ++i) {
                previous = rightEdge(row.format, i, previous);
                all.push_back(previous);
            }
        }
        std::sort(all.begin(), all.end());
        // Edges closer than a pixel are the same edge.
        for (const Twips e : all)
            if (m_grid.edges.empty() || e - m_grid.edges.back() >= core::TwipsPerPixel)
                m_grid.edges.push_back(e);
        if (m_grid.edges.size() - 1 > MaxGridColumns || m_grid.edges.size() < 2) {
            m_grid.edges.clear();
            // Past the limit the columns are the cells of the widest row, but
            // no more than the limit either: a row of a hundred thousand cells
            // would make a table Qt lays out for minutes. The cells past it
            // join the row's last one.
            m_grid.columns = static_cast<int>(
                std::clamp<std::size_t>(widest, 1, static_cast<std::size_t>(MaxGridColumns)));
        } else {
            m_grid.columns = static_cast<int>(m_grid.edges.size() - 1);
        }
    }

    int columnAt(Twips x) const
    {
        const auto it = std::lower_bound(m_grid.edges.begin(), m_grid.edges.end(),
                                         x - (core::TwipsPerPixel - 1));
        return static_cast<int>(it - m_grid.edges.begin());
    }

    void placeRow(int r, const TableRow& row, std::vector<int>& owner, std::vector<int>& coveredTo)
    {
        std::vector<int> rowOwner(static_cast<std::size_t>(m_grid.columns), -1);
        Twips previous = row.format.left;
        int next = 0;  // the first column not yet taken in this row
        int last = -1; // the last cell placed in this row
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const CellFormat* format = i < row.format.cells.size() ? &row.format.cells[i] : nullptr;
            int start = next;
            int end = next + 1;
            if (!m_grid.edges.empty()) {
                const Twips right = rightEdge(row.format, i, previous);
                start = std::max(next, columnAt(previous));
                end = std::max(start + 1, columnAt(right));
                previous = right;
            }
            const bool mergesLeft = format && format->horizontal == Merge::Continue && last >= 0;
            const bool mergesUp = format && format->vertical == Merge::Continue &&
                                  start < m_grid.columns &&
                                  owner[static_cast<std::size_t>(start)] >= 0;
            if (mergesLeft) {
                // The span grows only over columns no cell above reaches into:
                // Qt's merged cells must not overlap.
                PlacedCell& p = m_grid.cells[static_cast<std::size_t>(last)];
                int reach = p.column + p.columnSpan;
                while (reach < std::min(end, m_grid.columns) &&
                       coveredTo[static_cast<std::size_t>(reach)] < r)
                    ++reach;
                p.columnSpan = reach - p.column;
                mark(rowOwner, p.column, reach, last);
                next = std::max(next, reach);
                continue;
            }
            if (mergesUp) {
                const int o = owner[static_cast<std::size_t>(start)];
                PlacedCell& p = m_grid.cells[static_cast<std::size_t>(o)];
                if (p.column == start) {
                    p.rowSpan = r - p.row + 1;
                    for (int c = p.column; c < p.column + p.columnSpan; ++c)
                        coveredTo[static_cast<std::size_t>(c)] = r;
                    mark(rowOwner, p.column, p.column + p.columnSpan, o);
                    next = p.column + p.columnSpan;
                    continue;
                }
            }
            // Skip columns that a cell above still covers.
            while (start < m_grid.columns && coveredTo[static_cast<std::size_t>(start)] >= r)
                ++start;
            end = std::max(end, start + 1);
            if (start >= m_grid.columns ||
                coveredTo[static_cast<std::size_t>(std::min(end, m_grid.columns) - 1)] >= r)
                end = start + 1;
            if (start >= m_grid.columns) {
                // No room left in the grid: the text goes to the row's last cell.
                if (last >= 0)
                    m_grid.overflow.emplace_back(last, &row.cells[i]);
                continue;
            }
            end = std::min(end, m_grid.columns);
            PlacedCell p;
            p.row = r;
            p.column = start;
            p.columnSpan = end - start;
            p.cell = &row.cells[i];
            p.format = format;
            p.rowFormat = &row.format;
            last = static_cast<int>(m_grid.cells.size());
            m_grid.cells.push_back(p);
            mark(rowOwner, start, end, last);
            next = end;
        }
        owner = std::move(rowOwner);
    }

    static void mark(std::vector<int>& rowOwner, int from, int to, int cell)
    {
        for (int c = from; c < to && c < static_cast<int>(rowOwner.size()); ++c)
            rowOwner[static_cast<std::size_t>(c)] = cell;
    }

    const Table& m_table;
    Grid m_grid;
};

class Builder
{
public:
    Builder(const Document& doc, QTextDocument& target)
        : m_doc(doc), m_formats(doc), m_textWidth(pictureWidthLimit(target)),
          m_pictures(doc, target, pictureWidthLimit(target),
                     qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)
    {
    }

    // Appends the body's next top-level blocks, then the notes', until the
    // clock passes `deadline` (looked at after each block); true once the
    // whole document is in.
    bool buildUntil(QTextCursor& cursor, std::chrono::steady_clock::time_point deadline)
    {
        for (;;) {
            const std::vector<Block>& list = m_inNotes ? m_doc.footnotes : m_doc.body;
            if (m_next < list.size()) {
                if (list[m_next].kind != BlockKind::Table) {
                    m_next = block(list, m_next, cursor, m_first);
                } else {
                    // A long table goes in a part at a time, each a step's work.
                    if (!m_table)
                        m_table = startTable(m_doc.tables[list[m_next].index]);
                    if (!m_table || tablePart(*m_table, RowsPerPart, cursor, m_first)) {
                        m_table.reset();
                        ++m_next;
                    }
                }
                if (std::chrono::steady_clock::now() >= deadline)
                    return false;
                continue;
            }
            if (m_inNotes)
                return true;
            if (m_doc.cutAtParagraphLimit)
                notice(core::DocumentCut::Paragraphs, cursor, m_first);
            if (m_doc.footnotes.empty())
                return true;
            // Footnotes and endnotes follow the text, under a short rule.
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 30));
            startBlock(cursor, m_first, rule, QTextCharFormat());
            m_inNotes = true;
            m_next = 0;
        }
    }

private:
    // `first`: the cursor stands in an empty block that the next paragraph
    // takes over instead of adding one. Recurses once per table level, which
    // the model bounds by MaxTableDepth.
    void blocks(const std::vector<Block>& list, QTextCursor& cursor, bool& first)
    {
        for (std::size_t i = 0; i < list.size();)
            i = block(list, i, cursor, first);
    }

    // Builds the paragraph or table at `i`, or the run of boxed paragraphs
    // that begins there; returns the index after it.
    std::size_t block(const std::vector<Block>& list, std::size_t i, QTextCursor& cursor,
                      bool& first)
    {
        const Block& b = list[i];
        switch (b.kind) {
        case BlockKind::Paragraph:
            if (!m_inBox && hasBorders(paraFormatOf(b)))
                return borderedRun(list, i, cursor, first);
            paragraph(m_doc.paragraphs[b.index], cursor, first);
            break;
        case BlockKind::Table:
            table(m_doc.tables[b.index], cursor, first);
            break;
        }
        return i + 1;
    }

    // Whether the document's own notices are Russian: its text is mostly
    // Cyrillic. Decided once, on the first few thousand letters.
    bool russian()
    {
        if (!m_russian) {
            core::ScriptCount letters;
            for (const Paragraph& p : m_doc.paragraphs) {
                letters.add(p.text);
                if (letters.enough())
                    break;
            }
            m_russian = letters.mostlyCyrillic();
        }
        return *m_russian;
    }

    static QTextCharFormat noticeFormat()
    {
        QTextCharFormat f;
        f.setFontItalic(true);
        f.setForeground(QColor(0x60, 0x60, 0x60));
        return f;
    }

    QString noticeText(core::DocumentCut cut)
    {
        const std::string_view text = core::cutNotice(cut, russian());
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // A line of its own that says where and why a limit cut the document.
    void notice(core::DocumentCut cut, QTextCursor& cursor, bool& first)
    {
        startBlock(cursor, first, QTextBlockFormat(), noticeFormat());
        cursor.insertText(noticeText(cut), noticeFormat());
    }

    const ParaFormat& paraFormatOf(const Block& b) const
    {
        return m_doc.paraFormats[m_doc.paragraphs[b.index].format];
    }

    static bool sameBox(const ParaFormat& a, const ParaFormat& b)
    {
        return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right &&
               a.leftIndent == b.leftIndent && a.rightIndent == b.rightIndent;
    }

    // Qt draws no borders around paragraphs, but it does around table cells:
    // neighbouring paragraphs with the same borders and indents, as Word
    // boxes them together, go into one cell that draws the borders, set in by
    // the paragraphs' indents. Returns the index after the last one boxed.
    std::size_t borderedRun(const std::vector<Block>& list, std::size_t from, QTextCursor& cursor,
                            bool& first)
    {
        const ParaFormat& f = paraFormatOf(list[from]);
        std::size_t to = from + 1;
        while (to < list.size() && list[to].kind == BlockKind::Paragraph &&
               sameBox(paraFormatOf(list[to]), f))
            ++to;
        QTextTableFormat format = borderlessTable(true);
        const qreal left = std::max<qreal>(0, pixelsFromTwips(f.leftIndent));
        const qreal right = std::max<qreal>(0, pixelsFromTwips(f.rightIndent));
        format.setLeftMargin(left);
        format.setRightMargin(right);
        // The box spans the text's width less the indents; margins count
        // outside a table's width in Qt.
        const qreal share =
            m_textWidth > 0 && m_tableDepth == 0
                ? std::clamp(100.0 * (m_textWidth - left - right) / m_textWidth, 10.0, 100.0)
                : 100.0;
        format.setWidth(QTextLength(QTextLength::PercentageLength, share));
        QTextTable* box = cursor.insertTable(1, 1, format);
        QTextCursor inside = box->cellAt(0, 0).firstCursorPosition();
        bool cellFirst = true;
        m_inBox = true;
        m_boxIndent = {f.leftIndent, f.rightIndent};
        for (std::size_t i = from; i < to; ++i)
            paragraph(m_doc.paragraphs[list[i].index], inside, cellFirst);
        m_inBox = false;
        m_boxIndent = {0, 0};
        QTextTableCellFormat cell;
        m_formats.setBorders(cell, f.top, f.bottom, f.left, f.right);
        // Word keeps a point or so between the text and its border.
        cell.setLeftPadding(f.left.style != BorderStyle::None ? 4 : 0);
        cell.setRightPadding(f.right.style != BorderStyle::None ? 4 : 0);
        cell.setTopPadding(f.top.style != BorderStyle::None ? 2 : 0);
        cell.setBottomPadding(f.bottom.style != BorderStyle::None ? 2 : 0);
        // Shading fills the whole box, the space around the text included.
        if (const auto behind = m_formats.shading(f.background, f.shadingColor, f.shading))
            cell.setBackground(*behind);
        box->cellAt(0, 0).setFormat(cell);
        cursor.setPosition(box->lastPosition() + 1);
        first = true;
        return to;
    }

    static void startBlock(QTextCursor& cursor, bool& first, const QTextBlockFormat& format,
                           const QTextCharFormat& chars)
    {
        if (first) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(chars);
            first = false;
        } else {
            cursor.insertBlock(format, chars);
        }
    }

    void paragraph(const Paragraph& p, QTextCursor& cursor, bool& first)
    {
        QTextBlockFormat format = m_formats.blockFormat(m_doc.paraFormats[p.format], m_boxIndent);
        // A break before the very first paragraph separates nothing.
        if (p.breakBefore && !(first && cursor.position() == 0)) {
            // A continuous view has no pages: the break shows as a rule across
            // the view, and still starts a new page when printed.
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 100));
            startBlock(cursor, first, rule, QTextCharFormat());
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
        // An empty paragraph is as high as its mark's font.
        const std::uint32_t sizing = p.runs.empty() ? p.markFormat : p.runs.front().format;
        const QTextCharFormat firstChars =
            sizing == NoFormat ? QTextCharFormat() : m_formats.charFormat(sizing);
        startBlock(cursor, first, format, firstChars);
        for (const Run& r : p.runs) {
            if (const int picture = m_doc.charFormats[r.format].picture; picture != NoIndex) {
                const bool spent = m_pictures.decoder().budgetSpent();
                const QTextImageFormat image = m_pictures.formatFor(picture);
                if (!spent && m_pictures.decoder().budgetSpent()) {
                    // The first picture the budget refuses: the notice stands
                    // on a line of its own just before it, in the paragraph.
                    const QString separator(QChar(0x2028));
                    cursor.insertText((cursor.positionInBlock() > 0 ? separator : QString()) +
                                          noticeText(core::DocumentCut::Pictures) + separator,
                                      noticeFormat());
                }
                cursor.insertImage(image);
                continue;
            }
            const auto* data = p.text.data() + r.begin;
            const QString text = QString::fromUtf8(data, static_cast<qsizetype>(r.end - r.begin));
            cursor.insertText(text, m_formats.charFormat(r.format, needsShaping(text)));
        }
    }

    // A table built a part at a time: its grid and format, where the next
    // part begins, and how far down each row's merged cells reach.
    struct TableInProgress
    {
        Grid grid;
        QTextTableFormat format;
        bool ruled = false;
        qreal seam = 0;         // how far a part after the first moves up onto the one before
        std::vector<int> reach; // per row: the row after the last any cell begun by then covers
        int nextRow = 0;
        std::size_t nextCell = 0;
        std::size_t nextOverflow = 0;
    };

    void table(const Table& t, QTextCursor& cursor, bool& first)
    {
        std::optional<TableInProgress> tip = startTable(t);
        if (!tip)
            return;
        // Tables in cells are laid out with the cell, whole.
        const int rows = m_tableDepth == 0 ? RowsPerPart : tip->grid.rows;
        while (!tablePart(*tip, rows, cursor, first)) {
        }
    }

    std::optional<TableInProgress> startTable(const Table& t)
    {
        if (t.rows.empty())
            return std::nullopt;
        TableInProgress tip;
        tip.grid = GridBuilder(t).build();
        Grid& grid = tip.grid;
        if (grid.cells.empty())
            return std::nullopt;
        const RowFormat& head = t.rows.front().format;
        // Qt lays out a table with collapsed borders, the only kind whose
        // cells draw borders of their own, a third slower than one without.
        // A grid ruled alike on every side of every cell is drawn the same
        // by the table itself: it rules each cell with its own border, and a
        // cell spacing of minus that width lays neighbouring cells' lines,
        // and the outer cells' lines and the table's, onto one another.
        const std::optional<DrawnLine> ruled = gridLine(grid);
        const bool cellBorders =
            !ruled && std::any_of(grid.cells.begin(), grid.cells.end(), [](const PlacedCell& p) {
                return p.format && hasBorders(*p.format);
            });
        QTextTableFormat& format = tip.format;
        format = borderlessTable(cellBorders);
        if (ruled) {
            format.setBorder(ruled->width);
            format.setBorderStyle(ruled->style);
            format.setBorderBrush(ruled->color);
            format.setCellSpacing(-ruled->width);
            tip.ruled = true;
            tip.seam = ruled->width;
        }
        switch (head.alignment) {
        case Alignment::Center:
            format.setAlignment(Qt::AlignHCenter);
            break;
        case Alignment::Right:
            format.setAlignment(Qt::AlignRight);
            break;
        default:
            // Word draws the first cell's text at \trleft plus the gap, so a
            // negative \trleft lines the text up with the margin.
            format.setLeftMargin(std::max<qreal>(0, pixelsFromTwips(head.left + head.gap)));
            break;
        }
        if (!grid.edges.empty()) {
            // A table wider than the view (a page is wider than the viewer)
            // keeps its columns' proportions at the view's width rather than
            // running off its right edge; tables inside cells keep their sizes.
            const std::int64_t total = std::int64_t{grid.edges.back()} - grid.edges.front();
            const bool fit =
                m_tableDepth == 0 && m_textWidth > 0 &&
                static_cast<double>(total) / core::TwipsPerPixel + format.leftMargin() >
                    m_textWidth;
            QList<QTextLength> widths;
            for (std::size_t i = 0; i + 1 < grid.edges.size(); ++i) {
                const std::int64_t w = std::int64_t{grid.edges[i + 1]} - grid.edges[i];
                widths.append(
                    fit ? QTextLength(QTextLength::PercentageLength, 100.0 * w / total)
                        : QTextLength(QTextLength::FixedLength,
                                      std::round(static_cast<double>(w) / core::TwipsPerPixel)));
            }
            format.setColumnWidthConstraints(widths);
            if (fit) {
                format.setLeftMargin(0);
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            }
        }
        // Sorted by the cell they join, the overflow is taken in one pass: a
        // row with thousands of cells too many must not cost a pass for each.
        std::stable_sort(grid.overflow.begin(), grid.overflow.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        tip.reach.assign(static_cast<std::size_t>(grid.rows), 0);
        for (const PlacedCell& p : grid.cells) {
            int& r = tip.reach[static_cast<std::size_t>(p.row)];
            r = std::max(r, p.row + p.rowSpan);
        }
        for (std::size_t r = 1; r < tip.reach.size(); ++r)
            tip.reach[r] = std::max(tip.reach[r], tip.reach[r - 1]);
        return tip;
    }

    // Builds the next rows of the table as a Qt table of its own: at least
    // `rows` of them, or more up to the first row that no merged cell spans
    // across. Qt lays a table out whole, and finds each cell by a search over
    // all of the table's: parts keep each layout step short. A ruled part
    // moves up onto the one before by the rule's width, so their rules meet
    // as one line. True once the table is done.
    bool tablePart(TableInProgress& tip, int rows, QTextCursor& cursor, bool& first)
    {
        const Grid& grid = tip.grid;
        const int from = tip.nextRow;
        int to = static_cast<int>(std::min<std::int64_t>(grid.rows, std::int64_t{from} + rows));
        while (to < grid.rows && tip.reach[static_cast<std::size_t>(to - 1)] > to)
            ++to;
        QTextTableFormat format = tip.format;
        if (from > 0)
            format.setTopMargin(-tip.seam);
        QTextTable* table = cursor.insertTable(to - from, grid.columns, format);
        ++m_tableDepth;
        std::size_t end = tip.nextCell;
        while (end < grid.cells.size() && grid.cells[end].row < to)
            ++end;
        for (std::size_t i = tip.nextCell; i < end; ++i) {
            const PlacedCell& p = grid.cells[i];
            QTextCursor inside = table->cellAt(p.row - from, p.column).firstCursorPosition();
            bool cellFirst = true;
            blocks(p.cell->blocks, inside, cellFirst);
            for (; tip.nextOverflow < grid.overflow.size() &&
                   grid.overflow[tip.nextOverflow].first == static_cast<int>(i);
                 ++tip.nextOverflow)
                blocks(grid.overflow[tip.nextOverflow].second->blocks, inside, cellFirst);
        }
        // A cell keeps its format, spans included, on the mark that begins its
        // first block, which that block's character format would overwrite:
        // so the text goes in first, then the merges, then the cell formats.
        for (std::size_t i = tip.nextCell; i < end; ++i) {
            const PlacedCell& p = grid.cells[i];
            if (p.rowSpan > 1 || p.columnSpan > 1)
                table->mergeCells(p.row - from, p.column, p.rowSpan, p.columnSpan);
        }
        for (std::size_t i = tip.nextCell; i < end; ++i) {
            const PlacedCell& p = grid.cells[i];
            table->cellAt(p.row - from, p.column)
                .setFormat(m_formats.cellFormat(p.format, *p.rowFormat, !tip.ruled));
        }
        --m_tableDepth;
        cursor.setPosition(table->lastPosition() + 1);
        first = true;
        tip.nextRow = to;
        tip.nextCell = end;
        if (to < grid.rows)
            return false;
        if (!grid.overflow.empty())
            notice(core::DocumentCut::TableColumns, cursor, first);
        return true;
    }

    std::optional<DrawnLine> gridLine(const Grid& grid) const
    {
        std::optional<DrawnLine> line;
        for (const PlacedCell& p : grid.cells) {
            if (!p.format)
                return std::nullopt;
            for (const Border* b :
                 {&p.format->top, &p.format->left, &p.format->bottom, &p.format->right}) {
                const auto drawn = m_formats.drawnLine(*b);
                if (!drawn || (line && !(*drawn == *line)))
                    return std::nullopt;
                line = drawn;
            }
        }
        return line;
    }

    static qreal pictureWidthLimit(const QTextDocument& target)
    {
        const qreal width = target.textWidth() - 2 * target.documentMargin();
        return width > 0 ? width : 0;
    }

    const Document& m_doc;
    FormatMapping m_formats;
    qreal m_textWidth = 0; // the width the view gives the text, 0 when not known yet
    int m_tableDepth = 0;
    bool m_inBox = false;
    std::pair<Twips, Twips> m_boxIndent{0, 0}; // left and right indents a border box took
    DocumentPictures m_pictures;
    std::optional<bool> m_russian;
    // Where buildUntil goes on: the next top-level block, of the body or of
    // the notes, and whether the cursor's block is still empty.
    std::size_t m_next = 0;
    std::optional<TableInProgress> m_table;
    bool m_inNotes = false;
    bool m_first = true;
};

} // namespace

struct StagedBuild::State
{
    State(const core::rtf::Document& model, QTextDocument& into)
        : doc(model), target(into), cursor(&into), builder(model, into)
    {
    }

    // Empties the target and sets what applies to the whole document.
    void clear()
    {
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setBlockCharFormat(QTextCharFormat());
        cursor.setCharFormat(QTextCharFormat());
        QTextOption option = target.defaultTextOption();
        option.setTabStopDistance(pixelsFromTwips(doc.defaultTab));
        target.setDefaultTextOption(option);
    }

    const core::rtf::Document& doc;
    QTextDocument& target;
    QTextCursor cursor;
    Builder builder;
    bool started = false;
    bool done = false;
};

StagedBuild::StagedBuild(const core::rtf::Document& doc, QTextDocument& target)
    : m_state(std::make_unique<State>(doc, target))
{
}

StagedBuild::~StagedBuild() = default;

bool StagedBuild::step(std::chrono::steady_clock::duration budget)
{
    if (m_state->done)
        return true;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    const Clock::time_point deadline =
        budget >= Clock::time_point::max() - now ? Clock::time_point::max() : now + budget;
    m_state->cursor.beginEditBlock();
    if (!m_state->started) {
        m_state->clear();
        m_state->started = true;
    }
    m_state->done = m_state->builder.buildUntil(m_state->cursor, deadline);
    m_state->cursor.endEditBlock();
    return m_state->done;
}

bool StagedBuild::done() const
{
    return m_state->done;
}

void buildDocument(const core::rtf::Document& doc, QTextDocument& target)
{
    StagedBuild(doc, target).step(std::chrono::steady_clock::duration::max());
}
