#pragma once

#include "core/TextSearch.h"
#include "core/rtf/Document.h"

#include <QImage>
#include <QTextEdit>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QMimeData;
class QTimer;
class StagedBuild;

namespace core {
struct LoadedGuide;
}

// The read-only guide view. `loadFromFile` replaces the whole content with the
// document in the named file, read as RTF first and plain text second, and
// raises the loader's errors when it fails.
class TRichEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* parent = nullptr);
    ~TRichEdit() override;

    // Reads and checks the whole file and shows its beginning; a long
    // document goes on into the view in short steps of the event loop (see
    // isLoading), so the window keeps answering while it fills.
    void loadFromFile(const std::string& path);
    // Part of the last document loaded is still to go into the view.
    bool isLoading() const { return m_loading != nullptr; }
    // Stops a load still going in, then empties the view.
    void clear();

    // The tallest the view lets a document's layout grow, in the layout's
    // pixels at the zoom: a longer guide is shown up to about this height,
    // then a line that says the rest is not shown; a zoom in that would take
    // the guide past it is refused.
    void setHeightLimit(qreal pixels) { m_heightLimit = pixels; }
    // Lays out a few lines of a guide once, so that the first guide the user
    // opens costs no more than any other. For start-up, once the view has its
    // size.
    void prepareForGuides();

    // Reading aids, none of which changes the document's text or formats.

    // The document's text with one unit for each cursor position, for
    // matching: a table's and a cell's bounds read as line ends.
    QString positionText() const;

    // Search matches, highlighted through the view's extra selections, the
    // current one more strongly; only those near the visible part are handed
    // to the view, so a query with a million matches paints as fast as one.
    // `revealCurrentMatch` scrolls the current one into view and shows them.
    void setMatches(std::vector<core::TextMatch> matches, int current);
    void revealCurrentMatch();
    // Drops the highlights; with `selectCurrent`, the current match is left
    // selected, so that a copy takes it.
    void clearMatches(bool selectCurrent);

    // The zoom in percent; text, tables, indents and pictures scale together.
    // It holds for every guide loaded later in the run.
    int zoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent);
    void zoomIn();
    void zoomOut();
    void zoomToActualSize();
    // Lays the current document out at the zoom, for a document the view was
    // just given.
    void applyZoom();

    // The view's own context menu for a click at `pos` (viewport pixels): Copy,
    // Select All, Find…, the zoom's three, and over a link its address.
    QMenu* createReadingMenu(const QPoint& pos);

signals:
    void zoomChanged(int percent);
    // A load that went on after loadFromFile returned has put the rest of
    // its document into the view.
    void loadFinished();
    void findRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    using Clock = std::chrono::steady_clock;
    // One step of a load: appends to `doc` until the budget is spent; true
    // once the whole document is in.
    bool loadStep(QTextDocument& doc, Clock::duration budget);
    bool appendPlainText(QTextDocument& doc, Clock::time_point deadline, std::size_t maxLines);
    // How many more top-level blocks (plain-text lines) the next step may
    // add and stay under the height limit; 0 when the load must stop.
    std::size_t roomForBlocks(QTextDocument& doc);
    // Ends the load's document with the notice that the rest is not shown.
    void cutForHeight(QTextDocument& doc);
    // Drops the end of the guide shown, with that notice, where its layout
    // grown `growth` times would pass the height limit, unless all of its
    // lines fit in `newWidth` as they are.
    void keepUnderHeightLimit(qreal growth, qreal newWidth);
    // The guide's height without laying out more of it.
    qreal reckonedHeight() const;
    void continueLoading();
    void finishLoading();
    void stopLoading();

    void showMatchesNearView();
    void showMatchesBetween(int first, int last);
    // The pictures' data, kept so that a zoom draws them again at its size.
    void keepPictureSources(std::vector<core::rtf::Picture> pictures);
    void renderPicturesForZoom();

    std::vector<core::TextMatch> m_matches;
    int m_currentMatch = -1;
    bool m_scrollingToMatch = false;
    int m_zoom = 100;
    // The device the document is laid out for when zoomed: its resolution
    // is the zoom's share of the screen's.
    QImage m_zoomDevice;
    std::unique_ptr<core::rtf::Document> m_pictureSources;
    int m_picturesRenderedAt = 100;

    // Refitting walks the whole document, so it runs only for a guide with
    // pictures, and only when the text's width has changed.
    bool m_hasPictures = false;
    qreal m_fittedWidth = -1;

    // A load still going in: the file's model, the build from it (RTF) or
    // where its text goes on (plain text), the steps' timer and the build's
    // share of the next step.
    std::unique_ptr<core::LoadedGuide> m_loading;
    std::unique_ptr<StagedBuild> m_build;
    std::size_t m_plainNext = 0;
    std::size_t m_plainLines = 0;
    qreal m_heightLimit;
    // The height the layout had, and the blocks in, at the last step's
    // start, and the most height a block has taken in a step so far.
    qreal m_lastHeight = 0;
    std::size_t m_lastBlocks = 0;
    qreal m_heightPerBlock = 0;
    QTimer* m_loadTimer = nullptr;
    Clock::duration m_stepBudget{};
};
