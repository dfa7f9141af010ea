#include "ui/render/TableGrid.h"

#include "core/Units.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace core::rtf;

namespace {

// A table with more distinct cell edges than this is laid out by cell count
// alone: such a grid is a broken document, and Qt's table layout grows with the
// square of the column count.
constexpr std::size_t MaxGridColumns = 256;

class GridBuilder
{
public:
    GridBuilder(std::span<const TableRow> rows, Twips origin) : m_rows(rows), m_origin(origin) {}

    Grid build()
    {
        m_grid.rows = static_cast<int>(m_rows.size());
        collectEdges();
        std::vector<int> owner;     // per column: the placed cell covering it in the row above
        std::vector<int> coveredTo; // per column: the last row a span covers
        for (int r = 0; r < m_grid.rows; ++r) {
            const TableRow& row = m_rows[static_cast<std::size_t>(r)];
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
        for (const TableRow& row : m_rows) {
            Twips previous = leftOf(row);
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
        Twips previous = leftOf(row);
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

    Twips leftOf(const TableRow& row) const { return std::max(row.format.left, m_origin); }

    std::span<const TableRow> m_rows;
    Twips m_origin;
    Grid m_grid;
};

// The edges between a row's cells, and its right edge, as the grid reads
// them.
std::vector<Twips> innerEdges(const TableRow& row)
{
    std::vector<Twips> edges;
    for (std::size_t i = 0; i + 1 < row.format.cells.size(); ++i)
        edges.push_back(row.format.cells[i].edge);
    return edges;
}

Twips rightEdgeOf(const TableRow& row)
{
    return row.format.cells.empty() ? row.format.left : row.format.cells.back().edge;
}

bool near(Twips a, Twips b)
{
    return std::abs(std::int64_t{a} - b) < core::TwipsPerPixel;
}

// Whether two rows have an inner edge in common, within a pixel; one pass
// over both, sorted.
bool shareAnEdge(std::vector<Twips> a, std::vector<Twips> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        if (near(a[i], b[j]))
            return true;
        if (a[i] < b[j])
            ++i;
        else
            ++j;
    }
    return false;
}

} // namespace

Grid buildGrid(std::span<const TableRow> rows, Twips origin)
{
    return GridBuilder(rows, origin).build();
}

std::vector<std::size_t> tableStarts(std::span<const TableRow> rows)
{
    std::vector<std::size_t> starts;
    if (rows.empty())
        return starts;
    starts.push_back(0);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const TableRow& above = rows[r - 1];
        const TableRow& row = rows[r];
        if (above.format.cells.empty() || row.format.cells.empty() ||
            near(rightEdgeOf(above), rightEdgeOf(row)))
            continue;
        if (!shareAnEdge(innerEdges(above), innerEdges(row)))
            starts.push_back(r);
    }
    return starts;
}
