/*
 * Checks that BillGridModel::reload updates its rows with removal, change and insertion signals
 * instead of a reset. Three lines A, B and C are stored in the work database and loaded once, then
 * one Change is applied to the stored lines and a second reload is watched with signal spies. The
 * rows each signal names and the codes shown afterwards are compared with the expected lists,
 * while QAbstractItemModelTester checks the model stays consistent.
 */
#include "sale/bill_lines.h"
#include "tests/till/sales_fixture.h"
#include "till/ui/bill_grid_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What is done to the three lines A, B and C before the grid reads them again.
enum class Change { Nothing, AppendLine, EditSecondLine, RemoveFirstLine, RemoveLastAndAppend, EmptyBill };

// Each test line has its code as its name and a unit price of 10, so lines differ only by code and
// quantity.
BillLine lineOf(const QString &code, double quantity)
{
    BillLine line;
    line.productCode = code;
    line.productName = code;
    line.quantity = quantity;
    line.unitPrice = Money::fromDouble(10);
    return line;
}

// BillLines numbers lines from 1, so line(2) is B and remove(3) is C, while the model's rows count
// from 0.
bool apply(Change change, BillLines &lines)
{
    switch (change) {
    case Change::Nothing:
        return true;
    case Change::AppendLine: {
        BillLine line = lineOf(u"D"_s, 1);
        return lines.append(line);
    }
    case Change::EditSecondLine: {
        std::optional<BillLine> line = lines.line(2);
        line->quantity = 5;
        return lines.update(*line);
    }
    case Change::RemoveFirstLine:
        return lines.remove(1);
    // D is appended after C is removed, and the expected data shows this as row 2 changed rather
    // than a removal and an insertion.
    case Change::RemoveLastAndAppend: {
        BillLine line = lineOf(u"D"_s, 1);
        return lines.remove(3) && lines.append(line);
    }
    case Change::EmptyBill:
        return lines.clear();
    }
    return false;
}

// Flattens each signal's range into single rows. dataChanged carries top-left and bottom-right
// indexes as arguments 0 and 1, while rowsRemoved and rowsInserted carry the parent first, so
// their first and last rows are arguments 1 and 2. A removal of rows 0 to 2 gives {0, 1, 2}.
QList<int> rowsOf(const QSignalSpy &spy, int firstArgument)
{
    QList<int> rows;
    for (const QList<QVariant> &signal : spy) {
        const int first = firstArgument == 0 ? signal.at(0).toModelIndex().row() : signal.at(firstArgument).toInt();
        const int last = firstArgument == 0 ? signal.at(1).toModelIndex().row() : signal.at(firstArgument + 1).toInt();
        for (int row = first; row <= last; ++row)
            rows << row;
    }
    return rows;
}

} // namespace

class TestBillGridModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reloadSignalsOnlyTheRowsThatChanged_data();
    void reloadSignalsOnlyTheRowsThatChanged();
};

void TestBillGridModel::reloadSignalsOnlyTheRowsThatChanged_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QList<int>>("inserted");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("nothing changed") << Change::Nothing << QList<int>{} << QList<int>{} << QList<int>{}
                                     << QStringList{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("a line added") << Change::AppendLine << QList<int>{} << QList<int>{} << QList<int>{3}
                                  << QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    QTest::newRow("the second line edited") << Change::EditSecondLine << QList<int>{} << QList<int>{1} << QList<int>{}
                                            << QStringList{u"A"_s, u"B"_s, u"C"_s};
    QTest::newRow("the first line deleted") << Change::RemoveFirstLine << QList<int>{0} << QList<int>{}
                                            << QList<int>{} << QStringList{u"B"_s, u"C"_s};
    QTest::newRow("the last line replaced under its number")
        << Change::RemoveLastAndAppend << QList<int>{} << QList<int>{2} << QList<int>{}
        << QStringList{u"A"_s, u"B"_s, u"D"_s};
    // Clearing the bill removes rows 0, 1 and 2 and inserts nothing.
    QTest::newRow("every line gone") << Change::EmptyBill << QList<int>{0, 1, 2} << QList<int>{} << QList<int>{}
                                     << QStringList{};
}

void TestBillGridModel::reloadSignalsOnlyTheRowsThatChanged()
{
    QFETCH(Change, change);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, changed);
    QFETCH(QList<int>, inserted);
    QFETCH(QStringList, codes);
    SalesFixture fixture(TestDatabase::engines().constFirst());
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    BillLines lines(fixture.work());
    for (const QString &code : {u"A"_s, u"B"_s, u"C"_s}) {
        BillLine line = lineOf(code, 1);
        QVERIFY2(lines.append(line), qPrintable(lines.lastError()));
    }
    // The edit callback refuses every edit, and this test makes none through the grid.
    BillGridModel model(lines, [](int, LineField, const QString &) { return false; });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QString error;
    QVERIFY2(model.reload(&error), qPrintable(error));

    QVERIFY2(apply(change, lines), qPrintable(lines.lastError()));
    // The spies start after the first reload and the change, so they hear only the second reload.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY2(model.reload(&error), qPrintable(error));

    QCOMPARE(resets.size(), 0);
    QCOMPARE(rowsOf(removals, 1), removed);
    QCOMPARE(rowsOf(changes, 0), changed);
    QCOMPARE(rowsOf(insertions, 1), inserted);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.lineAt(row)->productCode;
    QCOMPARE(shown, codes);
}

QTEST_MAIN(TestBillGridModel)
#include "tst_bill_grid_model.moc"
