/*
 * Checks the two sale guards, checkSellerId and checkNewBillRight. Each returns no value to allow
 * the action and a Refusal with a title and text to refuse it. The explain tests fix the exact
 * message, including the refused value or name that it embeds.
 */
#include "core/sales_checks.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSalesChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checksSellerId_data();
    void checksSellerId();
    void explainsSellerIdRefusal();
    void checksNewBillRight_data();
    void checksNewBillRight();
    void explainsNewBillRefusal();
};

// Seller ids are allowed only from 1 to 99 inclusive. 0, negatives, and 100 or more are refused.
void TestSalesChecks::checksSellerId_data()
{
    QTest::addColumn<qint64>("employeeId");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("1") << qint64(1) << true;
    QTest::newRow("9") << qint64(9) << true;
    QTest::newRow("99") << qint64(99) << true;
    QTest::newRow("0") << qint64(0) << false;
    QTest::newRow("negative") << qint64(-5) << false;
    QTest::newRow("100") << qint64(100) << false;
    QTest::newRow("large") << qint64(123456) << false;
}

void TestSalesChecks::checksSellerId()
{
    QFETCH(qint64, employeeId);
    QFETCH(bool, allowed);

    // An empty optional means allowed, so its absence is compared with the expected flag.
    QCOMPARE(!checkSellerId(employeeId).has_value(), allowed);
}

void TestSalesChecks::explainsSellerIdRefusal()
{
    const std::optional<Refusal> refusal = checkSellerId(100);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, u"ไม่อนุญาตให้ทำรายการ"_s);
    // The message embeds the refused id, here 100, so the text changes with each seller.
    QCOMPARE(refusal->text, u"Not Allowed. !\nเลขประจำตัวของพนักงานขาย \nจะต้องมีค่าระหว่าง  1 - 99 \n\n"
                            "เลขประจำตัวของท่าน คือ 100\n     ฉะนั้น ...\nจึงไม่อนุญาตให้ ปฎิบัติการขาย"_s);
}

// Only a currentRight of 1 depends on posRight1, and then only the value 1 allows; both 0 and 2
// refuse. Every other right, 0 included, is allowed whatever posRight1 holds.
void TestSalesChecks::checksNewBillRight_data()
{
    QTest::addColumn<int>("currentRight");
    QTest::addColumn<int>("posRight1");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("supervisor with POS right") << 1 << 1 << true;
    QTest::newRow("supervisor without POS right") << 1 << 0 << false;
    QTest::newRow("supervisor with odd flag") << 1 << 2 << false;
    QTest::newRow("user without POS right") << 2 << 0 << true;
    QTest::newRow("exclusive without POS right") << 3 << 0 << true;
    QTest::newRow("no right") << 0 << 0 << true;
}

void TestSalesChecks::checksNewBillRight()
{
    QFETCH(int, currentRight);
    QFETCH(int, posRight1);
    QFETCH(bool, allowed);

    QCOMPARE(!checkNewBillRight(currentRight, posRight1, u"สมชาย"_s).has_value(), allowed);
}

void TestSalesChecks::explainsNewBillRefusal()
{
    // The refusal text embeds the employee name passed in, right after its opening words.
    const std::optional<Refusal> refusal = checkNewBillRight(1, 0, u"สมชาย"_s);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, u"ไม่มีสิทธิ เปิดบิลขายหน้าร้าน"_s);
    QCOMPARE(refusal->text,
             u"ขออภัยค่ะ...สมชาย\nแม้ท่านจะเป็นผู้ดูแลระบบ  หรือ Supervisor\nแต่... ท่านไม่ได้รับอนุญาตให้...\n"
             "... เปิดบิลใหม่  \nSorry !. \nYou Are Not Allowed to Add New Bill \n"
             "หากต้องการ  เปิดบิลขาย  โปรดกำหนดสิทธิ\nที่เมนู  (2.) จัดการระบบ\n"
             "    =>   2.2 แฟ้มทะเบียนพนักงาน [Staff]"_s);
}

QTEST_GUILESS_MAIN(TestSalesChecks)
#include "tst_sales_checks.moc"
