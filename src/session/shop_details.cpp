#include "session/shop_details.h"

using namespace Qt::StringLiterals;

QString ShopDetails::addressLine1() const
{
    const QString trimmed = address.trimmed();
    return trimmed.isEmpty() ? QString() : trimmed + u' ';
}

QString ShopDetails::addressLine2() const
{
    const QString sub = subDistrict.trimmed();
    if (sub.isEmpty())
        return {};
    QString line = sub + u' ';
    if (!district.trimmed().isEmpty())
        line += district.trimmed() + u' ';
    return line + province.trimmed() + u' ' + postCode.trimmed();
}
