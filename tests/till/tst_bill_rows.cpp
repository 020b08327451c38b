#include "sale/bill_line_columns.h"
#include "till/bill_header_row.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A result row as a driver hands it back: names as given, values in that order.
QSqlRecord recordOf(const QList<std::pair<QString, QVariant>> &fields)
{
    QSqlRecord record;
    for (const auto &[name, value] : fields) {
        QSqlField field(name, value.metaType());
        field.setValue(value);
        record.append(field);
    }
    return record;
}

QVariantList valuesOf(const QSqlRecord &record)
{
    QVariantList values;
    for (int i = 0; i < record.count(); ++i)
        values << record.value(i);
    return values;
}

} // namespace

// Bill rows are read by field name in any case and order, as PostgreSQL (lower case) and
// SQLite (as written) hand them back.
class TestBillRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineByNameInAnyCaseAndOrder()
    {
        const QSqlRecord record = recordOf({{u"weight"_s, 1.25}, {u"discount"_s, u"2.50"_s},
                                            {u"SERIALNO"_s, 4}, {u"productcode"_s, u"885001"_s},
                                            {u"model"_s, u"free"_s}, {u"unitprice"_s, u"19.99"_s},
                                            {u"quantity"_s, 3.0}});
        const BillLine line = BillLineColumns(record).lineOf(valuesOf(record));
        QCOMPARE(line.serialNo, 4);
        QCOMPARE(line.productCode, u"885001"_s);
        QCOMPARE(line.quantity, 3.0);
        QCOMPARE(line.unitPrice, Money::fromString(u"19.99"_s).value());
        QCOMPARE(line.discount, Money::fromString(u"2.50"_s).value());
        QCOMPARE(line.model, u"free"_s);
        QCOMPARE(line.weight, 1.25);
        // fields the result lacks keep their defaults
        QCOMPARE(line.categoryId, 0);
        QVERIFY(line.productName.isEmpty());
    }

    void headerByNameInAnyCase()
    {
        const QSqlRecord record = recordOf({{u"netamount"_s, u"107.00"_s}, {u"refferenceid"_s, qint64(42)},
                                            {u"customerid"_s, u"000"_s}, {u"Spare3"_s, u"12/29"_s},
                                            {u"vatrate"_s, 7.0}});
        const BillHeader header = BillHeaderRow::read(record);
        QCOMPARE(header.refferenceId, qint64(42));
        QCOMPARE(header.customerId, u"000"_s);
        QCOMPARE(header.netAmount, Money::fromString(u"107.00"_s).value());
        QCOMPARE(header.spare3, u"12/29"_s);
        QCOMPARE(header.vatRate, 7.0);
        QCOMPARE(header.payAmount, Money());
    }
};

QTEST_GUILESS_MAIN(TestBillRows)
#include "tst_bill_rows.moc"
