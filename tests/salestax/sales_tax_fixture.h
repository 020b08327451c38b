#pragma once

#include "salestax/sales_tax_request.h"
#include "tests/testutil/test_database.h"

#include <QString>
#include <QStringList>

#include <memory>

// A bill of the test month; amounts in baht as the till would have stored them.
struct TaxTestBill
{
    qint64 number = 0;
    QString saleDate;        // Buddhist-era key
    QString atTime = QStringLiteral("10:00:00");
    int status = 2;          // 2 paid, 0 open or on credit
    int payby = 0;
    double sumTotal = 0;
    double discount = 0;
    double vatTotal = 0;
    double vatable = 0;
    double netAmount = 0;
    int branch = 0;
};

// A line of a test bill: its amount and VAT kind (0 none, 1 added, 2 included, 3 zero-rated).
struct TaxTestLine
{
    qint64 bill = 0;
    QString productCode;
    double totalAmount = 0;
    int vatCat = 2;
};

// A full tax invoice of the test month.
struct TaxTestInvoice
{
    qint64 number = 0;
    qint64 coveredBill = 0;
    QString saleDate;
    QString customerId;
    int vatStatus = 1;
    double vatAmount = 0;
    double netAmount = 0;
};

// A shop on one engine holding March 2024 (2567) of a head office with two tills (bill
// series 6702 and 6703) and one bill of branch 1; the hand-reckoned report is in the tests.
class SalesTaxFixture
{
public:
    explicit SalesTaxFixture(const QString &engine);

    bool isReady() const { return m_ready; }
    QString error() const { return m_error; }
    Database &shop() { return m_shop.db(); }
    QString folder() const { return m_shop.folder(); }
    QString connection() const { return m_shop.connection(); }

    // March 2024 of the establishment, invoices numbered "IV67/0001".
    static SalesTaxRequest request(int branch = 0);

    bool addBill(const TaxTestBill &bill);
    bool addLine(const TaxTestLine &line);
    bool addInvoice(const TaxTestInvoice &invoice);

private:
    bool addMonth();
    bool exec(const QString &sql, const QVariantList &values);

    TestDatabase m_shop;
    QString m_error;
    bool m_ready = false;
};
