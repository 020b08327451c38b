/*
 * Drives ShiftListWindow on a shop with three shifts and reads its grid back as text, for each
 * engine and viewer. makeShifts adds the two cashiers' names and their shifts. The window opens on
 * the first day; the test moves the last date, clicks Show, and compares every grid line,
 * including the day total rows. The second test opens the list from ShiftWindow with F7 and
 * catches the dialog's grid through the runDialog hook.
 */
#include "data/database.h"
#include "shift/ui/shift_list_form.h"
#include "shift/ui/shift_list_window.h"
#include "shift/ui/shift_window.h"
#include "tests/shift/shift_day.h"
#include "widgets/scripted_prompts.h"
#include "widgets/thai_date_edit.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The owner's shift list on a small shop: a shift's expected and counted cash and over/short,
// the day's total, the dates chosen, and a cashier kept to his own shifts.
class TestShiftListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsShiftsOfTheDay_data();
    void listsShiftsOfTheDay();
    void opensFromTheShiftWindow_data() { TestDatabase::addEngineRows(); }
    void opensFromTheShiftWindow();
};

namespace {

constexpr qint64 Owner = 1;
constexpr qint64 Somchai = 7;
constexpr qint64 Malee = 8;

QDate day(int dayOfMonth)
{
    return QDate(2024, 3, dayOfMonth);
}

// Somchai 20.50 short and Malee 10 over on the 1st; Somchai's shift of the 2nd still open.
bool makeShifts(ShiftDay &shop, QString *error)
{
    for (const auto &[id, name] : QList<QPair<qint64, QString>>{{Somchai, u"สมชาย"_s}, {Malee, u"มาลี"_s}}) {
        // The names are inserted so the grid's cashier column has text to show.
        if (!shop.shop().exec(u"INSERT INTO Employees (EmployeeId, EmployeeName) VALUES (?, ?)"_s, {id, name})) {
            *error = shop.shop().lastError();
            return false;
        }
    }
    // Malee is 10 over here, so the first day's total is -20.50 + 10 = 10.50 short.
    const bool made = shop.shiftWithoutSales(u"A"_s, Somchai, day(1), 479.5) != 0
                      && shop.shiftWithoutSales(u"B"_s, Malee, day(1), 510) != 0
                      && shop.shiftWithoutSales(u"A"_s, Somchai, day(2), -1) != 0;
    if (!made)
        *error = shop.error();
    return made;
}

QString cell(const ShiftListForm &form, int row, ShiftListForm::Column column)
{
    const QTableWidgetItem *item = form.grid->item(row, column);
    // A missing item reads as empty, which is how total rows show blank cells.
    return item ? item->text() : QString();
}

// The grid's rows as "cashier|expected|counted|over/short", a day's total row with its caption.
QStringList gridLines(const ShiftListForm &form)
{
    QStringList lines;
    for (int row = 0; row < form.grid->rowCount(); ++row) {
        lines << QStringList{cell(form, row, ShiftListForm::Cashier), cell(form, row, ShiftListForm::Expected),
                             cell(form, row, ShiftListForm::Counted), cell(form, row, ShiftListForm::OverShort)}
                     .join(u'|');
    }
    return lines;
}

} // namespace

void TestShiftListWindow::listsShiftsOfTheDay_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("viewer");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("lastDay");      // the list's last date, the 1st (as opened) or the 2nd
    QTest::addColumn<QStringList>("lines");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s: the owner, today", qPrintable(engine))
            << engine << Owner << 1 << 1
            << QStringList{u"สมชาย|500.00|479.50|ขาด 20.50"_s, u"มาลี|500.00|510.00|เกิน 10.00"_s,
                           u"2 กะ|||ขาด 10.50"_s};
        // Somchai's open shift on the second day shows no expected, counted or over/short figure,
        // and that day's total is 0.00.
        QTest::addRow("%s: the owner, two days", qPrintable(engine))
            << engine << Owner << 1 << 2
            << QStringList{u"สมชาย|500.00|479.50|ขาด 20.50"_s, u"มาลี|500.00|510.00|เกิน 10.00"_s,
                           u"2 กะ|||ขาด 10.50"_s, u"สมชาย|||"_s, u"1 กะ|||0.00"_s};
        // Malee has no shift on the second day, so only her first day appears, with its own total.
        QTest::addRow("%s: a cashier sees his own only", qPrintable(engine))
            << engine << Malee << 0 << 2 << QStringList{u"มาลี|500.00|510.00|เกิน 10.00"_s, u"1 กะ|||เกิน 10.00"_s};
    }
}

void TestShiftListWindow::listsShiftsOfTheDay()
{
    QFETCH(QString, engine);
    QFETCH(qint64, viewer);
    QFETCH(int, right);
    QFETCH(int, lastDay);
    QFETCH(QStringList, lines);
    ShiftDay shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    QString error;
    QVERIFY2(makeShifts(shop, &error), qPrintable(error));

    ScriptedPrompts prompts;
    ShiftListWindow window(shop.shop(), prompts, ShiftViewer{viewer, right}, day(1));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShiftListForm &form = window.form();
    // The window opens with its range on the first day, and only the last date is moved before
    // Show.
    form.to->setDate(day(lastDay));
    QTest::mouseClick(form.show, Qt::LeftButton);
    QCOMPARE(gridLines(form), lines);
    // The first row is a closed shift, so its Z number cell is filled.
    QVERIFY(!cell(form, 0, ShiftListForm::ZNumber).isEmpty());

    form.from->setDate(day(3));   // after the last date: nothing to show
    QVERIFY(!form.show->isEnabled());
}

void TestShiftListWindow::opensFromTheShiftWindow()
{
    QFETCH(QString, engine);
    ShiftDay shop(engine);
    QVERIFY2(shop.isReady(), qPrintable(shop.error()));
    QString error;
    QVERIFY2(makeShifts(shop, &error), qPrintable(error));

    ScriptedPrompts prompts;
    ShiftWindowNeeds needs;
    needs.till = u"A"_s;
    needs.viewer = ShiftViewer{Somchai, 2};
    needs.now = [] { return QDateTime(day(1), QTime(18, 0)); };
    QStringList listed;
    // The hook reads the dialog's grid instead of running it, and returns false.
    needs.runDialog = [&listed](QDialog &dialog) {
        listed = gridLines(static_cast<ShiftListWindow &>(dialog).form());
        return false;
    };
    ShiftWindow window(shop.shop(), prompts, needs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // F7 opens the list. With now fixed at the first day's evening, Somchai sees only that day's
    // shift and its total.
    QTest::keyClick(&window, Qt::Key_F7);
    QCOMPARE(listed, (QStringList{u"สมชาย|500.00|479.50|ขาด 20.50"_s, u"1 กะ|||ขาด 20.50"_s}));
}

QTEST_MAIN(TestShiftListWindow)
#include "tst_shift_list_window.moc"
