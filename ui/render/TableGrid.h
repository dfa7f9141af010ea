#pragma once

#include "core/rtf/Document.h"

#include <span>
#include <utility>
#include <vector>

// A table of the model as a grid of columns for Qt: every distinct cell edge
// of its rows starts a column, and a cell spans the columns between its edges.

// Where a cell of the document lands in Qt's grid.
struct PlacedCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    const core::rtf::TableCell* cell = nullptr;
    const core::rtf::CellFormat* format = nullptr;
    const core::rtf::RowFormat* rowFormat = nullptr;
};

struct Grid
{
    int rows = 0;
    int columns = 0;
    std::vector<core::rtf::Twips> edges; // empty: no widths known
    std::vector<PlacedCell> cells;
    // Cells that found no room in the grid: their text joins a placed cell.
    std::vector<std::pair<int, const core::rtf::TableCell*>> overflow;
};

// The grid of `rows`, whose cells start no further left than `origin`
// (twips, where the table's coordinates start).
Grid buildGrid(std::span<const core::rtf::TableRow> rows, core::rtf::Twips origin);

// Where one table of the document ends and the next begins among `rows`,
// which the reader gives as one table when nothing stands between them: a row
// that shares neither an inner cell edge nor its right edge with the row above
// starts a table of its own. Returns the index of each table's first row.
std::vector<std::size_t> tableStarts(std::span<const core::rtf::TableRow> rows);
