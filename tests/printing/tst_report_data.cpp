/*
 * Checks ReportData::load against the sample work database. A template naming tables or fields the
 * database lacks is refused with a message naming the place in the template. Field names match
 * whatever their case, and detail rows come back in the requested order. load wraps a fragment of
 * template JSON in the format header, parses it as TaxPos01.rpt in the test folder and loads its
 * data, so each test supplies only the parts it needs.
 */
#include "printing/report_data.h"
#include "printing/report_template_reader.h"
#include "tests/printing/sample_work_database.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Reading what a template names from the work database, and refusing what it lacks.
class TestReportData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusesWhatTheWorkDatabaseLacks_data();
    void refusesWhatTheWorkDatabaseLacks();
    void readsFieldsWithoutRegardToCase();
    void readsDetailRowsInOrder();

private:
    std::optional<ReportData> load(const QByteArray &rest, QString *error);

    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_db;
};

namespace {

// Three bill lines; readsDetailRowsInOrder relies on this count.
constexpr int Lines = 3;

QByteArray withText(const QByteArray &text)
{
    // A report header with one text item, so the template names whatever fields the text holds.
    return R"("reportHeader": {"items": [{"type": "text", "width": 50, "height": 5, "text": ")" + text + R"("}]})";
}

} // namespace

void TestReportData::initTestCase()
{
    QString error;
    m_db = SampleWorkDatabase::create(m_folder.filePath(u"Kelt23N.db"_s), Lines, &error);
    QVERIFY2(m_db, qPrintable(error));
}

std::optional<ReportData> TestReportData::load(const QByteArray &rest, QString *error)
{
    // The fragment follows the version member, so it must be JSON members without a leading comma.
    const QByteArray text = R"({"format": "ombrapos-report", "version": 1, )" + rest + "}";
    // The path names the template in error messages, as refusesWhatTheWorkDatabaseLacks checks.
    const auto report = ReportTemplateReader::parse(text, m_folder.filePath(u"TaxPos01.rpt"_s), error);
    if (!report)
        return std::nullopt;
    return ReportData::load(*m_db, *report, error);
}

void TestReportData::refusesWhatTheWorkDatabaseLacks_data()
{
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QString>("problem");

    QTest::newRow("unknown field") << withText("{SaleOrder.GrandTotal}")
                                   << u"reportHeader, item 1: the field SaleOrder.GrandTotal is not in the work database"_s;
    QTest::newRow("unknown table") << withText("{Shop.Name}")
                                   << u"reportHeader, item 1: the table Shop is not in the work database"_s;
    QTest::newRow("unknown picture field")
        << QByteArray(R"("reportHeader": {"items": [{"type": "image", "width": 5, "height": 5, "field": "Company.Logo2"}]})")
        << u"reportHeader, item 1: the field Company.Logo2 is not in the work database"_s;
    QTest::newRow("unknown detail table") << QByteArray(R"("data": {"table": "BillLines"})")
                                          << u"data: the table BillLines is not in the work database"_s;
    QTest::newRow("unknown order field") << QByteArray(R"("data": {"table": "SaleOrderDetails", "orderBy": "LineNo"})")
                                         << u"orderBy: the field SaleOrderDetails.LineNo is not in the work database"_s;
}

void TestReportData::refusesWhatTheWorkDatabaseLacks()
{
    QFETCH(QByteArray, rest);
    QFETCH(QString, problem);

    QString error;
    QVERIFY(!load(rest, &error));
    // Messages take the form "Report template PATH: PROBLEM.", with the path in native separators.
    QCOMPARE(error, u"Report template %1: %2."_s.arg(QDir::toNativeSeparators(m_folder.filePath(u"TaxPos01.rpt"_s)),
                                                      problem));
}

void TestReportData::readsFieldsWithoutRegardToCase()
{
    QString error;
    const auto data = load(withText("{saleorder.TXTID} {COMPANY.taxid} {SaleOrder.Discount}"), &error);
    QVERIFY2(data, qPrintable(error));
    // Header fields are read at any row index, here -1 and 5, even though there are no detail
    // rows.
    QCOMPARE(data->value({u"SALEORDER"_s, u"txtid"_s}, -1).toString(), SampleWorkDatabase::DocumentNumber);
    QCOMPARE(data->value({u"Company"_s, u"TaxId"_s}, 5).toString(), SampleWorkDatabase::TaxId);
    QCOMPARE(data->type({u"SaleOrder"_s, u"Discount"_s}), FieldType::Currency);
    // No data section, so there are no detail rows.
    QCOMPARE(data->rowCount(), 0);
}

void TestReportData::readsDetailRowsInOrder()
{
    // Reverses PageNo so that ordering by it gives SerialNo 3, 2, 1 rather than the insertion
    // order. This changes the shared database; the test is declared last, so no other test sees
    // the change.
    QVERIFY(m_db->exec(u"UPDATE SaleOrderDetails SET PageNo = 4 - SerialNo"_s));
    QString error;
    // orderBy is given as a list and the table name in lower case.
    const auto data = load(R"("data": {"table": "saleorderdetails", "orderBy": ["PageNo"]},
                              "detail": {"items": [{"type": "text", "width": 5, "height": 5,
                                                    "text": "{SaleOrderDetails.SerialNo}"}]})",
                           &error);
    QVERIFY2(data, qPrintable(error));
    QCOMPARE(data->rowCount(), Lines);
    const FieldRef serial{u"SaleOrderDetails"_s, u"SerialNo"_s};
    QCOMPARE(data->value(serial, 0).toInt(), 3);
    QCOMPARE(data->value(serial, 2).toInt(), 1);
    // Rows outside 0 to rowCount - 1 give a null value.
    QVERIFY(data->value(serial, 3).isNull());
    QVERIFY(data->value(serial, -1).isNull());
}

QTEST_MAIN(TestReportData)
#include "tst_report_data.moc"
