#pragma once

#include "reports/batch_writer.h"
#include "reports/bill_selection.h"
#include "reports/sales_report_request.h"
#include "reports/sales_report_result.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Database;
class IndexesSetAside;
class QSqlQuery;
class SqliteConnection;
class SqliteStatement;

// Builds a sales summary: reads the shop's bills with a few grouped and joined queries
// and writes the result rows into the work database, where the report templates read
// them: InvReports (one row per bill, its Notes the filter's words), and for the customer kinds the work Customers
// and one SalesReport row per customer with its sums; for the product list one
// SalesReportDetails row per product and one SalesReport row per category (its Header the period).
class SalesReportBuilder
{
public:
    // Both databases stay owned by the caller and must outlive the builder.
    SalesReportBuilder(Database &shop, Database &work);

    // Asked before each step and every few thousand rows while a report builds; false stops the build.
    using KeepGoing = std::function<bool()>;
    void setKeepGoing(KeepGoing keepGoing);

    // The work tables are replaced in one transaction: on failure or when stopped (nullopt,
    // *error says why) they hold what they held before.
    std::optional<SalesReportResult> build(const SalesReportRequest &request, QString *error);
    // The last build was stopped by its KeepGoing.
    bool wasCancelled() const { return m_cancelled; }

    // Empties the bill list (work InvReports) an earlier run left; false with *error.
    static bool clearLastReport(Database &work, QString *error);

private:
    // Empties the kind's work tables, their indexes set aside until the rows are written.
    bool clearWorkTables(SalesReportKind kind, IndexesSetAside &indexes);
    bool failedIndexes(const IndexesSetAside &indexes);
    bool buildBillList(const SalesReportRequest &request, SalesReportResult &result);
    // Writes one InvReports row per bill the shop query gives (Qt's driver or SQLite's own).
    template <class Columns>
    bool copyBills(Columns &bills, const SalesReportRequest &request, SalesReportResult &result);
    using BillRowWriter = BatchWriter<SalesBillRow>;
    // The prepared InvReports insert with the report's constant values bound.
    std::unique_ptr<SqliteStatement> invReportsRows(const SalesReportRequest &request,
                                                    const SalesReportResult &result);
    static BillRowWriter::Write writeOn(SqliteStatement &rows, const SalesReportRequest &request);
    // Numbers the row, adds it to the totals and hands it to the writer; false once a write failed.
    static bool addBill(SalesBillRow row, const SalesReportRequest &request, BillRowWriter &writer,
                        SalesReportResult &result);
    // Waits for the writer; false with the reason when reading or writing failed.
    bool finishWriting(BillRowWriter &writer);
    // Adds the query's bills; false when stopped by KeepGoing.
    template <class Columns>
    bool addBills(Columns &bills, const SalesReportRequest &request, BillRowWriter &writer,
                  SalesReportResult &result);
    // The period holds more than half of all bills; nullopt on a failure.
    std::optional<bool> holdsMostBills(const SalesReportRequest &request);
    // The whole shop's bills read in two halves of their numbers at once, each on a connection
    // of its own, the second on another core; only the selected ones are listed.
    bool copyBillsInHalves(const BillSelection &selection, const SalesReportRequest &request,
                           SalesReportResult &result);
    // A SQLite shop's bills the query gives, on a read-only connection of their own.
    bool openHalf(std::unique_ptr<SqliteConnection> &connection, std::unique_ptr<SqliteStatement> &bills,
                  const QString &sql, const QVariantList &values);
    bool writeCustomerSums(const SalesReportRequest &request);
    bool buildProductList(const SalesReportRequest &request, SalesReportResult &result);
    bool writeCategorySums(const SalesReportRequest &request, Money billDiscounts);
    bool fail(Database &db);
    // False, marking the build cancelled, when KeepGoing says stop.
    bool goOn();
    // goOn() once every RowsPerPoll rows, after beforeAsking.
    bool goOnEvery(const std::function<void()> &beforeAsking = {});
    bool failedWrite(const SqliteStatement &rows);
    // False with the reason when a shop query stopped on an error while being read.
    bool finished(const QSqlQuery &query);
    // A prepared INSERT of one row into a work table; nullptr with the reason in m_error.
    std::unique_ptr<SqliteStatement> insertStatement(const QString &table, const QStringList &fields);

    Database &m_shop;
    Database &m_work;
    QString m_error;
    KeepGoing m_keepGoing;
    bool m_cancelled = false;
    int m_rowsSincePoll = 0;
};
