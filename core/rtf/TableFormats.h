#pragma once

#include "core/rtf/ControlWords.h"
#include "core/rtf/Document.h"

#include <cstdint>
#include <vector>

namespace core::rtf {

// Word allows 63 cells in a row; more only cost memory.
inline constexpr std::size_t MaxCellsPerRow = 63;

// The row and cell formats a table's words describe, one row format for each
// table depth, and the borders of paragraphs and cells. A row's format is
// given before its first cell ("\trowd ... \cellx ..."), each cell's format
// before its "\cellxN", which ends it.
class TableFormats
{
public:
    TableFormats() : m_rows(MaxTableDepth + 1) {}

    // "\trowd": a new row format for the table at `depth` (1 for the outermost),
    // which the following table words describe.
    void startRow(int depth);
    // A table word (Word::RowGap .. Word::CellPaddingBottom).
    void setTableWord(Word word, std::int32_t parameter);
    // A border word (Word::BorderTop .. Word::BorderColor): the first words
    // say which border of `para` or of the cell the next ones describe.
    void setBorderWord(Word word, std::int32_t parameter, ParaFormat& para);

    const RowFormat& row(int depth) const { return m_rows[static_cast<std::size_t>(depth)]; }

private:
    enum class BorderTarget : std::uint8_t
    {
        None,
        ParaTop,
        ParaBottom,
        ParaLeft,
        ParaRight,
        ParaBox,
        CellTop,
        CellBottom,
        CellLeft,
        CellRight
    };

    std::vector<RowFormat> m_rows; // by table depth
    int m_depth = 1;               // the depth whose row the table words describe
    CellFormat m_cell;
    BorderTarget m_borderTarget = BorderTarget::None;
};

} // namespace core::rtf
