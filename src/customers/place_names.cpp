#include "customers/place_names.h"

using namespace Qt::StringLiterals;

namespace PlaceNames {

QString provincePart(const QString &provinceCode)
{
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

} // namespace PlaceNames
