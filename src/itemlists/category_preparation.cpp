/*
 * Prepares one coded list of ItemFile before it is shown. prepare() first deletes backup history
 * rows older than HistoryDays and refills the delivery-note titles from the sales titles when that
 * list is nearly empty. It then makes sure row 0 exists, writes the fixed rows some lists need,
 * and checks row 0 again. Each of these steps runs in its own inTransaction call, so a failing
 * step stops the later ones but leaves earlier steps written. historyDate() reads the dates that
 * history rows keep in ShortName.
 */
#include "itemlists/category_preparation.h"

#include "core/money.h"
#include "core/thai_dates.h"
#include "data/database.h"
#include "data/in_transaction.h"
#include "itemlists/item_categories.h"

#include <QList>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

namespace Cat = ItemCategories;

// Date style 7: day/month/Christian year.
constexpr int HistoryDateStyle = 7;

// One row to write into a list: its ItemCode2 number, name and Rate1; insertRow writes every other
// field as empty text or zero.
struct SeedRow
{
    qint64 code = 0;
    QString name;
    Money rate1;
};

// Row count of one list; nullopt when the count query fails, and every caller then fails its
// transaction.
std::optional<int> rowCount(Database &shop, int category)
{
    const auto count = shop.scalar(u"SELECT COUNT(*) FROM ItemFile WHERE ItemCode1 = ?"_s, {category});
    return count ? std::optional<int>(count->toInt()) : std::nullopt;
}

bool insertRow(Database &shop, int category, const SeedRow &row)
{
    return shop.exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, Rate1, VatRate, EmpId, "
                     "English) VALUES (?, ?, ?, '', ?, 0, 0, '')"_s,
                     {category, row.code, row.name, row.rate1.toSqlValue()});
}

// The rows given, written where the list lacks their number.
bool addMissing(Database &shop, int category, const QList<SeedRow> &rows, QString *error)
{
    // Each row is looked up by its own number, so a number already present is left untouched even
    // when its name differs; nothing is ever updated here.
    return inTransaction(shop, error, [&] {
        for (const SeedRow &row : rows) {
            const auto present = shop.scalar(
                u"SELECT COUNT(*) FROM ItemFile WHERE ItemCode1 = ? AND ItemCode2 = ?"_s, {category, row.code});
            // A failed count returns false and so fails the whole transaction for every row of
            // this call.
            if (!present)
                return false;
            if (present->toInt() == 0 && !insertRow(shop, category, row))
                return false;
        }
        return true;
    });
}

// Every row of the list replaced by rows, when its row count says so.
template <typename Needs>
bool replaceWhen(Database &shop, int category, Needs needsSeeding, const QList<SeedRow> &rows, QString *error)
{
    return inTransaction(shop, error, [&] {
        // The count is read inside the same transaction as the delete below, so the decision and
        // the rewrite go together.
        const std::optional<int> count = rowCount(shop, category);
        if (!count)
            return false;
        // A list the predicate finds full enough is left as it is, and that counts as success.
        if (!needsSeeding(*count))
            return true;
        // Every row of the list goes, including rows added by the user. For example, a stock-level
        // list holding only row 0 (count 1) is replaced by the three fixed rows.
        if (!shop.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ?"_s, {category}))
            return false;
        for (const SeedRow &row : rows) {
            if (!insertRow(shop, category, row))
                return false;
        }
        return true;
    });
}

bool ensureUnspecified(Database &shop, int category, QString *error)
{
    return addMissing(shop, category, {{0, CategoryPreparation::UnspecifiedName, {}}}, error);
}

// Row 0 holds an instruction text, and rows 1 to 9 take Rate1 from rates in order. For example, n
// = 3 gives "ราคาขาย #3" with Money::fromBaht(rates[2]) = 20.
QList<SeedRow> priceSteps()
{
    QList<SeedRow> rows{{0, u"ให้ระบุอัตราราคาขาย 1 - 9 ตามลำดับ"_s, {}}};
    const int rates[] = {10, 13, 20, 27, 33, 40, 47, 53, 60};
    for (int n = 1; n <= 9; ++n)
        rows.append({n, u"ราคาขาย #"_s + QString::number(n), Money::fromBaht(rates[n - 1])});
    return rows;
}

bool seedList(Database &shop, int category, QString *error)
{
    switch (category) {
    case Cat::StockLevels:
        return replaceWhen(shop, category, [](int count) { return count <= 1; },
                           {{0, u"ทั่วไป"_s, {}}, {1, u"สำนักงานใหญ่"_s, {}}, {2, u"คลังสินค้า"_s, {}}}, error);
    case Cat::PriceSteps:
        // priceSteps() gives exactly 10 rows, so a freshly seeded list passes this test the next
        // time and is kept.
        return replaceWhen(shop, category, [](int count) { return count <= 3 || count > 10; }, priceSteps(), error);
    case Cat::Zones:
        // Only row 999 is added when it is missing; existing zones are never replaced.
        return addMissing(shop, category, {{999, u"รวมทุกเขต /ทุก Zone"_s, {}}}, error);
    case Cat::Accounts:
        // This seed has no row 0, which is why prepare() calls ensureUnspecified again after
        // seeding.
        return replaceWhen(shop, category, [](int count) { return count <= 3; },
                           {{1, u"สินทรัพย์ Asset"_s, {}},
                            {2, u"หนี้สิน Liability"_s, {}},
                            {3, u"ส่วนของผู้ถือหุ้น  Equity"_s, {}},
                            {4, u"รายได้ Revenue"_s, {}},
                            {5, u"ค่าใช้จ่าย Expense"_s, {}}},
                           error);
    default:
        return true;
    }
}

// Delivery-note titles copied from the sales titles while the list holds at most one row.
bool refillDeliveryTitles(Database &shop, QString *error)
{
    // The count and the copy share one transaction; a list with two or more rows is kept as it is.
    return inTransaction(shop, error, [&] {
        const std::optional<int> count = rowCount(shop, Cat::DeliveryTitles);
        if (!count)
            return false;
        if (*count > 1)
            return true;
        // Copies ItemCode2, ItemName and ShortName of every sales-title row. With no sales titles
        // the list stays empty until row 0 is added later.
        return shop.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ?"_s, {Cat::DeliveryTitles})
            && shop.exec(u"INSERT INTO ItemFile (ItemCode1, ItemCode2, ItemName, ShortName, Rate1, VatRate, EmpId, "
                         "English) SELECT ?, ItemCode2, ItemName, ShortName, 0, 0, 0, '' FROM ItemFile "
                         "WHERE ItemCode1 = ?"_s,
                         {Cat::DeliveryTitles, Cat::SalesTitles});
    });
}

// Backup history rows dated before cutoff. ShortName holds the backup's date as day/month/year
// (either era) or as a date key; rows whose date cannot be read are kept.
bool deleteOldHistory(Database &shop, QDate cutoff, QString *error)
{
    // The codes are collected first and deleted only after the result set has been read through.
    return inTransaction(shop, error, [&] {
        auto rows = shop.query(u"SELECT ItemCode2, ShortName FROM ItemFile WHERE ItemCode1 = ?"_s,
                               {Cat::BackupHistory});
        if (!rows)
            return false;
        QVariantList old;
        while (rows->next()) {
            // A ShortName that cannot be read gives nullopt, so its row is kept.
            const std::optional<QDate> date = CategoryPreparation::historyDate(rows->value(1).toString());
            if (date && *date < cutoff)
                old << rows->value(0);
        }
        for (const QVariant &code : old) {
            if (!shop.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ? AND ItemCode2 = ?"_s,
                           {Cat::BackupHistory, code}))
                return false;
        }
        return true;
    });
}

} // namespace

namespace CategoryPreparation {

// The date-key form is tried first. Otherwise the text must be exactly three numeric parts split
// by '/'; anything else gives nullopt.
std::optional<QDate> historyDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (const auto key = ThaiDates::fromDateKey(trimmed))
        return key;
    const QStringList parts = trimmed.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    int year = parts[2].toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return std::nullopt;
    // Years above 2400 are taken as the Thai era and shifted by ThaiDates::EraOffset; lower years
    // are used as written.
    if (year > 2400)
        year -= ThaiDates::EraOffset;
    // QDate rejects impossible dates such as 31/02, and these give nullopt.
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// Runs a single delete outside any transaction and copies the database's last error on failure.
bool deleteScratchRows(Database &shop, QString *error)
{
    if (shop.exec(u"DELETE FROM ItemFile WHERE ItemCode1 = ?"_s, {Cat::Scratch}))
        return true;
    *error = shop.lastError();
    return false;
}

// done stays false when any step fails, with error holding the reason. historyCutoff is set only
// for the backup history, and only after the old rows were deleted.
Prepared prepare(Database &shop, int category, QDate today)
{
    Prepared outcome;
    if (category == Cat::BackupHistory) {
        // Only dates strictly before the cutoff are deleted, so rows dated on the cutoff day are
        // kept.
        const QDate cutoff = today.addDays(-HistoryDays);
        if (!deleteOldHistory(shop, cutoff, &outcome.error))
            return outcome;
        outcome.historyCutoff = ThaiDates::formatDateByStyle(cutoff, HistoryDateStyle);
    }
    if (category == Cat::DeliveryTitles && !refillDeliveryTitles(shop, &outcome.error))
        return outcome;
    // Row 0 is added first so that seedList's count includes it. For example, a new stock-level
    // list then counts 1 and is replaced. The second call restores row 0 after a seed that has
    // none, as for Accounts. Because && short-circuits, the first failure stops the remaining
    // calls.
    outcome.done = ensureUnspecified(shop, category, &outcome.error) && seedList(shop, category, &outcome.error)
        && ensureUnspecified(shop, category, &outcome.error);
    return outcome;
}

} // namespace CategoryPreparation
