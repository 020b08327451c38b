/*
 * Makes report requests from a command-line month text or from a date, and writes a request's
 * month in Thai with its Buddhist-era year.
 */
#include "salestax/sales_tax_request.h"

#include "core/thai_dates.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<SalesTaxRequest> SalesTaxRequest::ofMonthText(const QString &text)
{
    // The pattern needs exactly four digits, a dash and two digits: "2024-03" matches, while
    // "2024-3" and "24-03" do not.
    static const QRegularExpression pattern(u"^(\\d{4})-(\\d{2})$"_s);
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    // Two digits still admit 00 and 13..99, so the month is range-checked, and the QDate check
    // also rejects year 0. A request from month text keeps branch 0.
    if (month < 1 || month > 12 || !QDate(year, month, 1).isValid())
        return std::nullopt;
    SalesTaxRequest request;
    request.year = year;
    request.month = month;
    return request;
}

SalesTaxRequest SalesTaxRequest::ofDate(QDate date, int branch)
{
    SalesTaxRequest request;
    request.year = date.year();
    request.month = date.month();
    request.branch = branch;
    return request;
}

QString SalesTaxRequest::monthText() const
{
    return u"%1 พ.ศ. %2"_s.arg(ThaiDates::thaiMonthName(month)).arg(ThaiDates::buddhistYear(year));
}
