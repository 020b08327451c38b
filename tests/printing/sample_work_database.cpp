/*
 * Fills a freshly rebuilt work database with one bill whose lines have predictable quantities and
 * prices, so tests can recompute amounts and totals from the same helpers. create rebuilds the
 * file, then inside one transaction writes the company row, the sale header and the detail lines.
 * The header's totals come from totalOf. A failed insert or commit ends in nullptr, with the
 * database's last error in *error.
 */
#include "tests/printing/sample_work_database.h"

#include "core/amount_words.h"
#include "data/transaction.h"
#include "data/work_database.h"

using namespace Qt::StringLiterals;

namespace {

double quantityOf(int line)
{
    return line % 3 + 1;
}

Money priceOf(int line)
{
    return Money::fromScaled(105000 + line * 10000);     // 10.50 + line baht
}

Money amountOf(int line)
{
    return priceOf(line).times(quantityOf(line));
}

bool fillCompany(Database &db)
{
    return db.exec(u"INSERT INTO Company (CompanyNo, CompanyName, Address1, Address2, Address3, TaxId, TradeId, "
                   "BranchName) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {1, SampleWorkDatabase::ShopName, u"123 ถนนสุขุมวิท"_s, u"แขวงคลองเตย เขตคลองเตย"_s,
                    u"กรุงเทพมหานคร 10110 โทร 02-123-4567"_s, SampleWorkDatabase::TaxId,
                    SampleWorkDatabase::TradeId, u"สำนักงานใหญ่"_s});
}

bool fillHeader(Database &db, int lines)
{
    const Money total = SampleWorkDatabase::totalOf(lines);
    // VAT is the 7/107 share of the VAT-inclusive total, rounded to two places.
    const Money vat = total.scaledBy(7, 107).rounded(2);
    // Cash tendered is the whole-baht total divided down to hundreds, plus one hundred: with
    // integer division 149.50 gives 149 / 100 = 1, then (1 + 1) × 100 = 200, so the change is
    // 50.50.
    const Money cash = Money::fromBaht((total.scaled() / Money::Scale / 100 + 1) * 100);
    return db.exec(
        u"INSERT INTO SaleOrder (RefferenceId, CompanyNo, txtId, IssueDate, AtTime, Cashier, Header, SumTotal, "
        "Discount, DisCounttxt, FinalTotal, AfterDiscount, NoVatAmt, VatText, VatNet, AmountText, Cash, Change) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {660100017, 1, SampleWorkDatabase::DocumentNumber, u"07/05/2566"_s, u"14:05"_s, u"สมชาย ใจดี"_s,
         u"เงินสด / CASH"_s, total.toSqlValue(), Money().toSqlValue(), u"ส่วนลด"_s, total.toSqlValue(),
         (total - vat).toSqlValue(), (total - vat).toSqlValue(), u"7 %"_s, vat.toSqlValue(),
         AmountWords::thai(total), cash.toSqlValue(), (cash - total).toSqlValue()});
}

bool fillLines(Database &db, int lines)
{
    for (int line = 1; line <= lines; ++line) {
        if (!db.exec(u"INSERT INTO SaleOrderDetails (RefferenceId, SerialNo, PageNo, ProductCode, ProductName, "
                     "Quantity, Units, UnitPrice, TotalAmount, VatCat, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                     {660100017, line, (line - 1) / 15 + 1, u"P%1"_s.arg(line, 4, 10, QChar(u'0')),
                      SampleWorkDatabase::productName(line), quantityOf(line), u"ชิ้น"_s,
                      priceOf(line).toDouble(), amountOf(line).toDouble(), 2,
                      line == 1 ? SampleWorkDatabase::SerialNumbers : QString()}))
            return false;
    }
    return true;
}

} // namespace

namespace SampleWorkDatabase {

QString productName(int line)
{
    return line == 2 ? LongProductName : u"สินค้าทดสอบ รายการที่ %1"_s.arg(line);
}

Money totalOf(int lines)
{
    Money total;
    for (int line = 1; line <= lines; ++line)
        total += amountOf(line);
    return total;
}

std::unique_ptr<Database> create(const QString &path, int lines, QString *error)
{
    auto db = WorkDatabase::rebuild(path, u"Provinces"_s, error);
    if (!db)
        return nullptr;
    Transaction transaction(*db);
    // The || chain stops at the first failing step, so no later insert or the commit is attempted
    // after an error.
    if (!fillCompany(*db) || !fillHeader(*db, lines) || !fillLines(*db, lines) || !transaction.commit()) {
        *error = db->lastError();
        return nullptr;
    }
    return db;
}

} // namespace SampleWorkDatabase
