/*
 * Builds the texts and queries that the customer register's province and district pickers use.
 * provincePart pads a province code to the two characters that lead a DistrictCode.
 * provinceBoxText and districtBoxText compare codes against BangkokCode to choose the prefix
 * placed before a name. The list queries and the two look-ups read the Province and District
 * tables with bound values.
 */
#include "customers/place_names.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace PlaceNames {

QString provincePart(const QString &provinceCode)
{
    // Trims first, so " 5" and "5" both give "05". A code of two or more characters is kept whole,
    // because rightJustified does not truncate by default.
    return provinceCode.trimmed().rightJustified(2, u'0');
}

QString provinceBoxText(const QString &provinceCode, const QString &provinceName)
{
    if (provincePart(provinceCode) == BangkokCode)
        return provinceName;
    return u"จังหวัด"_s + provinceName;
}

QString districtBoxText(const QString &districtCode, const QString &districtName)
{
    // Tests the district code's own prefix, so "1001" counts as Bangkok without going through
    // provincePart.
    if (districtCode.startsWith(BangkokCode))
        return u"เขต"_s + districtName;
    if (districtName.startsWith(u"กิ่ง"_s))
        return districtName;
    return u"อำเภอ"_s + districtName;
}

QString provinceListSql()
{
    return u"SELECT ProvinceCode, ProvinceName FROM Province ORDER BY ProvinceCode"_s;
}

QString districtListSql()
{
    return u"SELECT d.DistrictCode, d.DistrictName, p.ProvinceName, d.PostCode FROM District d "
           "LEFT JOIN Province p ON p.ProvinceCode = SUBSTR(d.DistrictCode, 1, 2) "
           "WHERE SUBSTR(d.DistrictCode, 1, 2) = ? ORDER BY d.DistrictName"_s;
}

std::optional<QString> provinceName(Database &shop, const QString &provinceCode)
{
    const auto name =
        shop.scalar(u"SELECT ProvinceName FROM Province WHERE ProvinceCode = ?"_s, {provincePart(provinceCode)});
    if (!name)
        return std::nullopt;
    return name->toString();
}

std::optional<District> district(Database &shop, const QString &districtCode, QString *error)
{
    // Cleared first so the caller can tell a missing district (nullopt, empty error) from a failed
    // read.
    error->clear();
    auto row = shop.query(u"SELECT DistrictName, PostCode FROM District WHERE DistrictCode = ?"_s, {districtCode});
    if (!row) {
        *error = shop.lastError();
        return std::nullopt;
    }
    // Only the first matching row is used.
    if (!row->next())
        return std::nullopt;
    return District{row->value(0).toString(), row->value(1).toString()};
}

} // namespace PlaceNames
