#include "ui/render/DocumentBuilder.h"

#include "ui/render/PictureCache.h"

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
#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace core::rtf;

// Lengths arrive in twips (1/1440 inch) and the view lays out in pixels at
// 96 per inch: 15 twips to the pixel. Rounded to the nearest whole pixel,
// halves away from zero, so indents line up on the screen's grid.
qreal pixelsFromTwips(Twips twips)
{
    return static_cast<qreal>(std::lround(twips / 15.0));
}

// A table with more distinct cell edges than this is laid out by cell count
// alone: such a grid is a broken document, and Qt's table layout grows with the
// square of the column count.
constexpr std::size_t MaxGridColumns = 256;

// Qt passes every run of text through HarfBuzz, which places combining marks,
// joins emoji and kerns; that is half the layout of a long guide. Text
// without such characters comes out the same without it, and unkerned, as
// Word draws text by default. Qt shapes the scripts that cannot do without
// (Arabic, Indic...) whatever the format asks.
bool needsShaping(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x300)
            continue;
        if (c.isSurrogate() || c.isMark() || u == 0x200C || u == 0x200D)
            return true;
    }
    return false;
}

// Word's colour for a hyperlink that brings none of its own.
const QColor LinkColor(0x05, 0x63, 0xC1);

QColor toQColor(const Color& c)
{
    return QColor(c.red, c.green, c.blue);
}

// Shading: a share (hundredths of a percent) of the pattern colour over the
// background colour, white and black when they are not given.
QColor shade(const QColor& over, const QColor& under, int share)
{
    const double t = std::clamp(share, 0, 10000) / 10000.0;
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a * t + b * (1 - t))); };
    return QColor(mix(over.red(), under.red()), mix(over.green(), under.green()),
                  mix(over.blue(), under.blue()));
}

// A table that draws no borders and no spacing of its own: the cells' formats
// draw what the document asks for. Qt draws a cell's own borders only with
// collapsed borders, which make its layout nearly half as slow again, so a
// table whose cells have none goes without.
QTextTableFormat borderlessTable(bool cellBorders)
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setBorderCollapse(cellBorders);
    return format;
}

bool hasBorders(const CellFormat& c)
{
    return c.top.style != BorderStyle::None || c.bottom.style != BorderStyle::None ||
           c.left.style != BorderStyle::None || c.right.style != BorderStyle::None;
}

QTextFrameFormat::BorderStyle borderStyle(BorderStyle s)
{
    switch (s) {
    case BorderStyle::None:
        return QTextFrameFormat::BorderStyle_None;
    case BorderStyle::Single:
    case BorderStyle::Thick:
        return QTextFrameFormat::BorderStyle_Solid;
    case BorderStyle::Double:
        return QTextFrameFormat::BorderStyle_Double;
    case BorderStyle::Dotted:
        return QTextFrameFormat::BorderStyle_Dotted;
    case BorderStyle::Dashed:
        return QTextFrameFormat::BorderStyle_Dashed;
    }
    return QTextFrameFormat::BorderStyle_None;
}

// A border as Qt draws it.
struct DrawnLine
{
    qreal width = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
    QColor color;

    bool operator==(const DrawnLine&) const = default;
};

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
            i < f.cells.size() ? f.cells[i].edge : std::int64_t{previous} + 1440;
        return static_cast<Twips>(std::clamp<std::int64_t>(
            std::max<std::int64_t>(edge, std::int64_t{previous} + 15), -MaxEdge, MaxEdge));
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
            if (m_grid.edges.empty() || e - m_grid.edges.back() >= 15)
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
        const auto it = std::lower_bound(m_grid.edges.begin(), m_grid.edges.end(), x - 14);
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
        : m_doc(doc), m_textWidth(pictureWidthLimit(target)),
          m_pictures(doc, target, pictureWidthLimit(target),
                     qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)
    {
    }

    void build(QTextCursor& cursor)
    {
        bool first = true;
        blocks(m_doc.body, cursor, first);
        if (!m_doc.footnotes.empty()) {
            // Footnotes and endnotes follow the text, under a short rule.
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 30));
            startBlock(cursor, first, rule, QTextCharFormat());
            blocks(m_doc.footnotes, cursor, first);
        }
    }

private:
    // `first`: the cursor stands in an empty block that the next paragraph
    // takes over instead of adding one. Recurses once per table level, which
    // the model bounds by MaxTableDepth.
    void blocks(const std::vector<Block>& list, QTextCursor& cursor, bool& first)
    {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Block& b = list[i];
            switch (b.kind) {
            case BlockKind::Paragraph:
                if (!m_inBox && hasBorder(paraFormatOf(b))) {
                    i = borderedRun(list, i, cursor, first) - 1;
                    break;
                }
                paragraph(m_doc.paragraphs[b.index], cursor, first);
                break;
            case BlockKind::Table:
                table(m_doc.tables[b.index], cursor, first);
                break;
            }
        }
    }

    const ParaFormat& paraFormatOf(const Block& b) const
    {
        return m_doc.paraFormats[m_doc.paragraphs[b.index].format];
    }

    static bool hasBorder(const ParaFormat& f)
    {
        return f.top.style != BorderStyle::None || f.bottom.style != BorderStyle::None ||
               f.left.style != BorderStyle::None || f.right.style != BorderStyle::None;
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
        setBorders(cell, f.top, f.bottom, f.left, f.right);
        // Word keeps a point or so between the text and its border.
        cell.setLeftPadding(f.left.style != BorderStyle::None ? 4 : 0);
        cell.setRightPadding(f.right.style != BorderStyle::None ? 4 : 0);
        cell.setTopPadding(f.top.style != BorderStyle::None ? 2 : 0);
        cell.setBottomPadding(f.bottom.style != BorderStyle::None ? 2 : 0);
        // Shading fills the whole box, the space around the text included.
        if (const auto behind = shading(f.background, f.shadingColor, f.shading))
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
        QTextBlockFormat format = blockFormat(m_doc.paraFormats[p.format]);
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
            sizing == NoFormat ? QTextCharFormat() : charFormat(sizing);
        startBlock(cursor, first, format, firstChars);
        for (const Run& r : p.runs) {
            if (const int picture = m_doc.charFormats[r.format].picture; picture != NoIndex) {
                cursor.insertImage(m_pictures.formatFor(picture));
                continue;
            }
            const auto* data = p.text.data() + r.begin;
            const QString text = QString::fromUtf8(data, static_cast<qsizetype>(r.end - r.begin));
            cursor.insertText(text, charFormat(r.format, needsShaping(text)));
        }
    }

    void table(const Table& t, QTextCursor& cursor, bool& first)
    {
        if (t.rows.empty())
            return;
        Grid grid = GridBuilder(t).build();
        if (grid.cells.empty())
            return;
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
        QTextTableFormat format = borderlessTable(cellBorders);
        if (ruled) {
            format.setBorder(ruled->width);
            format.setBorderStyle(ruled->style);
            format.setBorderBrush(ruled->color);
            format.setCellSpacing(-ruled->width);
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
            const bool fit = m_tableDepth == 0 && m_textWidth > 0 &&
                             total / 15.0 + format.leftMargin() > m_textWidth;
            QList<QTextLength> widths;
            for (std::size_t i = 0; i + 1 < grid.edges.size(); ++i) {
                const std::int64_t w = std::int64_t{grid.edges[i + 1]} - grid.edges[i];
                widths.append(fit ? QTextLength(QTextLength::PercentageLength, 100.0 * w / total)
                                  : QTextLength(QTextLength::FixedLength, std::round(w / 15.0)));
            }
            format.setColumnWidthConstraints(widths);
            if (fit) {
                format.setLeftMargin(0);
                format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            }
        }
        QTextTable* table = cursor.insertTable(grid.rows, grid.columns, format);
        ++m_tableDepth;
        // Sorted by the cell they join, the overflow is taken in one pass: a
        // row with thousands of cells too many must not cost a pass for each.
        std::stable_sort(grid.overflow.begin(), grid.overflow.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::size_t nextOverflow = 0;
        for (std::size_t i = 0; i < grid.cells.size(); ++i) {
            const PlacedCell& p = grid.cells[i];
            QTextCursor inside = table->cellAt(p.row, p.column).firstCursorPosition();
            bool cellFirst = true;
            blocks(p.cell->blocks, inside, cellFirst);
            for (; nextOverflow < grid.overflow.size() &&
                   grid.overflow[nextOverflow].first == static_cast<int>(i);
                 ++nextOverflow)
                blocks(grid.overflow[nextOverflow].second->blocks, inside, cellFirst);
        }
        // A cell keeps its format, spans included, on the mark that begins its
        // first block, which that block's character format would overwrite:
        // so the text goes in first, then the merges, then the cell formats.
        for (const PlacedCell& p : grid.cells)
            if (p.rowSpan > 1 || p.columnSpan > 1)
                table->mergeCells(p.row, p.column, p.rowSpan, p.columnSpan);
        for (const PlacedCell& p : grid.cells)
            table->cellAt(p.row, p.column).setFormat(cellFormat(p, !ruled));
        --m_tableDepth;
        cursor.setPosition(table->lastPosition() + 1);
        first = true;
    }

    QTextTableCellFormat cellFormat(const PlacedCell& p, bool withBorders)
    {
        QTextTableCellFormat f;
        // The cell's own padding, else the row's, else the gap on either
        // side and nothing above and below.
        const Padding none;
        const Padding& cell = p.format ? p.format->padding : none;
        const Padding& row = p.rowFormat->padding;
        const Twips gap = std::max<Twips>(0, p.rowFormat->gap);
        auto pick = [](Twips own, Twips inherited, Twips fallback) {
            return pixelsFromTwips(own != NoIndex         ? own
                                   : inherited != NoIndex ? inherited
                                                          : fallback);
        };
        f.setLeftPadding(pick(cell.left, row.left, gap));
        f.setRightPadding(pick(cell.right, row.right, gap));
        f.setTopPadding(pick(cell.top, row.top, 0));
        f.setBottomPadding(pick(cell.bottom, row.bottom, 0));
        if (!p.format)
            return f;
        const CellFormat& c = *p.format;
        if (withBorders)
            setBorders(f, c.top, c.bottom, c.left, c.right);
        if (const auto behind = shading(c.background, c.shadingColor, c.shading))
            f.setBackground(*behind);
        switch (c.alignment) {
        case CellAlignment::Top:
            break;
        case CellAlignment::Center:
            f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            break;
        case CellAlignment::Bottom:
            f.setVerticalAlignment(QTextCharFormat::AlignBottom);
            break;
        }
        return f;
    }

    // How a border is drawn; nothing for no border.
    std::optional<DrawnLine> drawnLine(const Border& b) const
    {
        if (b.style == BorderStyle::None)
            return std::nullopt;
        // Hairlines still show as a pixel; double lines need three.
        qreal width = std::max<qreal>(1, pixelsFromTwips(b.width));
        if (b.style == BorderStyle::Thick)
            width *= 2;
        if (b.style == BorderStyle::Double)
            width = std::max<qreal>(3, width);
        const Color* color = m_doc.colorAt(b.color);
        return DrawnLine{width, borderStyle(b.style),
                         color && !color->automatic ? toQColor(*color) : QColor(Qt::black)};
    }

    // The line every cell of the grid draws on all four sides, where they
    // all draw the same one: the common ruled grid of a word processor.
    std::optional<DrawnLine> gridLine(const Grid& grid) const
    {
        std::optional<DrawnLine> line;
        for (const PlacedCell& p : grid.cells) {
            if (!p.format)
                return std::nullopt;
            for (const Border* b : {&p.format->top, &p.format->left, &p.format->bottom,
                                    &p.format->right}) {
                const auto drawn = drawnLine(*b);
                if (!drawn || (line && !(*drawn == *line)))
                    return std::nullopt;
                line = drawn;
            }
        }
        return line;
    }

    void setBorders(QTextTableCellFormat& f, const Border& top, const Border& bottom,
                    const Border& left, const Border& right) const
    {
        auto border = [this](const Border& b, auto setWidth, auto setStyle, auto setBrush) {
            if (const auto line = drawnLine(b)) {
                setWidth(line->width);
                setStyle(line->style);
                setBrush(QBrush(line->color));
            }
        };
        border(
            top, [&](qreal w) { f.setTopBorder(w); },
            [&](QTextFrameFormat::BorderStyle s) { f.setTopBorderStyle(s); },
            [&](const QBrush& b) { f.setTopBorderBrush(b); });
        border(
            bottom, [&](qreal w) { f.setBottomBorder(w); },
            [&](QTextFrameFormat::BorderStyle s) { f.setBottomBorderStyle(s); },
            [&](const QBrush& b) { f.setBottomBorderBrush(b); });
        border(
            left, [&](qreal w) { f.setLeftBorder(w); },
            [&](QTextFrameFormat::BorderStyle s) { f.setLeftBorderStyle(s); },
            [&](const QBrush& b) { f.setLeftBorderBrush(b); });
        border(
            right, [&](qreal w) { f.setRightBorder(w); },
            [&](QTextFrameFormat::BorderStyle s) { f.setRightBorderStyle(s); },
            [&](const QBrush& b) { f.setRightBorderBrush(b); });
    }

    // The colour behind text, cells and paragraphs: the background colour,
    // or the share of the pattern colour over it when shading is given.
    std::optional<QColor> shading(int background, int pattern, int share) const
    {
        const Color* back = m_doc.colorAt(background);
        const bool hasBack = back && !back->automatic;
        if (share <= 0)
            return hasBack ? std::optional<QColor>(toQColor(*back)) : std::nullopt;
        const Color* over = m_doc.colorAt(pattern);
        return shade(over && !over->automatic ? toQColor(*over) : QColor(Qt::black),
                     hasBack ? toQColor(*back) : QColor(Qt::white), share);
    }

    // The document measures tab stops from the left margin; Qt measures them
    // from where each line starts, so they are moved by where the first line
    // starts (left plus first-line indent), the line tabs are nearly always
    // on. A hanging indent also ends a tab at the left indent, as in Word,
    // unless an explicit stop comes first: that is where a list item's text
    // begins after its marker.
    static QList<QTextOption::Tab> tabStops(const ParaFormat& f)
    {
        const Twips lineStart = f.leftIndent + f.firstIndent;
        QList<QTextOption::Tab> tabs;
        bool beforeIndent = false;
        for (const TabStop& t : f.tabs) {
            const qreal at = pixelsFromTwips(t.position - lineStart);
            if (at <= 0)
                continue;
            beforeIndent = beforeIndent || t.position < f.leftIndent;
            switch (t.kind) {
            case TabKind::Left:
                tabs.append(QTextOption::Tab(at, QTextOption::LeftTab));
                break;
            case TabKind::Center:
                tabs.append(QTextOption::Tab(at, QTextOption::CenterTab));
                break;
            case TabKind::Right:
                tabs.append(QTextOption::Tab(at, QTextOption::RightTab));
                break;
            case TabKind::Decimal:
                tabs.append(QTextOption::Tab(at, QTextOption::DelimiterTab, QChar(u'.')));
                break;
            }
        }
        if (f.firstIndent < 0 && !beforeIndent)
            tabs.append(QTextOption::Tab(pixelsFromTwips(-f.firstIndent), QTextOption::LeftTab));
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& x, const QTextOption::Tab& y) {
                      return x.position < y.position;
                  });
        return tabs;
    }

    QTextBlockFormat blockFormat(const ParaFormat& f) const
    {
        QTextBlockFormat b;
        switch (f.alignment) {
        case Alignment::Left:
            b.setAlignment(Qt::AlignLeft);
            break;
        case Alignment::Center:
            b.setAlignment(Qt::AlignHCenter);
            break;
        case Alignment::Right:
            b.setAlignment(Qt::AlignRight);
            break;
        case Alignment::Justify:
            b.setAlignment(Qt::AlignJustify);
            break;
        }
        // In a border box the box stands at the indents already.
        b.setLeftMargin(pixelsFromTwips(f.leftIndent - m_boxIndent.first));
        b.setRightMargin(pixelsFromTwips(f.rightIndent - m_boxIndent.second));
        b.setTextIndent(pixelsFromTwips(f.firstIndent));
        b.setTopMargin(pixelsFromTwips(f.spaceBefore));
        b.setBottomMargin(pixelsFromTwips(f.spaceAfter));
        if (f.lineSpacing != 0) {
            if (f.lineMultiple)
                b.setLineHeight(f.lineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
            else if (f.lineSpacing > 0)
                b.setLineHeight(pixelsFromTwips(f.lineSpacing), QTextBlockFormat::MinimumHeight);
            else
                b.setLineHeight(pixelsFromTwips(-f.lineSpacing), QTextBlockFormat::FixedHeight);
        }
        if (f.outlineLevel != NoIndex)
            b.setHeadingLevel(f.outlineLevel + 1);
        b.setTabPositions(tabStops(f));
        if (const auto behind = shading(f.background, f.shadingColor, f.shading))
            b.setBackground(*behind);
        return b;
    }

    // The format of a run, for text that Qt may draw unshaped (see
    // needsShaping) or for text that must be shaped. Text is kerned only
    // where the document asks for it, as in Word: shaped, then.
    QTextCharFormat charFormat(std::uint32_t index, bool shaped = false)
    {
        auto& formats = m_charFormats[shaped ? 1 : 0];
        if (formats.empty())
            formats.resize(m_doc.charFormats.size());
        auto& cached = formats[index];
        if (!cached) {
            const CharFormat& f = m_doc.charFormats[index];
            cached = makeCharFormat(f);
            const bool kerned = f.kerning > 0 && f.fontSize >= f.kerning;
            cached->setFontKerning(kerned);
            if (!shaped && !kerned)
                cached->setFontStyleStrategy(QFont::PreferNoShaping);
        }
        return *cached;
    }

    QTextCharFormat makeCharFormat(const CharFormat& f) const
    {
        QTextCharFormat c;
        const Font* font = m_doc.fontByNumber(f.font);
        // Symbol fonts were mapped to Unicode already; their own family would
        // only draw the wrong glyphs.
        if (font && !font->name.empty() && font->symbol == SymbolFont::None)
            c.setFontFamilies({QString::fromStdString(font->name)});
        // Half-points to points.
        c.setFontPointSize(f.fontSize / 2.0);
        c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
        c.setFontItalic(f.italic);
        c.setFontStrikeOut(f.strike);
        if (f.caps)
            c.setFontCapitalization(QFont::AllUppercase);
        else if (f.smallCaps)
            c.setFontCapitalization(QFont::SmallCaps);
        switch (f.underline) {
        case Underline::None:
            break;
        // Qt has no double, thick or words-only underline: a single line.
        case Underline::Single:
        case Underline::Double:
        case Underline::Thick:
        case Underline::Words:
            c.setUnderlineStyle(QTextCharFormat::SingleUnderline);
            break;
        case Underline::Dotted:
            c.setUnderlineStyle(QTextCharFormat::DotLine);
            break;
        case Underline::Dashed:
            c.setUnderlineStyle(QTextCharFormat::DashUnderline);
            break;
        case Underline::DashDot:
            c.setUnderlineStyle(QTextCharFormat::DashDotLine);
            break;
        case Underline::DashDotDot:
            c.setUnderlineStyle(QTextCharFormat::DashDotDotLine);
            break;
        case Underline::Wave:
            c.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            break;
        }
        switch (f.vertical) {
        case VerticalPosition::Normal:
            break;
        case VerticalPosition::Superscript:
            c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            break;
        case VerticalPosition::Subscript:
            c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            break;
        }
        if (f.baselineShift != 0)
            c.setBaselineOffset(f.baselineShift * 100.0 / f.fontSize); // percent of the height
        if (f.spacing != 0) {
            c.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            c.setFontLetterSpacing(pixelsFromTwips(f.spacing));
        }
        const Color* color = m_doc.colorAt(f.color);
        const bool hasColor = color && !color->automatic;
        if (hasColor)
            c.setForeground(toQColor(*color));
        const int behind = f.highlight != NoIndex ? f.highlight : f.background;
        if (const auto b = shading(behind, f.shadingColor, f.shading))
            c.setBackground(*b);
        if (f.link != NoIndex && static_cast<std::size_t>(f.link) < m_doc.links.size()) {
            // Shown as a link with its target on hover; the view opens nothing.
            const QString target =
                QString::fromStdString(m_doc.links[static_cast<std::size_t>(f.link)]);
            c.setAnchor(true);
            c.setAnchorHref(target);
            c.setToolTip(target);
            if (!hasColor)
                c.setForeground(LinkColor);
            if (f.underline == Underline::None)
                c.setFontUnderline(true);
        }
        return c;
    }

    // Pictures wider than the text are shown at its width; a document whose
    // width is not set yet takes them at their own size.
    static qreal pictureWidthLimit(const QTextDocument& target)
    {
        const qreal width = target.textWidth() - 2 * target.documentMargin();
        return width > 0 ? width : 0;
    }

    const Document& m_doc;
    std::vector<std::optional<QTextCharFormat>> m_charFormats[2]; // unshaped, shaped
    qreal m_textWidth = 0; // the width the view gives the text, 0 when not known yet
    int m_tableDepth = 0;
    bool m_inBox = false;
    std::pair<Twips, Twips> m_boxIndent{0, 0}; // left and right indents a border box took
    DocumentPictures m_pictures;
};

} // namespace

void buildDocument(const core::rtf::Document& doc, QTextDocument& target)
{
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.setCharFormat(QTextCharFormat());
    QTextOption option = target.defaultTextOption();
    option.setTabStopDistance(pixelsFromTwips(doc.defaultTab));
    target.setDefaultTextOption(option);
    Builder(doc, target).build(cursor);
    cursor.endEditBlock();
}
