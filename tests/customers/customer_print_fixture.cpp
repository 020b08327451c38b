/*
 * Builds the data for the purchase history and printed customer list tests. It writes the shop's
 * heading to the work database and bills, bill lines and customers to the shop database. Two
 * readers turn results into text: the first column of a work-database query, and every page of a
 * rendered template joined by newlines so tests can search it.
 */
#include "tests/customers/customer_print_fixture.h"

#include "core/thai_dates.h"
#include "data/database.h"
#include "printing/report_renderer.h"

#include <QDir>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

CustomerPrintFixture::CustomerPrintFixture(const QString &engine)
    : SalesFixture(engine)
{
}

bool CustomerPrintFixture::addCompany()
{
    // CompanyNo 1 matches the number that addBill gives every bill.
    return work().exec(u"INSERT INTO Company (CompanyNo, CompanyName) VALUES (1, ?)"_s, {ShopName});
}

bool CustomerPrintFixture::addBill(const HistoryBill &bill)
{
    const QString day = ThaiDates::dateKey(bill.day);
    // One day fills all four date columns. PurchaseId and Remarks are built from the bill number,
    // so each bill's texts can be told apart in the output.
    return shop().exec(
        u"INSERT INTO SaleOrder (RefferenceId, CustomerId, IssueDate, SaleDate, PurchaseDate, RequireDate, SumTotal, "
        "Discount, DiscountRate, VatStatus, VatRate, NetAmount, PayAmount, CompanyNo, PurchaseId, Remarks) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"_s,
        {bill.number, bill.customerId, day, day, day, day, bill.sumTotal.toSqlValue(), bill.discount.toSqlValue(),
         bill.discountRate.toSqlValue(), bill.vatStatus, bill.vatRate.toSqlValue(), bill.netAmount.toSqlValue(),
         bill.payAmount.toSqlValue(), u"PO-%1"_s.arg(bill.number), u"บิล %1"_s.arg(bill.number)});
}

bool CustomerPrintFixture::addLine(qint64 bill, int lineNo, const QString &productCode, const QString &productName,
                                   double quantity, Money unitPrice, const QString &model)
{
    // CatId takes lineNo and Units is always the same word. TotalAmount is computed here as the
    // unit price times the quantity through Money::times with 2, and is stored as a double like
    // the price.
    return shop().exec(u"INSERT INTO SaleOrderDetails (RefferenceId, CatId, ProductCode, ProductName, Units, Quantity, "
                       "UnitPrice, TotalAmount, Models) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {bill, lineNo, productCode, productName, u"ชิ้น"_s, quantity, unitPrice.toDouble(),
                        unitPrice.times(quantity, 2).toDouble(), model});
}

bool CustomerPrintFixture::addListedCustomer(const ListedCustomer &customer)
{
    // Address details and contact are the same for every customer. The credit is 5000 with 1200
    // used and 3800 remaining, so remaining equals the line minus used.
    return shop().exec(
        u"INSERT INTO Customers (CustomerId, CustomerName, Address, SubDistrict, DistrictCode, DistrictName, "
        "ProvinceName, PostalCode, Phone, ContactName, GroupId, Zone, AmtCredit, AmtDebit, AmtBalance, UsePrice) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"_s,
        {customer.id, customer.name, customer.address, customer.subDistrict, customer.districtCode,
         u"อำเภอเมืองเชียงใหม่"_s, u"จังหวัดเชียงใหม่"_s, u"50200"_s, u"053-111222"_s, u"คุณสมศรี"_s,
         customer.groupId, customer.zone, Money::fromBaht(5000).toSqlValue(), Money::fromBaht(1200).toSqlValue(),
         Money::fromBaht(3800).toSqlValue()});
}

QStringList CustomerPrintFixture::workColumn(const QString &sql)
{
    QStringList values;
    auto rows = work().query(sql);
    // A failed query gives an empty list, the same as a query with no rows.
    while (rows && rows->next())
        values << rows->value(0).toString();
    return values;
}

std::optional<QString> CustomerPrintFixture::renderedText(const QString &templateName, QString *error)
{
    // The folder comes from the OMBRA_TEMPLATE_DIR build definition. A failed render returns no
    // value, and error is passed to the renderer.
    const QString path = QDir(QStringLiteral(OMBRA_TEMPLATE_DIR)).filePath(templateName);
    const auto document = ReportRenderer::render(path, work(), error);
    if (!document)
        return std::nullopt;
    QStringList texts;
    for (const ReportPage &page : document->pages)
        texts << page.texts();
    return texts.join(u'\n');
}
