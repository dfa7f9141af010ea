/*
 * Feeds field instructions to core::rtf::eqFieldText() and compares both of its results: whether
 * the instruction is an EQ field, and the plain text that remains once the layout switches are
 * resolved. One table drives the one test, and every row starts with an empty output string.
 */
#include "core/rtf/EqField.h"

#include <QString>
#include <QtTest>

class TestEqField : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
};

void TestEqField::text_data()
{
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<bool>("isEq");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ruby as Word writes it")
        << "EQ \\* jc2 \\* \"Font:MS Mincho\" \\* hps10 \\o\\ad(\\s\\up 9(かんじ),漢字)" << true
        << "漢字";
    // The field name may be in lower case after a blank, and the small text is dropped behind the
    // base as well as before it.
    QTest::newRow("ruby with the base first") << " eq \\o\\ac(漢,\\s\\do 4(かん))" << true << "漢";
    QTest::newRow("raised text outside an overstrike shows") << "EQ x\\s\\up 8(2)" << true << "x2";
    QTest::newRow("overstruck characters") << "EQ \\o(=,/)" << true << "=/";
    QTest::newRow("fraction and root") << "EQ \\f(1,2) + \\r(3,x)" << true << "1/2 + √x";
    QTest::newRow("brackets") << "EQ \\b\\lc\\[\\rc\\](a) \\b\\bc\\{(b) \\b(c)" << true
                              << "[a] {b} (c)";
    QTest::newRow("escaped comma and parentheses")
        << "EQ \\o(a\\,b\\(c\\),\\s\\up 5(r))" << true << "a,b(c)";
    // The sum loses its limits 1 and n, and the displacement leaves nothing, so z directly follows
    // k.
    QTest::newRow("list, array, integral, displacement")
        << "EQ \\l(a,b) \\a\\al\\co2(1,2,3,4) \\i\\su(1,n,k)\\d\\fo10()z" << true
        << "a,b 1 2 3 4 ∑kz";
    QTest::newRow("unclosed arguments end with the text")
        << "EQ \\o(\\s\\up 9(r),漢" << true << "漢";
    // Sixteen switches deep, the rest of the nesting reads as text.
    QTest::newRow("deep nesting is bounded")
        << "EQ " + QString("\\x(").repeated(40) + "a" + QString(")").repeated(40) << true
        << QString("(").repeated(24) + "a" + QString(")").repeated(24);
    // Starting with the letters EQ is not enough, and a refused instruction leaves the output
    // empty.
    QTest::newRow("not an EQ field") << "EQUATION x" << false << "";
    QTest::newRow("hyperlink") << "HYPERLINK \"x\"" << false << "";
}

void TestEqField::text()
{
    QFETCH(QString, instruction);
    QFETCH(bool, isEq);
    QFETCH(QString, expected);
    std::string out;
    // Kept in a variable because the view passed below points into it.
    const QByteArray utf8 = instruction.toUtf8();
    QCOMPARE(core::rtf::eqFieldText({utf8.constData(), std::size_t(utf8.size())}, out), isEq);
    QCOMPARE(QString::fromStdString(out), expected);
}

QTEST_APPLESS_MAIN(TestEqField)
#include "tst_eqfield.moc"
