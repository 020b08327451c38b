#pragma once

#include <QDate>
#include <QString>

// The numbers one employee gives bills in one Buddhist year: "YY" + "EE" + a running
// number of five digits from 00001, so employee 5 starts 2566 at 660500001.
class BillSeries
{
public:
    // employeeId must lie in 1..99 (see checkSellerId).
    BillSeries(const QString &billYearCode, qint64 employeeId);
    static BillSeries forDate(QDate date, qint64 employeeId);

    QString yearCode() const { return m_yearCode; }
    qint64 employeeId() const { return m_employeeId; }
    // "YYEE"
    QString prefix() const;
    qint64 firstNumber() const;
    qint64 lastNumber() const;
    bool contains(qint64 billNumber) const;

private:
    QString m_yearCode;
    qint64 m_employeeId;
};
