#pragma once

#include "core/money.h"
#include "tests/till/sales_fixture.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A bill of a test shop as the purchase history reads it; amounts in baht.
struct HistoryBill
{
    qint64 number = 0;
    QString customerId;
    QDate day;
    Money sumTotal;
    Money discount;
    Money discountRate;
    int vatStatus = 2;
    Money vatRate = Money::fromBaht(7);
    Money netAmount;
    Money payAmount;
};

// A customer of the printed list with address, contact, credit and group.
struct ListedCustomer
{
    QString id;
    QString name;
    QString districtCode;
    QString groupId;
    int zone = 0;
    QString address = QStringLiteral("12 ถนนนิมมาน");
    QString subDistrict = QStringLiteral("ตำบลสุเทพ");
};

// A shop with customers, their bills and lines, and a work database with the shop's heading,
// for the purchase history and the printed customer list.
class CustomerPrintFixture : public SalesFixture
{
public:
    static inline const QString ShopName = QStringLiteral("ร้านทดสอบทะเบียนลูกค้า");

    explicit CustomerPrintFixture(const QString &engine);

    // The shop's heading in the work database, as the main menu writes it.
    bool addCompany();
    bool addBill(const HistoryBill &bill);
    // A line of a bill: quantity × price, with its model text; lineNo keeps the order.
    bool addLine(qint64 bill, int lineNo, const QString &productCode, const QString &productName, double quantity,
                 Money unitPrice, const QString &model = {});
    bool addListedCustomer(const ListedCustomer &customer);

    // The first column of every row of a work-database query, as text.
    QStringList workColumn(const QString &sql);
    // The texts of every page of a default template rendered from the work database.
    std::optional<QString> renderedText(const QString &templateName, QString *error);
};
