/*
 * Turns a parsed RTF document into the contents of a QTextDocument. buildDocument empties the
 * target and gives a cursor on it to a Builder, which walks the body's blocks in order and adds
 * each paragraph's runs, text or picture, through that one cursor. Paragraph and character formats
 * are converted on the way. Set the target's text width before building, because the limit for
 * pictures is read from it once, when the Builder is made.
 */
#include "ui/DocumentBuilder.h"

#include "ui/PictureDecoder.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>

#include <cmath>

namespace {

using namespace core::rtf;

// Lengths arrive in twips (1/1440 inch) and the view lays out in pixels at
// 96 per inch: 15 twips to the pixel. Rounded to the nearest whole pixel,
// halves away from zero, so indents line up on the screen's grid.
qreal pixelsFromTwips(Twips twips)
{
    // The floating divisor keeps the fraction for lround: 720 twips give 48 pixels, 110 give 7.33
    // and so 7, and -360 give -24.
    return static_cast<qreal>(std::lround(twips / 15.0));
}

QColor toQColor(const Color& c)
{
    return QColor(c.red, c.green, c.blue);
}

// Serves one build: m_first is not set back afterwards. It holds references to the document and
// the cursor, so both must outlive it.
class Builder
{
public:
    // Members are initialized in the order of their declaration, so pictureWidthLimit() can
    // already use m_cursor. m_pictures must stay declared after it.
    Builder(const Document& doc, QTextCursor& cursor)
        : m_doc(doc), m_cursor(cursor), m_pictures(doc, *cursor.document(), pictureWidthLimit())
    {
    }

    void build()
    {
        for (const Block& b : m_doc.body) {
            switch (b.kind) {
            case BlockKind::Paragraph:
                addParagraph(m_doc.paragraphs[b.index]);
                break;
            }
        }
    }

private:
    // An empty QTextDocument already has one block. The first paragraph takes that one over, since
    // inserting another would leave a blank line at the top.
    void startBlock(const QTextBlockFormat& format, const QTextCharFormat& chars)
    {
        if (m_first) {
            m_cursor.setBlockFormat(format);
            m_cursor.setBlockCharFormat(chars);
            m_first = false;
        } else {
            m_cursor.insertBlock(format, chars);
        }
    }

    void addParagraph(const Paragraph& p)
    {
        QTextBlockFormat format = blockFormat(p.format);
        if (p.breakBefore) {
            // A continuous view has no pages: the break shows as a rule across
            // the view, and still starts a new page when printed.
            QTextBlockFormat rule;
            rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                             QTextLength(QTextLength::PercentageLength, 100));
            // The rule gets a block of its own, so a paragraph with a break adds two. The page
            // break goes on the second, which leaves the rule at the end of the printed page
            // before it.
            startBlock(rule, QTextCharFormat());
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
        // The block's own character format also sets the line height of a paragraph without text,
        // so it follows the first run where there is one.
        const QTextCharFormat first =
            p.runs.empty() ? QTextCharFormat() : charFormat(p.runs.front().format);
        startBlock(format, first);
        for (const Run& r : p.runs) {
            if (r.format.picture != NoIndex) {
                m_cursor.insertImage(m_pictures.formatFor(r.format.picture));
                continue;
            }
            // A run's begin and end are byte offsets into the paragraph's UTF-8 text: 3 and 8
            // insert five bytes. Each run is decoded alone, so its ends must not split a
            // multi-byte character.
            const auto* data = p.text.data() + r.begin;
            m_cursor.insertText(QString::fromUtf8(data, static_cast<qsizetype>(r.end - r.begin)),
                                charFormat(r.format));
        }
    }

    // Pictures wider than the text are shown at its width; a document whose
    // width is not set yet takes them at their own size.
    qreal pictureWidthLimit() const
    {
        const QTextDocument& target = *m_cursor.document();
        const qreal width = target.textWidth() - 2 * target.documentMargin();
        // The margin counts on both sides: a width of 570 with a margin of 4 leaves 562. An unset
        // text width is -1, which ends up here as 0.
        return width > 0 ? width : 0;
    }

    static QTextBlockFormat blockFormat(const ParaFormat& f)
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
        b.setLeftMargin(pixelsFromTwips(f.leftIndent));
        b.setRightMargin(pixelsFromTwips(f.rightIndent));
        // The first line's indent is added to the left margin and may be negative: a left indent
        // of 720 twips with -360 starts the first line at 24 pixels and the others at 48.
        b.setTextIndent(pixelsFromTwips(f.firstIndent));
        b.setTopMargin(pixelsFromTwips(f.spaceBefore));
        b.setBottomMargin(pixelsFromTwips(f.spaceAfter));
        return b;
    }

    // The result refers to m_last and changes with the next conversion, so copy it to keep it
    // longer.
    const QTextCharFormat& charFormat(const CharFormat& f)
    {
        // Neighbouring runs often share a format: keep the last conversion.
        if (m_hasLast && m_lastSource == f)
            return m_last;
        QTextCharFormat c;
        // With no such font, or one without a name, the family stays unset and the document's
        // default font applies.
        if (const Font* font = m_doc.fontByNumber(f.font); font && !font->name.empty())
            c.setFontFamilies({QString::fromStdString(font->name)});
        // Half-points to points.
        c.setFontPointSize(f.fontSize / 2.0);
        c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
        c.setFontItalic(f.italic);
        c.setFontStrikeOut(f.strike);
        c.setFontUnderline(f.underline != Underline::None);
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
        if (const Color* color = m_doc.colorAt(f.color); color && !color->automatic)
            c.setForeground(toQColor(*color));
        // Highlight takes precedence over background. An automatic highlight leaves the text
        // without either, as there is no falling back to the background.
        const int behind = f.highlight != NoIndex ? f.highlight : f.background;
        if (const Color* color = m_doc.colorAt(behind); color && !color->automatic)
            c.setBackground(toQColor(*color));
        m_last = c;
        m_lastSource = f;
        m_hasLast = true;
        return m_last;
    }

    const Document& m_doc;
    QTextCursor& m_cursor;
    bool m_first = true;
    bool m_hasLast = false;
    CharFormat m_lastSource;
    QTextCharFormat m_last;
    DocumentPictures m_pictures;
};

} // namespace

void buildDocument(const core::rtf::Document& doc, QTextDocument& target)
{
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // Removing the text leaves one block that can still carry its old formats. They are reset so
    // that nothing of the former document shows in the new one.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.setCharFormat(QTextCharFormat());
    Builder(doc, cursor).build();
    cursor.endEditBlock();
}
