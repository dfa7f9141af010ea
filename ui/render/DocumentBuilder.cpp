#include "ui/render/DocumentBuilder.h"

#include "ui/render/FormatMapping.h"
#include "ui/render/PictureCache.h"
#include "ui/render/TableGrid.h"
#include "ui/render/TableWidths.h"

#include "core/CutNotice.h"
#include "core/PlainText.h"
#include "core/Units.h"

#include <QBrush>
#include <QColor>
#include <QFontMetricsF>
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
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace {

using namespace core::rtf;

// A table of the document's top level goes to Qt in tables of about this
// many rows, one under the other: Qt's layout of a table grows faster than
// its rows, and lays each out in one go, which for a table of tens of
// thousands of rows is seconds without a break.
constexpr int RowsPerPart = 100;
// The most bytes of a paragraph's text one block of the top level holds.
constexpr std::size_t LongParagraphBytes = 16 * 1024;
// What such a block counts for against a step's bound on blocks: about the
// lines it wraps into.
constexpr std::size_t BlocksPerLongPart = LongParagraphBytes / 100;

constexpr std::size_t ManyBlocks = 300'000;
constexpr int ParagraphsPerBlock = 32;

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
    // clock passes `deadline` (looked at after each block) or `maxBlocks`
    // are in (a table's rows count one each); true once the whole document
    // is in.
    bool buildUntil(QTextCursor& cursor, std::chrono::steady_clock::time_point deadline,
                    std::size_t maxBlocks)
    {
        m_deadline = deadline;
        m_stopAt = maxBlocks > std::numeric_limits<std::size_t>::max() - m_added
                       ? std::numeric_limits<std::size_t>::max()
                       : m_added + maxBlocks;
        for (;;) {
            const std::vector<Block>& list = m_inNotes ? m_doc.footnotes : m_doc.body;
            const std::size_t end = m_inNotes ? list.size() : std::min(list.size(), m_bodyEnd);
            if (m_next < end) {
                if (list[m_next].kind != BlockKind::Table) {
                    const std::size_t from = m_next;
                    m_next = block(list, m_next, cursor, m_first);
                    m_added += m_next - from;
                } else {
                    // A long table goes in a part at a time, each a step's work.
                    if (!m_table)
                        m_table = startTable(m_doc.tables[list[m_next].index]);
                    const int rowsBefore = m_table->nextRow;
                    const int rows = static_cast<int>(std::clamp<std::size_t>(
                        m_stopAt - std::min(m_added, m_stopAt), 1, RowsPerPart));
                    const bool whole = tablePart(*m_table, rows, cursor, m_first);
                    m_added += static_cast<std::size_t>(std::max(1, m_table->nextRow - rowsBefore));
                    if (whole) {
                        m_table.reset();
                        if (m_doc.tables[list[m_next].index].deeperThanKept)
                            notice(core::DocumentCut::TableDepth, cursor, m_first);
                        ++m_next;
                    }
                }
                if (m_added >= m_stopAt || std::chrono::steady_clock::now() >= deadline)
                    return false;
                continue;
            }
            if (m_inNotes)
                return true;
            if (end < list.size()) {
                notice(core::DocumentCut::Height, cursor, m_first);
                return true;
            }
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

    void endBodyAt(std::size_t end) { m_bodyEnd = end; }

    // The top-level blocks in so far (a table's rows count one each).
    std::size_t blocksIn() const { return m_added; }

    // Ends the document where it stands with the notice that the rest is
    // not shown.
    void cutHere(core::DocumentCut cut, QTextCursor& cursor)
    {
        m_table.reset();
        m_resume.reset();
        cursor.movePosition(QTextCursor::End);
        notice(cut, cursor, m_first);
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
            if (!paragraph(m_doc.paragraphs[b.index], cursor, first, spacingBeside(list, i)))
                return i;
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

    QString noticeText(core::DocumentCut cut)
    {
        const std::string_view text = core::cutNotice(cut, russian());
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // A line of its own that says where and why a limit cut the document.
    void notice(core::DocumentCut cut, QTextCursor& cursor, bool& first)
    {
        startBlock(cursor, first, QTextBlockFormat(), cutNoticeFormat());
        cursor.insertText(noticeText(cut), cutNoticeFormat());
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

    // A number centred or right-aligned at the first line's indent: the line
    // starts left of the indent by as much of the number's width, and its
    // tab stops, which Qt counts from the line's start, move right as far.
    // Never further left than the margin.
    void alignMarker(const Paragraph& p, QTextBlockFormat& format)
    {
        if (p.markerEnd == 0 || p.markerAlignment == Alignment::Left ||
            p.markerAlignment == Alignment::Justify)
            return;
        qreal width = 0;
        for (const Run& r : p.runs) {
            const std::uint32_t end = std::min(r.end, p.markerEnd);
            if (r.begin >= end)
                break;
            if (m_doc.charFormats[r.format].picture != NoIndex)
                continue;
            QString part =
                QString::fromUtf8(p.text.data() + r.begin, static_cast<qsizetype>(end - r.begin));
            // The follow after the number is no part of its width.
            if (end == p.markerEnd)
                while (!part.isEmpty() && (part.back() == u'\t' || part.back() == u' '))
                    part.chop(1);
            width += metricsFor(r.format).horizontalAdvance(part);
        }
        const qreal lineStart = format.leftMargin() + format.textIndent();
        const qreal shift =
            std::clamp<qreal>(p.markerAlignment == Alignment::Center ? width / 2 : width, 0,
                              std::max<qreal>(0, lineStart));
        if (shift <= 0)
            return;
        format.setTextIndent(format.textIndent() - shift);
        QList<QTextOption::Tab> tabs = format.tabPositions();
        for (QTextOption::Tab& t : tabs)
            t.position += shift;
        format.setTabPositions(tabs);
    }

    // Whether the space before and after the paragraph at `i` is dropped:
    // Word's "no space between paragraphs of the same style" keeps it only
    // next to a paragraph of another style, or no paragraph.
    std::pair<bool, bool> spacingBeside(const std::vector<Block>& list, std::size_t i) const
    {
        const ParaFormat& f = paraFormatOf(list[i]);
        if (!f.contextualSpace)
            return {false, false};
        const auto sameStyle = [&](std::size_t j) {
            return j < list.size() && list[j].kind == BlockKind::Paragraph &&
                   paraFormatOf(list[j]).style == f.style;
        };
        return {i > 0 && sameStyle(i - 1), sameStyle(i + 1)};
    }

    // `dropped`: the space before and after that the paragraph goes without.
    // False when a long paragraph of the top level stopped at the build's
    // deadline or block bound: the next call goes on with it.
    bool paragraph(const Paragraph& p, QTextCursor& cursor, bool& first,
                   std::pair<bool, bool> dropped = {false, false})
    {
        std::size_t fromRun = 0;
        std::size_t fromByte = 0;
        std::size_t inBlock = 0;
        QTextBlockFormat format;
        if (m_resume) {
            format = m_resume->format;
            fromRun = m_resume->run;
            fromByte = m_resume->byte;
            m_resume.reset();
        } else {
            format = startParagraph(p, cursor, first, dropped);
        }
        // Qt lays a paragraph out whole, each time text joins it: a long one
        // of the top level is shown as several, so no step lays out more
        // than that of it.
        const bool longShown = m_tableDepth == 0 && !m_inBox && p.text.size() > LongParagraphBytes;
        for (std::size_t i = fromRun; i < p.runs.size(); ++i) {
            const Run& r = p.runs[i];
            if (fromByte > r.begin) {
                // Going on inside this run, after its marker.
                const std::string_view rest(p.text.data() + fromByte, r.end - fromByte);
                if (!insertLong(p, i, rest, r.format, cursor, format, inBlock))
                    return false;
                continue;
            }
            if (const int picture = m_doc.charFormats[r.format].picture; picture != NoIndex) {
                const bool spent = m_pictures.decoder().budgetSpent();
                const QTextImageFormat image = m_pictures.formatFor(picture);
                if (!spent && m_pictures.decoder().budgetSpent()) {
                    // The first picture the budget refuses: the notice stands
                    // on a line of its own just before it, in the paragraph.
                    const QString separator(QChar(0x2028));
                    cursor.insertText((cursor.positionInBlock() > 0 ? separator : QString()) +
                                          noticeText(core::DocumentCut::Pictures) + separator,
                                      cutNoticeFormat());
                }
                cursor.insertImage(image);
                continue;
            }
            // A list marker stands on the line whatever the item's text does:
            // the number keeps its place and size beside raised or lowered
            // text, also where the reader gave it the text's format.
            const std::uint32_t split = std::clamp(p.markerEnd, r.begin, r.end);
            if (split > r.begin) {
                const QString marker = QString::fromUtf8(p.text.data() + r.begin,
                                                         static_cast<qsizetype>(split - r.begin));
                QTextCharFormat chars = m_formats.charFormat(r.format, needsShaping(marker));
                chars.clearProperty(QTextFormat::TextVerticalAlignment);
                chars.clearProperty(QTextFormat::TextBaselineOffset);
                cursor.insertText(marker, chars);
            }
            if (split < r.end) {
                const std::string_view run(p.text.data() + split, r.end - split);
                if (!longShown)
                    insertRun(run, r.format, cursor);
                else if (!insertLong(p, i, run, r.format, cursor, format, inBlock))
                    return false;
            }
        }
        return true;
    }

    // The paragraph's block, begun or joined to the last; returns its format.
    QTextBlockFormat startParagraph(const Paragraph& p, QTextCursor& cursor, bool& first,
                                    std::pair<bool, bool> dropped)
    {
        QTextBlockFormat format = m_formats.blockFormat(m_doc.paraFormats[p.format], m_boxIndent);
        if (dropped.first)
            format.setTopMargin(0);
        if (dropped.second)
            format.setBottomMargin(0);
        alignMarker(p, format);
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
        // Qt draws the block a table leaves after it no higher than nothing
        // while it is empty: an empty paragraph there takes a block of its own.
        if (first && p.runs.empty() && cursor.position() == m_afterTable)
            first = false;
        if (joinsLast(p, first)) {
            cursor.insertText(QString(QChar::LineSeparator), firstChars);
        } else {
            startBlock(cursor, first, format, firstChars);
            m_joined = 0;
        }
        m_lastFormat = m_tableDepth == 0 && !m_inBox ? p.format : NoFormat;
        return format;
    }

    void insertRun(std::string_view utf8, std::uint32_t charFormat, QTextCursor& cursor)
    {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        cursor.insertText(text, m_formats.charFormat(charFormat, needsShaping(text)));
    }

    // Run `run` of `p`, from `utf8` on, shown as several blocks: a new one, in
    // the paragraph's format without its space above and first-line indent,
    // wherever `inBlock` bytes would pass LongParagraphBytes. False when the
    // build's deadline or block bound stops it at a new block: the paragraph
    // goes on from there in the next step.
    bool insertLong(const Paragraph& p, std::size_t run, std::string_view utf8,
                    std::uint32_t charFormat, QTextCursor& cursor, QTextBlockFormat format,
                    std::size_t& inBlock)
    {
        format.setTopMargin(0);
        format.setTextIndent(0);
        while (!utf8.empty()) {
            const std::size_t room = LongParagraphBytes - std::min(inBlock, LongParagraphBytes);
            // A block already begun breaks after a space in the room left,
            // or before the run; an empty one as a line of plain text does.
            std::size_t take = utf8.size();
            if (take > room && inBlock == 0) {
                take = core::breakAfterSpace(utf8, LongParagraphBytes);
            } else if (take > room) {
                const std::size_t space = utf8.substr(0, room).rfind(' ');
                take = space == std::string_view::npos ? 0 : space + 1;
            }
            if (take > 0)
                insertRun(utf8.substr(0, take), charFormat, cursor);
            inBlock += take;
            utf8.remove_prefix(take);
            if (utf8.empty())
                break;
            cursor.insertBlock(format, cursor.charFormat());
            inBlock = 0;
            m_added += BlocksPerLongPart;
            if (m_added >= m_stopAt || std::chrono::steady_clock::now() >= m_deadline) {
                m_resume =
                    Resume{format, run, static_cast<std::size_t>(utf8.data() - p.text.data())};
                return false;
            }
        }
        return true;
    }

    // A table on its way into the document: the tables it is laid out as,
    // and of the one being built its grid and formats, where its next part
    // begins and how far down each row's merged cells reach.
    struct TableInProgress
    {
        std::span<const TableRow> rows;
        std::vector<std::size_t> starts; // the first row of each table it is laid out as
        std::size_t next = 0;            // the next of those to start
        Grid grid;
        QTextTableFormat format;
        std::vector<QTextTableCellFormat> cellFormats;
        std::vector<double> columns;
        qreal seam = 0;         // how far a part after the first moves up onto the one before
        std::vector<int> reach; // per row: the row after the last any cell begun by then covers
        int nextRow = 0;        // of the grid; its row count once the grid is built
        std::size_t nextCell = 0;
        std::size_t nextOverflow = 0;
    };

    void table(const Table& t, QTextCursor& cursor, bool& first)
    {
        TableInProgress tip = startTable(t);
        // Tables in cells are laid out with the cell, whole.
        const int rows = m_tableDepth == 0 ? RowsPerPart : std::numeric_limits<int>::max();
        while (!tablePart(tip, rows, cursor, first)) {
        }
    }

    // Whether the paragraph goes into the last one's block after a line
    // break. Qt's layout of a document slows down without end past some
    // hundreds of thousands of blocks in a row: in a document of more
    // top-level blocks than ManyBlocks, neighbouring paragraphs of one format
    // with no space around them and no first-line indent, which look the
    // same either way, share a block, up to ParagraphsPerBlock of them.
    bool joinsLast(const Paragraph& p, bool first)
    {
        if (first || m_lastFormat == NoFormat || p.breakBefore || m_tableDepth != 0 || m_inBox ||
            m_doc.body.size() <= ManyBlocks || m_joined + 1 >= ParagraphsPerBlock)
            return false;
        const ParaFormat& f = m_doc.paraFormats[p.format];
        if (m_lastFormat != p.format && !(m_doc.paraFormats[m_lastFormat] == f))
            return false;
        if (f.spaceBefore != 0 || f.spaceAfter != 0 || f.firstIndent != 0 || f.list != NoIndex)
            return false;
        ++m_joined;
        return true;
    }

    // The reader gives tables that follow one another with nothing between as
    // one; each is laid out as a table of its own.
    static TableInProgress startTable(const Table& t)
    {
        TableInProgress tip;
        tip.rows = std::span<const TableRow>(t.rows);
        tip.starts = tableStarts(tip.rows);
        return tip;
    }

    // Builds the next part of the table: at least `rows` rows of the grid
    // being built as a Qt table of its own, or more up to the first row that
    // no merged cell spans across. Qt lays a table out whole, and finds each
    // cell by a search over all of the table's: parts keep each layout step
    // short. A ruled part moves up onto the one before by the rule's width,
    // so their rules meet as one line. True once the whole table is in.
    bool tablePart(TableInProgress& tip, int rows, QTextCursor& cursor, bool& first)
    {
        while (tip.nextRow >= tip.grid.rows) {
            if (tip.next >= tip.starts.size())
                return true;
            const std::size_t from = tip.starts[tip.next];
            ++tip.next;
            const std::size_t end =
                tip.next < tip.starts.size() ? tip.starts[tip.next] : tip.rows.size();
            startGrid(tip, tip.rows.subspan(from, end - from));
            if (tip.grid.rows > 0) {
                // Qt draws an empty block that a table follows no higher than
                // nothing, as it does the block a table leaves after it: an
                // empty paragraph the cursor ended keeps its height, and the
                // table comes after a block of its own.
                if (!first && cursor.block().length() <= 1)
                    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            }
        }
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
        const std::optional<Container> outer = m_container;
        std::size_t end = tip.nextCell;
        while (end < grid.cells.size() && grid.cells[end].row < to)
            ++end;
        for (std::size_t i = tip.nextCell; i < end; ++i) {
            const PlacedCell& p = grid.cells[i];
            m_container =
                tip.columns.empty()
                    ? std::nullopt
                    : std::optional(containerOf(grid, tip.columns, p, tip.cellFormats[i]));
            QTextCursor inside = table->cellAt(p.row - from, p.column).firstCursorPosition();
            bool cellFirst = true;
            blocks(p.cell->blocks, inside, cellFirst);
            for (; tip.nextOverflow < grid.overflow.size() &&
                   grid.overflow[tip.nextOverflow].first == static_cast<int>(i);
                 ++tip.nextOverflow)
                blocks(grid.overflow[tip.nextOverflow].second->blocks, inside, cellFirst);
        }
        m_container = outer;
        // A cell keeps its format, spans included, on the mark that begins its
        // first block, which that block's character format would overwrite:
        // so the text goes in first, then the merges, then the cell formats.
        for (std::size_t i = tip.nextCell; i < end; ++i) {
            const PlacedCell& p = grid.cells[i];
            if (p.rowSpan > 1 || p.columnSpan > 1)
                table->mergeCells(p.row - from, p.column, p.rowSpan, p.columnSpan);
        }
        for (std::size_t i = tip.nextCell; i < end; ++i)
            table->cellAt(grid.cells[i].row - from, grid.cells[i].column)
                .setFormat(tip.cellFormats[i]);
        --m_tableDepth;
        cursor.setPosition(table->lastPosition() + 1);
        m_afterTable = cursor.position();
        first = true;
        tip.nextRow = to;
        tip.nextCell = end;
        if (to == grid.rows && !grid.overflow.empty())
            notice(core::DocumentCut::TableColumns, cursor, first);
        return to == grid.rows && tip.next >= tip.starts.size();
    }

    // Sets up the grid, formats and column widths of one of the tables a
    // table of the document is laid out as; an empty grid when it has no cells.
    void startGrid(TableInProgress& tip, std::span<const TableRow> rows)
    {
        tip.grid = buildGrid(rows, originWithin(rows));
        tip.nextRow = 0;
        tip.nextCell = 0;
        tip.nextOverflow = 0;
        Grid& grid = tip.grid;
        if (grid.cells.empty()) {
            grid.rows = 0;
            return;
        }
        const RowFormat& head = rows.front().format;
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
        tip.seam = 0;
        if (ruled) {
            format.setBorder(ruled->width);
            format.setBorderStyle(ruled->style);
            format.setBorderBrush(ruled->color);
            format.setCellSpacing(-ruled->width);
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
        tip.cellFormats.clear();
        tip.cellFormats.reserve(grid.cells.size());
        for (const PlacedCell& p : grid.cells)
            tip.cellFormats.push_back(m_formats.cellFormat(p.format, *p.rowFormat, !ruled));
        // A ruled grid draws its rules as the table's border around every
        // cell, not as the cells' own borders: a word's room loses them too.
        tip.columns = columnWidths(grid, tip.cellFormats, format, ruled ? 2 * ruled->width : 0);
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
    }

    // A cell that holds a table: where it stands among its table's edges
    // (twips) and the width its text has (pixels).
    struct Container
    {
        Twips left = 0;
        Twips right = 0;
        qreal room = 0;
    };

    static Container containerOf(const Grid& grid, const std::vector<double>& columns,
                                 const PlacedCell& p, const QTextTableCellFormat& cell)
    {
        const auto from = static_cast<std::size_t>(p.column);
        const auto to = std::min(columns.size(), from + static_cast<std::size_t>(p.columnSpan));
        double width = 0;
        for (std::size_t c = from; c < to; ++c)
            width += columns[c];
        const qreal inside =
            cell.leftPadding() + cell.rightPadding() + cell.leftBorder() + cell.rightBorder();
        return Container{grid.edges[from], grid.edges[to], std::max<qreal>(1, width - inside)};
    }

    // Where a nested table's coordinates start. Word measures a nested
    // table's edges from the page, as it does the table around it, and leaves
    // its left edge unsaid; other writers measure from the cell. Edges that
    // lie inside the cell and past its width are the page's, and the table
    // starts where its cell starts.
    Twips originWithin(std::span<const TableRow> rows) const
    {
        constexpr Twips None = std::numeric_limits<Twips>::min();
        if (!m_container)
            return None;
        Twips left = std::numeric_limits<Twips>::max();
        Twips firstEdge = std::numeric_limits<Twips>::max();
        Twips lastEdge = None;
        for (const TableRow& row : rows) {
            left = std::min(left, row.format.left);
            for (const CellFormat& c : row.format.cells) {
                firstEdge = std::min(firstEdge, c.edge);
                lastEdge = std::max(lastEdge, c.edge);
            }
        }
        if (lastEdge == None)
            return None;
        const std::int64_t slack = core::TwipsPerPixel;
        const Container& cell = *m_container;
        const bool fromCell =
            std::int64_t{lastEdge} - left <= std::int64_t{cell.right} - cell.left + slack;
        const bool fromPage = firstEdge > std::int64_t{cell.left} - slack &&
                              lastEdge <= std::int64_t{cell.right} + slack;
        return fromPage && !fromCell ? cell.left : None;
    }

    // The columns' widths in pixels, set on `format`: the document's widths,
    // fitted to the room the view or the cell holding the table gives it,
    // with each column at least as wide as its widest word where there is
    // room (fitColumns). A table that takes the whole room keeps its share of
    // it, and its columns theirs of it, when the view changes width; a table
    // inside a cell always does. Empty where the grid has no widths.
    std::vector<double> columnWidths(const Grid& grid,
                                     const std::vector<QTextTableCellFormat>& cells,
                                     QTextTableFormat& format, qreal rules)
    {
        if (grid.edges.empty())
            return {};
        std::vector<double> widths;
        for (std::size_t i = 0; i + 1 < grid.edges.size(); ++i)
            widths.push_back(static_cast<double>(std::int64_t{grid.edges[i + 1]} - grid.edges[i]) /
                             core::TwipsPerPixel);
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        qreal room = m_container ? m_container->room : m_textWidth;
        // A table wider than its room gives up its indent first.
        if (room > 0 && total + format.leftMargin() > room)
            format.setLeftMargin(0);
        room = room > 0 ? std::max<qreal>(1, room - format.leftMargin()) : 0;
        std::vector<double> fitted = fitColumns(widths, columnMinimums(grid, cells, rules), room);
        const double sum = std::accumulate(fitted.begin(), fitted.end(), 0.0);
        const bool shared = room > 0 && sum > 0 && (m_container || sum >= room - 0.5);
        QList<QTextLength> lengths;
        for (const double w : fitted)
            lengths.append(shared ? QTextLength(QTextLength::PercentageLength, 100.0 * w / sum)
                                  : QTextLength(QTextLength::FixedLength, std::round(w)));
        format.setColumnWidthConstraints(lengths);
        if (shared)
            format.setWidth(
                QTextLength(QTextLength::PercentageLength, std::min(100.0, 100.0 * sum / room)));
        return fitted;
    }

    // Per column, the width its widest word needs with its cell's padding
    // and borders, and `rules` pixels of the table's own rules; cells that
    // span columns leave theirs to the spanned ones.
    std::vector<double> columnMinimums(const Grid& grid,
                                       const std::vector<QTextTableCellFormat>& cells, qreal rules)
    {
        std::vector<double> minimums(grid.edges.size() - 1, 0.0);
        for (std::size_t i = 0; i < grid.cells.size(); ++i) {
            const PlacedCell& p = grid.cells[i];
            if (p.columnSpan != 1 || static_cast<std::size_t>(p.column) >= minimums.size())
                continue;
            const qreal word = widestWord(p.cell->blocks);
            if (word <= 0)
                continue;
            const QTextTableCellFormat& c = cells[i];
            // A pixel more for the rounding of the layout's own widths.
            const double need = word + c.leftPadding() + c.rightPadding() + c.leftBorder() +
                                c.rightBorder() + rules + 1;
            double& m = minimums[static_cast<std::size_t>(p.column)];
            m = std::max(m, need);
        }
        return minimums;
    }

    // The width of the widest word in the paragraphs of a cell, with their
    // indents. Each run's longest word by letters stands for the run.
    qreal widestWord(const std::vector<Block>& list)
    {
        qreal widest = 0;
        for (const Block& b : list) {
            if (b.kind != BlockKind::Paragraph)
                continue;
            const Paragraph& p = m_doc.paragraphs[b.index];
            const ParaFormat& f = m_doc.paraFormats[p.format];
            const qreal indents = std::max<qreal>(0, pixelsFromTwips(f.leftIndent)) +
                                  std::max<qreal>(0, pixelsFromTwips(f.rightIndent));
            for (const Run& r : p.runs) {
                if (m_doc.charFormats[r.format].picture != NoIndex)
                    continue;
                const QString word = longestWord(QString::fromUtf8(
                    p.text.data() + r.begin, static_cast<qsizetype>(r.end - r.begin)));
                if (!word.isEmpty())
                    widest =
                        std::max(widest, metricsFor(r.format).horizontalAdvance(word) + indents);
            }
        }
        return widest;
    }

    // The longest stretch of `text` a line cannot break: between spaces, and
    // up to a hyphen, after which it can.
    static QString longestWord(const QString& text)
    {
        qsizetype bestFrom = 0;
        qsizetype bestLength = 0;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const bool end = i == text.size();
            const QChar c = end ? QChar(u' ') : text[i];
            if (c.isSpace() || c == u'-' || c == QChar(0x2013) || c == QChar(0x2014)) {
                const qsizetype length = i - from + (c.isSpace() ? 0 : 1);
                if (length > bestLength) {
                    bestFrom = from;
                    bestLength = length;
                }
                from = i + 1;
            }
        }
        return text.mid(bestFrom, bestLength);
    }

    const QFontMetricsF& metricsFor(std::uint32_t format)
    {
        if (m_metrics.empty())
            m_metrics.resize(m_doc.charFormats.size());
        auto& cached = m_metrics[format];
        if (!cached)
            cached.emplace(m_formats.charFormat(format).font());
        return *cached;
    }

    // The line every cell of the grid draws on all four sides, where they
    // all draw the same one: the common ruled grid of a word processor.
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
    std::vector<std::optional<QFontMetricsF>> m_metrics; // by character format
    std::optional<Container> m_container;                // the cell whose text is being built
    int m_afterTable = -1; // where the block after the last table built begins
    qreal m_textWidth = 0; // the width the view gives the text, 0 when not known yet
    int m_tableDepth = 0;
    bool m_inBox = false;
    std::pair<Twips, Twips> m_boxIndent{0, 0}; // left and right indents a border box took
    DocumentPictures m_pictures;
    std::optional<bool> m_russian;
    std::uint32_t m_lastFormat = NoFormat; // of the last top-level paragraph, for joinsLast
    int m_joined = 0;                      // paragraphs joined to the block being filled
    // Where buildUntil goes on: the next top-level block, of the body or of
    // the notes, and whether the cursor's block is still empty.
    std::size_t m_next = 0;
    // The top-level blocks in so far, and where buildUntil's clock and block
    // bound stop it.
    std::size_t m_added = 0;
    std::chrono::steady_clock::time_point m_deadline = std::chrono::steady_clock::time_point::max();
    std::size_t m_stopAt = std::numeric_limits<std::size_t>::max();
    // Where a long paragraph the last step stopped in goes on: its
    // continuation blocks' format, the run and the byte of its text.
    struct Resume
    {
        QTextBlockFormat format;
        std::size_t run = 0;
        std::size_t byte = 0;
    };
    std::optional<Resume> m_resume;
    std::size_t m_bodyEnd = std::numeric_limits<std::size_t>::max();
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

bool StagedBuild::step(std::chrono::steady_clock::duration budget, std::size_t maxBlocks)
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
    m_state->done = m_state->builder.buildUntil(m_state->cursor, deadline, maxBlocks);
    m_state->cursor.endEditBlock();
    return m_state->done;
}

void StagedBuild::endBodyAt(std::size_t end)
{
    m_state->builder.endBodyAt(end);
}

void StagedBuild::cut(core::DocumentCut why)
{
    if (m_state->done)
        return;
    m_state->cursor.beginEditBlock();
    m_state->builder.cutHere(why, m_state->cursor);
    m_state->cursor.endEditBlock();
    m_state->done = true;
}

bool StagedBuild::done() const
{
    return m_state->done;
}

std::size_t StagedBuild::blocksIn() const
{
    return m_state->builder.blocksIn();
}

QTextCharFormat cutNoticeFormat()
{
    QTextCharFormat f;
    f.setFontItalic(true);
    f.setForeground(QColor(0x60, 0x60, 0x60));
    return f;
}

void buildDocument(const core::rtf::Document& doc, QTextDocument& target)
{
    StagedBuild(doc, target).step(std::chrono::steady_clock::duration::max());
}
