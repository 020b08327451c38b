#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

class Database;

// The address rules of the province and district pickers of the customer register.
namespace PlaceNames {

// A district as its picker fills the customer's boxes.
struct District
{
    QString name;
    QString postCode;
};

// Bangkok's official province code: no "จังหวัด" before its name, "เขต" before its districts.
inline const QString BangkokCode = QStringLiteral("10");

// The two-character province part a DistrictCode box takes from a province code: 5 gives "05".
QString provincePart(const QString &provinceCode);
// The province box: "จังหวัด" and the name, Bangkok's name alone.
QString provinceBoxText(const QString &provinceCode, const QString &provinceName);
// The district box: "เขต" and the name in Bangkok, a name starting with "กิ่ง" unchanged,
// otherwise "อำเภอ" and the name.
QString districtBoxText(const QString &districtCode, const QString &districtName);

// The province list of the province picker: ProvinceCode, ProvinceName.
QString provinceListSql();
// The districts of one province for the district picker: DistrictCode, DistrictName,
// ProvinceName, PostCode; one bound value, the province part.
QString districtListSql();

// The name of the province of a code (its province part); empty when there is none, nullopt
// with shop.lastError() when the shop cannot be read.
std::optional<QString> provinceName(Database &shop, const QString &provinceCode);
// The district of a code; nullopt when there is none (*error empty) or the shop cannot be read
// (*error says why).
std::optional<District> district(Database &shop, const QString &districtCode, QString *error);

} // namespace PlaceNames
