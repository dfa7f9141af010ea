#include "core/Catalogue.h"
#include "core/GuideLoader.h"
#include "core/rtf/Reader.h"

#include <QFile>
#include <QtTest>

// Every guide of the bundled collection opens as the viewer would open it:
// a catalogue row finds its file, and the file reads as RTF without error or
// as plain text, with text in it.
class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void everyRowOpens_data();
    void everyRowOpens();
};

void TestSamples::everyRowOpens_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < core::GuideCount; ++row)
        QTest::addRow("%s", core::entryForRow(row)->DataFile.data()) << row;
}

void TestSamples::everyRowOpens()
{
    QFETCH(int, row);
    QString name = QString::fromUtf8(core::entryForRow(row)->DataFile.data(), 12).mid(3);
    QFile file(QStringLiteral(GUIDE_SAMPLE_DB "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 1000);
    const std::string data = bytes.toStdString();
    const core::LoadedGuide guide = core::loadGuideBytes(data);
    if (core::rtf::startsAsRtf(data)) {
        core::rtf::Document doc;
        const core::rtf::ReadStatus status = core::rtf::readRtf(data, doc);
        QVERIFY2(status.ok(), core::rtf::describeReadCode(status.code).data());
        QVERIFY(guide.isRtf);
        const QString text = QString::fromStdString(core::rtf::plainText(guide.rtf));
        QVERIFY(text.size() > 500);
        // Russian written as code-page escapes came through as Cyrillic, not
        // as '?' or U+FFFD; a few guides are in English.
        static const QRegularExpression cyrillicEscape(QStringLiteral("\\\\'[c-fC-F][0-9a-fA-F]"));
        if (QString::fromLatin1(bytes).contains(cyrillicEscape))
            QVERIFY(text.contains(QRegularExpression(QStringLiteral("[а-яА-Я]{4,}"))));
        QVERIFY(!text.contains(QChar(0xFFFD)));
        QVERIFY(!text.contains(QStringLiteral("??")));
    } else {
        QVERIFY(!guide.isRtf);
        QVERIFY(QString::fromStdString(guide.plainText).size() > 500);
    }
}

QTEST_APPLESS_MAIN(TestSamples)
#include "tst_samples.moc"
