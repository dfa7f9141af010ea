/*
 * Flattens a document's frame tree, depth first, into a list of strings that keeps document order.
 * dump() starts at the root frame; frame() sends tables to table() and paragraphs to block(), and
 * table() calls back into both for what its cells hold. All of them append to one shared `out`
 * list, so the order of calls is the order of lines. Each entry is formatted by line(), which gets
 * its format text from properties(); that drops what shown() rejects and spells the rest with
 * value(). The document is only read.
 */
#pragma once

// A QTextDocument's structure and formats as lines of text, for tests that
// compare what a builder made with what it should have made: one line per
// block, text fragment, table and cell, each with the format properties set on
// it, indented by depth.

#include <QBrush>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFrame>
#include <QTextLength>
#include <QTextOption>
#include <QTextTable>

#include <map>

namespace formatdump {

// Fixed lengths print as a bare number and percentages with a sign, so 50 and 50% stay distinct in
// a dump.
inline QString length(const QTextLength& l)
{
    switch (l.type()) {
    case QTextLength::FixedLength:
        return QString::number(l.rawValue());
    case QTextLength::PercentageLength:
        return QString::number(l.rawValue()) + '%';
    case QTextLength::VariableLength:
        break;
    }
    // A variable length carries no meaningful number, so its raw value is left out.
    return QStringLiteral("any");
}

inline QString borderStyle(int s)
{
    // Indexed by the numeric value of QTextFrameFormat::BorderStyle, so the order must follow that
    // enum: 0 is none, 3 is solid, 10 is outset.
    static const char* const names[] = {"none",   "dotted",  "dashed",     "solid",
                                        "double", "dotdash", "dotdotdash", "groove",
                                        "ridge",  "inset",   "outset"};
    // The 11 is the length of `names` and has to change with it. A value outside the table prints
    // as its number instead of reading past the end.
    return s >= 0 && s < 11 ? QString::fromLatin1(names[s]) : QString::number(s);
}

// A value missing from `names` comes out as its number, so an unexpected enum value still shows up
// as a difference in the dump.
inline QString named(int value, const std::map<int, const char*>& names)
{
    const auto it = names.find(value);
    return it != names.end() ? QString::fromLatin1(it->second) : QString::number(value);
}

// The value of one property as the tests spell it; enums by name.
inline QString value(int id, const QVariant& v)
{
    // Enum properties are stored as plain integers, so only the property id can tell them apart.
    // This switch therefore runs before the tests on the variant's type below, and ids without a
    // case fall through to those.
    switch (id) {
    case QTextFormat::BlockAlignment:
        // The mask removes vertical alignment bits that may be set in the same integer: left
        // combined with top still prints "left".
        return named(v.toInt() & Qt::AlignHorizontal_Mask, {{Qt::AlignLeft, "left"},
                                                            {Qt::AlignRight, "right"},
                                                            {Qt::AlignHCenter, "center"},
                                                            {Qt::AlignJustify, "justify"}});
    case QTextFormat::TextVerticalAlignment:
        return named(v.toInt(), {{QTextCharFormat::AlignNormal, "normal"},
                                 {QTextCharFormat::AlignSuperScript, "super"},
                                 {QTextCharFormat::AlignSubScript, "sub"},
                                 {QTextCharFormat::AlignMiddle, "middle"},
                                 {QTextCharFormat::AlignTop, "top"},
                                 {QTextCharFormat::AlignBottom, "bottom"},
                                 {QTextCharFormat::AlignBaseline, "baseline"}});
    case QTextFormat::TextUnderlineStyle:
        return named(v.toInt(), {{QTextCharFormat::NoUnderline, "none"},
                                 {QTextCharFormat::SingleUnderline, "single"},
                                 {QTextCharFormat::DashUnderline, "dash"},
                                 {QTextCharFormat::DotLine, "dot"},
                                 {QTextCharFormat::DashDotLine, "dashdot"},
                                 {QTextCharFormat::DashDotDotLine, "dashdotdot"},
                                 {QTextCharFormat::WaveUnderline, "wave"}});
    case QTextFormat::FontCapitalization:
        return named(v.toInt(), {{QFont::MixedCase, "mixed"},
                                 {QFont::AllUppercase, "upper"},
                                 {QFont::SmallCaps, "smallcaps"}});
    case QTextFormat::LineHeightType:
        return named(v.toInt(), {{QTextBlockFormat::SingleHeight, "single"},
                                 {QTextBlockFormat::ProportionalHeight, "proportional"},
                                 {QTextBlockFormat::FixedHeight, "fixed"},
                                 {QTextBlockFormat::MinimumHeight, "minimum"}});
    case QTextFormat::FontLetterSpacingType:
        return named(v.toInt(),
                     {{QFont::PercentageSpacing, "percent"}, {QFont::AbsoluteSpacing, "absolute"}});
    case QTextFormat::PageBreakPolicy:
        return named(v.toInt(), {{QTextFormat::PageBreak_Auto, "auto"},
                                 {QTextFormat::PageBreak_AlwaysBefore, "before"},
                                 {QTextFormat::PageBreak_AlwaysAfter, "after"}});
    case QTextFormat::FrameBorderStyle:
    case QTextFormat::TableCellTopBorderStyle:
    case QTextFormat::TableCellBottomBorderStyle:
    case QTextFormat::TableCellLeftBorderStyle:
    case QTextFormat::TableCellRightBorderStyle:
        return borderStyle(v.toInt());
    // Each stop is a letter for its type followed by its position, so a left stop at 36 and a
    // right stop at 200 give "L36,R200".
    case QTextFormat::TabPositions: {
        QStringList tabs;
        for (const QVariant& t : v.toList()) {
            const auto tab = t.value<QTextOption::Tab>();
            const char* kind = tab.type == QTextOption::LeftTab     ? "L"
                               : tab.type == QTextOption::RightTab  ? "R"
                               : tab.type == QTextOption::CenterTab ? "C"
                                                                    : "D";
            tabs.append(kind + QString::number(tab.position));
        }
        return tabs.join(',');
    }
    default:
        break;
    }
    // Only the colour is printed, as #rrggbb; the brush's pattern and the colour's alpha do not
    // appear.
    if (v.metaType() == QMetaType::fromType<QBrush>())
        return v.value<QBrush>().color().name();
    if (v.metaType() == QMetaType::fromType<QColor>())
        return v.value<QColor>().name();
    if (v.metaType() == QMetaType::fromType<QTextLength>())
        return length(v.value<QTextLength>());
    // Items are spelled by their own type, since the id -1 matches no case above. A list of a
    // variable length and a 50 percent length gives "any,50%".
    if (v.metaType() == QMetaType::fromType<QVariantList>()) {
        QStringList items;
        for (const QVariant& item : v.toList())
            items.append(value(-1, item));
        return items.join(',');
    }
    if (v.metaType() == QMetaType::fromType<QStringList>())
        return v.toStringList().join(',');
    if (v.metaType() == QMetaType::fromType<bool>())
        return v.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    // The quotes keep an empty string visible and mark where a string containing spaces ends.
    if (v.metaType() == QMetaType::fromType<QString>())
        return '"' + v.toString() + '"';
    return v.toString();
}

// Properties that say nothing about what is drawn: Qt's bookkeeping, the
// shaping strategy (a matter of speed), the spans (shown apart), and
// defaults set explicitly.
inline bool shown(int id, const QVariant& v)
{
    switch (id) {
    case QTextFormat::ObjectIndex:
    case QTextFormat::ObjectType:
    case QTextFormat::FontStyleStrategy:
    case QTextFormat::TableColumns:
    case QTextFormat::TableCellRowSpan:
    case QTextFormat::TableCellColumnSpan:
    case QTextFormat::FontUnderline: // Qt's older name for TextUnderlineStyle
        return false;
    // These flags are listed only when on; an explicit false prints nothing, the same as an unset
    // flag.
    case QTextFormat::FontKerning:
    case QTextFormat::FontItalic:
    case QTextFormat::FontStrikeOut:
        return v.toBool();
    case QTextFormat::FontWeight:
        return v.toInt() != QFont::Normal;
    // A paragraph's margins, indent, alignment and stops where Qt's defaults
    // would give the same.
    case QTextFormat::BlockTopMargin:
    case QTextFormat::BlockBottomMargin:
    case QTextFormat::BlockLeftMargin:
    case QTextFormat::BlockRightMargin:
    case QTextFormat::TextIndent:
        return v.toDouble() != 0;
    case QTextFormat::TabPositions:
        return !v.toList().isEmpty();
    case QTextFormat::BlockAlignment:
        return (v.toInt() & Qt::AlignHorizontal_Mask) != Qt::AlignLeft;
    default:
        // Ids not named above are shown, so a property nobody expected appears in the dump instead
        // of being lost.
        return true;
    }
}

inline QString properties(const QTextFormat& format)
{
    static const QMetaEnum names = QMetaEnum::fromType<QTextFormat::Property>();
    QStringList out;
    // QMap iterates in ascending key order, so the output follows the property ids, whatever order
    // the properties were set in.
    const QMap<int, QVariant> all = format.properties();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!shown(it.key(), it.value()))
            continue;
        // FontCapitalization shares its number with FirstFontProperty.
        const char* name = it.key() == QTextFormat::FontCapitalization ? "FontCapitalization"
                                                                       : names.valueToKey(it.key());
        // valueToKey returns null for an id without an enumerator, such as a user property past
        // the first; the number then stands in for the name.
        out.append((name ? QString::fromLatin1(name) : QString::number(it.key())) + '=' +
                   value(it.key(), it.value()));
    }
    return out.join(' ');
}

// Indents two spaces per level. The separating space is added only when there are properties, so a
// plain item has no trailing blank.
inline QString line(int depth, const QString& what, const QTextFormat& format)
{
    const QString props = properties(format);
    return QString(depth * 2, ' ') + what + (props.isEmpty() ? QString() : ' ' + props);
}

// A block's length counts its paragraph separator, so a length of 1 means it has no text.
inline void block(const QTextBlock& b, int depth, QStringList& out)
{
    out.append(line(depth, QStringLiteral("block"), b.blockFormat()));
    // An empty block's character format gives its line's height.
    if (b.length() <= 1 && !properties(b.charFormat()).isEmpty())
        out.append(line(depth + 1, QStringLiteral("empty"), b.charFormat()));
    // A fragment is a stretch of text in one character format, so a paragraph with one bold word
    // in the middle gives three lines.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // Line separators and tabs become visible two-character escapes, which keeps each fragment
        // on one line of the dump.
        QString text = f.text();
        text.replace(QChar::LineSeparator, QStringLiteral("\\n"));
        text.replace(u'\t', QStringLiteral("\\t"));
        text.replace(QChar::ObjectReplacementCharacter, QStringLiteral("[object]"));
        out.append(line(depth + 1, '"' + text + '"', f.charFormat()));
    }
}

// Declared ahead because table() and frame() call each other for nested tables.
inline void frame(const QTextFrame* fr, int depth, QStringList& out);

inline void table(const QTextTable* t, int depth, QStringList& out)
{
    out.append(
        line(depth, QStringLiteral("table %1x%2").arg(t->rows()).arg(t->columns()), t->format()));
    for (int r = 0; r < t->rows(); ++r) {
        for (int c = 0; c < t->columns(); ++c) {
            // cellAt returns the same merged cell for every grid position it covers. Only the
            // position matching the cell's own row and column is printed: with a cell at 0,0
            // spanning two columns, position 0,1 reports column 0 and is skipped.
            const QTextTableCell cell = t->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            QString what = QStringLiteral("cell %1,%2").arg(r).arg(c);
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
                what += QStringLiteral(" span %1x%2").arg(cell.rowSpan()).arg(cell.columnSpan());
            out.append(line(depth + 1, what, cell.format()));
            // The iterator stands on either a child frame or a block, and currentFrame() is null
            // for a block. Contents go one level below the cell's line, hence depth + 2.
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const QTextFrame* child = it.currentFrame())
                    frame(child, depth + 2, out);
                else
                    block(it.currentBlock(), depth + 2, out);
            }
        }
    }
}

inline void frame(const QTextFrame* fr, int depth, QStringList& out)
{
    // A table is also a QTextFrame, so it must be caught first; the loop below would list its
    // contents without table or cell lines.
    if (const auto* t = qobject_cast<const QTextTable*>(fr)) {
        table(t, depth, out);
        return;
    }
    // A plain frame adds neither a line nor a level, so its contents print at the depth of the
    // frame around it.
    for (auto it = fr->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame())
            frame(child, depth, out);
        else
            block(it.currentBlock(), depth, out);
    }
}

// The whole document, from its root frame down.
inline QStringList dump(const QTextDocument& doc)
{
    QStringList out;
    // Even an empty document has one block, so the result has at least one line.
    frame(doc.rootFrame(), 0, out);
    return out;
}

} // namespace formatdump
