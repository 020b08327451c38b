/*
 * Checks that TextExpression::parse splits template text into literal, field, sum, count, page,
 * page-count and date parts, and that it refuses unbalanced braces and references that are not of
 * the Table.Field shape. describe flattens each parsed part into a short string, so a whole part
 * list can be compared in one QCOMPARE. The last test reads the summaries an expression offers:
 * the fields it names, whether it aggregates, and whether it needs the total page count.
 */
#include "printing/text_expression.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextExpression : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsParts_data();
    void readsParts();
    void refusesMalformedText_data();
    void refusesMalformedText();
    void listsFieldsAndPageCount();
};

namespace {

using Kind = TextExpression::Part::Kind;

// "L:text", "F:Table.Field:format", "S:...", "C:...", "P", "N", "T:format" for each part.
QStringList describe(const TextExpression &expression)
{
    QStringList result;
    for (const TextExpression::Part &part : expression.parts()) {
        switch (part.kind) {
        case Kind::Literal: result << u"L:"_s + part.literal; break;
        // Field, sum and count all print field.text() followed by the format, so only the leading
        // letter tells them apart; an empty format leaves a trailing colon, as in
        // F:SaleOrder.txtId:.
        case Kind::Field: result << u"F:%1:%2"_s.arg(part.field.text(), part.format); break;
        case Kind::Sum: result << u"S:%1:%2"_s.arg(part.field.text(), part.format); break;
        case Kind::Count: result << u"C:%1:%2"_s.arg(part.field.text(), part.format); break;
        case Kind::Page: result << u"P"_s; break;
        case Kind::Pages: result << u"N"_s; break;
        case Kind::Today: result << u"T:"_s + part.format; break;
        }
    }
    return result;
}

} // namespace

void TestTextExpression::readsParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("literal only") << u"ขอบคุณ"_s << QStringList{u"L:ขอบคุณ"_s};
    // A null text parses successfully to no parts at all, not to one empty literal.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("field between literals")
        << u"เลขที่ {SaleOrder.txtId} ."_s << QStringList{u"L:เลขที่ "_s, u"F:SaleOrder.txtId:"_s, u"L: ."_s};
    QTest::newRow("number format") << u"{SaleOrder.FinalTotal:##,##0.00}"_s
                                   << QStringList{u"F:SaleOrder.FinalTotal:##,##0.00"_s};
    // Blanks around the reference are dropped, so this gives the same part as {Company.TaxId}.
    QTest::newRow("blanks inside braces") << u"{ Company.TaxId }"_s << QStringList{u"F:Company.TaxId:"_s};
    // Function names match regardless of case (sum, COUNT); only the sum carries a format here, so
    // the count's format is empty.
    QTest::newRow("sum and count")
        << u"{sum(SaleOrderDetails.TotalAmount):#,##0}/{COUNT(SaleOrderDetails.ProductCode)}"_s
        << QStringList{u"S:SaleOrderDetails.TotalAmount:#,##0"_s, u"L:/"_s, u"C:SaleOrderDetails.ProductCode:"_s};
    // Page and Pages are matched regardless of case too, and the slash between them stays a
    // literal part of its own.
    QTest::newRow("page of pages") << u"หน้า {Page}/{pages}"_s << QStringList{u"L:หน้า "_s, u"P"_s, u"L:/"_s, u"N"_s};
    QTest::newRow("today with date form") << u"{Today:thai-long}"_s << QStringList{u"T:thai-long"_s};
    // Each doubled brace yields one brace. The text around them, blank included, comes out as one
    // literal part rather than several.
    QTest::newRow("doubled braces are literal") << u"{{x}} {{"_s << QStringList{u"L:{x} {"_s};
}

void TestTextExpression::readsParts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);

    QString error;
    const auto expression = TextExpression::parse(text, &error);
    QVERIFY2(expression, qPrintable(error));
    QCOMPARE(describe(*expression), parts);
}

void TestTextExpression::refusesMalformedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    // Only a distinctive fragment of each message is checked, so the wording around it can change
    // without breaking these rows.
    QTest::newRow("open brace") << u"Total {SaleOrder.FinalTotal"_s << u"without its \"}\""_s;
    QTest::newRow("close brace") << u"Total }"_s << u"without its \"{\""_s;
    // A bare name with no table, empty braces and a three-part name all fail the same Table.Field
    // check and get the same message.
    QTest::newRow("field without table") << u"{FinalTotal}"_s << u"\"{FinalTotal}\" is neither"_s;
    QTest::newRow("empty braces") << u"{}"_s << u"\"{}\" is neither"_s;
    QTest::newRow("three parts") << u"{A.B.C}"_s << u"\"{A.B.C}\" is neither"_s;
}

void TestTextExpression::refusesMalformedText()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);

    QString error;
    QVERIFY(!TextExpression::parse(text, &error));
    QVERIFY2(error.contains(problem), qPrintable(error));
}

void TestTextExpression::listsFieldsAndPageCount()
{
    QString error;
    const auto expression = TextExpression::parse(u"{A.X} {sum(B.Y)} {Page}"_s, &error);
    QVERIFY(expression);
    // Fields used inside an aggregate are listed too, in the order they appear, and {Page} adds
    // nothing to the list.
    QCOMPARE(expression->fields(), (QList<FieldRef>{{u"A"_s, u"X"_s}, {u"B"_s, u"Y"_s}}));
    QVERIFY(expression->hasAggregate());
    // {Page} alone does not count as using the page count; only {Pages} does.
    QVERIFY(!expression->usesPageCount());
    QVERIFY(TextExpression::parse(u"{Pages}"_s, &error)->usesPageCount());
}

QTEST_APPLESS_MAIN(TestTextExpression)
#include "tst_text_expression.moc"
