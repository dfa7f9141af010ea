// What the builder makes of document models built in code: the formats of the
// QTextDocument compared whole, as a dump, and a few layouts measured.
#include "../common/DocumentModel.h"
#include "../common/FormatDump.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/DocumentImage.h"
#include "ui/render/TableWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

using namespace testmodel;

namespace {

QTextTable* firstTable(QTextDocument& text)
{
    for (QTextFrame* f : text.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            return t;
    return nullptr;
}

Border border(BorderStyle style, Twips width, int color = NoIndex)
{
    return Border{style, width, color};
}

} // namespace

class TestDocumentBuilder : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void replacesContentInOneEditBlock();
    void stepsBuildWhatOneGoBuilds();
    void combiningMarksSitOnTheirLetters_data();
    void combiningMarksSitOnTheirLetters();
    void kernedFromTheDocumentsSizeUp();
    void ruledGridDrawsEachLineOnce_data();
    void ruledGridDrawsEachLineOnce();
    void doubleBorders_data();
    void doubleBorders();
    void listMarkerEndsAtTheIndent_data();
    void listMarkerEndsAtTheIndent();
    void alignedListNumbers_data();
    void alignedListNumbers();
    void drawnAsTheViewDraws_data();
    void drawnAsTheViewDraws();
    void fitColumns_data();
    void fitColumns();
    void tablesFitTheirRoom_data();
    void tablesFitTheirRoom();
    void emptyLinesBesideTablesKeepTheirHeight();
    void fontsDrawnInTheFacesNamed_data();
    void fontsDrawnInTheFacesNamed();
};

void TestDocumentBuilder::formats_data()
{
    QTest::addColumn<MakeModel>("model");
    QTest::addColumn<int>("textWidth"); // the view's width, 0 when not set yet
    QTest::addColumn<QStringList>("dump");

    QTest::newRow("character formats")
        << MakeModel([] {
               Model m;
               const int arial = m.font("Arial");
               const int mono = m.font("Courier New");
               const int red = m.color(192, 0, 0);
               const int yellow = m.color(255, 255, 0);
               const int blue = m.color(0, 0, 255);
               m.add({m.paragraph({
                   {"plain", {.font = arial}},
                   {"bold", {.font = arial, .bold = true}},
                   {"ital", {.font = arial, .italic = true}},
                   {"under", {.font = arial, .underline = Underline::Single}},
                   {"gone", {.font = arial, .strike = true}},
                   {"big", {.font = arial, .fontSize = 36}},
                   {"mono", {.font = mono}},
                   {"red", {.color = red}},
                   {"marked", {.highlight = yellow}},
                   {"shaded", {.background = blue}},
                   {"up", {.vertical = VerticalPosition::Superscript}},
                   {"down", {.vertical = VerticalPosition::Subscript}},
                   // Entry 0 of the colour table is "automatic": the view's own.
                   {"auto", {.color = 0}},
               })});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"plain\" FontFamilies=Arial,Liberation Sans FontPointSize=12",
               "  \"bold\" FontFamilies=Arial,Liberation Sans FontPointSize=12 FontWeight=700",
               "  \"ital\" FontFamilies=Arial,Liberation Sans FontPointSize=12 FontItalic=yes",
               "  \"under\" FontFamilies=Arial,Liberation Sans FontPointSize=12 "
               "TextUnderlineStyle=single",
               "  \"gone\" FontFamilies=Arial,Liberation Sans FontPointSize=12 FontStrikeOut=yes",
               "  \"big\" FontFamilies=Arial,Liberation Sans FontPointSize=18",
               "  \"mono\" FontFamilies=Courier New,Liberation Mono FontPointSize=12",
               "  \"red\" ForegroundBrush=#c00000 FontPointSize=12",
               "  \"marked\" BackgroundBrush=#ffff00 FontPointSize=12",
               "  \"shaded\" BackgroundBrush=#0000ff FontPointSize=12",
               "  \"up\" FontPointSize=12 TextVerticalAlignment=super",
               "  \"down\" FontPointSize=12 TextVerticalAlignment=sub",
               "  \"auto\" FontPointSize=12",
           };

    QTest::newRow("more character formats")
        << MakeModel([] {
               Model m;
               m.add({m.paragraph({
                   {"dots", {.underline = Underline::Dotted}},
                   {"wave", {.underline = Underline::Wave}},
                   // Qt has no double underline: the nearest is a single one.
                   {"dbl", {.underline = Underline::Double}},
                   {"caps", {.caps = true}},
                   {"small", {.smallCaps = true}},
                   {"wide", {.spacing = 30}},
                   // Up 5 pt of a 10 pt font: half its height.
                   {"raised", {.fontSize = 20, .baselineShift = 10}},
                   {"grey", {.shading = 5000}},
                   {"kerned", {.fontSize = 40, .kerning = 32}},
                   {"below", {.fontSize = 24, .kerning = 32}},
               })});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"dots\" FontPointSize=12 TextUnderlineStyle=dot",
               "  \"wave\" FontPointSize=12 TextUnderlineStyle=wave",
               "  \"dbl\" FontPointSize=12 TextUnderlineStyle=single",
               "  \"caps\" FontCapitalization=upper FontPointSize=12",
               "  \"small\" FontCapitalization=smallcaps FontPointSize=12",
               "  \"wide\" FontLetterSpacing=2 FontLetterSpacingType=absolute FontPointSize=12",
               "  \"raised\" FontPointSize=10 TextBaselineOffset=50",
               "  \"grey\" BackgroundBrush=#808080 FontPointSize=12",
               "  \"kerned\" FontKerning=yes FontPointSize=20",
               "  \"below\" FontPointSize=12",
           };

    QTest::newRow("symbol fonts draw in the view's font") << MakeModel([] {
        Model m;
        const int symbol = m.font("Symbol", SymbolFont::Symbol);
        m.add({m.text("\u03b1", {.font = symbol})});
        return m.doc;
    }) << 0 << QStringList{"block", "  \"\u03b1\" FontPointSize=12"};

    QTest::newRow("links and footnotes")
        << MakeModel([] {
               Model m;
               m.doc.links.push_back("https://example.org/");
               const int green = m.color(0, 128, 0);
               m.add({m.paragraph({{"see "},
                                   {"here", {.link = 0}},
                                   {"coloured", {.color = green, .link = 0}},
                                   {"1", {.vertical = VerticalPosition::Superscript}}})});
               m.doc.footnotes.push_back(m.text("1 note"));
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"see \" FontPointSize=12",
               "  \"here\" ForegroundBrush=#0563c1 FontPointSize=12 TextUnderlineStyle=single "
               "TextToolTip=\"https://example.org/\" IsAnchor=yes "
               "AnchorHref=\"https://example.org/\"",
               "  \"coloured\" ForegroundBrush=#008000 FontPointSize=12 TextUnderlineStyle=single "
               "TextToolTip=\"https://example.org/\" IsAnchor=yes "
               "AnchorHref=\"https://example.org/\"",
               "  \"1\" FontPointSize=12 TextVerticalAlignment=super",
               // Footnotes follow the text, under a short rule.
               "block BlockTrailingHorizontalRulerWidth=30%",
               "block",
               "  \"1 note\" FontPointSize=12",
           };

    QTest::newRow("paragraph formats")
        << MakeModel([] {
               Model m;
               const int red = m.color(255, 0, 0);
               ParaFormat a;
               a.alignment = Alignment::Center;
               a.leftIndent = 720;
               a.rightIndent = 1440;
               a.firstIndent = -360;
               a.spaceBefore = 120;
               a.spaceAfter = 240;
               ParaFormat b;
               b.alignment = Alignment::Right;
               ParaFormat c;
               c.alignment = Alignment::Justify;
               // 8 twips are 0.53 px: to the nearest pixel.
               ParaFormat d;
               d.leftIndent = 8;
               ParaFormat e;
               e.outlineLevel = 1;
               e.background = red;
               m.add({m.paragraph({{"a"}}, a), m.paragraph({{"b"}}, b), m.paragraph({{"c"}}, c),
                      m.paragraph({{"d"}}, d), m.paragraph({{"e"}}, e)});
               return m.doc;
           })
        << 0
        << QStringList{
               // A hanging indent ends a tab at the left indent; Word's default stops
               // follow every half inch from the margin.
               "block BlockAlignment=center BlockTopMargin=8 BlockBottomMargin=16 "
               "BlockLeftMargin=48 BlockRightMargin=96 TextIndent=-24 "
               "TabPositions=L24,L72,L120,L168,L216,L264,L312,L360,L408,L456,L504,L552,L600",
               "  \"a\" FontPointSize=12",
               "block BlockAlignment=right",
               "  \"b\" FontPointSize=12",
               "block BlockAlignment=justify",
               "  \"c\" FontPointSize=12",
               "block BlockLeftMargin=1 "
               "TabPositions=L47,L95,L143,L191,L239,L287,L335,L383,L431,L479,L527,L575",
               "  \"d\" FontPointSize=12",
               "block BackgroundBrush=#ff0000 HeadingLevel=2",
               "  \"e\" FontPointSize=12",
           };

    QTest::newRow("line spacing and tab stops")
        << MakeModel([] {
               Model m;
               ParaFormat tabs;
               tabs.lineSpacing = 360;
               tabs.lineMultiple = true;
               // In order of position, as Qt wants them, and counted from
               // where the line starts.
               tabs.tabs = {{1440, TabKind::Left},
                            {4320, TabKind::Right},
                            {2880, TabKind::Center},
                            {5760, TabKind::Decimal}};
               tabs.leftIndent = 360;
               ParaFormat exactly;
               exactly.lineSpacing = -300;
               ParaFormat atLeast;
               atLeast.lineSpacing = 300;
               m.add({m.paragraph({{"a"}}, tabs), m.paragraph({{"b"}}, exactly),
                      m.paragraph({{"c"}}, atLeast)});
               return m.doc;
           })
        << 0
        << QStringList{
               "block BlockLeftMargin=24 "
               "TabPositions=L72,C168,R264,D360,L408,L456,L504,L552,L600,L648,L696,L744,L792,L840,"
               "L888,L936 LineHeight=150 LineHeightType=proportional",
               "  \"a\" FontPointSize=12",
               "block LineHeight=20 LineHeightType=fixed",
               "  \"b\" FontPointSize=12",
               "block LineHeight=20 LineHeightType=minimum",
               "  \"c\" FontPointSize=12",
           };

    QTest::newRow("page breaks and empty lines")
        << MakeModel([] {
               Model m;
               const CharFormat big{.fontSize = 48};
               // A break before the very first paragraph separates nothing.
               m.add({m.paragraph({{"one\u2028two\tx"}}, {}, true),
                      // An empty line is as high as the font at its mark.
                      m.paragraph({}, {}, false, &big), m.paragraph({{"next"}}, {}, true)});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"one\\ntwo\\tx\" FontPointSize=12",
               "block",
               "  empty FontPointSize=24",
               // A continuous view has no pages: a break shows as a rule.
               "block BlockTrailingHorizontalRulerWidth=100%",
               "block PageBreakPolicy=before",
               "  \"next\" FontPointSize=12",
           };

    // Word's "no space between paragraphs of the same style": only the
    // space before the first item and after the last is left.
    QTest::newRow("list items of one style") << MakeModel([] {
        Model m;
        ParaFormat item;
        item.style = 15;
        item.contextualSpace = true;
        item.spaceBefore = 120;
        item.spaceAfter = 200;
        ParaFormat other = item;
        other.style = 16;
        m.add({m.paragraph({{"one"}}, item), m.paragraph({{"two"}}, item),
               m.paragraph({{"three"}}, item), m.paragraph({{"other"}}, other)});
        return m.doc;
    }) << 0
                                             << QStringList{
                                                    "block BlockTopMargin=8",
                                                    "  \"one\" FontPointSize=12",
                                                    "block",
                                                    "  \"two\" FontPointSize=12",
                                                    "block BlockBottomMargin=13",
                                                    "  \"three\" FontPointSize=12",
                                                    "block BlockTopMargin=8 BlockBottomMargin=13",
                                                    "  \"other\" FontPointSize=12",
                                                };

    // The number stays on the line when the item's text is raised or
    // lowered, a run of the marker and the text's start in one format too.
    QTest::newRow("a list number beside raised and lowered text")
        << MakeModel([] {
               Model m;
               const CharFormat up{.vertical = VerticalPosition::Superscript};
               const CharFormat down{.fontSize = 20, .baselineShift = -6};
               const Block a = m.paragraph({{"1.\t", up}, {"raised", up}});
               const Block b = m.paragraph({{"2.\tlowered", down}});
               m.doc.paragraphs[a.index].markerEnd = 3;
               m.doc.paragraphs[b.index].markerEnd = 3;
               m.add({a, b});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"1.\\t\" FontPointSize=12",
               "  \"raised\" FontPointSize=12 TextVerticalAlignment=super",
               "block",
               "  \"2.\\t\" FontPointSize=10",
               "  \"lowered\" FontPointSize=10 TextBaselineOffset=-30",
           };

    QTest::newRow("table")
        << MakeModel([] {
               Model m;
               const int blue = m.color(0, 0, 255);
               const int grey = m.color(200, 200, 200);
               CellFormat a = cellTo(1500);
               a.top = border(BorderStyle::Single, 30, blue);
               a.bottom = border(BorderStyle::Double, 0);
               a.background = grey;
               CellFormat b = cellTo(4500);
               b.alignment = CellAlignment::Center;
               RowFormat f;
               f.gap = 75;
               f.left = -75;
               m.add({m.text("before"), m.table({row({{a, {m.text("a")}}, {b, {m.text("b")}}}, f)}),
                      m.text("after")});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"before\" FontPointSize=12",
               "table 1x2 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=105,200 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=yes",
               "  cell 0,0 BackgroundBrush=#c8c8c8 TableCellTopPadding=0 "
               "TableCellBottomPadding=0 TableCellLeftPadding=5 TableCellRightPadding=5 "
               "TableCellTopBorder=2 TableCellBottomBorder=3 TableCellTopBorderStyle=solid "
               "TableCellBottomBorderStyle=double TableCellTopBorderBrush=#0000ff "
               "TableCellBottomBorderBrush=#000000",
               "    block",
               "      \"a\" FontPointSize=12",
               "  cell 0,1 TextVerticalAlignment=middle TableCellTopPadding=0 "
               "TableCellBottomPadding=0 TableCellLeftPadding=5 TableCellRightPadding=5",
               "    block",
               "      \"b\" FontPointSize=12",
               "block",
               "  \"after\" FontPointSize=12",
           };

    QTest::newRow("merged cells")
        << MakeModel([] {
               Model m;
               CellFormat first = cellTo(1000);
               first.horizontal = Merge::First;
               CellFormat merged = cellTo(2000);
               merged.horizontal = Merge::Continue;
               CellFormat tall = cellTo(3000);
               tall.vertical = Merge::First;
               CellFormat under = cellTo(3000);
               under.vertical = Merge::Continue;
               // Edges at 0, 500, 1000, 2000 and 3000 twips: four columns.
               m.add({m.table(
                   {row({{first, {m.text("wide")}}, {merged, {}}, {tall, {m.text("tall")}}}),
                    row({{cellTo(500), {m.text("x")}},
                         {cellTo(2000), {m.text("y")}},
                         {under, {}}})})});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "table 2x4 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=33,33,67,67 "
               "TableCellSpacing=0 TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 span 1x3 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"wide\" FontPointSize=12",
               "  cell 0,3 span 2x1 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"tall\" FontPointSize=12",
               "  cell 1,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"x\" FontPointSize=12",
               "  cell 1,1 span 1x2 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"y\" FontPointSize=12",
               "block",
           };

    // 6000 twips are 400 pixels.
    QTest::newRow("a table wider than the view fits it")
        << MakeModel([] {
               Model m;
               const Block a = m.text("a");
               const Block b = m.text("b");
               m.add({m.table({row({{cellTo(1500), {a}}, {cellTo(6000), {b}}})})});
               return m.doc;
           })
        << 300
        << QStringList{
               "block",
               "table 1x2 FrameBorder=0 FrameWidth=100% FrameLeftMargin=0 "
               "FrameBorderBrush=#808080 FrameBorderStyle=none "
               "TableColumnWidthConstraints=25%,75% TableCellSpacing=0 TableCellPadding=0 "
               "TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"a\" FontPointSize=12",
               "  cell 0,1 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"b\" FontPointSize=12",
               "block",
           };

    QTest::newRow("cell padding")
        << MakeModel([] {
               Model m;
               RowFormat f;
               f.gap = 75;
               f.padding.left = 150;
               f.padding.top = 30;
               CellFormat b = cellTo(2000);
               b.padding.left = 300;
               b.padding.right = 45;
               m.add({m.table({row({{cellTo(1000), {m.text("a")}}, {b, {m.text("b")}}}, f)})});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "table 1x2 FrameBorder=0 FrameLeftMargin=5 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=67,67 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=2 TableCellBottomPadding=0 "
               "TableCellLeftPadding=10 TableCellRightPadding=5",
               "    block",
               "      \"a\" FontPointSize=12",
               "  cell 0,1 TableCellTopPadding=2 TableCellBottomPadding=0 "
               "TableCellLeftPadding=20 TableCellRightPadding=3",
               "    block",
               "      \"b\" FontPointSize=12",
               "block",
           };

    QTest::newRow("paragraph borders")
        << MakeModel([] {
               Model m;
               const int blue = m.color(0, 0, 255);
               ParaFormat quote;
               quote.leftIndent = 720;
               quote.firstIndent = 360;
               quote.left = border(BorderStyle::Single, 30, blue);
               ParaFormat other;
               other.bottom = border(BorderStyle::Single, 0);
               other.background = blue;
               m.add({m.text("before"), m.paragraph({{"q1"}}, quote), m.paragraph({{"q2"}}, quote),
                      m.paragraph({{"other"}}, other), m.text("after")});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "  \"before\" FontPointSize=12",
               "table 1x1 FrameBorder=0 FrameWidth=100% FrameLeftMargin=48 FrameRightMargin=0 "
               "FrameBorderBrush=#808080 FrameBorderStyle=none TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=yes",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=4 TableCellRightPadding=0 TableCellLeftBorder=2 "
               "TableCellLeftBorderStyle=solid TableCellLeftBorderBrush=#0000ff",
               "    block TextIndent=24 "
               "TabPositions=L24,L72,L120,L168,L216,L264,L312,L360,L408,L456,L504,L552",
               "      \"q1\" FontPointSize=12",
               "    block TextIndent=24 "
               "TabPositions=L24,L72,L120,L168,L216,L264,L312,L360,L408,L456,L504,L552",
               "      \"q2\" FontPointSize=12",
               "block",
               "table 1x1 FrameBorder=0 FrameWidth=100% FrameLeftMargin=0 FrameRightMargin=0 "
               "FrameBorderBrush=#808080 FrameBorderStyle=none TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=yes",
               "  cell 0,0 BackgroundBrush=#0000ff TableCellTopPadding=0 "
               "TableCellBottomPadding=2 TableCellLeftPadding=0 TableCellRightPadding=0 "
               "TableCellBottomBorder=1 TableCellBottomBorderStyle=solid "
               "TableCellBottomBorderBrush=#000000",
               "    block BackgroundBrush=#0000ff",
               "      \"other\" FontPointSize=12",
               "block",
               "  \"after\" FontPointSize=12",
           };

    // Rows that share no edge follow one table with another.
    QTest::newRow("two tables with nothing between")
        << MakeModel([] {
               Model m;
               m.add({m.table({row({{cellTo(2000), {m.text("a")}}, {cellTo(4000), {m.text("b")}}}),
                               row({{cellTo(3000), {m.text("c")}}})})});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "table 1x2 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=133,133 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"a\" FontPointSize=12",
               "  cell 0,1 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"b\" FontPointSize=12",
               "block",
               "table 1x1 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=200 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"c\" FontPointSize=12",
               "block",
           };

    QTest::newRow("an empty paragraph between two tables")
        << MakeModel([] {
               Model m;
               const CharFormat big{.fontSize = 48};
               m.add({m.table({row({{cellTo(2000), {m.text("a")}}})}),
                      m.paragraph({}, {}, false, &big),
                      m.table({row({{cellTo(2000), {m.text("b")}}})})});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "table 1x1 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=133 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"a\" FontPointSize=12",
               // The blocks a table leaves after it and takes before it, which
               // Qt draws no higher than nothing, and the paragraph between.
               "block",
               "block",
               "  empty FontPointSize=24",
               "block",
               "table 1x1 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=133 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"b\" FontPointSize=12",
               "block",
           };

    QTest::newRow("nested table")
        << MakeModel([] {
               Model m;
               const Block inner = m.table(
                   {row({{cellTo(2000), {m.text("in1")}}, {cellTo(4000), {m.text("in2")}}})});
               m.add({m.table({row({{cellTo(5000), {m.text("outer"), inner, m.text("tail")}}})})});
               return m.doc;
           })
        << 0
        << QStringList{
               "block",
               "table 1x1 FrameBorder=0 FrameLeftMargin=0 FrameBorderBrush=#808080 "
               "FrameBorderStyle=none TableColumnWidthConstraints=333 TableCellSpacing=0 "
               "TableCellPadding=0 TableBorderCollapse=no",
               "  cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "    block",
               "      \"outer\" FontPointSize=12",
               // Inside a cell, a share of the cell: 4000 of its 5000 twips.
               "    table 1x2 FrameBorder=0 FrameWidth=80% FrameLeftMargin=0 "
               "FrameBorderBrush=#808080 FrameBorderStyle=none "
               "TableColumnWidthConstraints=50%,50% TableCellSpacing=0 TableCellPadding=0 "
               "TableBorderCollapse=no",
               "      cell 0,0 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "        block",
               "          \"in1\" FontPointSize=12",
               "      cell 0,1 TableCellTopPadding=0 TableCellBottomPadding=0 "
               "TableCellLeftPadding=0 TableCellRightPadding=0",
               "        block",
               "          \"in2\" FontPointSize=12",
               "    block",
               "      \"tail\" FontPointSize=12",
               "block",
           };
}

void TestDocumentBuilder::formats()
{
    QFETCH(MakeModel, model);
    QFETCH(int, textWidth);
    QFETCH(QStringList, dump);
    QTextDocument text;
    if (textWidth > 0)
        text.setTextWidth(textWidth);
    buildDocument(model(), text);
    // DUMP=1 prints what was built, for writing a new row.
    if (qEnvironmentVariableIsSet("DUMP"))
        qDebug().noquote() << formatdump::dump(text).join(u'\n');
    QCOMPARE(formatdump::dump(text), dump);
}

void TestDocumentBuilder::replacesContentInOneEditBlock()
{
    QTextDocument text;
    text.setUndoRedoEnabled(true);
    Model first;
    ParaFormat centred;
    centred.alignment = Alignment::Center;
    first.add({first.paragraph({{"first", {.fontSize = 48, .bold = true}}}, centred),
               first.text("second")});
    Model only;
    only.add({only.text("only")});
    buildDocument(first.doc, text);
    buildDocument(only.doc, text);
    // Nothing of the first document's formats is left behind.
    QCOMPARE(formatdump::dump(text), (QStringList{"block", "  \"only\" FontPointSize=12"}));

    // One undo step takes back one whole build.
    text.undo();
    QCOMPARE(text.toPlainText(), QStringLiteral("first\nsecond"));
    text.undo();
    QVERIFY(text.isEmpty());

    buildDocument(Document{}, text);
    QVERIFY(text.isEmpty());
}

// Built a block or a table's part at a time, as the view takes a long
// guide, the document comes out the same as built in one go.
void TestDocumentBuilder::stepsBuildWhatOneGoBuilds()
{
    Model m;
    ParaFormat boxed;
    boxed.top = boxed.bottom = border(BorderStyle::Single, 15);
    const Border line = border(BorderStyle::Single, 10);
    const TableRow gridRow = row(
        {{ruled(cellTo(1500), line), {m.text("a")}}, {ruled(cellTo(3000), line), {m.text("b")}}});
    m.add({m.text("first", {.bold = true}), m.paragraph({{"boxed"}}, boxed),
           m.paragraph({{"boxed too"}}, boxed), m.table(std::vector<TableRow>(250, gridRow)),
           m.text("between"), m.table({gridRow}), m.text("last")});
    m.doc.footnotes.push_back(m.text("a note"));

    QTextDocument whole;
    whole.setTextWidth(400);
    buildDocument(m.doc, whole);
    QTextDocument staged;
    staged.setTextWidth(400);
    StagedBuild build(m.doc, staged);
    int steps = 1;
    while (!build.step(std::chrono::steady_clock::duration::zero()))
        ++steps;
    QVERIFY(build.done());
    // At no budget a step takes one block, or one part of the long table.
    QVERIFY2(steps >= 9, qPrintable(QString::number(steps)));
    QCOMPARE(formatdump::dump(staged), formatdump::dump(whole));
}

// Where the glyphs of the document's first line are drawn, left to right.
static QList<qreal> glyphPositions(const Document& doc)
{
    QTextDocument text;
    buildDocument(doc, text);
    text.setTextWidth(1000);
    (void)text.documentLayout()->documentSize();
    QList<qreal> xs;
    for (const QGlyphRun& run : text.firstBlock().layout()->lineAt(0).glyphRuns())
        for (const QPointF& p : run.positions())
            xs.append(p.x());
    return xs;
}

void TestDocumentBuilder::combiningMarksSitOnTheirLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic e with diaeresis") << QStringLiteral("\u0435\u0308\u043b");
    QTest::newRow("stress mark") << QStringLiteral("\u0430\u0301\u0445");
    QTest::newRow("Latin acute") << QStringLiteral("e\u0301x");
}

// Most text goes to Qt unshaped, which is much faster to lay out; a run with
// a combining mark must still be shaped, or the mark is drawn after its
// letter, where the next one starts, instead of over it.
void TestDocumentBuilder::combiningMarksSitOnTheirLetters()
{
    QFETCH(QString, text);
    Model m;
    m.add({m.text(text.toStdString())});
    const QList<qreal> xs = glyphPositions(m.doc);
    // Shaping may make the letter and its mark one glyph; else the glyphs
    // are the letter, its mark and the next letter.
    const bool joined = xs.size() == 2;
    QString where;
    for (const qreal x : xs)
        where += QString::number(x) + ' ';
    QVERIFY2(joined || (xs.size() == 3 && xs[1] < xs[2] - 1), qPrintable("glyphs at " + where));
}

// Word kerns letter pairs only from the size \\kerningN gives up, headings
// mostly; the rest of the text goes unkerned.
void TestDocumentBuilder::kernedFromTheDocumentsSizeUp()
{
    Model m;
    const int dejaVu = m.font("DejaVu Sans");
    for (const auto& [size, kerning] : {std::pair{40, 32}, {40, 0}, {24, 32}, {24, 0}})
        m.add({m.text("AVAVAV", {.font = dejaVu, .fontSize = size, .kerning = kerning})});
    QTextDocument text;
    buildDocument(m.doc, text);
    text.setTextWidth(1000);
    (void)text.documentLayout()->documentSize();
    QList<qreal> widths;
    for (QTextBlock b = text.begin(); b.isValid() && b.layout()->lineCount() > 0; b = b.next())
        widths.append(b.layout()->lineAt(0).naturalTextWidth());
    QCOMPARE(widths.size(), 4);
    QVERIFY2(widths[0] < widths[1] - 1, "20 pt kerned from 16 pt up is kerned");
    QCOMPARE(widths[2], widths[3]); // 12 pt is below it
}

// The lengths of the dark runs along a row or a column of the picture.
static QList<int> darkRuns(const QImage& image, bool alongRow, int at)
{
    QList<int> runs;
    const int n = alongRow ? image.width() : image.height();
    int run = 0;
    for (int i = 0; i <= n; ++i) {
        const bool dark = i < n && qGray(alongRow ? image.pixel(i, at) : image.pixel(at, i)) < 128;
        if (dark) {
            ++run;
        } else if (run > 0) {
            runs.append(run);
            run = 0;
        }
    }
    return runs;
}

void TestDocumentBuilder::ruledGridDrawsEachLineOnce_data()
{
    QTest::addColumn<int>("width"); // twips
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("rows");
    QTest::newRow("hairline") << 10 << 1 << 2;
    QTest::newRow("two pixels") << 30 << 2 << 2;
    // Given to Qt as tables of a hundred rows, one under the other: where two
    // meet, their rules still make one line.
    QTest::newRow("hairline, 250 rows") << 10 << 1 << 250;
    QTest::newRow("two pixels, 250 rows") << 30 << 2 << 250;
}

// Every side of every cell ruled alike: Qt's faster table without collapsed
// borders, and still one line between two cells, not one from each.
void TestDocumentBuilder::ruledGridDrawsEachLineOnce()
{
    QFETCH(int, width);
    QFETCH(int, rows);
    Model m;
    const Border line = border(BorderStyle::Single, width);
    auto gridRow = [&] {
        return row({{ruled(cellTo(1500), line), {}}, {ruled(cellTo(3000), line), {}}});
    };
    m.add({m.table(std::vector<TableRow>(static_cast<std::size_t>(rows), gridRow()))});
    QTextDocument text;
    text.setTextWidth(400);
    buildDocument(m.doc, text);
    QTextTable* t = firstTable(text);
    QVERIFY(t);
    QVERIFY(!t->format().borderCollapse());

    QImage image(400, static_cast<int>(text.size().height()) + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.drawContents(&painter);
    painter.end();
    // Across the first row, and down the first column, away from the lines.
    const QRectF bounds = text.documentLayout()->frameBoundingRect(t);
    const int firstRow = static_cast<int>(bounds.top() + bounds.height() / 4);
    const int firstColumn = static_cast<int>(bounds.left() + bounds.width() / 4);
    QFETCH(int, pixels);
    QCOMPARE(darkRuns(image, true, firstRow), QList<int>(3, pixels));
    QCOMPARE(darkRuns(image, false, firstColumn), QList<int>(rows + 1, pixels));
}

void TestDocumentBuilder::doubleBorders_data()
{
    QTest::addColumn<int>("width");        // twips, each of the two lines
    QTest::addColumn<QList<int>>("lines"); // the dark runs down through the border
    // Two lines and a gap each a third of a pixel wide cannot be drawn apart:
    // one thin line, as LibreOffice draws it.
    QTest::newRow("a third of a pixel each") << 5 << QList<int>{1};
    QTest::newRow("two thirds each") << 10 << QList<int>{2};
    QTest::newRow("a pixel each") << 15 << QList<int>{1, 1};
    QTest::newRow("two pixels each") << 30 << QList<int>{2, 2};
    QTest::newRow("no width given") << 0 << QList<int>{1, 1};
}

// A double border: two lines and the gap between them, each as wide as the
// document says.
void TestDocumentBuilder::doubleBorders()
{
    QFETCH(int, width);
    QFETCH(QList<int>, lines);
    Model m;
    CellFormat c = cellTo(3000);
    c.top = border(BorderStyle::Double, width);
    m.add({m.table({row({{c, {m.text("x")}}})})});
    QTextDocument text;
    text.setDocumentMargin(10);
    text.setTextWidth(400);
    buildDocument(m.doc, text);
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.drawContents(&painter);
    painter.end();
    // Down through the border, right of the text, from above the table to
    // below its first line.
    const QList<int> runs = darkRuns(image.copy(150, 0, 1, 20), false, 0);
    QCOMPARE(runs, lines);
}

void TestDocumentBuilder::listMarkerEndsAtTheIndent_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("left");    // twips
    QTest::addColumn<int>("first");   // twips
    QTest::addColumn<int>("stop");    // an explicit tab stop, 0 for none
    QTest::addColumn<qreal>("textX"); // where the item's text starts, pixels from the margin
    QTest::newRow("Word list item") << "1." << 720 << -360 << 0 << 48.0;
    QTest::newRow("WordPad list item") << "\u00b7" << 1440 << -200 << 0 << 96.0;
    QTest::newRow("an explicit stop before the indent wins") << "a" << 1440 << -720 << 1080 << 72.0;
    // Word's default stops stand every half inch from the margin, not from
    // where the line starts: after a bullet at a quarter inch, the text
    // starts at the half inch.
    QTest::newRow("default stops count from the margin") << "\u2022" << 360 << 0 << 0 << 48.0;
    QTest::newRow("default stops past a hanging indent") << "a\tb" << 1000 << -1000 << 0 << 96.0;
    QTest::newRow("stops count from the margin, not the indent")
        << "a" << 720 << 0 << 2160 << 144.0;
}

// Laid out for real: the tab after the marker ends where the text is meant to
// begin.
void TestDocumentBuilder::listMarkerEndsAtTheIndent()
{
    QFETCH(QString, marker);
    QFETCH(int, left);
    QFETCH(int, first);
    QFETCH(int, stop);
    QFETCH(qreal, textX);
    Model m;
    ParaFormat f;
    f.leftIndent = left;
    f.firstIndent = first;
    if (stop > 0)
        f.tabs.push_back({stop, TabKind::Left});
    m.add({m.paragraph({{marker.toStdString() + "\tText"}}, f)});
    QTextDocument text;
    text.setDocumentMargin(0);
    text.setTextWidth(570);
    buildDocument(m.doc, text);
    const QTextBlock block = text.firstBlock();
    const int at = int(block.text().indexOf(QStringLiteral("Text")));
    QVERIFY(at > 0);
    text.documentLayout()->documentSize();
    const QTextLine line = block.layout()->lineForTextPosition(at);
    QCOMPARE(line.cursorToX(at), textX);
}

void TestDocumentBuilder::alignedListNumbers_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<qreal>("anchor"); // of the number: 0 its left, 0.5 its middle, 1 its right
    QTest::newRow("left") << int(Alignment::Left) << 0.0;
    QTest::newRow("centred") << int(Alignment::Center) << 0.5;
    QTest::newRow("right") << int(Alignment::Right) << 1.0;
}

// Word stands a level's number at the first line's indent by its left edge,
// its middle or its right edge (\leveljcN); the item's text starts at the
// hanging indent whatever the number's width.
void TestDocumentBuilder::alignedListNumbers()
{
    QFETCH(int, alignment);
    QFETCH(qreal, anchor);
    for (const char* number : {"9.", "10.", "100."}) {
        Model m;
        ParaFormat f;
        f.leftIndent = 1440;
        f.firstIndent = -720;
        const Block b = m.paragraph({{std::string(number) + "\t"}, {"Text"}}, f);
        Paragraph& p = m.doc.paragraphs[b.index];
        p.markerEnd = static_cast<std::uint32_t>(std::strlen(number) + 1);
        p.markerAlignment = static_cast<Alignment>(alignment);
        m.add({b});
        QTextDocument text;
        text.setDocumentMargin(0);
        text.setTextWidth(570);
        buildDocument(m.doc, text);
        (void)text.documentLayout()->documentSize();
        const QTextLine line = text.firstBlock().layout()->lineAt(0);
        const auto length = static_cast<int>(std::strlen(number));
        const qreal left = line.cursorToX(0);
        const qreal right = line.cursorToX(length);
        // 720 twips are 48 pixels, the number's place; 1440 twips the text's.
        QVERIFY2(qAbs(left + (right - left) * anchor - 48) <= 1,
                 qPrintable(QStringLiteral("%1 from %2 to %3").arg(number).arg(left).arg(right)));
        QCOMPARE(line.cursorToX(length + 1), 96.0);
    }
}

void TestDocumentBuilder::drawnAsTheViewDraws_data()
{
    QTest::addColumn<MakeModel>("model");
    QTest::addColumn<int>("width");
    const auto lines = [](int count) {
        return MakeModel([=] {
            Model m;
            for (int i = 0; i < count; ++i)
                m.add({m.text("A line of text that is long enough to wrap in a narrow view, "
                              "and then some more words to be sure of it.")});
            return m.doc;
        });
    };
    QTest::newRow("one line at the view's width") << lines(1) << 570;
    QTest::newRow("forty lines at the view's width") << lines(40) << 570;
    QTest::newRow("wrapped at the width asked for") << lines(3) << 200;
}

// As wide as asked and as tall as the text, its last line whole and nothing
// but the margin below it.
void TestDocumentBuilder::drawnAsTheViewDraws()
{
    QFETCH(MakeModel, model);
    QFETCH(int, width);
    const QImage image = drawDocumentImage(model(), width, QFont());
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), width);
    int firstInk = -1;
    int lastInk = -1;
    int rightInk = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                firstInk = firstInk < 0 ? y : firstInk;
                lastInk = y;
                rightInk = std::max(rightInk, x);
            }
        }
    }
    QVERIFY(firstInk >= 0);
    // The document's margin is 4 pixels; below the last line's ink are its
    // descent and that margin.
    QVERIFY2(image.height() - 1 - lastInk > 4 && image.height() - 1 - lastInk < 16,
             qPrintable(QStringLiteral("%1 rows below the ink").arg(image.height() - 1 - lastInk)));
    QVERIFY(rightInk > width / 2 && rightInk < width);
}

namespace {

// Where each table and each block lands when the document is laid out, for
// tests of table geometry.
struct Laidout
{
    QTextDocument text;
    QAbstractTextDocumentLayout* layout = nullptr;

    Laidout(const Document& doc, int width)
    {
        text.setDocumentMargin(0);
        text.setTextWidth(width);
        buildDocument(doc, text);
        layout = text.documentLayout();
        (void)layout->documentSize();
    }

    // The block that holds `s`, and where it is drawn.
    QTextBlock blockOf(const QString& s) const
    {
        for (QTextBlock b = text.begin(); b.isValid(); b = b.next())
            if (b.text() == s)
                return b;
        return {};
    }
    QRectF rectOf(const QString& s) const { return layout->blockBoundingRect(blockOf(s)); }

    // Every table, outermost first.
    QList<QTextTable*> tables() const
    {
        QList<QTextTable*> out;
        QList<QTextFrame*> todo{text.rootFrame()};
        while (!todo.isEmpty()) {
            QTextFrame* f = todo.takeFirst();
            if (auto* t = qobject_cast<QTextTable*>(f))
                out.append(t);
            todo += f->childFrames();
        }
        return out;
    }
    QRectF rectOf(QTextFrame* f) const { return layout->frameBoundingRect(f); }
};

// A run of the same letter `n` times: a word that cannot break.
std::string word(char letter, int n)
{
    return std::string(static_cast<std::size_t>(n), letter);
}

} // namespace

void TestDocumentBuilder::fitColumns_data()
{
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<double>>("minimums");
    QTest::addColumn<double>("room");
    QTest::addColumn<QList<double>>("fitted");
    QTest::newRow("fits as it is")
        << QList<double>{100, 200} << QList<double>{50, 50} << 400.0 << QList<double>{100, 200};
    QTest::newRow("scaled down to the room")
        << QList<double>{300, 500} << QList<double>{0, 0} << 400.0 << QList<double>{150, 250};
    // The 40 the first column lacks comes from the second, the one with room.
    QTest::newRow("a narrow column takes from a wide one")
        << QList<double>{30, 470} << QList<double>{70, 100} << 0.0 << QList<double>{70, 430};
    // Each gives in proportion to what it can spare: 300 and 100 over their
    // words, 80 to give.
    QTest::newRow("the spare shared") << QList<double>{20, 400, 200} << QList<double>{100, 100, 100}
                                      << 0.0 << QList<double>{100, 340, 180};
    // Words of 150 and 250 in 300 of table: it grows to 400, as the room lets it.
    QTest::newRow("the table grows into its room")
        << QList<double>{100, 200} << QList<double>{150, 250} << 500.0 << QList<double>{150, 250};
    QTest::newRow("no room to grow: the words break")
        << QList<double>{100, 200} << QList<double>{250, 250} << 400.0 << QList<double>{100, 200};
}

void TestDocumentBuilder::fitColumns()
{
    QFETCH(QList<double>, widths);
    QFETCH(QList<double>, minimums);
    QFETCH(double, room);
    QFETCH(QList<double>, fitted);
    const std::vector<double> out =
        ::fitColumns(std::vector<double>(widths.begin(), widths.end()),
                     std::vector<double>(minimums.begin(), minimums.end()), room);
    QCOMPARE(QList<double>(out.begin(), out.end()), fitted);
}

void TestDocumentBuilder::tablesFitTheirRoom_data()
{
    QTest::addColumn<MakeModel>("model");
    // The text of a paragraph whose line must not break, "" for none.
    QTest::addColumn<QString>("unbroken");
    // The text of a paragraph that must break, "" for none.
    QTest::addColumn<QString>("broken");
    // A paragraph alone in its cell, and the width its cell has, from the
    // cell's edges; 0 for none.
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<qreal>("cellWidth");

    // Word's nested tables measure their edges from the page, as the table
    // around them does: the inner one starts where its cell starts.
    QTest::newRow("nested, its edges measured from the page") << MakeModel([] {
        Model m;
        const Block inner =
            m.table({row({{cellTo(6000), {m.text("in1")}}, {cellTo(8800), {m.text("in2")}}})});
        m.add({m.table(
            {row({{cellTo(3000), {m.text("left")}}, {cellTo(9000), {m.text("right"), inner}}})})});
        return m.doc;
    }) << "left"
                                                              << ""
                                                              << "in1" << 200.0;
    // An outer table twice as wide as the view is scaled down to it; the
    // table in its cell shrinks with it.
    QTest::newRow("nested in a table scaled to the view") << MakeModel([] {
        Model m;
        const Block inner =
            m.table({row({{cellTo(3000), {m.text("in1")}}, {cellTo(5800), {m.text("in2")}}})});
        m.add({m.table({row({{cellTo(4000), {m.text("first")}},
                             {cellTo(10000), {m.text("middle"), inner}},
                             {cellTo(17000), {m.text("last")}}})})});
        return m.doc;
    }) << "first"
                                                          << ""
                                                          << "middle" << 570 * 6000 / 17000.0;
    // 450 twips are 30 pixels, less than the word: the next column gives.
    QTest::newRow("a word wider than its column") << MakeModel([] {
        Model m;
        m.add({m.table({row({{cellTo(450), {m.text("Extraordinary")}},
                             {cellTo(7500), {m.text("plenty of room here")}}})})});
        return m.doc;
    }) << "Extraordinary"
                                                  << ""
                                                  << "" << 0.0;
    // Three words of about 300 pixels each in a view of 570: no layout keeps
    // them whole, so the columns keep their shares and the words break.
    QTest::newRow("words too wide for any layout") << MakeModel([] {
        Model m;
        const std::string w = word('W', 25);
        m.add({m.table({row({{cellTo(2000), {m.text(w)}},
                             {cellTo(4000), {m.text(w + "x")}},
                             {cellTo(6000), {m.text(w + "y")}}})})});
        return m.doc;
    }) << "" << QString::fromStdString(word('W', 25))
                                                   << "" << 0.0;
}

// Laid out at the view's width: no table is wider than the view or the cell
// holding it, and a word stays whole where the table has room for it.
void TestDocumentBuilder::tablesFitTheirRoom()
{
    QFETCH(MakeModel, model);
    QFETCH(QString, unbroken);
    QFETCH(QString, broken);
    QFETCH(QString, cellText);
    QFETCH(qreal, cellWidth);
    const Laidout laid(model(), 570);
    const QList<QTextTable*> tables = laid.tables();
    QVERIFY(!tables.isEmpty());
    for (QTextTable* t : tables) {
        const QRectF r = laid.rectOf(t);
        QVERIFY2(r.right() <= 570.5,
                 qPrintable(QStringLiteral("a table reaches %1").arg(r.right())));
        if (t->parentFrame() != laid.text.rootFrame()) {
            // Within the cell, as wide as the text before it there.
            const QTextBlock before = laid.text.findBlock(t->firstPosition() - 2);
            const QRectF cell = laid.layout->blockBoundingRect(before);
            QVERIFY2(r.right() <= cell.right() + 1 && r.width() > cell.width() * 0.8,
                     qPrintable(QStringLiteral("inner table %1 to %2, its cell's text %3 to %4")
                                    .arg(r.left())
                                    .arg(r.right())
                                    .arg(cell.left())
                                    .arg(cell.right())));
        }
    }
    if (!unbroken.isEmpty())
        QCOMPARE(laid.blockOf(unbroken).layout()->lineCount(), 1);
    if (!broken.isEmpty())
        QVERIFY(laid.blockOf(broken).layout()->lineCount() > 1);
    if (!cellText.isEmpty()) {
        const qreal width = laid.rectOf(cellText).width();
        QVERIFY2(qAbs(width - cellWidth) < cellWidth * 0.05,
                 qPrintable(QStringLiteral("%1 wide").arg(width)));
    }
}

// An empty paragraph of 24 points before, between and after tables is as
// high as its font, as anywhere else.
void TestDocumentBuilder::emptyLinesBesideTablesKeepTheirHeight()
{
    Model m;
    const CharFormat big{.fontSize = 48};
    auto table = [&](const char* text) { return m.table({row({{cellTo(2000), {m.text(text)}}})}); };
    m.add({m.text("top"), m.paragraph({}, {}, false, &big), table("a"),
           m.paragraph({}, {}, false, &big), table("b"), m.paragraph({}, {}, false, &big),
           m.text("bottom")});
    const Laidout laid(m.doc, 570);
    const QList<QTextTable*> tables = laid.tables();
    QCOMPARE(tables.size(), 2);
    // 24 points are 32 pixels; a line is at least as high as its font.
    const qreal line = 32;
    const QList<qreal> gaps{laid.rectOf(tables[0]).top() - laid.rectOf("top").bottom(),
                            laid.rectOf(tables[1]).top() - laid.rectOf(tables[0]).bottom(),
                            laid.rectOf("bottom").top() - laid.rectOf(tables[1]).bottom()};
    for (const qreal gap : gaps)
        QVERIFY2(gap >= line,
                 qPrintable(QStringLiteral("a gap of %1 for a line of %2").arg(gap).arg(line)));
}

void TestDocumentBuilder::fontsDrawnInTheFacesNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("panose");
    QTest::addColumn<QString>("named"); // the family the built document names first
    QTest::addColumn<QString>("drawn"); // the face Qt draws it in here
    using F = FontFamily;
    // Word's names for a face used with another script's code page.
    QTest::newRow("Times New Roman Cyr") << "Times New Roman Cyr" << int(F::Roman) << ""
                                         << "Times New Roman"
                                         << "Liberation Serif";
    QTest::newRow("Arial Cyr") << "Arial Cyr" << int(F::Swiss) << ""
                               << "Arial"
                               << "Liberation Sans";
    QTest::newRow("Courier New Cyr") << "Courier New Cyr" << int(F::Modern) << ""
                                     << "Courier New"
                                     << "Liberation Mono";
    QTest::newRow("Verdana CYR, as others spell it") << "Verdana CYR" << int(F::Swiss) << ""
                                                     << "Verdana"
                                                     << "DejaVu Sans";
    QTest::newRow("Arial CE") << "Arial CE" << int(F::Swiss) << ""
                              << "Arial"
                              << "Liberation Sans";
    QTest::newRow("Times New Roman Greek") << "Times New Roman Greek" << int(F::Roman) << ""
                                           << "Times New Roman"
                                           << "Liberation Serif";
    QTest::newRow("Courier New Tur") << "Courier New Tur" << int(F::Modern) << ""
                                     << "Courier New"
                                     << "Liberation Mono";
    QTest::newRow("Arial Baltic") << "Arial Baltic" << int(F::Swiss) << ""
                                  << "Arial"
                                  << "Liberation Sans";
    // Common faces without a Liberation twin.
    QTest::newRow("Verdana") << "Verdana" << int(F::Swiss) << ""
                             << "Verdana"
                             << "DejaVu Sans";
    QTest::newRow("Georgia") << "Georgia" << int(F::Roman) << ""
                             << "Georgia"
                             << "DejaVu Serif";
    // Faces nobody has here: the font table says what kind they are.
    QTest::newRow("a serif face") << "Baltica" << int(F::Roman) << ""
                                  << "Baltica"
                                  << "Liberation Serif";
    QTest::newRow("a sans face") << "Pragmatica" << int(F::Swiss) << ""
                                 << "Pragmatica"
                                 << "Liberation Sans";
    QTest::newRow("a monospace face") << "Kurier" << int(F::Modern) << ""
                                      << "Kurier"
                                      << "Liberation Mono";
    // PANOSE, where given, says it more exactly than the family.
    QTest::newRow("panose: serifs") << "Baltica" << int(F::Nil) << "02020603050405020304"
                                    << "Baltica"
                                    << "Liberation Serif";
    QTest::newRow("panose: sans") << "Pragmatica" << int(F::Roman) << "020b0604020202020204"
                                  << "Pragmatica"
                                  << "Liberation Sans";
    QTest::newRow("panose: monospaced") << "Kurier" << int(F::Nil) << "02070309020205020404"
                                        << "Kurier"
                                        << "Liberation Mono";
}

void TestDocumentBuilder::fontsDrawnInTheFacesNamed()
{
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, panose);
    QFETCH(QString, named);
    QFETCH(QString, drawn);
    Model m;
    const int f = m.font(name.toStdString());
    m.doc.fonts.back().family = static_cast<FontFamily>(family);
    m.doc.fonts.back().panose = panose.toStdString();
    m.add({m.text("text", {.font = f})});
    QTextDocument text;
    buildDocument(m.doc, text);
    QTextCursor c(&text);
    c.setPosition(1);
    const QTextCharFormat format = c.charFormat();
    QCOMPARE(format.fontFamilies().toStringList().value(0), named);
    QCOMPARE(QFontInfo(format.font()).family(), drawn);
}

QTEST_MAIN(TestDocumentBuilder)
#include "tst_documentbuilder.moc"
