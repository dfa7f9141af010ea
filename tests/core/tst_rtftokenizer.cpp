/*
 * Checks how RTF bytes are cut into tokens, and that the entries which read ahead give the same
 * result as reading token by token. Expected results are written as one string of token
 * descriptions joined by '|', which dumpTokens builds by calling next() until an end token. The
 * tests for takeText and skipHexEscapes run that call first, then give the bytes from offset() on
 * to a fresh tokenizer, so a wrong stopping place shows up in the remaining tokens. Tests share no
 * state: each builds its own Tokenizer over a view of bytes that must outlive it.
 */
#include "core/rtf/Tokenizer.h"

#include "core/rtf/ControlWords.h"
#include "core/rtf/TokenizerCheck.h"

#include <QString>
#include <QtTest>

using core::rtf::Token;
using core::rtf::Tokenizer;
using core::rtf::TokenKind;

namespace {

// The closing token is described before the loop stops, so an expected string finishes with "end"
// or "bin past end".
QString dumpTokens(std::string_view input)
{
    Tokenizer tokenizer(input);
    QStringList parts;
    // Each token consumes at least one byte, so this bound is never reached by
    // a working tokenizer; it keeps a broken one from looping for ever.
    for (std::size_t i = 0; i <= input.size() + 1; ++i) {
        const Token t = tokenizer.next();
        const std::string d = core::rtf::describeToken(t);
        // Latin-1 turns each byte into one character, so a raw 0xCF in a text token stays a single
        // character; read as UTF-8 it would be an invalid sequence.
        parts << QString::fromLatin1(d.data(), static_cast<qsizetype>(d.size()));
        if (t.kind == TokenKind::End || t.kind == TokenKind::BinPastEnd)
            break;
    }
    return parts.join(QLatin1Char('|'));
}

} // namespace

// QtTest finds the private slots through the meta-object. A slot with the suffix _data fills the
// table for the slot of the same name, which then runs once per row.
class TestRtfTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void offsets();
    void takeText_data();
    void takeText();
    void skipHexEscapes_data();
    void skipHexEscapes();
    void wordLookup_data();
    void wordLookup();
    void sideEntriesAgree_data();
    void sideEntriesAgree();
};

void TestRtfTokenizer::tokens_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("group, word, delimiting space")
        << QByteArray("{\\rtf1 Hi}") << "{|word rtf 1|text \"Hi\"|}|end";
    // The first of the two spaces ends the word and is swallowed, the second belongs to the text.
    QTest::newRow("only one space is the delimiter")
        << QByteArray("\\b  x") << "word b|text \" x\"|end";
    QTest::newRow("negative parameter") << QByteArray("\\li-720x") << "word li -720|text \"x\"|end";
    // A hyphen starts a parameter only when a digit follows; otherwise the word ends before it and
    // the hyphen is kept.
    QTest::newRow("hyphen without digits is text")
        << QByteArray("\\li-x") << "word li|text \"-x\"|end";
    // Twenty nines do not fit an int, so the value stops at the maximum, yet all the digits and
    // the delimiting space are still consumed.
    QTest::newRow("parameter saturates high")
        << QByteArray("\\fs99999999999999999999 a") << "word fs 2147483647|text \"a\"|end";
    QTest::newRow("parameter saturates low")
        << QByteArray("\\fs-99999999999999999999") << "word fs -2147483648|end";
    // The word is flagged, not split: its forty letters, the parameter 1 and the space are all
    // consumed, so none of them leaks into the text.
    QTest::newRow("too long a word is read whole")
        << QByteArray("\\" + QByteArray(40, 'a') + "1 x")
        << "word " + QString(40, u'a') + " 1 (too long)|text \"x\"|end";
    QTest::newRow("hex bytes") << QByteArray("\\'e0\\'FF\\'0a") << "hex e0|hex ff|hex 0a|end";
    QTest::newRow("hex cut off at the end") << QByteArray("a\\'4") << "text \"a\"|bad hex|end";
    // The valid first digit is consumed with the broken escape and g is left as text. In the next
    // row neither z is a digit, so both stay.
    QTest::newRow("hex with a bad second digit") << QByteArray("\\'4g") << "bad hex|text \"g\"|end";
    QTest::newRow("hex with no digits") << QByteArray("\\'zz") << "bad hex|text \"zz\"|end";
    QTest::newRow("control symbols")
        << QByteArray("\\~\\{\\\\\\*") << "symbol ~|symbol {|symbol \\|symbol *|end";
    QTest::newRow("backslash before a line end is a paragraph")
        << QByteArray("a\\\r\nb\\\nc")
        << "text \"a\"|symbol \\n|text \"b\"|symbol \\n|text \"c\"|end";
    // The length is passed because a plain literal would end at its first NUL. Seven also takes in
    // the literal's closing NUL, so one in last place is dropped too.
    QTest::newRow("line ends and NUL are dropped")
        << QByteArray("a\r\nb\0c", 7) << "text \"a\"|text \"b\"|text \"c\"|end";
    QTest::newRow("lone backslash at the end") << QByteArray("a\\") << "text \"a\"|end";
    // After the delimiting space the three data bytes are an opening brace, a closing brace and a
    // backslash; the last brace is then an ordinary group end.
    QTest::newRow("bin data is raw, braces included")
        << QByteArray("\\bin3 {}\\}") << "binary 3|}|end";
    QTest::newRow("bin without a parameter holds nothing")
        << QByteArray("\\bin x") << "binary 0|text \"x\"|end";
    QTest::newRow("bin to the last byte") << QByteArray("\\bin2 ab") << "binary 2|end";
    QTest::newRow("bin past the end") << QByteArray("\\bin5 ab") << "bin past end";
    // With a count at the int maximum, an end position worked out as an int would overflow; the
    // result must be the same as for a small count that is too large.
    QTest::newRow("huge bin") << QByteArray("\\bin2147483647 ab") << "bin past end";
    QTest::newRow("raw bytes stay in the text")
        << QByteArray("\xcf\xf0\t!") << QString::fromLatin1("text \"\xcf\xf0\t!\"|end");
}

void TestRtfTokenizer::tokens()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    // Raw bytes are compared one for one with Latin-1, which maps each byte to
    // the character of the same value.
    QCOMPARE(
        dumpTokens(std::string_view(input.constData(), static_cast<std::size_t>(input.size()))),
        expected);
}

// Offsets point at a token's first byte. The space at 3 belongs to the word begun at 1, so the
// text starts at 4. The failing binary token reports 6, its backslash, not the place where its
// data would start.
void TestRtfTokenizer::offsets()
{
    Tokenizer t("{\\b x}\\bin9 ");
    QCOMPARE(t.next().offset, 0u);
    QCOMPARE(t.next().offset, 1u);
    QCOMPARE(t.next().offset, 4u);
    QCOMPARE(t.next().offset, 5u);
    const Token past = t.next();
    QCOMPARE(past.kind, TokenKind::BinPastEnd);
    QCOMPARE(past.offset, 6u);
}

void TestRtfTokenizer::takeText_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("rest"); // the tokens after the run

    QTest::newRow("escapes and spaces")
        << QByteArray("\\'cf\\'f0 x\\'E8{") << QByteArray("\xCF\xF0 x\xE8") << "{|end";
    // A raw NUL is skipped inside a run, whereas the escaped one in the next row stops it and
    // stays behind as a hex token.
    QTest::newRow("line ends and NUL dropped")
        << QByteArray("a\r\nb\0c\\par", 10) << QByteArray("abc") << "word par|end";
    QTest::newRow("a NUL escape ends it")
        << QByteArray("\\'e0\\'00x") << QByteArray("\xE0") << "hex 00|text \"x\"|end";
    // The run must stop before the backslash of the broken escape, not after the digit 4, or the
    // remaining tokens would lack "bad hex".
    QTest::newRow("a broken escape ends it")
        << QByteArray("\\'e0\\'4zx") << QByteArray("\xE0") << "bad hex|text \"zx\"|end";
    QTest::newRow("an escape cut by the end ends it")
        << QByteArray("a\\'e") << QByteArray("a") << "bad hex|end";
    QTest::newRow("a control symbol ends it")
        << QByteArray("a\\~b") << QByteArray("a") << "symbol ~|text \"b\"|end";
    // A run may be empty: nothing is appended and the offset stays at the brace.
    QTest::newRow("group end") << QByteArray("}") << QByteArray() << "}|end";
    QTest::newRow("bytes of a code page as they stand")
        << QByteArray("\xC0\xE0 \\'e0\xFF\\b") << QByteArray("\xC0\xE0 \xE0\xFF") << "word b|end";
    // Longer than any buffer the run might be gathered in.
    QTest::newRow("a long run") << QByteArray("\\'e0\\'ff").repeated(3000) + "\\'e"
                                << QByteArray("\xE0\xFF").repeated(3000) << "bad hex|end";
}

// The reader takes runs of text in one go; what it takes must be what the
// tokens would have given, and the tokens after it must be unchanged.
void TestRtfTokenizer::takeText()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, text);
    QFETCH(QString, rest);
    const std::string_view bytes(input.constData(), static_cast<std::size_t>(input.size()));
    Tokenizer t(bytes);
    // The leading "<" shows that takeText appends to the string and keeps what it already holds.
    std::string taken = "<";
    t.takeText(taken);
    QCOMPARE(QByteArray::fromStdString(taken), "<" + text);
    QCOMPARE(dumpTokens(bytes.substr(t.offset())), rest);

    // Decoded as it is taken, the run must be the same bytes decoded after.
    core::CodePageDecoder cyrillic(1251);
    std::string expected = "<";
    cyrillic.decode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                    expected);
    Tokenizer decoding(bytes);
    std::string decoded = "<";
    // This overload maps bytes through the table while it gathers them. That may change what is
    // written but not where the run ends, hence the comparison of offsets below.
    decoding.takeText(*cyrillic.singleByteTable(), decoded);
    QCOMPARE(QByteArray::fromStdString(decoded), QByteArray::fromStdString(expected));
    QCOMPARE(decoding.offset(), t.offset());
}

void TestRtfTokenizer::skipHexEscapes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("rest");
    QTest::newRow("fewer than there are")
        << QByteArray("\\'3f\\'3fx") << 1 << 1 << "hex 3f|text \"x\"|end";
    // Here an escaped NUL counts like any other escape, although it ends a run in takeText. Five
    // are asked for, two are found, and the space is left unread.
    QTest::newRow("up to other text") << QByteArray("\\'3f\\'00 x") << 5 << 2 << "text \" x\"|end";
    // A broken escape is neither counted nor consumed.
    QTest::newRow("a broken escape stays")
        << QByteArray("\\'3f\\'zz") << 5 << 1 << "bad hex|text \"zz\"|end";
    QTest::newRow("none asked") << QByteArray("\\'3f") << 0 << 0 << "hex 3f|end";
}

// What "\uN" skips at once must be what counting tokens would have skipped.
void TestRtfTokenizer::skipHexEscapes()
{
    QFETCH(QByteArray, input);
    QFETCH(int, count);
    QFETCH(int, skipped);
    QFETCH(QString, rest);
    const std::string_view bytes(input.constData(), static_cast<std::size_t>(input.size()));
    Tokenizer t(bytes);
    // The skip has to come first, as the next line cuts the input at the offset it leaves behind.
    QCOMPARE(t.skipHexEscapes(count), skipped);
    QCOMPARE(dumpTokens(bytes.substr(t.offset())), rest);
}

void TestRtfTokenizer::wordLookup_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("found"); // the table's name, empty for none

    // The input is two bytes long, so reading eight at once would run past its end.
    QTest::newRow("one letter, at the end") << QByteArray("\\b") << "b";
    // More than eight bytes are left here, and those after the name must not find their way into
    // the key.
    QTest::newRow("short, text after") << QByteArray("\\par abcdefgh") << "par";
    QTest::newRow("eight letters") << QByteArray("\\brdrdash\\par") << "brdrdash";
    QTest::newRow("eight letters, at the end") << QByteArray("\\brdrdash") << "brdrdash";
    // These share their first eight letters, and so their key.
    QTest::newRow("nine letters") << QByteArray("\\brdrdashd\\par") << "brdrdashd";
    QTest::newRow("ten letters") << QByteArray("\\brdrdashdd ") << "brdrdashdd";
    // This name and the one above share the key of "brdrdash"; only comparing the rest of the name
    // tells dd from sm.
    QTest::newRow("ten letters, another tail") << QByteArray("\\brdrdashsm ") << "brdrdashsm";
    QTest::newRow("a tail nobody knows") << QByteArray("\\brdrdashxx ") << "";
    // The key alone would match a longer word in the table, so the length of the name has to count
    // as well.
    QTest::newRow("the first eight of a longer word") << QByteArray("\\clvertal ") << "";
    QTest::newRow("a known word and more") << QByteArray("\\highlights ") << "";
    QTest::newRow("parameter after") << QByteArray("\\highlight4x") << "highlight";
    QTest::newRow("unknown") << QByteArray("\\insrsid123 ") << "";
}

// A word's key is read from the input in one piece where it can be: it must
// be the key of its name, and find that name in the table and nothing else.
void TestRtfTokenizer::wordLookup()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, found);
    Tokenizer tokenizer(
        std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
    const Token t = tokenizer.next();
    QCOMPARE(t.kind, TokenKind::ControlWord);
    QCOMPARE(t.nameKey, core::rtf::nameKey(t.name));
    const core::rtf::WordInfo* info = core::rtf::lookupWord(t.name, t.nameKey);
    // A null result becomes an empty string, which is how the rows mark a word that is not in the
    // table.
    const QString name =
        info ? QString::fromLatin1(info->name.data(), static_cast<qsizetype>(info->name.size()))
             : QString();
    QCOMPARE(name, found);
    // Looking up by name alone must return the very same entry, or null in the same cases.
    QCOMPARE(core::rtf::lookupWord(t.name), info);
}

// There is no column for an expected result, because the checker compares the tokenizer with
// itself. A row only has to bring it to an awkward place.
void TestRtfTokenizer::sideEntriesAgree_data()
{
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("escapes, spaces, a group") << QByteArray("{\\'cf\\'f0 x\\'E8{\\b y}\\'41\\'42}");
    QTest::newRow("line ends and NUL inside runs and between escapes")
        << QByteArray("a\r\nb\0c\\'e0\r\n\\'e1\n\\par\r\n\r\nd", 26);
    QTest::newRow("NUL, broken and cut escapes") << QByteArray("\\'e0\\'00x\\'4zx\\'e\\'");
    // The literal is split because a hex escape takes every hex digit that follows: "\xE9def"
    // would be read as one escape.
    QTest::newRow("raw bytes of a code page among ASCII")
        << QByteArray("abc\xE9"
                      "def \xC0\xE0 \\'e0\xFF\\b ghi");
    // Covers a negative parameter, a plain '?' after the word, a space as delimiter, and
    // 12345678901, which is too large for an int.
    QTest::newRow("unicode words and their stand-ins")
        << QByteArray("\\u1087\\'3f\\u-3913?\\u1072 \\'3f\\'3f x\\u12345678901\\'3f");
    QTest::newRow("words that only begin like unicode")
        << QByteArray("\\uc1\\ul\\u\\u-x\\u -5\\ud{\\u5");
    QTest::newRow("unicode word after a line end")
        << QByteArray("\\u1087\r\n\\'3f\\u1088\n\\u1089");
    QTest::newRow("binary data that looks like markup")
        << QByteArray("\\bin8 \\'41\\u65x\\'42 after\\bin99 \\'43");
    QTest::newRow("control symbols") << QByteArray("a\\~b\\\\c\\{d\\}\\-\\\ne");
    QTest::newRow("a run longer than any buffer")
        << QByteArray("\\'e0\\'ff").repeated(600) + QByteArray("plain ").repeated(300) + "\\'e";
}

// The reader takes text, stand-ins and "\uN" words through side entries that
// read ahead of the tokens; at every token's edge each must give what the
// tokens give for the same bytes, and stop where they stop.
void TestRtfTokenizer::sideEntriesAgree()
{
    QFETCH(QByteArray, input);
    const std::string mismatch = core::rtf::checkTokenizerSideEntries(
        std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
    // An empty string means agreement. Comparing strings makes a failure print the mismatch that
    // was returned.
    QCOMPARE(QString::fromStdString(mismatch), QString());
}

QTEST_APPLESS_MAIN(TestRtfTokenizer)
#include "tst_rtftokenizer.moc"
