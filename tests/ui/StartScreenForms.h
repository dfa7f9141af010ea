#pragma once

// The three windows of a run, created afresh for each test function in a
// temporary working folder of its own, as start-up creates them.

#include "../common/TestFiles.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

class StartScreenForms
{
public:
    // With `withDataFolder` false the working folder has no "db".
    bool create(bool withDataFolder = true)
    {
        if (!m_folder.enter(withDataFolder))
            return false;
        createForm(Form1);
        createForm(Form2);
        createForm(Form3);
        // No tick while the window is being shown, so a test decides when the
        // first one comes: by calling the handler, or by waiting for it.
        Form1->Timer1->stop();
        Form1->move(100, 100);
        Form1->show();
        const bool exposed = QTest::qWaitForWindowExposed(Form1);
        Form1->Timer1->start();
        return exposed;
    }

    void destroy()
    {
        delete Form3;
        delete Form2;
        delete Form1;
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        m_folder.leave();
    }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    testfiles::WorkFolder m_folder;
};
