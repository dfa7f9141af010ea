// Heavy and hostile guides in the program's own windows, under an X server.
//
//   bench_hostile [--watch SECONDS] FILE...
//
// Builds the windows as the program does, in a scratch folder whose
// db/00-19.GCF (the first row's guide) links to each FILE in turn, clicks the
// first row with the mouse and keeps the event loop running until the guide
// is laid out or SECONDS (default 120) have passed. Several files are clicked
// one after another in the same run, as a user who selects the row again
// after the file changed. For each click it prints:
//
//   handler    from the click to the handler's return
//   painted    from the click to the end of the view's first paint after it
//   laid out   from the click to the whole document laid out
//   stall      the longest time the event loop did not turn after the
//              handler returned: the lateness of a 10 ms timer
//   over 200   how many of those stalls passed 200 ms
//   ctrl+end   Ctrl+End in the view and its repaint, once laid out
//   peak       the process's peak memory (VmHWM) above its size before the
//              click, and that as a multiple of the file's size
//
// Error boxes that the load raises are closed as they appear, and counted.
// A click whose event loop stops turning for good is reported by a watchdog
// thread when SECONDS have passed: "never" laid out, the stall still going on
// then as the longest, and the run ends there.
#include "ProcessMemory.h"
#include "TApplication.h"
#include "TListBox.h"
#include "TRichEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::resetPeak;
using bench::statusKb;

// The document is laid out when its last block is: Qt lays a document out
// from its start, and the view's own loads end with the last block too.
bool laidOut(const TRichEdit& view)
{
    if (view.isLoading())
        return false;
    const QTextDocument* doc = view.document();
    const QTextBlock last = doc->lastBlock();
    return last.isValid() && last.layout() && last.layout()->lineCount() > 0;
}

// Records when the view's viewport has finished a paint: the paint itself
// runs inside the event it filters, so the time is taken when the event loop
// next turns.
class PaintWatch : public QObject
{
public:
    QElapsedTimer* clock = nullptr;
    qint64 firstPaintEnd = -1;
    bool armed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed && event->type() == QEvent::Paint) {
            armed = false;
            QTimer::singleShot(0, this, [this] { firstPaintEnd = clock->elapsed(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

struct Click
{
    double handlerMs = 0;
    double paintedMs = -1;
    double laidOutMs = -1;
    double longestStallMs = 0;
    int stallsOver200 = 0;
    double ctrlEndMs = -1;
    long idleKb = 0;
    long peakKb = 0;
    int errorBoxes = 0;
};

constexpr int TickMs = 10;

// What the watchdog needs of the click being watched.
struct Watched
{
    std::atomic<qint64> startNs{-1}; // the click, on the steady clock
    std::atomic<qint64> lastTurnNs{-1};
    std::atomic<double> handlerMs{-1};
    std::atomic<double> longestStallMs{0};
    std::atomic<int> stallsOver200{0};
    std::atomic<bool> finished{false};
    std::string name;
    double fileSize = 0;
    long idleKb = 0;
};

Watched watched;

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void printRow(const std::string& name, double size, double handlerMs, const std::string& painted,
              const std::string& laidOut, double stallMs, int over200, const std::string& ctrlEnd,
              long idleKb, long peakKb, int boxes)
{
    const double peakMb = static_cast<double>(peakKb - idleKb) / 1024.0;
    std::printf("%s\t%.0f\t%.0f\t%s\t%s\t%.0f\t%d\t%s\t%.0f\t%.1f\t%d\n", name.c_str(), size / 1e6,
                handlerMs, painted.c_str(), laidOut.c_str(), stallMs, over200, ctrlEnd.c_str(),
                peakMb, peakMb * 1048576.0 / size, boxes);
    std::fflush(stdout);
}

// Ends the run when a click's event loop has not turned since the watch ran
// out: the loop's own timers cannot report that.
void watchdog(int watchSeconds)
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const qint64 start = watched.startNs.load();
        if (start < 0 || watched.finished.load())
            continue;
        const qint64 now = steadyNs();
        if (now - start < (watchSeconds + 5) * 1000000000LL)
            continue;
        const qint64 last = std::max(watched.lastTurnNs.load(), start);
        const double stall = std::max(watched.longestStallMs.load(), (now - last) / 1e6);
        const double handler = watched.handlerMs.load();
        printRow(watched.name, watched.fileSize, handler < 0 ? (now - start) / 1e6 : handler, "-",
                 "never", stall, watched.stallsOver200.load() + 1, "-", watched.idleKb,
                 statusKb("VmHWM"), 0);
        std::_Exit(3);
    }
}

Click clickFirstRow(int watchSeconds)
{
    Click c;
    TRichEdit* view = Form1->RichEdit1;
    TListBox* list = Form1->ListBox1;
    QElapsedTimer clock;
    PaintWatch paints;
    paints.clock = &clock;
    view->viewport()->installEventFilter(&paints);

    malloc_trim(0);
    c.idleKb = statusKb("VmRSS");
    watched.idleKb = c.idleKb;
    watched.lastTurnNs = -1;
    watched.handlerMs = -1;
    watched.longestStallMs = 0;
    watched.stallsOver200 = 0;
    watched.finished = false;
    resetPeak();

    QEventLoop loop;
    qint64 handlerEnd = -1;
    qint64 lastTurn = -1;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(TickMs);
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++c.errorBoxes;
            box->close();
        }
        if (handlerEnd < 0)
            return;
        const qint64 now = clock.elapsed();
        const qint64 stall = now - std::max(lastTurn, handlerEnd) - TickMs;
        lastTurn = now;
        watched.lastTurnNs = steadyNs();
        c.longestStallMs = std::max<double>(c.longestStallMs, static_cast<double>(stall));
        watched.longestStallMs = c.longestStallMs;
        if (stall > 200)
            watched.stallsOver200 = ++c.stallsOver200;
        if (c.laidOutMs < 0 && laidOut(*view))
            c.laidOutMs = static_cast<double>(now);
        if ((c.laidOutMs >= 0 && c.paintedMs >= 0) || now > watchSeconds * 1000LL)
            loop.quit();
    });

    QTimer::singleShot(0, &loop, [&] {
        const QRect row = list->visualItemRect(list->item(0));
        paints.armed = true;
        clock.start();
        watched.startNs = steadyNs();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        handlerEnd = clock.elapsed();
        c.handlerMs = static_cast<double>(handlerEnd);
        watched.handlerMs = c.handlerMs;
        ticks.start();
    });
    loop.exec();
    ticks.stop();
    if (paints.firstPaintEnd >= 0)
        c.paintedMs = static_cast<double>(paints.firstPaintEnd);

    if (c.laidOutMs >= 0) {
        QElapsedTimer keyClock;
        keyClock.start();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        view->viewport()->repaint();
        c.ctrlEndMs = static_cast<double>(keyClock.elapsed());
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    }
    c.peakKb = statusKb("VmHWM");
    watched.finished = true;
    watched.startNs = -1;
    view->viewport()->removeEventFilter(&paints);
    return c;
}

std::string fixed(double v, const char* format)
{
    if (v < 0)
        return "-";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

} // namespace

int main(int argc, char** argv)
{
    int watchSeconds = 120;
    std::vector<QString> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--watch") == 0 && i + 1 < argc)
            watchSeconds = std::max(1, std::atoi(argv[++i]));
        else
            files.push_back(QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath());
    }
    if (files.empty()) {
        std::fputs("usage: bench_hostile [--watch SECONDS] FILE...\n", stderr);
        return 2;
    }

    QTemporaryDir work;
    QDir(work.path()).mkdir(QStringLiteral("db"));
    {
        // The start screen stays away: the flag holds 5.
        QFile flag(work.filePath(QStringLiteral("db/00-00.QRPN")));
        if (!flag.open(QIODevice::WriteOnly) || flag.write("5") != 1)
            return 1;
    }
    QDir::setCurrent(work.path());

    TApplication app(argc, argv);
    createForm(Form1);
    createForm(Form2);
    createForm(Form3);
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    Form1->RichEdit1->prepareForGuides();
    QTest::qWait(200);

    std::printf("file\tMB\thandler ms\tpainted ms\tlaid out s\tstall ms\tover 200\tctrl+end ms\t"
                "peak MB\tx file\tboxes\n");
    const QString guide = work.filePath(QStringLiteral("db/00-19.GCF"));
    std::thread(watchdog, watchSeconds).detach();
    for (const QString& file : files) {
        QFile::remove(guide);
        if (!QFile::link(file, guide))
            return 1;
        watched.name = QFileInfo(file).fileName().toStdString();
        watched.fileSize = static_cast<double>(QFileInfo(file).size());
        const Click c = clickFirstRow(watchSeconds);
        printRow(watched.name, watched.fileSize, c.handlerMs, fixed(c.paintedMs, "%.0f"),
                 fixed(c.laidOutMs / 1000.0, "%.1f"), c.longestStallMs, c.stallsOver200,
                 fixed(c.ctrlEndMs, "%.0f"), c.idleKb, c.peakKb, c.errorBoxes);
    }
    return 0;
}
