/*
 * Builds one reckoned day on a single till and checks the X and Z readings made from it. runDay
 * opens the shift with a 1,000 float, sells the reckoned bills and records one cash in and one
 * cash out. zReading then closes that shift with a typed count of 1,394 and wraps the closing in a
 * ShiftReading. The tests compare the reading's non-heading lines in order. They also check that
 * reading the figures twice leaves the shift open with no Z number, and render the Z reading
 * through the work database into a PDF whose text must hold the key figures.
 */
#include "data/database.h"
#include "printing/report_renderer.h"
#include "shift/shift_reading.h"
#include "shift/shift_store.h"
#include "tests/printing/pdf_tools.h"
#include "tests/shift/shift_day.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The X and Z readings of the hand-reckoned day: their figures line by line and the
// printed reading.
class TestShiftReading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingsShowTheDay_data() { TestDatabase::addEngineRows(); }
    void readingsShowTheDay();
    void xReadingChangesNothing_data() { TestDatabase::addEngineRows(); }
    void xReadingChangesNothing();
    void zReadingPrints_data() { TestDatabase::addEngineRows(); }
    void zReadingPrints();
};

namespace {

const QString Till = u"till-A"_s;
constexpr qint64 Cashier = 7;

QDateTime at(int hour)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour, 0));
}

// Every movement is stamped at noon by the cashier, which is why the reading's movement lines
// begin with the noon time.
CashMovement movement(CashMovement::Kind kind, double amount, const QString &reason)
{
    CashMovement moved;
    moved.kind = kind;
    moved.amount = ShiftDay::baht(amount);
    moved.reason = reason;
    moved.employeeId = Cashier;
    moved.at = at(12);
    return moved;
}

// The reckoned day on the till, its movements recorded; the open shift's number, 0 on failure.
qint64 runDay(ShiftDay &day, ShiftStore &store, QString *error)
{
    // On a failed open or sale, the day's error is appended to whatever the store wrote, so both
    // reach the caller; a failed movement leaves only the store's error.
    const auto start = store.openOrContinue(Till, Cashier, ShiftDay::baht(1000), at(8), error);
    if (!start || !day.sellReckonedBills(Till)) {
        *error += day.error();
        return 0;
    }
    const qint64 shift = start->shift.shiftId;
    if (!store.addMovement(shift, movement(CashMovement::Kind::In, 500, u"เงินทอนเพิ่ม"_s), error)
        || !store.addMovement(shift, movement(CashMovement::Kind::Out, 300, u"นำส่งเงินเข้าตู้เซฟ"_s), error))
        return 0;
    return shift;
}

// The reading of the closed day: counted 1,394.00, 20 short.
std::optional<ShiftReading> zReading(ShiftDay &day, QString *error)
{
    ShiftStore store(day.shop());
    const qint64 shift = runDay(day, store, error);
    if (shift == 0)
        return std::nullopt;
    CashCount count;
    // Only a total is typed, with no pieces; 1,394 against the 1,414 expected gives the 20 short.
    count.setTotal(ShiftDay::baht(1394));
    const auto closing = store.close(shift, count, Cashier, at(18), error);
    if (!closing)
        return std::nullopt;
    // The reading takes the shift, figures, movements and counted total exactly as the close
    // returned them, plus the cashier's name and the closing hour.
    return ShiftReading{ShiftReading::Kind::Z, closing->shift, closing->figures, closing->movements,
                        closing->counted, u"สมชาย"_s, at(18)};
}

QString valueOf(const QList<ReadingLine> &lines, const QString &label)
{
    for (const ReadingLine &line : lines) {
        if (line.label == label)
            return line.value;
    }
    // A missing label yields this marker, so a test can tell an absent line from an empty value.
    return u"<none>"_s;
}

} // namespace

void TestShiftReading::readingsShowTheDay()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    QString error;
    const std::optional<ShiftReading> z = zReading(day, &error);
    QVERIFY2(z, qPrintable(error));
    // The first Z in a fresh shop is number 1, printed with four digits.
    QCOMPARE(z->title(), u"รายงาน Z เลขที่ 0001 / Z READING"_s);

    // reckoned by hand: float 1,000; cash bills 107 + 107 paid with 200 and 500; card 40,
    // transfer 60, credit 107; 500 in, 300 out; 1,394 counted
    const QList<QPair<QString, QString>> reckoned = {
        {u"จำนวนบิล"_s, u"5"_s},           {u"ตั้งแต่เลขที่"_s, QString::number(day.lastBill() - 4)},
        {u"ถึงเลขที่"_s, QString::number(day.lastBill())},
        {u"เงินสด"_s, u"214.00"_s},         {u"บัตรเครดิต"_s, u"40.00"_s},
        {u"โอนเงิน"_s, u"60.00"_s},         {u"PromptPay"_s, u"0.00"_s},
        {u"เงินเชื่อ"_s, u"107.00"_s},
        {u"ยอดขายสุทธิ"_s, u"421.00"_s},     {u"ภาษีมูลค่าเพิ่ม"_s, u"7.00"_s},
        {u"ส่วนลดท้ายบิล"_s, u"0.00"_s},      {u"ส่วนลดรายการ"_s, u"0.00"_s},
        {u"เงินทอนตั้งต้น"_s, u"1,000.00"_s},  {u"รับเงินสด"_s, u"700.00"_s},
        {u"เงินทอน"_s, u"-486.00"_s},        {u"นำเงินเข้า"_s, u"500.00"_s},
        {u"นำเงินออก"_s, u"-300.00"_s},      {u"คืนเงินลูกค้า"_s, u"0.00"_s},
        {u"เงินสดที่ควรมี"_s, u"1,414.00"_s},  {u"เงินสดที่นับได้"_s, u"1,394.00"_s},
        {u"ขาด"_s, u"20.00"_s},
        {u"12:00 นำเงินเข้า เงินทอนเพิ่ม"_s, u"500.00"_s},
        {u"12:00 นำเงินออก นำส่งเงินเข้าตู้เซฟ"_s, u"-300.00"_s},
    };
    // Expected cash in the list is 1,000 float + 700 received - 486 change + 500 in - 300 out - 0
    // refunds = 1,414, and counting 1,394 leaves 20 short. Cash sales are 214 = 700 - 486, and net
    // sales are 421 = 214 + 40 + 60 + 107. Heading lines are skipped, so only label and value
    // pairs are compared, in printed order.
    QList<QPair<QString, QString>> printed;
    for (const ReadingLine &line : z->lines()) {
        if (!line.heading)
            printed.append({line.label, line.value});
    }
    QCOMPARE(printed, reckoned);
}

void TestShiftReading::xReadingChangesNothing()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    ShiftStore store(day.shop());
    QString error;
    const qint64 shift = runDay(day, store, &error);
    QVERIFY2(shift != 0, qPrintable(error));
    // Two figure reads in a row must agree, which shows that taking X figures changes nothing in
    // the shift.
    const auto first = store.figures(shift, &error);
    const auto second = store.figures(shift, &error);
    QVERIFY2(first && second, qPrintable(error));
    QCOMPARE(*second, *first);
    // Loading afterwards confirms the shift is still open, with a Z number of 0 meaning none yet.
    const auto still = store.load(shift, &error);
    QVERIFY2(still, qPrintable(error));
    QVERIFY(!still->closed);
    QCOMPARE(still->zNumber, 0);
    // An X reading built with no movements and no count shows the expected cash but has no counted
    // line.
    const ShiftReading x{ShiftReading::Kind::X, *still, *first, {}, std::nullopt, u"สมชาย"_s, at(14)};
    QCOMPARE(valueOf(x.lines(), u"เงินสดที่ควรมี"_s), u"1,414.00"_s);
    QCOMPARE(valueOf(x.lines(), u"เงินสดที่นับได้"_s), u"<none>"_s);
}

void TestShiftReading::zReadingPrints()
{
    QFETCH(QString, engine);
    ShiftDay day(engine);
    QVERIFY2(day.isReady(), qPrintable(day.error()));
    QString error;
    const std::optional<ShiftReading> z = zReading(day, &error);
    QVERIFY2(z, qPrintable(error));
    Database &work = day.payments().work();
    // The reading is written into the work database's tables; the renderer is handed that
    // database's connection text to fill the report template.
    QVERIFY2(z->fillWorkTables(work, &error), qPrintable(error));
    const QString pdf = QDir(day.payments().sales().folder()).filePath(u"z.pdf"_s);
    QVERIFY2(ReportRenderer::renderToPdf(QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(u"ShiftReading.rpt"_s),
                                         work.connectionText(), pdf, &error),
             qPrintable(error));
    const std::optional<QString> text = PdfTools::text(pdf, &error);
    QVERIFY2(text, qPrintable(error));
    // The extracted text and each expected string both pass through PdfTools::comparable, so they
    // are compared in the same form.
    const QString printed = PdfTools::comparable(*text);
    // The expected strings are the title, the till name, the printed date, both cash totals, the
    // short label and the cash-out reason.
    for (const QString &expected : {u"รายงาน Z เลขที่ 0001"_s, u"till-A"_s, u"01/03/2567"_s, u"1,414.00"_s,
                                    u"1,394.00"_s, u"ขาด"_s, u"นำส่งเงินเข้าตู้เซฟ"_s})
        QVERIFY2(printed.contains(PdfTools::comparable(expected)), qPrintable(expected));
}

QTEST_MAIN(TestShiftReading)
#include "tst_shift_reading.moc"
