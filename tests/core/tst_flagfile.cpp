#include "core/FlagFile.h"

#include <QtTest>

#include <climits>
#include <string>

namespace {

// -1 in "number" marks content whose first token is not a number.
constexpr int NotANumber = -1;

QByteArray bytes(std::string_view s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TestFlagFile : public QObject
{
    Q_OBJECT

private slots:
    void contentValue_data();
    void contentValue();
    void scannerPieces_data();
    void scannerPieces();
};

void TestFlagFile::contentValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("number"); // 1 when the content reads as a number, else NotANumber
    QTest::addColumn<int>("value");

    auto row = [](const char* tag, std::string_view content, int value) {
        QTest::newRow(tag) << bytes(content) << 1 << value;
    };
    auto bad = [](const char* tag, std::string_view content) {
        QTest::newRow(tag) << bytes(content) << NotANumber << 0;
    };

    row("single 1", "1", 1);
    row("digit 5 alone", "5", 5);
    row("5 CR LF", "5\r\n", 5);
    row("blanks, LF, 5", "  \n5", 5);
    row("5, blank, text", "5 abc", 5);
    row("plus 5", "+5", 5);
    row("leading zero", "05", 5);
    row("dollar 5", "$5", 5);
    row("0x5", "0x5", 5);
    row("0X5", "0X5", 5);
    row("x5", "x5", 5);
    row("X5", "X5", 5);
    row("minus 5", "-5", -5);
    row("6", "6", 6);
    row("50", "50", 50);
    row("empty", "", 0);
    row("blanks and line ends only", " \r\n\t \n", 0);
    row("control bytes skipped", std::string_view("\x00\x01\x1F 5", 5), 5);
    row("NUL ends the token", std::string_view("5\x00" "7", 3), 5);
    row("largest", "2147483647", INT_MAX);
    row("smallest", "-2147483648", INT_MIN);
    row("32 zeros then 5", std::string(32, '0') + "5", 0);
    row("cut after 32 bytes", std::string(31, '0') + "56", 5);
    row("0x1A then 5", "\x1A" "5", 0);
    row("0x1A after blanks", "  \x1A 5", 0);
    row("0x1A ends the token", "5\x1A" "7", 5);
    row("eight F digits", "$FFFFFFFF", -1);
    row("hex lower case", "0xff", 255);
    row("hex largest", "$7fffffff", INT_MAX);
    row("hex top bit", "0x80000000", INT_MIN);
    row("minus hex", "-$1", -1);
    row("minus hex top bit", "-$80000000", INT_MIN);
    row("leading hex zeros do not count", "$0000000005", 5);
    row("zero", "0", 0);

    bad("5abc", "5abc");
    bad("abc", "abc");
    bad("lone plus", "+");
    bad("lone minus", "-");
    bad("lone dollar", "$");
    bad("lone 0x", "0x");
    bad("lone x", "x");
    bad("UTF-8 BOM then 5", "\xEF\xBB\xBF" "5");
    bad("2147483648", "2147483648");
    bad("-2147483649", "-2147483649");
    bad("huge decimal", "99999999999999999999");
    bad("nine hex digits", "$100000000");
    bad("not a hex digit", "$5g");
    bad("two signs", "+-5");
    bad("sign after digits", "5-");
    bad("sign after prefix", "$-5");
    bad("two prefixes", "0x$5");
    bad("decimal point", "5.0");
    bad("32 bytes out of range", "1" + std::string(31, '0'));
}

void TestFlagFile::contentValue()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QFETCH(int, value);

    const auto result = core::flagValueOf(std::string_view(content.constData(),
                                                           static_cast<std::size_t>(content.size())));
    QCOMPARE(result.has_value(), number != NotANumber);
    if (result)
        QCOMPARE(*result, value);
}

// The file is read in pieces; a token split across two pieces must read as
// it does whole, wherever the split falls.
void TestFlagFile::scannerPieces_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("token");
    QTest::newRow("blanks then hex") << QByteArray("  \r\n  0x1F rest") << QByteArray("0x1F");
    QTest::newRow("long token cut") << QByteArray(40, '7') << QByteArray(32, '7');
    QTest::newRow("end mark") << QByteArray(" 12\x1A" "34") << QByteArray("12");
    QTest::newRow("blanks only") << QByteArray(" \t\n") << QByteArray();
}

void TestFlagFile::scannerPieces()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, token);
    const std::string_view all(content.constData(), static_cast<std::size_t>(content.size()));
    for (std::size_t split = 0; split <= all.size(); ++split) {
        core::FlagTokenScanner scanner;
        if (!scanner.feed(all.substr(0, split)))
            scanner.feed(all.substr(split));
        QCOMPARE(bytes(scanner.token()), token);
    }
}

QTEST_GUILESS_MAIN(TestFlagFile)
#include "tst_flagfile.moc"
