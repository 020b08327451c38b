/*
 * Implements the report test fixture: a test shop on one engine plus a work database rebuilt in
 * the shop's folder, with insert helpers for the shop tables that a sales report reads. Shop
 * inserts go through exec, which copies the database's last error into m_error on failure and
 * returns false. Callers can therefore chain helpers with && and read error() after the first one
 * fails. Money columns are written as four-decimal text through Money. m_work is set only when
 * every earlier step succeeded, and that is what isReady() tests.
 */
#include "tests/reports/report_fixture.h"

#include "core/money.h"
#include "data/work_database.h"
#include "tests/testutil/test_shop.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

ReportFixture::ReportFixture(const QString &engine)
    : m_shop(engine)
{
    // Each step stops on failure with m_error set, leaving m_work null so that isReady() is false.
    if (!m_shop.isOpen()) {
        m_error = m_shop.error();
        return;
    }
    if (!TestShop::create(m_shop.db(), &m_error))
        return;
    // rebuild reports its own failure through m_error and then returns no database.
    m_work = WorkDatabase::rebuild(m_shop.folder() + u"/work.db"_s, u"Provinces"_s, &m_error);
}

bool ReportFixture::exec(const QString &sql, const QVariantList &values)
{
    if (shop().exec(sql, values))
        return true;
    m_error = shop().lastError();
    return false;
}

bool ReportFixture::addBill(const TestBill &bill)
{
    // Amounts pass through Money and are written as four-decimal text, not as doubles.
    const QString net = Money::fromDouble(bill.netAmount).toString(4);
    // A null payAmount stays a null QVariant, so an unpaid bill stores NULL in PayAmount.
    const QVariant pay = bill.payAmount.isNull() ? QVariant() : QVariant(Money::fromDouble(bill.payAmount.toDouble()).toString(4));
    // SumTotal is net plus discount, so a net of 80 with a discount of 20 gives 100. The sale date
    // fills IssueDate, RequireDate and SaleDate. VatRate 7 and PurchaseId 'P' are fixed in the
    // SQL, and VatTotal is always 1.0000.
    return exec(u"INSERT INTO SaleOrder (RefferenceId, IssueDate, RequireDate, SaleDate, AtTime, EmployeeId, "
                "CustomerId, Status, SumTotal, Discount, DiscountRate, VatRate, VatStatus, VatTotal, NetAmount, "
                "PayAmount, PurchaseId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 7, ?, ?, ?, ?, 'P')"_s,
                {bill.number, bill.saleDate, bill.saleDate, bill.saleDate, bill.atTime, bill.employeeId,
                 bill.customerId, bill.status, Money::fromDouble(bill.netAmount + bill.discount).toString(4),
                 Money::fromDouble(bill.discount).toString(4), Money::fromDouble(bill.discountRate).toString(4),
                 bill.vatStatus, u"1.0000"_s, net, pay});
}

bool ReportFixture::addLine(qint64 bill, const QString &productCode, double quantity, double price, int lineNo,
                            const QString &note)
{
    // TotalAmount is quantity × price, for example 2 × 10 = 20. CatId carries the line number and
    // Models the note.
    return exec(u"INSERT INTO SaleOrderDetails (RefferenceId, ProductCode, Quantity, UnitPrice, TotalAmount, CatId, "
                "Models) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {bill, productCode, quantity, price, quantity * price, lineNo, note});
}

bool ReportFixture::addCustomer(const QString &id, const QString &name, const QString &groupId)
{
    // Every test customer gets the same district and province.
    return exec(u"INSERT INTO Customers (CustomerId, CustomerName, DistrictName, ProvinceName, GroupId) "
                "VALUES (?, ?, 'เมือง', 'เชียงใหม่', ?)"_s,
                {id, name, groupId});
}

bool ReportFixture::addProduct(const QString &code, const QString &name, int categoryId, double unitCost)
{
    // Units is fixed for every product; unitCost defaults to 0 and is stored as four-decimal Money
    // text.
    return exec(u"INSERT INTO Products (ProductCode, ProductName, Units, CategoryId, UnitCost) "
                "VALUES (?, ?, 'ชิ้น', ?, ?)"_s,
                {code, name, categoryId, Money::fromDouble(unitCost).toString(4)});
}

bool ReportFixture::addCategory(int id, const QString &name)
{
    return exec(u"INSERT INTO ProductCategory (CategoryId, CategoryName) VALUES (?, ?)"_s, {id, name});
}

bool ReportFixture::addEmployee(qint64 id, const QString &name, int right)
{
    // Every fixture employee gets the same password, and only the id, name and right vary.
    TestEmployee employee;
    employee.id = id;
    employee.name = name;
    employee.password = u"x"_s;
    employee.right = right;
    if (TestShop::addEmployee(shop(), employee))
        return true;
    // The error is read from the shop database, because TestShop::addEmployee reports only success
    // or failure.
    m_error = shop().lastError();
    return false;
}

bool ReportFixture::addSmallShop()
{
    // Bill 1 keeps the TestBill defaults (employee 1, status 2, net 100 paid) and goes to C1. Bill
    // 2 overrides the employee, status and net, and sets payAmount to null so it counts as unpaid.
    TestBill paid;
    paid.number = 1;
    paid.customerId = u"C1"_s;
    TestBill unpaid;
    unpaid.number = 2;
    unpaid.employeeId = 8;
    unpaid.status = 0;
    unpaid.netAmount = 80;
    unpaid.payAmount = QVariant();
    // The Company row goes into the work database first. The shop rows then follow in an && chain
    // that stops at the first failed insert, with m_error taken from that insert.
    if (!work().exec(u"INSERT INTO Company (CompanyNo, CompanyName) VALUES (1, ?)"_s, {ShopName})) {
        m_error = work().lastError();
        return false;
    }
    // C2 gets no group. Bill 1 gets two lines, numbered 1 and 2, and bill 2 gets one line.
    return addCustomer(u"C1"_s, u"ร้านหนึ่ง"_s, u"5"_s) && addCustomer(u"C2"_s, u"ร้านสอง"_s)
           && addEmployee(8, u"สมหญิง"_s, 2) && addCategory(3, u"เครื่องดื่ม"_s)
           && addProduct(u"A"_s, u"น้ำดื่ม"_s, 3) && addBill(paid) && addBill(unpaid)
           && addLine(1, u"A"_s, 2, 10, 1) && addLine(1, u"A"_s, 1, 12, 2, u"เย็น"_s) && addLine(2, u"A"_s, 1, 12);
}

// Every call builds the same request apart from kind; the viewer is brace-initialised from three
// values.
SalesReportRequest ReportFixture::request(SalesReportKind kind)
{
    SalesReportRequest request;
    request.kind = kind;
    request.dateBegin = QDate(2024, 3, 1);
    request.dateEnd = QDate(2024, 3, 3);
    request.viewer = {1, u"นางสุขใจ รักงาน"_s, 1};
    request.companyNo = 1;
    return request;
}

bool ReportFixture::addTillBillOnScreen()
{
    // Both rows use RefferenceId 900 and take their text from TillBillOnScreen, so a caller can
    // compare tillBillOnScreen() with that constant. The second insert runs only if the first
    // succeeded, and a failure here leaves m_error unset.
    return work().exec(u"INSERT INTO SaleOrder (RefferenceId, txtId) VALUES (900, ?)"_s, {TillBillOnScreen.at(0)})
           && work().exec(u"INSERT INTO SaleOrderDetails (RefferenceId, SerialNo, ProductCode) VALUES (900, 1, ?)"_s,
                          {TillBillOnScreen.at(1)});
}

QStringList ReportFixture::tillBillOnScreen()
{
    // Header values come first and line values second, matching the order of TillBillOnScreen.
    return workColumn(u"SELECT txtId FROM SaleOrder"_s) + workColumn(u"SELECT ProductCode FROM SaleOrderDetails"_s);
}

QStringList ReportFixture::workColumn(const QString &sql)
{
    QStringList values;
    auto query = work().query(sql);
    // A failed query gives the single marker '<failed>' and sets m_error, so a comparison with the
    // expected values fails visibly.
    if (!query) {
        m_error = work().lastError();
        return {u"<failed>"_s};
    }
    while (query->next())
        values << query->value(0).toString();
    return values;
}
