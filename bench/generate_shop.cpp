// Fills a new shop database with a large shop for the benchmarks: products,
// customers and a Buddhist-era year of bills with their lines.
#include "core/money.h"
#include "core/thai_dates.h"
#include "data/bulk_inserter.h"
#include "data/database.h"
#include "data/shop_database.h"
#include "large_shop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// One stream on stdout shared by every message.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Rounds through Money to two decimals and formats with two places; 5.25 × 0.8 gives "4.20".
QString money(double baht)
{
    return Money::fromDouble(baht).rounded(2).toString(2);
}

// Seed 1 makes the same count give the same products every run. Prices run 5.00 to 504.75 in steps
// of 0.25; cost is 80%, the other prices 95% and 90%; stock is 0–499, category 1–20, and VatStatus
// cycles 0, 1, 2.
bool generateProducts(Database &db, int count)
{
    BulkInserter products(db, u"Products"_s,
                          {u"ProductCode"_s, u"Code2"_s, u"ProductName"_s, u"Units"_s, u"UnitCost"_s, u"UnitPrice"_s,
                           u"UnitPrice2"_s, u"UnitPrice3"_s, u"StockQuantity"_s, u"SaledQuantity"_s,
                           u"MinQuantity"_s, u"CategoryId"_s, u"VatStatus"_s});
    QRandomGenerator random(1);
    for (int i = 0; i < count; ++i) {
        const double price = 5 + random.bounded(2000) / 4.0;
        if (!products.add({LargeShop::productCode(i), LargeShop::secondCode(i), u"สินค้าทดสอบ %1"_s.arg(i),
                           u"ชิ้น"_s, money(price * 0.8), money(price), money(price * 0.95), money(price * 0.9),
                           double(random.bounded(500)), 0.0, 5.0, 1 + i % 20, i % 3}))
            return false;
    }
    return products.finish();
}

// Ids are zero-padded to six digits and phones to eight after "08": customer 42 is M000042 with
// phone 0800000042. UsePrice cycles 0–3.
bool generateCustomers(Database &db, int count)
{
    BulkInserter customers(db, u"Customers"_s,
                           {u"CustomerId"_s, u"CustomerName"_s, u"Phone"_s, u"AmtCredit"_s, u"AmtDebit"_s,
                            u"AmtBalance"_s, u"UsePrice"_s, u"GroupId"_s});
    for (int i = 1; i <= count; ++i) {
        if (!customers.add({u"M%1"_s.arg(i, 6, 10, QChar(u'0')), u"ลูกค้าทดสอบ %1"_s.arg(i),
                            u"08%1"_s.arg(i, 8, 10, QChar(u'0')), money(10000), money(0), money(10000), i % 4,
                            LargeShop::customerGroup(i)}))
            return false;
    }
    return customers.finish();
}

// Bills of employees 1..20 spread over the year, one to nine lines each; one in
// BillsPerFullInvoice replaced by a full tax invoice issued the same day.
bool generateBills(Database &db, int billCount, int productCount, int customerCount)
{
    // Three inserters fill bills, their lines and full tax invoices side by side in one pass over
    // the bills.
    BulkInserter bills(db, u"SaleOrder"_s,
                       {u"RefferenceId"_s, u"SaleDate"_s, u"IssueDate"_s, u"AtTime"_s, u"CustomerId"_s,
                        u"EmployeeId"_s, u"SumTotal"_s, u"AfterDiscount"_s, u"VatRate"_s, u"Vatable"_s,
                        u"VatTotal"_s, u"NetAmount"_s, u"PayAmount"_s, u"Payby"_s, u"Status"_s, u"CompanyNo"_s});
    BulkInserter lines(db, u"SaleOrderDetails"_s,
                       {u"RefferenceId"_s, u"ProductCode"_s, u"ProductName"_s, u"Units"_s, u"Quantity"_s,
                        u"UnitPrice"_s, u"TotalAmount"_s, u"VatCat"_s, u"VatAmount"_s, u"SerialNo"_s,
                        u"CategoryId"_s, u"ProStatus"_s});
    BulkInserter invoices(db, u"SalePOSINV"_s,
                          {u"RefferenceId"_s, u"ABB_Bill"_s, u"CustomerId"_s, u"SaleDate"_s, u"IssueDate"_s,
                           u"VatRate"_s, u"VatStatus"_s, u"VatAmount"_s, u"SumTotal"_s, u"NetAmount"_s,
                           u"PayAmount"_s, u"Status"_s});
    QRandomGenerator random(2);
    const int employees = 20;
    for (int i = 0; i < billCount; ++i) {
        // Employees take bills in turn and each gets its own sequence: i = 45 gives employee 6,
        // sequence 3.
        const int employee = 1 + i % employees;
        const qint64 bill = LargeShop::billNumber(employee, 1 + i / employees);
        // Spreads bills evenly over days 0–364: with 100,000 bills, i = 50,000 falls on day 182.
        const int day = i * 365 / billCount;
        const QDate date = QDate(LargeShop::ChristianYear, 1, 1).addDays(day);
        const QString dateKey = ThaiDates::dateKey(date);
        double total = 0;
        const int lineCount = 1 + random.bounded(9);
        for (int line = 1; line <= lineCount; ++line) {
            // Each line's product, quantity 1–5 and price are drawn separately, so a line's price
            // is not its product's list price. Seed 2 keeps the bills the same from run to run.
            const int product = random.bounded(productCount);
            const double quantity = 1 + random.bounded(5);
            const double price = 5 + random.bounded(2000) / 4.0;
            total += quantity * price;
            // The VAT is included in the line amount: a 107.00 line carries 7.00.
            if (!lines.add({bill, LargeShop::productCode(product), u"สินค้าทดสอบ %1"_s.arg(product), u"ชิ้น"_s,
                            quantity, price, quantity * price, 2, money(quantity * price * 7 / 107), line,
                            1 + product % 20, 0}))
                return false;
        }
        // Bill 0 and every tenth bill after it go to a random generated customer; the rest use
        // '000'.
        const QString customer = i % 10 == 0 ? u"M%1"_s.arg(1 + random.bounded(customerCount), 6, 10, QChar(u'0'))
                                             : u"000"_s;
        // every line includes its VAT: Vatable, the taxable goods with their VAT, is the whole bill
        if (!bills.add({bill, dateKey, dateKey, u"10:15:00"_s, customer, employee, money(total), money(total), 7,
                        money(total), money(total * 7 / 107), money(total), money(total), 0, 2, 1}))
            return false;
        // Bill 0 and every BillsPerFullInvoice-th bill after it get an invoice, numbered 1, 2, 3…
        // in bill order.
        if (i % LargeShop::BillsPerFullInvoice == 0
            && !invoices.add({1 + i / LargeShop::BillsPerFullInvoice, bill, customer, dateKey, dateKey, 7, 1,
                              money(total * 7 / 107), money(total), money(total), money(total), 0}))
            return false;
    }
    // Each finish writes its inserter's pending rows and commits.
    return bills.finish() && lines.finish() && invoices.finish();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Fills a new shop database with a large shop for the benchmarks."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"target"_s, u"a new SQLite file, or a postgresql:// URI of an empty database"_s);
    parser.addOption({u"products"_s, u"number of products"_s, u"n"_s, QString::number(LargeShop::Products)});
    parser.addOption({u"customers"_s, u"number of customers"_s, u"n"_s, QString::number(LargeShop::Customers)});
    parser.addOption({u"bills"_s, u"number of bills"_s, u"n"_s, QString::number(LargeShop::Bills)});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QString target = parser.positionalArguments().constFirst();
    QString error;
    // A server URI must name an existing empty database; a file target is created new.
    auto db = Database::open(target, &error,
                             Database::isServerConnection(target) ? Database::OpenMode::Existing
                                                                  : Database::OpenMode::CreateNew);
    if (!db) {
        out() << "Cannot open " << target << ": " << error << Qt::endl;
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const int products = parser.value(u"products"_s).toInt();
    const int customers = parser.value(u"customers"_s).toInt();
    const int bills = parser.value(u"bills"_s).toInt();
    // The schema is made before any rows, since every inserter needs its table.
    if (!ShopDatabase::create(*db, LargeShop::administrator(), &error)) {
        out() << "Cannot create the shop schema: " << error << Qt::endl;
        return 1;
    }
    if (!generateProducts(*db, products) || !generateCustomers(*db, customers)
        || !generateBills(*db, bills, products, customers)) {
        // The generators return only true or false, so the reason is read from the database's last
        // error.
        out() << "Generating failed: " << db->lastError() << Qt::endl;
        return 1;
    }
    // The elapsed time includes creating the schema.
    out() << "Generated " << products << " products, " << customers << " customers and " << bills << " bills in "
          << timer.elapsed() / 1000.0 << " s" << Qt::endl;
    return 0;
}
