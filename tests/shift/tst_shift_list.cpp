#include "data/database.h"
#include "shift/shift_list.h"
#include "shift/shift_store.h"
#include "tests/shift/shift_day.h"

#include <QTest>

using namespace Qt::StringLiterals;

using ShiftIds = QList<qint64>;

// The owner's list of shifts by day with their over/short, and who may see which.
class TestShiftList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsShiftsByDay_data();
    void listsShiftsByDay();
};

namespace {

constexpr qint64 Somchai = 7;
constexpr qint64 Malee = 8;

QDate day(int dayOfMonth)
{
    return QDate(2024, 3, dayOfMonth);
}

// Opens a shift with a float of 500 on the day and closes it counted at `counted`
// (nothing is sold, so over/short is counted − 500); counted < 0 leaves it open.
qint64 shiftOn(ShiftStore &store, const QString &till, qint64 employee, int dayOfMonth, double counted,
               QString *error)
{
    const QDateTime opened(day(dayOfMonth), QTime(8, 0));
    const auto start = store.openOrContinue(till, employee, ShiftDay::baht(500), opened, error);
    if (!start)
        return 0;
    if (counted < 0)
        return start->shift.shiftId;
    CashCount count;
    count.setTotal(ShiftDay::baht(counted));
    return store.close(start->shift.shiftId, count, employee, opened.addSecs(8 * 3600), error)
               ? start->shift.shiftId
               : 0;
}

} // namespace

void TestShiftList::listsShiftsByDay_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("viewer");
    QTest::addColumn<int>("right");
    QTest::addColumn<ShiftIds>("seen");           // positions among the four shifts made
    QTest::addColumn<QList<Money>>("dayOverShort");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: the owner sees every shift", qPrintable(engine))
            << engine << qint64(1) << 1 << ShiftIds{0, 1, 2, 3}
            << QList<Money>{ShiftDay::baht(-20.5), ShiftDay::baht(10)};
        QTest::addRow("%s: an exclusive login too", qPrintable(engine))
            << engine << qint64(2) << 3 << ShiftIds{0, 1, 2, 3}
            << QList<Money>{ShiftDay::baht(-20.5), ShiftDay::baht(10)};
        QTest::addRow("%s: a cashier sees his own only", qPrintable(engine))
            << engine << Somchai << 2 << ShiftIds{0, 2} << QList<Money>{ShiftDay::baht(-20.5), Money()};
        QTest::addRow("%s: another cashier his", qPrintable(engine))
            << engine << Malee << 0 << ShiftIds{1, 3} << QList<Money>{Money(), ShiftDay::baht(10)};
    }
}

void TestShiftList::listsShiftsByDay()
{
    QFETCH(QString, engine);
    QFETCH(qint64, viewer);
    QFETCH(int, right);
    QFETCH(ShiftIds, seen);
    QFETCH(QList<Money>, dayOverShort);
    ShiftDay shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    ShiftStore store(shop.shop());
    QString error;
    const ShiftIds made = {shiftOn(store, u"A"_s, Somchai, 1, 479.5, &error),  // 20.50 short
                           shiftOn(store, u"B"_s, Malee, 1, 500, &error),
                           shiftOn(store, u"A"_s, Somchai, 2, -1, &error),     // still open
                           shiftOn(store, u"B"_s, Malee, 2, 510, &error)};     // 10 over
    QVERIFY2(!made.contains(0), qPrintable(error));

    const auto rows = ShiftList::read(shop.shop(), day(1), day(2), ShiftViewer{viewer, right}, &error);
    QVERIFY2(rows, qPrintable(error));
    ShiftIds listed;
    for (const ShiftListRow &row : *rows)
        listed << row.shiftId;
    ShiftIds expected;
    for (qint64 position : seen)
        expected << made[position];
    QCOMPARE(listed, expected);

    QList<Money> overShort;
    for (const ShiftDayTotal &total : ShiftList::byDay(*rows))
        overShort << total.overShort;
    QCOMPARE(overShort, dayOverShort);
}

QTEST_GUILESS_MAIN(TestShiftList)
#include "tst_shift_list.moc"
