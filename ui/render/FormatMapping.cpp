#include "ui/render/FormatMapping.h"

#include "core/Units.h"

#include <QBrush>
#include <QList>
#include <QTextLength>
#include <QTextOption>

#include <algorithm>
#include <cmath>

using namespace core::rtf;

qreal pixelsFromTwips(Twips twips)
{
    return static_cast<qreal>(std::lround(static_cast<double>(twips) / core::TwipsPerPixel));
}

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

bool hasBorders(const ParaFormat& f)
{
    return f.top.style != BorderStyle::None || f.bottom.style != BorderStyle::None ||
           f.left.style != BorderStyle::None || f.right.style != BorderStyle::None;
}

namespace {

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

// The document measures tab stops from the left margin; Qt measures them
// from where each line starts, so they are moved by where the first line
// starts (left plus first-line indent), the line tabs are nearly always
// on. A hanging indent also ends a tab at the left indent, as in Word,
// unless an explicit stop comes first: that is where a list item's text
// begins after its marker. Past the last of them Word's default stops stand
// every `defaultTab` from the margin; Qt's, every as much from the line's
// start, differ where the line does not start on one of Word's, so there
// the next DefaultStops of them are given as stops of their own: six inches
// at Word's half inch, past any line the view shows.
QList<QTextOption::Tab> tabStops(const ParaFormat& f, Twips defaultTab)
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
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& x, const QTextOption::Tab& y) {
        return x.position < y.position;
    });
    if (defaultTab > 0 && lineStart % defaultTab != 0) {
        const qreal last = tabs.empty() ? 0 : tabs.back().position;
        // The first default stop right of the line's start.
        Twips stop = (lineStart / defaultTab + (lineStart > 0 ? 1 : 0)) * defaultTab;
        constexpr int DefaultStops = 12;
        for (int added = 0; added < DefaultStops && stop <= core::MaxPageTwips;
             stop += defaultTab) {
            const qreal at = pixelsFromTwips(stop - lineStart);
            if (at > last) {
                tabs.append(QTextOption::Tab(at, QTextOption::LeftTab));
                ++added;
            }
        }
    }
    return tabs;
}

} // namespace

FormatMapping::FormatMapping(const Document& doc) : m_doc(doc)
{
}

const FontChoice& FormatMapping::fontChoice(const Font& font)
{
    if (m_fontChoices.empty())
        m_fontChoices.resize(m_doc.fonts.size());
    auto& cached = m_fontChoices[static_cast<std::size_t>(&font - m_doc.fonts.data())];
    if (!cached)
        cached = fontChoiceFor(font);
    return *cached;
}

QTextTableCellFormat FormatMapping::cellFormat(const CellFormat* cell, const RowFormat& row,
                                               bool withBorders) const
{
    QTextTableCellFormat f;
    // The cell's own padding, else the row's, else the gap on either
    // side and nothing above and below.
    const Padding none;
    const Padding& own = cell ? cell->padding : none;
    const Padding& inherited = row.padding;
    const Twips gap = std::max<Twips>(0, row.gap);
    auto pick = [](Twips first, Twips second, Twips fallback) {
        return pixelsFromTwips(first != NoIndex ? first : second != NoIndex ? second : fallback);
    };
    f.setLeftPadding(pick(own.left, inherited.left, gap));
    f.setRightPadding(pick(own.right, inherited.right, gap));
    f.setTopPadding(pick(own.top, inherited.top, 0));
    f.setBottomPadding(pick(own.bottom, inherited.bottom, 0));
    if (!cell)
        return f;
    const CellFormat& c = *cell;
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
std::optional<DrawnLine> FormatMapping::drawnLine(const Border& b) const
{
    if (b.style == BorderStyle::None)
        return std::nullopt;
    // Hairlines still show as a pixel.
    qreal width = std::max<qreal>(1, pixelsFromTwips(b.width));
    QTextFrameFormat::BorderStyle style = borderStyle(b.style);
    if (b.style == BorderStyle::Thick)
        width *= 2;
    if (b.style == BorderStyle::Double) {
        // Two lines and the gap between them, each \brdrwN wide, and at
        // least a pixel each where no width is given. Narrower than three
        // pixels in all they cannot be told apart: one line, as LibreOffice
        // draws it, not a box inside a box.
        const qreal whole = pixelsFromTwips(3 * b.width);
        if (b.width > 0 && whole < 3) {
            width = std::max<qreal>(1, whole);
            style = QTextFrameFormat::BorderStyle_Solid;
        } else {
            width = std::max<qreal>(3, whole);
        }
    }
    const Color* color = m_doc.colorAt(b.color);
    return DrawnLine{width, style,
                     color && !color->automatic ? toQColor(*color) : QColor(Qt::black)};
}

void FormatMapping::setBorders(QTextTableCellFormat& f, const Border& top, const Border& bottom,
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
std::optional<QColor> FormatMapping::shading(int background, int pattern, int share) const
{
    const Color* back = m_doc.colorAt(background);
    const bool hasBack = back && !back->automatic;
    if (share <= 0)
        return hasBack ? std::optional<QColor>(toQColor(*back)) : std::nullopt;
    const Color* over = m_doc.colorAt(pattern);
    return shade(over && !over->automatic ? toQColor(*over) : QColor(Qt::black),
                 hasBack ? toQColor(*back) : QColor(Qt::white), share);
}

QTextBlockFormat FormatMapping::blockFormat(const ParaFormat& f,
                                            std::pair<Twips, Twips> boxIndent) const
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
    b.setLeftMargin(pixelsFromTwips(f.leftIndent - boxIndent.first));
    b.setRightMargin(pixelsFromTwips(f.rightIndent - boxIndent.second));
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
    b.setTabPositions(tabStops(f, m_doc.defaultTab));
    if (const auto behind = shading(f.background, f.shadingColor, f.shading))
        b.setBackground(*behind);
    return b;
}

// The format of a run, for text that Qt may draw unshaped (see
// needsShaping) or for text that must be shaped. Text is kerned only
// where the document asks for it, as in Word: shaped, then.
QTextCharFormat FormatMapping::charFormat(std::uint32_t index, bool shaped)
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

QTextCharFormat FormatMapping::makeCharFormat(const CharFormat& f)
{
    QTextCharFormat c;
    const Font* font = m_doc.fontByNumber(f.font);
    // Symbol fonts were mapped to Unicode already; their own family would
    // only draw the wrong glyphs.
    if (font && !font->name.empty() && font->symbol == SymbolFont::None) {
        const FontChoice& choice = fontChoice(*font);
        c.setFontFamilies(choice.families);
        if (choice.hint != QFont::AnyStyle)
            c.setFontStyleHint(choice.hint);
    }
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
