// Find in the guide and find in all guides, timed.
//
//   bench_find GUIDE.rtf SAMPLE_DB
//
// GUIDE is loaded into the view as the program loads it; each keystroke of a
// few queries is then timed from the field's change to the view repainted
// with the highlights. SAMPLE_DB's 54 guides are indexed as the all-guides
// window indexes them, then queried.
#include "FindStrip.h"
#include "TRichEdit.h"
#include "core/Catalogue.h"
#include "core/GuideIndex.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void typeQuery(TRichEdit& view, FindStrip& strip, const QString& query)
{
    strip.field()->clear();
    std::vector<double> times;
    QString typed;
    for (const QChar c : query) {
        typed += c;
        QElapsedTimer t;
        t.start();
        strip.field()->setText(typed);
        view.viewport()->repaint();
        times.push_back(ms(t));
    }
    std::printf("  \"%s\": %d matches; keystrokes %s ms (max %.1f)\n", qPrintable(query),
                strip.matchCount(), qPrintable([&times] {
                    QStringList s;
                    for (double x : times)
                        s << QString::number(x, 'f', 1);
                    return s.join(QStringLiteral(" "));
                }()),
                *std::max_element(times.begin(), times.end()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_find GUIDE.rtf SAMPLE_DB\n");
        return 2;
    }

    QWidget window;
    auto* view = new TRichEdit(&window);
    auto* strip = new FindStrip(view, &window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(view);
    column->addWidget(strip);
    window.resize(576, 560);
    window.show();
    QElapsedTimer load;
    load.start();
    view->loadFromFile(argv[1]);
    // A long guide goes on into the view in steps of the event loop.
    while (view->isLoading())
        QCoreApplication::processEvents();
    std::printf("guide %s loaded in %.0f ms, %d positions\n", argv[1], ms(load),
                view->document()->characterCount());
    QElapsedTimer fold;
    fold.start();
    strip->open();
    strip->field()->setText(QStringLiteral("x"));
    std::printf("  first keystroke, the guide's text folded with it: %.1f ms\n", ms(fold));
    // The view lays a long guide out in steps while the program waits for
    // input: first the keystrokes of a reader who types at once, then of one
    // who types once it has finished.
    std::printf(" while the view is still laying the guide out:\n");
    typeQuery(*view, *strip, QStringLiteral("союзник"));
    typeQuery(*view, *strip, QStringLiteral("а"));
    QElapsedTimer settle;
    settle.start();
    qreal height = -1;
    while (settle.elapsed() < 20000) {
        QCoreApplication::processEvents();
        const qreal now = view->document()->documentLayout()->documentSize().height();
        if (now == height)
            break;
        height = now;
    }
    std::printf(" laid out whole (%.0f ms more, %.0f pixels high):\n", ms(settle), height);
    for (const QString& q :
         {QStringLiteral("союзник"), QStringLiteral("ботинки скорости"),
          QStringLiteral("ультимейт"), QStringLiteral("zzzz"), QStringLiteral("а")})
        typeQuery(*view, *strip, q);

    // A zoom step lays the whole guide out again.
    for (const int percent : {200, 100}) {
        QElapsedTimer t;
        t.start();
        view->setZoomPercent(percent);
        const qreal zoomedHeight = view->document()->documentLayout()->documentSize().height();
        view->viewport()->repaint();
        std::printf("  zoom to %d %%: %.0f ms, the guide laid out again (%.0f pixels high)\n",
                    percent, ms(t), zoomedHeight);
    }

    std::vector<std::string> paths;
    for (const core::TGuideEntry& e : core::guideCatalogue()) {
        std::string file(e.DataFile.substr(e.DataFile.find('\\') + 1));
        paths.push_back(std::string(argv[2]) + "/" + file);
    }
    std::vector<double> cold;
    for (int run = 0; run < 5; ++run) {
        core::GuideIndex index(paths);
        QElapsedTimer t;
        t.start();
        const int read = index.refresh();
        cold.push_back(ms(t));
        if (run == 0)
            std::printf("index: %d guides read\n", read);
    }
    std::printf("  all guides indexed: median %.1f ms of 5 (min %.1f, max %.1f)\n", median(cold),
                *std::min_element(cold.begin(), cold.end()),
                *std::max_element(cold.begin(), cold.end()));
    core::GuideIndex index(paths);
    index.refresh();
    QElapsedTimer again;
    again.start();
    index.refresh();
    std::printf("  refresh with nothing changed: %.2f ms\n", ms(again));
    for (const std::u16string& q : {std::u16string(u"союзник"), std::u16string(u"boots"),
                                    std::u16string(u"а"), std::u16string(u"zzzz")}) {
        std::vector<double> times;
        std::size_t hits = 0;
        for (int run = 0; run < 20; ++run) {
            QElapsedTimer t;
            t.start();
            hits = index.find(q).size();
            times.push_back(ms(t));
        }
        std::printf("  query \"%s\": %zu guides, median %.2f ms of 20\n",
                    core::utf8FromUtf16(q).c_str(), hits, median(times));
    }
    return 0;
}
