#include "TRichEdit.h"

#include "core/ZoomSteps.h"
#include "ui/render/PictureCache.h"
#include "ui/render/PictureDecoder.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The view is handed the matches within a few lines' positions of the
// visible part, and at most MaxShownMatches of them: enough for a screen of
// one-letter matches, few enough that painting stays quick.
constexpr int MatchMargin = 200;
constexpr qsizetype MaxShownMatches = 1500;
// More positions than a screen of small print at the smallest zoom holds.
// Where the view has not laid a part of a long guide out yet, the hit test
// below the laid-out lines gives the document's end; this bounds the range.
constexpr int MaxVisibleSpan = 20000;

QTextCharFormat matchFormat(bool current)
{
    QTextCharFormat f;
    f.setBackground(current ? QColor(255, 150, 50) : QColor(255, 240, 120));
    f.setForeground(Qt::black);
    return f;
}

QTextCursor cursorOver(QTextDocument* doc, const core::TextMatch& m)
{
    QTextCursor c(doc);
    c.setPosition(static_cast<int>(m.begin));
    c.setPosition(static_cast<int>(m.end), QTextCursor::KeepAnchor);
    return c;
}

// A block's text as plain text: line breaks as line ends, no-break spaces as
// spaces, pictures left out.
QString blockText(const QTextBlock& block)
{
    QString text = block.text();
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

void appendFrameText(QTextFrame* frame, QString& out, bool inCell);

// A row's cells separated by tabs and rows by line ends; inside a cell,
// paragraphs are joined by spaces so that a row stays one line. A cell that
// spans columns or rows is written once, where it begins.
void appendTableText(QTextTable* table, QString& out, bool inCell)
{
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            if (c > 0)
                out += u'\t';
            bool first = true;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (!first)
                    out += u' ';
                first = false;
                if (QTextFrame* child = it.currentFrame()) {
                    if (auto* inner = qobject_cast<QTextTable*>(child))
                        appendTableText(inner, out, true);
                    else
                        appendFrameText(child, out, true);
                } else {
                    out += blockText(it.currentBlock()).replace(u'\n', u' ');
                }
            }
        }
        out += inCell ? u' ' : u'\n';
    }
}

void appendFrameText(QTextFrame* frame, QString& out, bool inCell)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                appendTableText(table, out, inCell);
            else
                appendFrameText(child, out, inCell);
        } else {
            out += blockText(it.currentBlock());
            out += inCell ? u' ' : u'\n';
        }
    }
}

// The document's pictures are resources that only it can read; a word
// processor gets each as PNG data in the HTML itself.
QString withPicturesInline(const QString& html, const QTextDocument& doc)
{
    static const QRegularExpression source(QStringLiteral("src=\"([^\"]+)\""));
    QHash<QString, QString> inlined;
    QString out;
    qsizetype at = 0;
    for (auto it = source.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        auto known = inlined.constFind(name);
        if (known == inlined.constEnd()) {
            // Drawn once, the view keeps a picture as a pixmap.
            const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(name));
            const QImage image = resource.userType() == QMetaType::QPixmap
                                     ? resource.value<QPixmap>().toImage()
                                     : resource.value<QImage>();
            QByteArray png;
            QBuffer buffer(&png);
            if (!image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"))
                known = inlined.insert(name, QStringLiteral("src=\"data:image/png;base64,") +
                                                 QString::fromLatin1(png.toBase64()) +
                                                 QLatin1Char('"'));
            else
                known = inlined.insert(name, m.captured(0));
        }
        out += QStringView(html).mid(at, m.capturedStart() - at);
        out += *known;
        at = m.capturedEnd();
    }
    out += QStringView(html).mid(at);
    return out;
}

} // namespace

QString TRichEdit::positionText() const
{
    // The raw text holds one unit for each position, the bounds of tables
    // and cells included.
    QString text = document()->toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case 0xFDD0: // a frame's beginning
        case 0xFDD1: // a frame's end
        case QChar::ParagraphSeparator:
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return text;
}

void TRichEdit::setMatches(std::vector<core::TextMatch> matches, int current)
{
    m_matches = std::move(matches);
    m_currentMatch = m_matches.empty() ? -1 : std::clamp(current, 0, int(m_matches.size()) - 1);
    if (m_currentMatch < 0)
        setExtraSelections({});
}

void TRichEdit::showMatchesNearView()
{
    if (m_matches.empty()) {
        setExtraSelections({});
        return;
    }
    const int top = cursorForPosition(QPoint(0, 0)).position();
    const int bottom =
        cursorForPosition(QPoint(viewport()->width() - 1, viewport()->height() - 1)).position();
    showMatchesBetween(top, std::min(bottom, top + MaxVisibleSpan));
}

void TRichEdit::showMatchesBetween(int first, int last)
{
    first -= MatchMargin;
    last += MatchMargin;
    const auto byEnd = [](const core::TextMatch& m, int position) { return int(m.end) < position; };
    const auto byBegin = [](int position, const core::TextMatch& m) {
        return position < int(m.begin);
    };
    qsizetype lo =
        std::lower_bound(m_matches.begin(), m_matches.end(), first, byEnd) - m_matches.begin();
    qsizetype hi =
        std::upper_bound(m_matches.begin(), m_matches.end(), last, byBegin) - m_matches.begin();
    // Too many to show: those around the current one.
    if (hi - lo > MaxShownMatches) {
        const qsizetype centre = m_currentMatch >= lo && m_currentMatch < hi ? m_currentMatch : lo;
        lo = std::max(lo, centre - MaxShownMatches / 2);
        hi = std::min(hi, lo + MaxShownMatches);
    }
    QList<QTextEdit::ExtraSelection> shown;
    const QTextCharFormat other = matchFormat(false);
    for (qsizetype i = lo; i < hi; ++i)
        if (i != m_currentMatch)
            shown.append({cursorOver(document(), m_matches[std::size_t(i)]), other});
    // The current one last, so that it is drawn over its neighbours.
    if (m_currentMatch >= 0)
        shown.append(
            {cursorOver(document(), m_matches[std::size_t(m_currentMatch)]), matchFormat(true)});
    setExtraSelections(shown);
}

void TRichEdit::revealCurrentMatch()
{
    if (m_currentMatch < 0)
        return;
    const core::TextMatch& m = m_matches[std::size_t(m_currentMatch)];
    QTextCursor start(document());
    start.setPosition(int(m.begin));
    QTextCursor end(document());
    end.setPosition(int(m.end));
    const QRect top = cursorRect(start);
    const QRect bottom = cursorRect(end);
    const QRect view = viewport()->rect();
    if (top.top() < view.top() || bottom.bottom() > view.bottom()) {
        // A third down the view, so the lines before it give it context.
        QScrollBar* bar = verticalScrollBar();
        m_scrollingToMatch = true;
        bar->setValue(bar->value() + top.top() - view.height() / 3);
        m_scrollingToMatch = false;
    }
    // The view holds about a third of a screen before the match and two
    // after it. Found from the match rather than by a hit test, which in a
    // part of a long guide not laid out yet would lay it out first.
    showMatchesBetween(int(m.begin) - MaxVisibleSpan / 3, int(m.end) + 2 * MaxVisibleSpan / 3);
}

void TRichEdit::clearMatches(bool selectCurrent)
{
    if (selectCurrent && m_currentMatch >= 0)
        setTextCursor(cursorOver(document(), m_matches[std::size_t(m_currentMatch)]));
    m_matches.clear();
    m_currentMatch = -1;
    setExtraSelections({});
}

void TRichEdit::setZoomPercent(int percent)
{
    percent = std::clamp(percent, core::MinZoom, core::MaxZoom);
    if (percent == m_zoom)
        return;
    // Paragraphs wrap into more lines as their text grows, so the layout
    // grows with up to the square of the zoom; one that would pass the
    // height limit stays where it is.
    if (percent > m_zoom) {
        const qreal ratio = qreal(percent) / m_zoom;
        if (reckonedHeight() * ratio * ratio > m_heightLimit) {
            // The level is shown again, unchanged.
            emit zoomChanged(m_zoom);
            return;
        }
    }
    m_zoom = percent;
    applyZoom();
    emit zoomChanged(m_zoom);
}

void TRichEdit::zoomIn()
{
    setZoomPercent(core::zoomStepIn(m_zoom));
}

void TRichEdit::zoomOut()
{
    setZoomPercent(core::zoomStepOut(m_zoom));
}

void TRichEdit::zoomToActualSize()
{
    setZoomPercent(core::ActualSize);
}

void TRichEdit::applyZoom()
{
    QTextDocument* doc = document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    // The layout measures fonts, indents, table widths and pictures on its
    // paint device; one whose resolution is the zoom's share of the screen's
    // scales them all together, and the text is drawn from the fonts at that
    // size, so it stays sharp.
    if (m_zoom == core::ActualSize) {
        if (!layout->paintDevice())
            return;
        layout->setPaintDevice(nullptr);
    } else {
        m_zoomDevice = QImage(1, 1, QImage::Format_RGB32);
        const double dpi = logicalDpiY() * m_zoom / 100.0;
        const int dotsPerMeter = qRound(dpi / 0.0254);
        m_zoomDevice.setDotsPerMeterX(dotsPerMeter);
        m_zoomDevice.setDotsPerMeterY(dotsPerMeter);
        layout->setPaintDevice(&m_zoomDevice);
    }
    // Keeps the same part of the guide in view.
    const int position = cursorForPosition(QPoint(0, 0)).position();
    if (m_hasPictures) {
        m_fittedWidth = -1;
        fitPictures(*doc, (viewport()->width() - 2 * doc->documentMargin()) * 100 / m_zoom);
    }
    renderPicturesForZoom();
    doc->markContentsDirty(0, doc->characterCount());
    QTextCursor at(doc);
    at.setPosition(position);
    verticalScrollBar()->setValue(cursorRect(at).top() + verticalScrollBar()->value());
    showMatchesNearView();
}

void TRichEdit::keepPictureSources(std::vector<core::rtf::Picture> pictures)
{
    m_pictureSources.reset();
    m_picturesRenderedAt = core::ActualSize;
    if (pictures.empty())
        return;
    m_pictureSources = std::make_unique<core::rtf::Document>();
    m_pictureSources->pictures = std::move(pictures);
}

void TRichEdit::renderPicturesForZoom()
{
    if (!m_pictureSources || m_picturesRenderedAt == m_zoom)
        return;
    m_picturesRenderedAt = m_zoom;
    QTextDocument* doc = document();
    // Each picture drawn again from its data with as many pixels as the zoom
    // shows it at, so that it stays as sharp as the text; at the size the
    // pictures are fitted to, which the zoom then scales.
    const qreal width = (viewport()->width() - 2 * doc->documentMargin()) * 100 / m_zoom;
    DocumentPictures pictures(*m_pictureSources, *doc, width, devicePixelRatioF() * m_zoom / 100);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat f = fragment.charFormat().toImageFormat();
            if (!f.isValid() || !f.hasProperty(PictureIndexProperty))
                continue;
            // The size stays the fitted one; only the pixels change.
            f.setName(pictures.formatFor(f.intProperty(PictureIndexProperty)).name());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(f);
        }
    }
    cursor.endEditBlock();
}

void TRichEdit::wheelEvent(QWheelEvent* event)
{
    // The zoom is the view's own; the widget's font, which the other
    // controls could inherit, is never changed.
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

void TRichEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that read on scroll the view by its scroll bar, not by moving an
    // invisible cursor: a cursor moved a page down into a picture taller than
    // the view would be scrolled back up to the picture's line.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    QScrollBar* bar = verticalScrollBar();
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
            action = QAbstractSlider::SliderSingleStepSub;
            break;
        case Qt::Key_Down:
            action = QAbstractSlider::SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = QAbstractSlider::SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
        case Qt::Key_Space:
            action = QAbstractSlider::SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = QAbstractSlider::SliderToMinimum;
            break;
        case Qt::Key_End:
            action = QAbstractSlider::SliderToMaximum;
            break;
        default:
            break;
        }
    } else if (mods == Qt::ShiftModifier && event->key() == Qt::Key_Space) {
        action = QAbstractSlider::SliderPageStepSub;
    } else if (mods == Qt::ControlModifier &&
               (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        action = event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                              : QAbstractSlider::SliderToMaximum;
    }
    if (action != QAbstractSlider::SliderNoAction) {
        bar->triggerAction(action);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QMenu* TRichEdit::createReadingMenu(const QPoint& pos)
{
    auto* menu = new QMenu(this);
    const QString link = anchorAt(pos);
    if (!link.isEmpty()) {
        menu->addAction(QStringLiteral("Copy Link Address"), this,
                        [link] { QGuiApplication::clipboard()->setText(link); });
        menu->addSeparator();
    }
    QAction* copyAction = menu->addAction(QStringLiteral("Copy"), this, &QTextEdit::copy);
    copyAction->setEnabled(textCursor().hasSelection());
    menu->addAction(QStringLiteral("Select All"), this, &QTextEdit::selectAll);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Find\u2026"), this, &TRichEdit::findRequested);
    menu->addSeparator();
    QAction* in = menu->addAction(QStringLiteral("Zoom In"), this, &TRichEdit::zoomIn);
    in->setEnabled(m_zoom < core::MaxZoom);
    QAction* out = menu->addAction(QStringLiteral("Zoom Out"), this, &TRichEdit::zoomOut);
    out->setEnabled(m_zoom > core::MinZoom);
    menu->addAction(QStringLiteral("Actual Size"), this, &TRichEdit::zoomToActualSize);
    return menu;
}

void TRichEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createReadingMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMimeData* TRichEdit::createMimeDataFromSelection() const
{
    // Rich text for word processors, plain text for the rest; the plain text
    // keeps a table's rows on lines of their own with the cells between tabs.
    auto* mime = new QMimeData;
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return mime;
    const QTextDocumentFragment fragment(selection);
    mime->setHtml(withPicturesInline(fragment.toHtml(), *document()));
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(fragment);
    QString text;
    appendFrameText(copy.rootFrame(), text, false);
    if (text.endsWith(u'\n'))
        text.chop(1);
    mime->setText(text);
    return mime;
}
