/*
 * Loads and saves the shop's Company row through the field table of StoreFields and writes its
 * three paths and the logo name one column at a time. It also pushes a cleaned heading and the
 * logo into the work database used for printing. load and save walk every StoreField in order,
 * while the paths and file names outside that table are read directly by column name. importLogo
 * chains the picture copy, the Company update and the work-database copy, stopping at the first
 * failure.
 */
#include "shopsetup/store_details.h"

#include "data/database.h"
#include "session/main_menu_setup.h"
#include "shopsetup/store_fields.h"

#include <QDir>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QString pathField(StoreDetails::StorePath path)
{
    // PictureFolder breaks out of the switch to the return after it, which also gives any other
    // value PicPath.
    switch (path) {
    case StoreDetails::StorePath::MainDatabase:
        return u"MyDatabase"_s;
    case StoreDetails::StorePath::SecondDatabase:
        return u"DataBase"_s;
    case StoreDetails::StorePath::PictureFolder:
        break;
    }
    return u"PicPath"_s;
}

QVariantList boxValues(const ShopDetails &details)
{
    QVariantList values;
    for (const StoreField &field : StoreFields::all()) {
        // The two numeric boxes are bound as integers, not as text; valueIn gives their number as
        // text, so toInt always succeeds.
        if (field.box == StoreFields::CompanyNo || field.box == StoreFields::Branch)
            values << field.valueIn(details).toInt();
        else
            values << field.valueIn(details);
    }
    return values;
}

bool hasRow(Database &shop, int companyNo)
{
    const auto found = shop.scalar(u"SELECT COUNT(*) FROM Company WHERE CompanyNo = ?"_s, {companyNo});
    // A failed count reads as no row, so save then tries an INSERT.
    return found && found->toInt() > 0;
}

} // namespace

namespace StoreDetails {

std::optional<ShopDetails> load(Database &shop)
{
    auto row = shop.query(u"SELECT * FROM Company ORDER BY CompanyNo"_s);
    if (!row)
        return std::nullopt;
    ShopDetails details;
    // An empty Company table gives a default ShopDetails rather than nullopt; only the row with
    // the lowest CompanyNo is read.
    if (!row->next())
        return details;
    for (const StoreField &field : StoreFields::all())
        field.setIn(details, row->value(field.field).toString());
    details.myDatabase = row->value(u"MyDatabase"_s).toString();
    details.database = row->value(u"DataBase"_s).toString();
    details.picPath = row->value(u"PicPath"_s).toString();
    // The logo and screen file names are trimmed, but the three paths are kept as stored.
    details.logoFile = row->value(u"LogoFile"_s).toString().trimmed();
    details.screenFile = row->value(u"ScreenFile"_s).toString().trimmed();
    return details;
}

bool save(Database &shop, int loadedNo, const ShopDetails &details)
{
    QStringList fields;
    for (const StoreField &field : StoreFields::all())
        fields << field.field;
    QVariantList values = boxValues(details);
    if (!hasRow(shop, loadedNo)) {
        // One ? per field, so the twenty fields give twenty marks in the order of the values.
        const QString marks = QStringList(fields.size(), u"?"_s).join(u", "_s);
        return shop.exec(u"INSERT INTO Company (%1) VALUES (%2)"_s.arg(fields.join(u", "_s), marks), values);
    }
    values << loadedNo;
    // Joining with " = ?, " inside the "%1 = ?" turns [A, B] into "A = ?, B = ?", and loadedNo
    // fills the ? of the WHERE. Since CompanyNo is among the fields, the row can be renumbered
    // from loadedNo to the number in its box.
    return shop.exec(u"UPDATE Company SET %1 = ? WHERE CompanyNo = ?"_s.arg(fields.join(u" = ?, "_s)), values);
}

bool savePath(Database &shop, int companyNo, StorePath path, const QString &value)
{
    return shop.exec(u"UPDATE Company SET %1 = ? WHERE CompanyNo = ?"_s.arg(pathField(path)), {value, companyNo});
}

bool saveLogoFile(Database &shop, int companyNo, const QString &fileName)
{
    return shop.exec(u"UPDATE Company SET LogoFile = ? WHERE CompanyNo = ?"_s, {fileName, companyNo});
}

ShopDetails printedHeading(const ShopDetails &details)
{
    ShopDetails heading = details;
    heading.name = details.name.trimmed();
    // A blank owner takes the trimmed shop name.
    heading.owner = details.owner.trimmed().isEmpty() ? heading.name : details.owner.trimmed();
    // Only these members, the name and the owner are trimmed; the Thai address fields are copied
    // as they are.
    for (QString ShopDetails::*member : {&ShopDetails::nameE, &ShopDetails::addressE, &ShopDetails::subDistrictE,
                                         &ShopDetails::districtE, &ShopDetails::provinceE,
                                         &ShopDetails::telephone, &ShopDetails::taxId, &ShopDetails::tradeId})
        heading.*member = (details.*member).trimmed();
    return heading;
}

bool writeHeading(Database &work, const QString &appPath, const ShopDetails &heading, QString *error)
{
    if (!MainMenuSetup::copyShopIntoWorkDb(work, heading, error))
        return false;
    // Without a logo name, only the heading is written.
    if (heading.logoFile.isEmpty())
        return true;
    return MainMenuSetup::copyLogoIntoWorkDb(work, QDir(appPath).filePath(heading.logoFile), error);
}

PictureFile::Imported importLogo(Database &shop, Database *work, const QString &appPath, int companyNo,
                                 const QString &source)
{
    // Logo names may be up to 125 characters long, far longer than photograph names.
    constexpr int LogoNameLength = 125;
    PictureFile::Imported outcome = PictureFile::import(source, appPath, LogoNameLength);
    if (outcome.check != PictureFile::Acceptance::Accepted)
        return outcome;
    // The picture has already been copied when this write fails, so the file stays in appPath
    // while the row does not name it.
    if (!saveLogoFile(shop, companyNo, outcome.name)) {
        outcome.check = PictureFile::Acceptance::CopyFailed;
        outcome.error = shop.lastError();
        return outcome;
    }
    QString error;
    // With no work database the result is CopyFailed with an empty error, although the shop row
    // already holds the new logo name.
    if (!work || !MainMenuSetup::copyLogoIntoWorkDb(*work, QDir(appPath).filePath(outcome.name), &error)) {
        outcome.check = PictureFile::Acceptance::CopyFailed;
        outcome.error = error;
    }
    return outcome;
}

} // namespace StoreDetails
