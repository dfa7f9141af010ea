// What the start-screen check costs while the flag file holds 5, when the
// check runs on every tick of the main window's timer for the whole run.
//
// 1. The check alone: CPU time per call of core::checkFlagFile.
// 2. The program as it runs: the three windows in an offscreen event loop for
//    a few seconds, the process's CPU time over the wall time: with no timer,
//    with an empty timer of the same period (what waking up costs), and with
//    the main window's timer running the check.
//
// Usage: bench_flagcheck [seconds]   (default 10, for each run of the program)

#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/FlagFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

enum class Ticks
{
    None,
    Empty,
    Check
};

// CPU share of one core while the event loop runs for `seconds`: with no
// timer, with a timer of the same period whose ticks do nothing, or with the
// main window's timer running the check.
double cpuShareOverRun(double seconds, Ticks ticks)
{
    QTimer empty;
    empty.setInterval(Form1->Timer1->interval());
    QObject::connect(&empty, &QTimer::timeout, [] {});
    Form1->Timer1->stop();
    if (ticks == Ticks::Empty)
        empty.start();
    if (ticks == Ticks::Check)
        Form1->Timer1->start();
    QElapsedTimer wall;
    const double cpuBefore = processCpuSeconds();
    wall.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    const double cpu = processCpuSeconds() - cpuBefore;
    return cpu / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkdir(QStringLiteral("db")))
        return 1;
    QFile flag(QStringLiteral("db/00-00.QRPN"));
    if (!flag.open(QIODevice::WriteOnly) || flag.write("5") != 1)
        return 1;
    flag.close();

    constexpr int Calls = 200000;
    const double before = processCpuSeconds();
    for (int i = 0; i < Calls; ++i)
        if (core::checkFlagFile() != core::FlagCheckOutcome::KeepWaiting)
            return 1;
    const double perCall = (processCpuSeconds() - before) / Calls;
    std::printf("check alone: %.2f us CPU per call (%d calls)\n", perCall * 1e6, Calls);
    createForm(Form1);
    createForm(Form2);
    createForm(Form3);
    const double period = Form1->Timer1->interval() / 1000.0;
    std::printf("  at one call per %d ms: %.4f %% of one core\n", Form1->Timer1->interval(),
                perCall / period * 100);
    Form1->show();
    const double idle = cpuShareOverRun(seconds, Ticks::None);
    const double empty = cpuShareOverRun(seconds, Ticks::Empty);
    const double running = cpuShareOverRun(seconds, Ticks::Check);
    if (Form3->isVisible())
        return 1; // the flag file should have kept it away
    std::printf("program, %.0f s each, %% of one core: no timer %.3f, empty ticks %.3f, "
                "checking ticks %.3f\n",
                seconds, idle * 100, empty * 100, running * 100);
    std::printf("  the ticks themselves: %.3f %%; the check on top of them: %.3f %%\n",
                (empty - idle) * 100, (running - empty) * 100);
    delete Form3;
    delete Form2;
    delete Form1;
    return 0;
}
