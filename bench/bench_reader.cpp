// Measures the RTF reader and the viewer's load on guide files.
//
//   bench_reader [--repeat N] FILE...   the reader's throughput to the model
//                                       (in CPU time of the reading thread),
//                                       and the time from the start of the
//                                       load to a laid-out view 570 px wide
//   bench_reader --memory FILE          the peak memory of a load above the
//                                       idle program's, on the first load and
//                                       on a second one
//   bench_reader --reader-only ...      the reader alone, for a profiler
//
// Times are medians over the repeats; the reader's best run is shown too. The memory run is one
// process per file, so each starts from the same idle size.
#include "ProcessMemory.h"
#include "TRichEdit.h"
#include "core/rtf/Reader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// The width the viewer gives a guide's text in its default layout.
constexpr int ViewWidth = 570;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string readWhole(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using bench::resetPeak;
using bench::statusKb;

// The view as the main window holds it, its text 570 px wide.
struct View
{
    TRichEdit edit;

    View()
    {
        edit.resize(ViewWidth + 40, 500);
        edit.show();
        const int extra = edit.width() - edit.viewport()->width();
        edit.resize(ViewWidth + extra, 500);
    }

    double lastLayoutMs = 0; // of the last load, the part after the view took the document

    // From the start of the load to the whole layout done.
    double load(const char* path)
    {
        const auto start = Clock::now();
        edit.loadFromFile(path);
        // A long guide goes on into the view in steps of the event loop.
        while (edit.isLoading())
            QCoreApplication::processEvents();
        const auto built = Clock::now();
        // The view gave the document its width already; setting it again
        // would start the layout over (Qt does not compare), which the
        // program never does.
        if (edit.document()->textWidth() != ViewWidth)
            edit.document()->setTextWidth(ViewWidth);
        (void)edit.document()->documentLayout()->documentSize();
        lastLayoutMs = millisecondsSince(built);
        return millisecondsSince(start);
    }
};

// The thread's CPU time: the machines these run on are shared, and the wall
// time of a read of a few milliseconds swings with whatever else runs.
double threadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double readerSeconds(const std::string& bytes)
{
    core::rtf::Document doc;
    const double start = threadSeconds();
    const auto status = core::rtf::readRtf(bytes, doc);
    const double seconds = threadSeconds() - start;
    if (!status.ok())
        std::fprintf(stderr, "bench_reader: the read stops: %s at byte %zu\n",
                     core::rtf::describeReadCode(status.code).data(), status.offset);
    return seconds;
}

struct Peak
{
    long idleKb;
    long peakKb;
    double ms;
};

Peak loadWithPeak(View& view, const char* path)
{
    malloc_trim(0);
    const long idle = statusKb("VmRSS");
    resetPeak();
    const double ms = view.load(path);
    return {idle, statusKb("VmHWM"), ms};
}

// Twice: the first load also pays for what any first guide costs (the fonts
// of its styles opened, glyph caches filled); the second, after the view was
// emptied, shows what the guide itself costs a program that has shown one.
int measureMemory(const char* path)
{
    View view;
    // The idle program: a window with an empty view, prepared for guides as
    // the program prepares it at start-up.
    (void)view.edit.document()->documentLayout()->documentSize();
    view.edit.prepareForGuides();
    const Peak first = loadWithPeak(view, path);
    view.edit.clear();
    (void)view.edit.document()->documentLayout()->documentSize();
    const Peak again = loadWithPeak(view, path);
    const auto size =
        static_cast<double>(std::ifstream(path, std::ios::ate | std::ios::binary).tellg());
    for (const auto& [label, p] : {std::pair{"first", first}, std::pair{"again", again}}) {
        const double above = static_cast<double>(p.peakKb - p.idleKb) * 1024.0;
        std::printf("%s\t%s load\tidle %ld kB\tpeak %ld kB\tabove idle %.1f MB\t%.1fx the file\t"
                    "%.0f ms\n",
                    path, label, p.idleKb, p.peakKb, above / 1048576.0, above / size, p.ms);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int repeat = 5;
    bool readerOnly = false;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--memory") == 0 && i + 1 < argc)
            return measureMemory(argv[i + 1]);
        if (std::strcmp(argv[i], "--reader-only") == 0)
            readerOnly = true;
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeat = std::max(1, std::atoi(argv[++i]));
        else
            files.push_back(argv[i]);
    }
    if (files.empty()) {
        std::fputs("usage: bench_reader [--repeat N] FILE... | --memory FILE\n", stderr);
        return 2;
    }

    View view;
    std::printf(
        "file\tbytes\treader MB/s\tbest MB/s\treader ms\tload to laid out ms\tof it layout ms\n");
    for (const char* path : files) {
        const std::string bytes = readWhole(path);
        std::vector<double> reads;
        std::vector<double> loads;
        std::vector<double> layouts;
        reads.reserve(static_cast<std::size_t>(repeat));
        loads.reserve(static_cast<std::size_t>(repeat));
        layouts.reserve(static_cast<std::size_t>(repeat));
        for (int r = 0; r < repeat; ++r)
            reads.push_back(readerSeconds(bytes));
        for (int r = 0; r < repeat && !readerOnly; ++r) {
            loads.push_back(view.load(path));
            layouts.push_back(view.lastLayoutMs);
        }
        const double read = median(reads);
        const double best = *std::min_element(reads.begin(), reads.end());
        const double megabytes = static_cast<double>(bytes.size()) / 1e6;
        std::printf("%s\t%zu\t%.0f\t%.0f\t%.2f\t%.1f\t%.1f\n", path, bytes.size(), megabytes / read,
                    megabytes / best, read * 1000.0, loads.empty() ? 0.0 : median(loads),
                    layouts.empty() ? 0.0 : median(layouts));
        std::fflush(stdout);
    }
    return 0;
}
