#pragma once

#include "core/rtf/Document.h"
#include "ui/render/FontFamilies.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextTableCellFormat>
#include <QTextTableFormat>

#include <optional>
#include <utility>
#include <vector>

// How the model's formats look in Qt: characters, paragraphs, table cells and
// their borders. The walk over the model (DocumentBuilder) decides where each
// format goes; this decides what it is.

// Twips to the view's pixels at 96 per inch, rounded to the nearest whole
// pixel, halves away from zero, so indents line up on the screen's grid.
qreal pixelsFromTwips(core::rtf::Twips twips);

// Whether Qt must shape `text` (combining marks, joiners, surrogates) to draw
// it right; most text comes out the same without, and lays out twice as fast.
bool needsShaping(const QString& text);

// A border as Qt draws it.
struct DrawnLine
{
    qreal width = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
    QColor color;

    bool operator==(const DrawnLine&) const = default;
};

// A table that draws no borders and no spacing of its own: the cells' formats
// draw what the document asks for. Qt draws a cell's own borders only with
// collapsed borders, which make its layout nearly half as slow again, so a
// table whose cells have none goes without.
QTextTableFormat borderlessTable(bool cellBorders);

bool hasBorders(const core::rtf::CellFormat& c);
bool hasBorders(const core::rtf::ParaFormat& f);

class FormatMapping
{
public:
    explicit FormatMapping(const core::rtf::Document& doc);

    // The format of a run, for text that Qt may draw unshaped (see
    // needsShaping) or for text that must be shaped. Made once per format.
    QTextCharFormat charFormat(std::uint32_t index, bool shaped = false);

    // `boxIndent`: the left and right indents a border box around the
    // paragraph stands at already.
    QTextBlockFormat blockFormat(const core::rtf::ParaFormat& f,
                                 std::pair<core::rtf::Twips, core::rtf::Twips> boxIndent) const;

    // A cell's padding, shading, alignment and, with `withBorders`, borders.
    // `cell` is null for a cell the row gives no format.
    QTextTableCellFormat cellFormat(const core::rtf::CellFormat* cell,
                                    const core::rtf::RowFormat& row, bool withBorders) const;

    // How a border is drawn; nothing for no border.
    std::optional<DrawnLine> drawnLine(const core::rtf::Border& b) const;

    void setBorders(QTextTableCellFormat& f, const core::rtf::Border& top,
                    const core::rtf::Border& bottom, const core::rtf::Border& left,
                    const core::rtf::Border& right) const;

    // The colour behind text, cells and paragraphs: the background colour,
    // or the share of the pattern colour over it when shading is given.
    std::optional<QColor> shading(int background, int pattern, int share) const;

private:
    QTextCharFormat makeCharFormat(const core::rtf::CharFormat& f);
    const FontChoice& fontChoice(const core::rtf::Font& font);

    const core::rtf::Document& m_doc;
    std::vector<std::optional<FontChoice>> m_fontChoices;         // by place in the font table
    std::vector<std::optional<QTextCharFormat>> m_charFormats[2]; // unshaped, shaped
};
