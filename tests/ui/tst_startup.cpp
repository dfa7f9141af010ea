/*
 * Checks that runStartUp runs its first callback, then the loop callback, and returns the loop's
 * result, and that an exception in the first one gives a single error box, exit code 1 and no
 * loop.
 */
#include "BoxWatcher.h"
#include "StartUp.h"

#include <QtTest>

#include <stdexcept>

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void errorBeforeTheLoop();
    void normalRun();
};

void TestStartUp::errorBeforeTheLoop()
{
    BoxWatcher boxes;
    bool looped = false;
    const int code = runStartUp(
        [](const char*& step) {
            // The step is written through the reference before the throw, so the box can name it
            // beside the exception's text.
            step = "creating Form2";
            throw std::runtime_error("Resource TForm2 not found");
        },
        [&] {
            looped = true;
            return 0;
        });
    QCOMPARE(code, 1);
    QVERIFY(!looped);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().title, QStringLiteral("Application Error"));
    QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("Resource TForm2 not found")));
    QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("creating Form2")));
}

void TestStartUp::normalRun()
{
    BoxWatcher boxes;
    QStringList steps;
    const int code = runStartUp([&](const char*& step) { steps << QString::fromUtf8(step); },
                                [&] {
                                    steps << QStringLiteral("loop");
                                    return 0;
                                });
    QCOMPARE(code, 0);
    // The callback writes no step here, so it sees the initial "starting".
    QCOMPARE(steps, (QStringList{"starting", "loop"}));
    QVERIFY(boxes.boxes.isEmpty());
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
