/*
 * Turns table and border words into row and cell formats, one word per call. Row words write
 * straight into the row at m_depth, while cell words gather in m_cell until CellEdge copies it
 * into that row and starts an empty one. Border words work in two steps: one chooses a target,
 * which m_borderTarget remembers between calls, and the next ones change that border in the
 * paragraph passed in or in m_cell. startRow() comes before the words of its row, and a cell's
 * borders come before its CellEdge.
 */
#include "core/rtf/TableFormats.h"

#include "core/rtf/Properties.h"

#include <algorithm>
#include <utility>

namespace core::rtf {

// `depth` indexes m_rows without a check, so it must lie in 0..MaxTableDepth. Rows at other depths
// are left alone, so starting a row of an inner table keeps the outer row's format.
void TableFormats::startRow(int depth)
{
    m_depth = depth;
    // The list of cells keeps its room: the rows of a table mostly have the
    // same cells, and each row growing it anew costs a reallocation for every
    // doubling.
    RowFormat& reset = m_rows[static_cast<std::size_t>(m_depth)];
    std::vector<CellFormat> cells = std::move(reset.cells);
    cells.clear();
    // Assigning a fresh RowFormat replaces the vector too, so the cells are moved out before it
    // and back after it.
    reset = RowFormat{};
    reset.cells = std::move(cells);
    // Cell words left without a CellEdge in the previous row would otherwise shape the first cell
    // of this one.
    m_cell = CellFormat{};
}

void TableFormats::setTableWord(Word word, std::int32_t p)
{
    RowFormat& row = m_rows[static_cast<std::size_t>(m_depth)];
    const Twips padding = std::clamp(p, 0, MaxLength);
    switch (word) {
    case Word::RowGap:
        row.gap = clampLength(p);
        break;
    case Word::RowLeft:
        row.left = clampLength(p);
        break;
    case Word::RowCenter:
        row.alignment = Alignment::Center;
        break;
    case Word::RowRight:
        row.alignment = Alignment::Right;
        break;
    case Word::CellEdge:
        // CellVerticalMergeFirst followed by CellEdge 2000 stores a cell that begins a vertical
        // merge, with clampLength(2000) as its edge. Past MaxCellsPerRow the cell is dropped, but
        // m_cell is still reset, so its format does not spill into the next.
        m_cell.edge = clampLength(p);
        if (row.cells.size() < MaxCellsPerRow)
            row.cells.push_back(m_cell);
        m_cell = CellFormat{};
        break;
    case Word::CellBackColor:
        m_cell.background = p > 0 ? p : NoIndex;
        break;
    case Word::CellForeColor:
        m_cell.shadingColor = p > 0 ? p : NoIndex;
        break;
    case Word::CellShading:
        m_cell.shading = std::clamp(p, 0, FullShading);
        break;
    case Word::CellTop:
        m_cell.alignment = CellAlignment::Top;
        break;
    case Word::CellCenter:
        m_cell.alignment = CellAlignment::Center;
        break;
    case Word::CellBottom:
        m_cell.alignment = CellAlignment::Bottom;
        break;
    case Word::CellMergeFirst:
        m_cell.horizontal = Merge::First;
        break;
    case Word::CellMerge:
        m_cell.horizontal = Merge::Continue;
        break;
    case Word::CellVerticalMergeFirst:
        m_cell.vertical = Merge::First;
        break;
    case Word::CellVerticalMerge:
        m_cell.vertical = Merge::Continue;
        break;
    case Word::RowPaddingLeft:
        row.padding.left = padding;
        break;
    case Word::RowPaddingRight:
        row.padding.right = padding;
        break;
    case Word::RowPaddingTop:
        row.padding.top = padding;
        break;
    case Word::RowPaddingBottom:
        row.padding.bottom = padding;
        break;
    case Word::CellPaddingLeft:
        m_cell.padding.left = padding;
        break;
    case Word::CellPaddingRight:
        m_cell.padding.right = padding;
        break;
    case Word::CellPaddingTop:
        m_cell.padding.top = padding;
        break;
    case Word::CellPaddingBottom:
        m_cell.padding.bottom = padding;
        break;
    default:
        break;
    }
}

void TableFormats::setBorderWord(Word word, std::int32_t p, ParaFormat& para)
{
    switch (word) {
    case Word::BorderTop:
        m_borderTarget = BorderTarget::ParaTop;
        return;
    case Word::BorderBottom:
        m_borderTarget = BorderTarget::ParaBottom;
        return;
    case Word::BorderLeft:
        m_borderTarget = BorderTarget::ParaLeft;
        return;
    case Word::BorderRight:
        m_borderTarget = BorderTarget::ParaRight;
        return;
    case Word::BorderBox:
        m_borderTarget = BorderTarget::ParaBox;
        return;
    case Word::CellBorderTop:
        m_borderTarget = BorderTarget::CellTop;
        return;
    case Word::CellBorderBottom:
        m_borderTarget = BorderTarget::CellBottom;
        return;
    case Word::CellBorderLeft:
        m_borderTarget = BorderTarget::CellLeft;
        return;
    case Word::CellBorderRight:
        m_borderTarget = BorderTarget::CellRight;
        return;
    case Word::OtherBorder:
        m_borderTarget = BorderTarget::None;
        return;
    default:
        break;
    }
    // Only the entries used are filled: zeroing the whole array each time
    // costs a block store on every border word.
    Border* targets[4];
    // Must equal the number of entries the chosen case fills: the loop below reads that many, and
    // the rest hold no valid pointer.
    int count = 1;
    switch (m_borderTarget) {
    case BorderTarget::None:
        // After OtherBorder the style, width and colour words have no border to change, and are
        // dropped here rather than altering the one chosen before.
        return;
    case BorderTarget::ParaTop:
        targets[0] = &para.top;
        break;
    case BorderTarget::ParaBottom:
        targets[0] = &para.bottom;
        break;
    case BorderTarget::ParaLeft:
        targets[0] = &para.left;
        break;
    case BorderTarget::ParaRight:
        targets[0] = &para.right;
        break;
    case BorderTarget::ParaBox:
        // The box has no border of its own: each word that follows is applied to all four sides,
        // so one width word sets four widths.
        targets[0] = &para.top;
        targets[1] = &para.bottom;
        targets[2] = &para.left;
        targets[3] = &para.right;
        count = 4;
        break;
    case BorderTarget::CellTop:
        targets[0] = &m_cell.top;
        break;
    case BorderTarget::CellBottom:
        targets[0] = &m_cell.bottom;
        break;
    case BorderTarget::CellLeft:
        targets[0] = &m_cell.left;
        break;
    case BorderTarget::CellRight:
        targets[0] = &m_cell.right;
        break;
    }
    for (int i = 0; i < count; ++i) {
        Border* b = targets[i];
        switch (word) {
        case Word::BorderSingle:
            b->style = BorderStyle::Single;
            break;
        case Word::BorderThick:
            b->style = BorderStyle::Thick;
            break;
        case Word::BorderDouble:
            b->style = BorderStyle::Double;
            break;
        case Word::BorderDotted:
            b->style = BorderStyle::Dotted;
            break;
        case Word::BorderDashed:
            b->style = BorderStyle::Dashed;
            break;
        // Clears width and colour as well as style, so a width given before this word is lost and
        // one given after it stays.
        case Word::BorderNone:
            *b = Border{};
            break;
        case Word::BorderWidth:
            b->width = std::clamp(p, 0, MaxBorderWidth);
            break;
        case Word::BorderColor:
            b->color = p;
            break;
        default:
            break;
        }
    }
}

} // namespace core::rtf
