/*
 * Extends SalesFixture for payment tests: the constructor starts a bill session, opens a bill at
 * the fixed sale time and adds four products, and sets m_ready only when all of that succeeded.
 * addMember, addSerial and sell then write further rows or sales, each keeping the database or
 * session error in m_error on failure.
 */
#include "tests/till/payment_fixture.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

PaymentFixture::PaymentFixture(const QString &engine, qint64 employeeId)
    : m_sales(engine, employeeId)
{
    // Without a ready sales fixture there is no context for the session; the reason is already in
    // the sales fixture's error.
    if (!m_sales.isReady())
        return;
    m_session.emplace(m_sales.context());
    if (!m_session->start(&m_error))
        return;
    // Any status other than Opened leaves the fixture not ready, with the outcome's message or a
    // fixed text as the reason.
    const NewBillOutcome opened = m_session->openNewBill(SalesFixture::saleTime(), Money());
    if (opened.status != NewBillOutcome::Status::Opened) {
        m_error = opened.message ? opened.message->text : u"no bill opened"_s;
        return;
    }
    // The && chain stops at the first failed insert; P100 is the one product given VAT status 1.
    m_ready = m_sales.addProduct(TestProduct(u"P107"_s, u"พัดลม"_s, 107))
              && m_sales.addProduct(TestProduct(u"P100"_s, u"ปลั๊กพ่วง"_s, 100, 1))
              && m_sales.addProduct(TestProduct(u"P40"_s, u"หลอดไฟ"_s, 40))
              && m_sales.addProduct(TestProduct(u"P60"_s, u"สายไฟ"_s, 60));
    if (!m_ready)
        m_error = m_sales.error();
}

bool PaymentFixture::addMember(const TestMember &member)
{
    // The balance column is derived as limit minus used, e.g. limit 5000 and used 1200 store 3800;
    // paymentTerm goes into Fax, and the address and contact columns are fixed text.
    if (shop().exec(u"INSERT INTO Customers (CustomerId, CustomerName, AmtCredit, AmtDebit, AmtBalance, Phone, Fax, "
                    "DiscountRate, Address, SubDistrict, DistrictName, ProvinceName, PostalCode, ContactName, "
                    "ContactTitle, AccountCode, State2) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '12 ซอยวัดกลาง', 'คลองหนึ่ง', 'คลองหลวง', 'ปทุมธานี', '12120', "
                    "'คุณแดง', 'ผู้จัดการ', '', '')"_s,
                    {member.id, member.name, baht(member.limit).toSqlValue(), baht(member.used).toSqlValue(),
                     baht(member.limit - member.used).toSqlValue(), member.phone, member.paymentTerm,
                     baht(member.discountRate).toSqlValue()}))
        return true;
    m_error = shop().lastError();
    return false;
}

bool PaymentFixture::addSerial(const QString &productCode, const QString &serialNo, qint64 purchase, qint64 sale)
{
    // Status is 0 when the serial has no sale number and 2 when it has one.
    if (shop().exec(u"INSERT INTO ProductSerial (ProductCode, SerialNo, Purchase, Sale, Status, UnitPrice) "
                    "VALUES (?, ?, ?, ?, ?, 0)"_s,
                    {productCode, serialNo, purchase, sale, sale == 0 ? 0 : 2}))
        return true;
    m_error = shop().lastError();
    return false;
}

bool PaymentFixture::sell(const QString &productCode, double quantity)
{
    // A quantity other than 1 is entered first as "*" and the number, e.g. 2.5 sends "*2.5",
    // before the product code; that entry's outcome is not checked.
    if (quantity != 1)
        m_session->enterCode(u"*"_s + QString::number(quantity), QTime(10, 0));
    const EntryOutcome outcome = m_session->enterCode(productCode, QTime(10, 0));
    // Both a new line and a merge into an existing line count as sold; anything else reports the
    // outcome's error.
    if (outcome.action != EntryOutcome::Action::LineAdded && outcome.action != EntryOutcome::Action::LineMerged) {
        m_error = u"%1 not sold: %2"_s.arg(productCode, outcome.error);
        return false;
    }
    return m_session->saveBill(&m_error);
}

QVariant PaymentFixture::value(const QString &sql, const QVariantList &values)
{
    const auto result = shop().scalar(sql, values);
    // A failed query yields a text value starting "<failed:" with the database error, so a
    // comparison in a test fails showing the reason.
    return result ? *result : QVariant(u"<failed: %1>"_s.arg(shop().lastError()));
}
