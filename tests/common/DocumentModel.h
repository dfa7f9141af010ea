#pragma once

// Document models built in code, for tests of what is made of a model, so that
// no fault of the RTF reader can fail them: fonts, colours, paragraphs of runs
// and tables added one call each.

#include "core/rtf/Document.h"

#include <QMetaType>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testmodel {

using namespace core::rtf;

// A run of text in a character format.
struct Text
{
    std::string text;
    CharFormat format = {};
};

class Model
{
public:
    Document doc;

    // Adds a font and returns its number.
    int font(const std::string& name, SymbolFont symbol = SymbolFont::None)
    {
        Font f;
        f.number = static_cast<int>(doc.fonts.size());
        f.name = name;
        f.symbol = symbol;
        doc.fonts.push_back(f);
        return f.number;
    }

    // Adds a colour and returns its index; entry 0 is the automatic colour.
    int color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        if (doc.colors.empty())
            doc.colors.push_back(Color{0, 0, 0, true});
        doc.colors.push_back(Color{red, green, blue, false});
        return static_cast<int>(doc.colors.size() - 1);
    }

    std::uint32_t chars(const CharFormat& f)
    {
        doc.charFormats.push_back(f);
        return static_cast<std::uint32_t>(doc.charFormats.size() - 1);
    }

    // A paragraph of runs; `mark` sizes it when it has none.
    Block paragraph(const std::vector<Text>& runs, const ParaFormat& format = {},
                    bool breakBefore = false, const CharFormat* mark = nullptr)
    {
        Paragraph p;
        doc.paraFormats.push_back(format);
        p.format = static_cast<std::uint32_t>(doc.paraFormats.size() - 1);
        p.breakBefore = breakBefore;
        if (mark)
            p.markFormat = chars(*mark);
        for (const Text& t : runs) {
            Run r;
            r.begin = static_cast<std::uint32_t>(p.text.size());
            p.text += t.text;
            r.end = static_cast<std::uint32_t>(p.text.size());
            r.format = chars(t.format);
            p.runs.push_back(r);
        }
        doc.paragraphs.push_back(std::move(p));
        return Block{BlockKind::Paragraph, static_cast<std::uint32_t>(doc.paragraphs.size() - 1)};
    }

    Block text(const std::string& s, const CharFormat& format = {})
    {
        return paragraph({Text{s, format}});
    }

    Block table(std::vector<TableRow> rows)
    {
        doc.tables.push_back(Table{std::move(rows)});
        return Block{BlockKind::Table, static_cast<std::uint32_t>(doc.tables.size() - 1)};
    }

    // Appends blocks to the body.
    Model& add(std::initializer_list<Block> blocks)
    {
        doc.body.insert(doc.body.end(), blocks);
        return *this;
    }
};

// A cell ending at `edge` twips from the table's origin.
inline CellFormat cellTo(Twips edge)
{
    CellFormat c;
    c.edge = edge;
    return c;
}

// A table row: each cell's format with what it holds.
inline TableRow row(std::vector<std::pair<CellFormat, std::vector<Block>>> cells,
                    RowFormat format = {})
{
    TableRow r;
    for (auto& cell : cells) {
        format.cells.push_back(cell.first);
        r.cells.push_back(TableCell{std::move(cell.second)});
    }
    r.format = std::move(format);
    return r;
}

// The same border on all four sides of a cell.
inline CellFormat ruled(CellFormat c, const Border& b)
{
    c.top = c.left = c.bottom = c.right = b;
    return c;
}

// A model made for one row of a data-driven test.
using MakeModel = std::function<Document()>;

} // namespace testmodel

Q_DECLARE_METATYPE(testmodel::MakeModel)
