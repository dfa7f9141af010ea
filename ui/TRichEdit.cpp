#include "TRichEdit.h"

#include "ErrorDisplay.h"
#include "core/CutNotice.h"
#include "core/GuideLoader.h"
#include "core/PlainText.h"
#include "core/ZoomSteps.h"
#include "core/rtf/Reader.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/PictureCache.h"
#include "ui/render/PictureDecoder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Qt lays out what a step of a load appended before the event loop turns
// again, and the layout costs more than the build; the build's share of a
// step is sized from the last step so that the two take about this long,
// well under a pause a reader notices.
constexpr std::chrono::milliseconds StepTarget(60);
// The first step runs in the click's handler and fills the first screen.
constexpr std::chrono::milliseconds FirstStepBudget(40);
constexpr std::chrono::milliseconds FirstTimerStepBudget(10);
// Plain text goes in pieces of about this many bytes, each one insertion.
constexpr std::size_t PlainPieceBytes = 64 * 1024;
// Qt lays a paragraph out whole, each time text joins it: a line longer than
// this (a file without line ends) is shown as paragraphs of at most this many
// bytes, each broken after a space where it has one, so that no step lays out
// more than that of it.
constexpr std::size_t MaxPlainLineBytes = 16 * 1024;

// Qt 6.4 lays a document out as one page that ends at about 8.39 million
// pixels: a line whose layout reaches past that end within one of Qt's
// layout runs sends it looking for a next page for ever, and the window never
// answers again. A guide's layout is kept below this height, with room to
// spare for the last step's blocks.
constexpr qreal MaxLayoutHeight = 8'000'000;
// A step takes at most this share of the height left, reckoned at the most
// height a block has taken so far, and the load stops where this many more
// blocks would not fit.
constexpr qreal RoomShare = 4;
constexpr qreal LastBlocks = 16;
// A plain-text piece holds at most this many lines, so that a file of empty
// lines grows the layout by a bounded height in each insertion.
constexpr std::size_t PlainPieceLines = 4096;
// The handler's step holds at most this many blocks (plain-text lines).
constexpr std::size_t FirstStepBlocks = 4096;

// Where a line longer than MaxPlainLineBytes, starting at `from`, is broken.
std::size_t plainLineBreak(const std::string& text, std::size_t from)
{
    return from + core::breakAfterSpace(std::string_view(text).substr(from), MaxPlainLineBytes);
}

// Qt lays out a document it is given whole in steps of its own, a few
// hundred thousand characters each: past some hundreds of thousands of
// paragraphs one after another its steps grow until they never end, and it
// lays a table out whole in one step. A document that goes in by steps of
// ours is laid out as it goes in, but each step that adds a table costs Qt a
// walk over all of the document so far (its frames found again): a long
// guide of many tables and not too many paragraphs goes in whole, and Qt's
// own steps lay it out.
bool goesInSteps(const core::LoadedGuide& guide)
{
    constexpr std::size_t ManyTables = 1000;
    constexpr std::size_t ManyBlocks = 300'000;
    return !guide.isRtf || guide.rtf.tables.size() <= ManyTables ||
           guide.rtf.body.size() > ManyBlocks;
}

// About how many lines of the view's width a block of the model fills: a
// line for every 100 bytes of a paragraph's text, and a table row as many
// as its fullest cell, a line for every 30 bytes of a cell's text.
std::size_t estimatedLines(const core::rtf::Document& doc, const core::rtf::Block& block)
{
    if (block.kind != core::rtf::BlockKind::Table)
        return 1 + doc.paragraphs[block.index].text.size() / 100;
    std::size_t lines = 0;
    for (const core::rtf::TableRow& row : doc.tables[block.index].rows) {
        std::size_t fullest = 0;
        for (const core::rtf::TableCell& cell : row.cells) {
            std::size_t bytes = 0;
            for (const core::rtf::Block& b : cell.blocks)
                bytes += b.kind == core::rtf::BlockKind::Table
                             ? 30
                             : doc.paragraphs[b.index].text.size();
            fullest = std::max(fullest, bytes);
        }
        lines += 1 + fullest / 30;
    }
    return lines;
}

// A guide that goes in whole is laid out by Qt's own steps, which keep to no
// height limit: it is built only as far as the top-level block where its
// estimated lines, at 20 pixels each, reach half the limit.
std::size_t wholeBuildEnd(const core::rtf::Document& doc, qreal heightLimit)
{
    const qreal lineBudget = heightLimit / 2 / 20;
    qreal lines = 0;
    for (std::size_t i = 0; i < doc.body.size(); ++i) {
        lines += static_cast<qreal>(estimatedLines(doc, doc.body[i]));
        if (lines > lineBudget)
            return std::max<std::size_t>(i, 1);
    }
    return doc.body.size();
}

// Writes the line that says the rest of the guide is too long to show.
void insertHeightNotice(QTextCursor& cursor, bool russian)
{
    const std::string_view notice = core::cutNotice(core::DocumentCut::Height, russian);
    cursor.insertText(QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size())),
                      cutNoticeFormat());
}

// A busy cursor for the few loads that take noticeable time; it needs no event
// handling while the load runs.
class BusyCursor
{
public:
    BusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A guide in the fonts, sizes and forms guides use most. Its layout opens the
// font faces and fills their metrics for the Russian alphabet, and runs Qt's
// code for lists, tabs, tables and links for the first time: all that the
// first guide of a run would otherwise pay for, its click half as slow again
// as the next one's.
std::string preparationGuide()
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl"
                      "{\\f0\\froman\\fcharset204 Times New Roman;}"
                      "{\\f1\\fswiss\\fcharset204 Arial;}"
                      "{\\f2\\fmodern\\fcharset204 Courier New;}"
                      "{\\f3\\fnil\\fcharset2 Symbol;}}"
                      "{\\colortbl;\\red0\\green0\\blue255;\\red230\\green230\\blue230;}";
    // The Russian alphabet in code page 1251, digits and stops.
    const char* const hex = "0123456789abcdef";
    std::string letters = " 0123456789.,:;!?()-";
    for (int c = 0xC0; c <= 0xFF; ++c)
        letters += std::string("\\'") + hex[c >> 4] + hex[c & 15];
    // Text sizes in all three forms, headings in bold.
    const std::pair<const char*, std::vector<const char*>> forms[] = {
        {"\\fs20", {"", "\\b", "\\i"}},
        {"\\fs22", {"", "\\b", "\\i"}},
        {"\\fs24", {"", "\\b", "\\i"}},
        {"\\fs28", {"\\b", "\\b\\i"}},
        {"\\fs36", {"\\b"}},
    };
    for (const char* font : {"\\f0", "\\f1"})
        for (const auto& [size, styles] : forms)
            for (const char* style : styles)
                rtf += std::string("\\pard\\plain") + font + size + style + letters + "\\par";
    // Kerned text goes through HarfBuzz, which loads each face's tables of
    // its own: LibreOffice asks for kerning throughout.
    for (const char* font : {"\\f0", "\\f1"})
        for (const char* style : {"", "\\b", "\\i"})
            rtf += std::string("\\pard\\plain\\kerning1") + font + style + letters + "\\par";
    rtf += "\\pard\\plain\\f2 code\\par"
           "\\pard\\fi-360\\li720\\tx720{\\listtext\\f3\\'b7\\tab}"
           "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt\\cf1\\ul link}}\\par"
           "\\trowd\\trgaph108\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs"
           "\\clcbpat2\\cellx2000\\clbrdrt\\brdrs\\clbrdrb\\brdrs\\cellx4000"
           "\\pard\\intbl a\\cell b\\cell\\row\\pard\\par}";
    return rtf;
}

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent), m_heightLimit(MaxLayoutHeight)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse);
    m_loadTimer = new QTimer(this);
    m_loadTimer->setInterval(0);

    connect(m_loadTimer, &QTimer::timeout, this,
            [this] { runHandler([this] { continueLoading(); }); });
    // Search highlights follow the part of the guide in view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_matches.empty() && !m_scrollingToMatch)
            showMatchesNearView();
    });
}

// Pictures wider than the text are fitted to the width the view has when the
// guide is loaded; a view that changes width fits them again.
void TRichEdit::resizeEvent(QResizeEvent* event)
{
    // Paragraphs wrap into more lines in a narrower view: a guide whose
    // layout would grow past the height limit loses its end before Qt lays
    // it out again.
    const int oldWidth = event->oldSize().width();
    const int newWidth = event->size().width();
    if (oldWidth > 0 && newWidth > 0 && newWidth < oldWidth)
        keepUnderHeightLimit(qreal(oldWidth) / newWidth,
                             newWidth - 2 * frameWidth() - verticalScrollBar()->sizeHint().width());
    QTextEdit::resizeEvent(event);
    QTextDocument* doc = document();
    if (!m_hasPictures || !doc)
        return;
    // The zoom scales the pictures with the rest, so they are fitted to the
    // width the text has at the guide's own size.
    const qreal width = (viewport()->width() - 2 * doc->documentMargin()) * 100 / m_zoom;
    if (width == m_fittedWidth)
        return;
    m_fittedWidth = width;
    fitPictures(*doc, width);
}

void TRichEdit::keepUnderHeightLimit(qreal growth, qreal newWidth)
{
    QTextDocument* doc = document();
    if (!doc || reckonedHeight() * growth <= m_heightLimit)
        return;
    // Nothing wraps again where every line fits the new width as it stands.
    if (doc->idealWidth() <= newWidth)
        return;
    // What stays is laid out already: the hit test lays out nothing new.
    const qreal keep = m_heightLimit / (2 * growth);
    const int position = doc->documentLayout()->hitTest(QPointF(0, keep), Qt::FuzzyHit);
    const QTextBlock from = doc->findBlock(std::max(0, position));
    if (!from.isValid() || !from.previous().isValid())
        return;
    // A load still going in ends here.
    m_build.reset();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.setPosition(from.position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    core::ScriptCount letters;
    for (QTextBlock b = doc->firstBlock(); b.isValid() && !letters.enough(); b = b.next())
        letters.add(b.text().toStdString());
    insertHeightNotice(cursor, letters.mostlyCyrillic());
    cursor.endEditBlock();
    clearMatches(false);
    // Either way a search runs again over the text that stays.
    if (isLoading())
        finishLoading();
    else
        emit loadFinished();
}

qreal TRichEdit::reckonedHeight() const
{
    // The scroll bar's range is the height laid out so far and more, as Qt
    // reckons it, without laying out the rest.
    return verticalScrollBar()->maximum() + viewport()->height();
}

void TRichEdit::prepareForGuides()
{
    core::rtf::Document guide;
    if (!core::rtf::readRtf(preparationGuide(), guide).ok())
        return;
    QTextDocument doc;
    doc.setDefaultFont(font());
    doc.setTextWidth(viewport()->width());
    buildDocument(guide, doc);
    (void)doc.documentLayout()->documentSize();
}

TRichEdit::~TRichEdit() = default;

void TRichEdit::clear()
{
    stopLoading();
    QTextEdit::clear();
}

void TRichEdit::stopLoading()
{
    m_loadTimer->stop();
    m_build.reset();
    m_loading.reset();
}

void TRichEdit::loadFromFile(const std::string& path)
{
    BusyCursor busy;
    stopLoading();
    auto guide = std::make_unique<core::LoadedGuide>(core::loadGuideFile(path));
    // Build into a fresh document so the view never shows the last guide
    // beside the new one, then hand it over.
    auto* doc = new QTextDocument(this);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(font());
    // Pictures are fitted to the width the view gives the text.
    doc->setTextWidth(viewport()->width());
    m_hasPictures = guide->isRtf && !guide->rtf.pictures.empty();
    m_fittedWidth = -1;
    m_loading = std::move(guide);
    const bool inSteps = goesInSteps(*m_loading);
    if (m_loading->isRtf) {
        m_build = std::make_unique<StagedBuild>(m_loading->rtf, *doc);
        if (!inSteps)
            m_build->endBodyAt(wholeBuildEnd(m_loading->rtf, m_heightLimit));
    }
    m_plainNext = 0;
    m_plainLines = 0;
    m_lastHeight = 0;
    m_lastBlocks = 0;
    m_heightPerBlock = 0;
    // A guide that goes in whole is built here, and Qt lays it out in steps
    // of its own; one that goes in by steps of ours has its first part built
    // here, the rest from the event loop.
    const bool done =
        loadStep(*doc, inSteps ? Clock::duration(FirstStepBudget) : Clock::duration::max());
    // The view deletes the document it made itself when it is replaced; the
    // ones made here belong to this widget and go when the next replaces them.
    QTextDocument* old = document();
    const bool ownedHere = old && old->parent() == this;
    setDocument(doc);
    if (ownedHere)
        delete old;
    keepPictureSources({});
    if (done) {
        finishLoading();
        return;
    }
    // The first step after the handler also lays out the part the handler
    // put in: its budget is small, and grows as the steps show what the
    // layout costs.
    m_stepBudget = FirstTimerStepBudget;
    m_loadTimer->start();
}

void TRichEdit::finishLoading()
{
    // The zoom draws the pictures again from their data.
    if (m_loading->isRtf)
        keepPictureSources(std::move(m_loading->rtf.pictures));
    const bool wentOn = m_loadTimer->isActive();
    stopLoading();
    if (!wentOn)
        return;
    // The pictures that went in last were drawn for the guide's own size.
    if (m_zoom != core::ActualSize)
        renderPicturesForZoom();
    emit loadFinished();
}

bool TRichEdit::loadStep(QTextDocument& doc, Clock::duration budget)
{
    // A guide that goes in whole is laid out by Qt's own steps afterwards.
    if (budget == Clock::duration::max())
        return m_build ? m_build->step(budget)
                       : appendPlainText(doc, Clock::time_point::max(),
                                         std::numeric_limits<std::size_t>::max());
    std::size_t room = roomForBlocks(doc);
    if (room == 0) {
        cutForHeight(doc);
        return true;
    }
    // Text costs far more to lay out than to put in, and Qt lays the first
    // step's out on the event loop's first turn after the handler: it holds
    // a few screens at most.
    const bool first = (m_build ? m_build->blocksIn() : m_plainLines) == 0;
    if (first)
        room = std::min(room, FirstStepBlocks);
    if (m_build)
        return m_build->step(budget, room);
    return appendPlainText(doc, Clock::now() + budget, room);
}

std::size_t TRichEdit::roomForBlocks(QTextDocument& doc)
{
    // Lays out what the last step put in, which the next insertion would
    // make Qt lay out first anyway.
    const qreal height = doc.documentLayout()->documentSize().height();
    const std::size_t blocks = m_build ? m_build->blocksIn() : m_plainLines;
    if (blocks > m_lastBlocks)
        m_heightPerBlock = std::max(
            m_heightPerBlock, (height - m_lastHeight) / static_cast<qreal>(blocks - m_lastBlocks));
    m_lastHeight = height;
    m_lastBlocks = blocks;
    const qreal line =
        QFontMetricsF(doc.defaultFont(), doc.documentLayout()->paintDevice()).lineSpacing();
    const qreal perBlock = std::max({m_heightPerBlock, line, qreal(1)});
    const qreal room = m_heightLimit - height;
    if (room < LastBlocks * perBlock)
        return 0;
    const qreal share = room / (RoomShare * perBlock);
    // The limit bounds the room, so the share fits a size_t.
    return static_cast<std::size_t>(std::min(share, qreal(1e15)));
}

void TRichEdit::cutForHeight(QTextDocument& doc)
{
    if (m_build) {
        m_build->cut(core::DocumentCut::Height);
        return;
    }
    const std::string& text = m_loading->plainText;
    core::ScriptCount letters;
    for (std::size_t at = 0; at < text.size() && !letters.enough(); at += 4096)
        letters.add(std::string_view(text).substr(at, 4096));
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!doc.isEmpty() && !cursor.block().text().isEmpty())
        cursor.insertBlock();
    insertHeightNotice(cursor, letters.mostlyCyrillic());
    cursor.endEditBlock();
    m_plainNext = text.size();
}

void TRichEdit::continueLoading()
{
    if (!m_loading)
        return;
    const Clock::time_point start = Clock::now();
    const bool done = loadStep(*document(), m_stepBudget);
    if (done) {
        finishLoading();
        return;
    }
    // The layout of what went in grows with it: the next step's build gets
    // the share of the target that this one's build and layout would give it.
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    const double target = std::chrono::duration<double>(StepTarget).count();
    const auto next =
        std::chrono::duration_cast<Clock::duration>(m_stepBudget * (target / std::max(took, 1e-4)));
    m_stepBudget = std::clamp<Clock::duration>(next, std::chrono::milliseconds(1), StepTarget);
}

bool TRichEdit::appendPlainText(QTextDocument& doc, Clock::time_point deadline,
                                std::size_t maxLines)
{
    const std::string& text = m_loading->plainText;
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    std::string piece;
    std::size_t lines = 0;
    while (m_plainNext < text.size() && lines < maxLines) {
        piece.clear();
        const std::size_t pieceLines = std::min(lines + PlainPieceLines, maxLines);
        while (m_plainNext < text.size() && piece.size() < PlainPieceBytes && lines < pieceLines) {
            ++lines;
            const std::size_t lineEnd = std::min(text.find('\n', m_plainNext), text.size());
            if (lineEnd - m_plainNext > MaxPlainLineBytes) {
                const std::size_t end = plainLineBreak(text, m_plainNext);
                piece.append(text, m_plainNext, end - m_plainNext);
                piece += '\n';
                m_plainNext = end;
                continue;
            }
            const std::size_t end = std::min(lineEnd + 1, text.size());
            piece.append(text, m_plainNext, end - m_plainNext);
            m_plainNext = end;
        }
        cursor.insertText(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
        if (Clock::now() >= deadline)
            break;
    }
    m_plainLines += lines;
    cursor.endEditBlock();
    return m_plainNext >= text.size();
}
