/*
 * Checks how CodeEntry::parse reads one line of the code box. Leading marks pick a command such as
 * a quantity, a listing or a free gift. A label matching the configured scale prefix and length
 * becomes a product code with a weight quantity, and anything else is a plain product code. Each
 * row gives the text, the scale settings and the expected kind, code, words and quantity. A second
 * test passes EntryBounds and expects a refusal whose text names the limit.
 */
#include "till/code_entry.h"
#include "till/scale_barcode.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets Kind be used as a QTest column and fetched with QFETCH.
Q_DECLARE_METATYPE(CodeEntry::Kind)

class TestCodeEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEntries_data();
    void readsEntries();
    void refusesQuantitiesBeyondBounds_data();
    void refusesQuantitiesBeyondBounds();
};

void TestCodeEntry::readsEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scalePrefix");
    QTest::addColumn<int>("scaleLength");
    QTest::addColumn<CodeEntry::Kind>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<double>("quantity");

    using Kind = CodeEntry::Kind;
    // Rows built by row use scale prefix 22 and length 13.
    const auto row = [](const char *name, const QString &text) -> QTestData & {
        return QTest::newRow(name) << text << u"22"_s << 13;
    };
    row("blanks", u"   "_s) << Kind::Nothing << QString() << QStringList() << 1.0;
    row("price list", u"***"_s) << Kind::ImportPriceList << QString() << QStringList() << 1.0;
    row("all products", u"."_s) << Kind::ListAllProducts << QString() << QStringList() << 1.0;
    row("code prefix", u".885"_s) << Kind::ListByCodePrefix << u"885"_s << QStringList() << 1.0;
    row("name words", u"/ab cd"_s) << Kind::ListByNameWords << QString() << QStringList{u"ab"_s, u"cd"_s} << 1.0;
    // A backslash works like a slash, and runs of blanks between words are skipped. From the
    // fourth word on the text is kept together, so "d e" is one word.
    row("backslash words, fourth takes the rest", u"\\a  b c d e"_s)
        << Kind::ListByNameWords << QString() << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d e"_s} << 1.0;
    row("quantity", u"*3"_s) << Kind::SetQuantity << QString() << QStringList() << 3.0;
    row("decimal quantity", u"* 2.5"_s) << Kind::SetQuantity << QString() << QStringList() << 2.5;
    // A quantity that is no number still gives SetQuantity, with the quantity left at 1.
    row("quantity not a number", u"*x"_s) << Kind::SetQuantity << QString() << QStringList() << 1.0;
    row("free gift ignores the rest", u"+8850001"_s) << Kind::FreeGiftNext << QString() << QStringList() << 1.0;
    // The label reads as prefix 22, the five-character code 00123, and 12505 taken in thousandths
    // as 12.505; the final 7 belongs to neither.
    row("scale label", u"2200123125057"_s) << Kind::ProductCode << u"00123"_s << QStringList() << 12.505;
    row("other prefix is a code", u"2100123125057"_s)
        << Kind::ProductCode << u"2100123125057"_s << QStringList() << 1.0;
    // Only text of the configured length is a label, so twelve characters stay a plain code.
    row("twelve characters is a code", u"220012312505"_s)
        << Kind::ProductCode << u"220012312505"_s << QStringList() << 1.0;
    row("code with apostrophe", u" O'NEIL-1 "_s) << Kind::ProductCode << u"O'NEIL-1"_s << QStringList() << 1.0;
    // Quantities round to three decimals: 1.23456 becomes 1.235.
    row("quantity keeps three decimals", u"*1.23456"_s) << Kind::SetQuantity << QString() << QStringList() << 1.235;
    row("largest quantity", u"*99999.999"_s) << Kind::SetQuantity << QString() << QStringList() << 99999.999;
    row("return of the largest quantity", u"*-99999.999"_s)
        << Kind::SetQuantity << QString() << QStringList() << -99999.999;
    // An embedded NUL or other control character is removed before the text is read.
    row("NUL inside a scanned code is dropped", u"8850\000123"_s)
        << Kind::ProductCode << u"8850123"_s << QStringList() << 1.0;
    row("control characters in name words are dropped", u"/น้ำ\x01 ดื่ม\x1b"_s)
        << Kind::ListByNameWords << QString() << QStringList{u"น้ำ"_s, u"ดื่ม"_s} << 1.0;
    // The prefix given as 25x still reads a label starting with 25: code 12345 and 01050 as 1.05.
    // Under that prefix a label starting with 22 is just a code.
    QTest::newRow("configured prefix and length")
        << u"2512345010500"_s << u"25x"_s << 13 << Kind::ProductCode << u"12345"_s << QStringList() << 1.05;
    QTest::newRow("label of the default prefix under another")
        << u"2200123125057"_s << u"25"_s << 13 << Kind::ProductCode << u"2200123125057"_s << QStringList() << 1.0;
}

void TestCodeEntry::readsEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, scalePrefix);
    QFETCH(int, scaleLength);
    QFETCH(CodeEntry::Kind, kind);
    QFETCH(QString, code);
    QFETCH(QStringList, words);
    QFETCH(double, quantity);

    const CodeEntry entry = CodeEntry::parse(text, ScaleBarcode(scalePrefix, scaleLength));
    QCOMPARE(entry.kind, kind);
    QCOMPARE(entry.code, code);
    QCOMPARE(entry.words, words);
    QCOMPARE(entry.quantity, quantity);
}

void TestCodeEntry::refusesQuantitiesBeyondBounds_data()
{
    QTest::addColumn<QString>("text");
    // Exponent forms, infinities and NaN are refused, as is *100000, the first whole number past
    // 99,999.999, in either sign.
    QTest::newRow("1e20") << u"*1e20"_s;
    QTest::newRow("1e39, past single precision") << u"*1e39"_s;
    QTest::newRow("inf") << u"*inf"_s;
    QTest::newRow("minus inf") << u"*-inf"_s;
    QTest::newRow("nan") << u"*nan"_s;
    QTest::newRow("a barcode scanned after the star") << u"*8850123000027"_s;
    QTest::newRow("just past the bound") << u"*100000"_s;
    QTest::newRow("a return past the bound") << u"*-100000"_s;
    QTest::newRow("scale label past a bound of 10") << u"2200123125057"_s;
}

void TestCodeEntry::refusesQuantitiesBeyondBounds()
{
    QFETCH(QString, text);
    EntryBounds bounds;
    // Star rows run against the default bounds, whose limit 99,999.999 must appear in the refusal
    // text. The scale label row lowers maxQuantity to 10, so its 12.505 is refused with 10.000 in
    // the text.
    if (!text.startsWith(u'*'))
        bounds.maxQuantity = 10;
    const CodeEntry entry = CodeEntry::parse(text, ScaleBarcode(u"22"_s, 13), bounds);
    QCOMPARE(entry.kind, CodeEntry::Kind::RefusedQuantity);
    QVERIFY(entry.refusal);
    const QString limit = text.startsWith(u'*') ? u"99,999.999"_s : u"10.000"_s;
    QVERIFY2(entry.refusal->text.contains(limit), qPrintable(entry.refusal->text));
}

QTEST_GUILESS_MAIN(TestCodeEntry)
#include "tst_code_entry.moc"
