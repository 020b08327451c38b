/*
 * Drives the till shift window and the shift-opening helper against a real shop database on each
 * engine. ScriptedPrompts supplies dialog answers in the order they were queued, and a Devices
 * record collects what the window sends to the drawer, printer and approval callbacks. Each test
 * builds the day through ShiftDay and ShiftStore, then constructs the window with the callbacks
 * from needs(), acts through keys or slots, and checks both the form's widgets and the rows
 * written. Prompt answers must be queued before the call that asks for them.
 */
#include "data/database.h"
#include "shift/shift_reading.h"
#include "shift/ui/shift_opening.h"
#include "shift/ui/shift_window.h"
#include "shift/ui/shift_window_form.h"
#include "tests/shift/shift_day.h"
#include "widgets/scripted_prompts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

// The shift window driven from the keyboard with scripted answers: a blind count and the
// close with its Z reading, another cashier's shift kept from view, a cash movement above
// the owner's limit.
class TestShiftWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closesShiftFromKeyboard_data() { TestDatabase::addEngineRows(); }
    void closesShiftFromKeyboard();
    void anotherCashiersShiftStaysHidden_data();
    void anotherCashiersShiftStaysHidden();
    void cashOutAboveLimitAsksSupervisor_data();
    void cashOutAboveLimitAsksSupervisor();
    void firstPaymentAsksForTheFloat_data() { TestDatabase::addEngineRows(); }
    void firstPaymentAsksForTheFloat();
};

namespace {

// Every shift in these tests is opened on this one till, so the window, ShiftStore and
// ShiftOpening all look up the same open shift.
const QString Till = u"till-A"_s;
// Employee ids: 7 and 8 act as ordinary cashiers, and 1 as the supervisor who may view any shift
// and approve cash movements.
constexpr qint64 Somchai = 7;
constexpr qint64 Malee = 8;
constexpr qint64 Owner = 1;

// Both hours fall on the same fixed day, so a shift opened at hour 8 is still the current day's
// shift when the window's clock reads hour 18.
QDateTime at(int hour)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour, 0));
}

// What the window sent to the drawer and the printer.
struct Devices
{
    // Opening a shift adds one, and each recorded cash movement adds one more.
    int drawerOpenings = 0;
    QList<ShiftReading> readings;
    QList<CashMovement> slips;
    // Each amount passed to the approval callback is appended here before the answer is returned.
    QList<Money> approvalsAsked;
    // Returned to the window as the approval answer; an empty value means refused.
    std::optional<qint64> approver;
};

// The lambdas capture devices by reference, so the Devices object must outlive the window; each
// test declares it before the window, so it is destroyed after it. right becomes the viewer's
// access level, the cash-movement limit is 1,000 baht, and both print callbacks report success so
// printing never fails.
ShiftWindowNeeds needs(Devices &devices, qint64 employee, int right)
{
    ShiftWindowNeeds needs;
    needs.till = Till;
    needs.viewer = ShiftViewer{employee, right};
    needs.employeeName = u"สมชาย"_s;
    needs.cashMovementLimit = ShiftDay::baht(1000);
    needs.approve = [&devices](QWidget *, Money amount) {
        devices.approvalsAsked << amount;
        return devices.approver;
    };
    needs.openDrawer = [&devices] { ++devices.drawerOpenings; };
    needs.printReading = [&devices](const ShiftReading &reading, QString *) {
        devices.readings << reading;
        return true;
    };
    needs.printSlip = [&devices](const TillShift &, const CashMovement &movement, QString *) {
        devices.slips << movement;
        return true;
    };
    // The window's clock is pinned to hour 18 so closing times do not depend on when the test
    // runs.
    needs.now = [] { return at(18); };
    return needs;
}

bool isShownIn(QWidget *widget, QWidget &window)
{
    // isVisibleTo answers relative to the window, so it gives the same result whether or not the
    // window itself is on screen, as in the cash-out test which never calls show().
    return widget->isVisibleTo(&window);
}

} // namespace

void TestShiftWindow::closesShiftFromKeyboard()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    // The shift opens with a 1,000 baht float at hour 8, and start keeps its id for the status
    // check at the end.
    const auto start = store.openOrContinue(Till, Somchai, ShiftDay::baht(1000), at(8), &error);
    QVERIFY2(start, qPrintable(error));
    QVERIFY2(day.sellReckonedBills(Till), qPrintable(day.error()));   // expected cash 1,000 + 214 = 1,214

    ScriptedPrompts prompts;
    Devices devices;
    ShiftWindow window(day.shop(), prompts, needs(devices, Somchai, 2));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Before any count is entered, the result panel stays hidden and Close stays disabled, so the
    // cashier cannot see the expected cash first.
    QVERIFY(!isShownIn(window.form().result, window));   // blind: nothing to compare with yet
    QVERIFY(!window.form().closeShift->isEnabled());

    // 1,194 baht counted by notes and coins: one 1,000, one 100, one 50, two 20 and two 2
    for (const auto &[satang, pieces] : QList<QPair<qint64, QString>>{
             {100000, u"1"_s}, {10000, u"1"_s}, {5000, u"1"_s}, {2000, u"2"_s}, {200, u"2"_s}}) {
        // pieces maps a denomination in satang to its spin box, e.g. 100000 satang is the 1,000
        // baht note. selectAll makes the typed digits replace the box's current value instead of
        // being added to it.
        QSpinBox *box = window.form().pieces.value(satang);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, pieces);
    }
    // Once counts exist the panel appears: expected 1,214.00 against counted 1,000 + 100 + 50 +
    // 2×20 + 2×2 = 1,194.00, a shortfall of 20.
    QVERIFY(isShownIn(window.form().result, window));
    QCOMPARE(window.form().expected->text(), u"1,214.00"_s);
    QCOMPARE(window.form().overShort->text(), u"ขาด 20.00"_s);

    // The confirmation answer is queued before F9 because the close asks for it during the key
    // press.
    prompts.answerConfirm(true);
    // F9 goes to whichever widget has focus, here the last spin box, so the close shortcut must
    // work from inside the count.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    QCOMPARE(devices.readings.size(), 1);
    const ShiftReading &z = devices.readings.first();
    QCOMPARE(z.kind, ShiftReading::Kind::Z);
    QCOMPARE(z.shift.zNumber, 1);
    // The Z reading carries the counted total, and overShort(1,194) gives 1,194 − 1,214 = −20
    // baht.
    QCOMPARE(z.counted, std::optional(ShiftDay::baht(1194)));
    QCOMPARE(z.figures.overShort(*z.counted), ShiftDay::baht(-20));
    // After closing, no shift is current: the result stays visible, Close turns off and Open
    // becomes available.
    QVERIFY(!window.shift());
    QVERIFY(isShownIn(window.form().result, window));
    QVERIFY(!window.form().closeShift->isEnabled());
    QVERIFY(window.form().openShift->isEnabled());
    // The stored shift row's Status reads 1 once the shift is closed.
    QCOMPARE(day.shop().scalar(u"SELECT Status FROM TillShift WHERE ShiftId = ?"_s, {start->shift.shiftId})->toInt(), 1);
}

void TestShiftWindow::anotherCashiersShiftStaysHidden_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<qint64>("viewer");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("seen");
    for (const QString &engine : TestDatabase::engines()) {
        // The shift belongs to employee 8, so employee 7 sees nothing of it at level 2 or level 0,
        // while its own cashier and the level 1 supervisor do.
        QTest::addRow("%s: a cashier", qPrintable(engine)) << engine << Somchai << 2 << false;
        QTest::addRow("%s: a cashier of no level", qPrintable(engine)) << engine << Somchai << 0 << false;
        QTest::addRow("%s: the shift's own cashier", qPrintable(engine)) << engine << Malee << 2 << true;
        QTest::addRow("%s: a supervisor", qPrintable(engine)) << engine << Owner << 1 << true;
    }
}

void TestShiftWindow::anotherCashiersShiftStaysHidden()
{
    QFETCH(QString, engine);
    QFETCH(qint64, viewer);
    QFETCH(int, right);
    QFETCH(bool, seen);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    QVERIFY2(store.openOrContinue(Till, Malee, ShiftDay::baht(1234.5), at(8), &error), qPrintable(error));

    ScriptedPrompts prompts;
    Devices devices;
    ShiftWindow window(day.shop(), prompts, needs(devices, viewer, right));
    window.show();
    // A typed total is entered so that a visible result panel and expected figure would appear;
    // for a hidden shift they stay hidden and empty.
    QTest::keyClicks(window.form().typedTotal, u"1234.50"_s);
    QCOMPARE(window.form().heading->text().contains(u"1,234.50"_s), seen);
    QCOMPARE(isShownIn(window.form().result, window), seen);
    QCOMPARE(window.form().expected->text().isEmpty(), !seen);
    for (QPushButton *command : {window.form().cashIn, window.form().cashOut, window.form().xReading,
                                 window.form().closeShift})
        QCOMPARE(command->isEnabled(), seen);
    if (!seen) {
        // The slots are called directly, past the disabled buttons, so the refusal must be in the
        // slots themselves: nothing is printed and no prompt is shown.
        window.xReading();
        window.closeShift();
        QVERIFY(devices.readings.isEmpty());
        QVERIFY(prompts.shown().isEmpty());
    }
}

void TestShiftWindow::cashOutAboveLimitAsksSupervisor_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<std::optional<qint64>>("approver");
    QTest::addColumn<bool>("recorded");
    for (const QString &engine : TestDatabase::engines()) {
        // 1,000 equals the limit and asks for no approval, so the limit is inclusive; 1,500 asks,
        // and an empty approver refuses it.
        QTest::addRow("%s: within the limit", qPrintable(engine))
            << engine << u"1000"_s << false << std::optional<qint64>() << true;
        QTest::addRow("%s: above, approved", qPrintable(engine))
            << engine << u"1500"_s << true << std::optional<qint64>(Owner) << true;
        QTest::addRow("%s: above, refused", qPrintable(engine))
            << engine << u"1500"_s << true << std::optional<qint64>() << false;
    }
}

void TestShiftWindow::cashOutAboveLimitAsksSupervisor()
{
    QFETCH(QString, engine);
    QFETCH(QString, amount);
    QFETCH(bool, asked);
    QFETCH(std::optional<qint64>, approver);
    QFETCH(bool, recorded);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ScriptedPrompts prompts;
    Devices devices;
    devices.approver = approver;
    ShiftWindow window(day.shop(), prompts, needs(devices, Somchai, 2));

    // Answers are taken in order: the float for openShift, then the amount and the reason choice
    // for cashOut.
    prompts.answerInput(u"2000"_s);   // the opening float
    window.openShift();
    QVERIFY(window.shift());
    prompts.answerInput(amount);
    prompts.answerInput(u"1"_s);      // the first of the usual reasons
    window.cashOut();

    QCOMPARE(devices.approvalsAsked.size(), asked ? 1 : 0);
    QCOMPARE(devices.slips.size(), recorded ? 1 : 0);
    // Opening the shift already opened the drawer once, so the count is 2 only when the cash-out
    // is also recorded.
    QCOMPARE(devices.drawerOpenings, recorded ? 2 : 1);
    auto stored = day.shop().query(u"SELECT Amount, Reason, Approver, Kind FROM CashMovement"_s);
    QVERIFY(stored);
    QCOMPARE(stored->next(), recorded);
    if (recorded) {
        // The stored amount equals the typed text parsed by Money::fromString, and reason choice 1
        // stores the text compared next.
        QCOMPARE(Money::fromVariant(stored->value(0)), *Money::fromString(amount));
        QCOMPARE(stored->value(1).toString(), u"นำส่งเงินเข้าตู้เซฟ"_s);
        // Approver is 0 when no approval was needed, and 1 when employee 1 approved.
        QCOMPARE(stored->value(2).toLongLong(), approver.value_or(0));
        QCOMPARE(stored->value(3).toInt(), int(CashMovement::Kind::Out));
    }
}

void TestShiftWindow::firstPaymentAsksForTheFloat()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ScriptedPrompts prompts;
    // A cancelled float input returns false and leaves no open shift.
    prompts.answerInput(std::nullopt);   // the cashier cancels: no payment, no shift
    QVERIFY(!ShiftOpening::ensureOpen(day.shop(), prompts, Till, Somchai, at(8)));
    // A figure that does not parse is refused and the float is asked again, taking the next queued
    // answer; the four prompts counted below span both calls.
    prompts.answerInput(u"15oo"_s);      // mistyped: asked again
    prompts.answerInput(u"1500"_s);
    QVERIFY(ShiftOpening::ensureOpen(day.shop(), prompts, Till, Somchai, at(8)));
    QCOMPARE(prompts.shown().size(), 4);
    ShiftStore store(day.shop());
    QString error;
    const auto open = store.openShiftOf(Till, &error);
    QVERIFY2(open, qPrintable(error));
    QCOMPARE(open->openingFloat, ShiftDay::baht(1500));

    // the next payment, or the next login after a restart, goes on in the same shift
    prompts.clear();
    // A different employee an hour later gets the same shift without any prompt, since the open
    // shift is found by till.
    QVERIFY(ShiftOpening::ensureOpen(day.shop(), prompts, Till, Malee, at(9)));
    QVERIFY(prompts.shown().isEmpty());
    QCOMPARE(store.openShiftOf(Till, &error)->shiftId, open->shiftId);
}

QTEST_MAIN(TestShiftWindow)
#include "tst_shift_window.moc"
