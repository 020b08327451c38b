/*
 * Prepares the main menu's databases and removes a session's leftovers at exit. run reads the
 * shop's Company row into the state unless the login already read it for this shop. It then writes
 * that row and the logo into the work database's Company table for printed documents and loads the
 * configuration. Finally it closes and reopens the shop connection, and only that reopen can make
 * run fail. Supervisor flags are granted last; other failures go to the failure log and set-up
 * continues.
 */
#include "session/main_menu_setup.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "data/system_config_loader.h"
#include "data/transaction.h"
#include "session/app_state.h"
#include "session/shop_connection.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString textOr(const QSqlQuery &row, const QString &field, const QString &substitute)
{
    const QString value = row.value(field).toString();
    // Blank or whitespace-only values take the substitute; any other value is kept untrimmed.
    return value.trimmed().isEmpty() ? substitute : value;
}

ShopDetails detailsOf(const QSqlQuery &row)
{
    const QString nineBlanks = u"         "_s;
    ShopDetails shop;
    shop.companyNo = row.value(u"CompanyNo"_s).toInt();
    shop.name = row.value(u"CompanyName"_s).toString();
    shop.branch = row.value(u"Branch"_s).toInt();
    shop.address = row.value(u"Address"_s).toString();
    shop.subDistrict = row.value(u"SubDistrict"_s).toString();
    shop.district = row.value(u"District"_s).toString();
    shop.province = row.value(u"Province"_s).toString();
    shop.postCode = row.value(u"PostCode"_s).toString();
    shop.telephone = row.value(u"Telephone"_s).toString();
    shop.tradeId = row.value(u"TradeId"_s).toString();
    shop.taxId = row.value(u"TaxId"_s).toString();
    shop.nameE = row.value(u"CompanyNameE"_s).toString();
    shop.addressE = row.value(u"AddressE"_s).toString();
    shop.subDistrictE = row.value(u"SubDistrictE"_s).toString();
    shop.districtE = row.value(u"DistrictE"_s).toString();
    shop.provinceE = textOr(row, u"ProvinceE"_s, u" "_s);
    shop.myDatabase = textOr(row, u"MyDatabase"_s, nineBlanks);
    shop.database = textOr(row, u"DataBase"_s, nineBlanks);
    shop.picPath = textOr(row, u"PicPath"_s, nineBlanks);
    shop.owner = textOr(row, u"Owner"_s, u"-"_s);
    shop.header = textOr(row, u"Header"_s, u"-"_s);
    shop.position = textOr(row, u"Position"_s, u"-"_s);
    shop.branchText = textOr(row, u"CDKEY"_s, u"-"_s);
    // Trimmed because the logo name is joined onto the program folder as a path.
    shop.logoFile = row.value(u"LogoFile"_s).toString().trimmed();
    shop.screenFile = row.value(u"ScreenFile"_s).toString().trimmed();
    return shop;
}

void loadConfiguration(AppState &state)
{
    // On failure the previous configuration in the state stays in use.
    if (const std::optional<SystemConfig> config = loadSystemConfig(*state.shopDb))
        state.config = *config;
    else
        FailureLog::record(u"Loading the system configuration"_s, state.shopDb->lastError());
}

void copyHeadingIntoWorkDb(AppState &state)
{
    QString error;
    // Both copies are skipped without a work database; the same error string serves both and is
    // overwritten by the second failure.
    if (state.workDb && !MainMenuSetup::copyShopIntoWorkDb(*state.workDb, state.shop, &error))
        FailureLog::record(u"Copying the shop's details into the work database"_s, error);
    // A relative name is resolved against the program folder; an absolute one is used as given.
    const QString logo = state.shop.logoFile.isEmpty() ? QString() : QDir(state.appPath).filePath(state.shop.logoFile);
    if (state.workDb && !logo.isEmpty() && !MainMenuSetup::copyLogoIntoWorkDb(*state.workDb, logo, &error))
        FailureLog::record(u"Copying the shop's logo into the work database"_s, error);
}

bool reopenShop(AppState &state, QString *error)
{
    // The old connection is closed before the new one is opened; on failure shopDb is left null.
    state.shopDb.reset();
    auto db = Database::open(state.shopConnection(), error);
    if (!db)
        return false;
    state.shopDb = std::move(db);
    return true;
}

} // namespace

namespace MainMenuSetup {

std::optional<ShopDetails> loadShopDetails(Database &shop)
{
    // Sorting descending makes the first row the highest CompanyNo.
    auto row = shop.query(u"SELECT * FROM Company ORDER BY CompanyNo DESC"_s);
    if (!row)
        return std::nullopt;
    // An empty Company table gives default details, not nullopt.
    return row->next() ? detailsOf(*row) : ShopDetails();
}

bool copyShopIntoWorkDb(Database &work, const ShopDetails &shop, QString *error)
{
    // The delete and the insert share one transaction, so the commit writes both together.
    Transaction transaction(work);
    // The chain stops at the first failing step.
    const bool written =
        transaction.isActive() && work.exec(u"DELETE FROM Company"_s)
        && work.exec(u"INSERT INTO Company (CompanyNo, CompanyName, Address1, Address2, Address3, TaxId, TradeId, "
                     "CompanyNameE, Address1E, Address2E, Address3E, Address4E, Note1, Note2, Owner, Branch, "
                     "Header, Position, BranchName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                     {shop.companyNo, shop.name, shop.addressLine1(), shop.addressLine2(), shop.telephone,
                      shop.taxId, shop.tradeId, shop.nameE, shop.addressE, shop.subDistrictE, shop.districtE,
                      shop.provinceE, shop.addressLine1(), shop.addressLine2(), shop.owner, shop.branch, shop.header,
                      shop.position, shop.branchText});
    if (!written) {
        *error = transaction.isActive() ? work.lastError() : transaction.error();
        return false;
    }
    if (!transaction.commit()) {
        *error = transaction.error();
        return false;
    }
    return true;
}

bool copyLogoIntoWorkDb(Database &work, const QString &logoPath, QString *error)
{
    QFile file(logoPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = logoPath + u": "_s + file.errorString();
        return false;
    }
    const QByteArray logo = file.readAll();
    const std::optional<int> changed = work.execCounted(u"UPDATE Company SET Logo = ?"_s, {logo});
    // The UPDATE changes every Company row; when none exists, a row with CompanyNo 0 is inserted
    // to hold the logo.
    if (changed && (*changed > 0 || work.exec(u"INSERT INTO Company (CompanyNo, Logo) VALUES (0, ?)"_s, {logo})))
        return true;
    *error = work.lastError();
    return false;
}

QString reopenFailedTitle()
{
    return u"คนอื่นกำลังใช้งาน Database"_s;
}

QString reopenFailedText(const QString &dataFilePath, const QString &error)
{
    const QStringList lines = {
        u"ไม่สามารถเปิดแฟ้มฐานข้อมูล [Database File] ชื่อ "_s + dataFilePath + u" อยู่"_s,
        u"เนื่องจากมีผู้อื่น หรือ โปรแกรมอื่นกำลังใช้งานอยู่ "_s,
        u"โปรดตรวจสอบ และ พยายามใหม่อีกครั้ง..."_s + error,
    };
    return lines.join(u'\n');
}

void loadShop(AppState &state)
{
    // Skipped when no shop is open or its row was already read from this same path.
    if (!state.shopDb || state.shopReadFrom == state.dataFilePath)
        return;
    const std::optional<ShopDetails> shop = loadShopDetails(*state.shopDb);
    if (!shop) {
        FailureLog::record(u"Reading the shop's details"_s, state.shopDb->lastError());
        return;
    }
    state.shop = *shop;
    state.shopReadFrom = state.dataFilePath;
}

bool run(AppState &state, QString *error)
{
    // The loading steps need an open shop, but the reopen below runs regardless and tries the
    // connection afresh.
    if (state.shopDb) {
        loadShop(state);
        copyHeadingIntoWorkDb(state);
        loadConfiguration(state);
    }
    if (!reopenShop(state, error))
        return false;
    // isAdministrator also covers the exclusive level, but grantAdminRights acts only for
    // supervisors.
    if (state.employee.isAdministrator())
        state.employee.grantAdminRights();
    return true;
}

void cleanUpAtExit(Database &shop, qint64 employeeId)
{
    // Each delete is logged on its own, so a failed one does not stop the next.
    shop.execOrLog(u"DELETE FROM SaleOrder WHERE RefferenceId = 0"_s, {}, u"Removing unnumbered bills"_s);
    shop.execOrLog(u"DELETE FROM SaleOrderDetails WHERE RefferenceId = 0"_s, {}, u"Removing unnumbered bill lines"_s);
    shop.execOrLog(u"DELETE FROM ItemFile WHERE ItemCode1 = 888 AND EmpId = ?"_s, {employeeId},
                   u"Removing the employee's temporary item rows"_s);
}

} // namespace MainMenuSetup
