/*
 * Splits an address over two printed lines. If the street address is shorter than FirstLineRoom,
 * the sub-district joins line1; otherwise it starts line2. For example, a 45-character address
 * stands alone on line1.
 */
#include "customers/printed_address.h"

using namespace Qt::StringLiterals;

PrintedAddress PrintedAddress::of(const QString &address, const QString &subDistrict, const QString &districtName,
                                  const QString &provinceName, const QString &postalCode)
{
    const bool subDistrictFits = address.size() < FirstLineRoom;
    PrintedAddress printed;
    printed.line1 = subDistrictFits ? address + u' ' + subDistrict : address;
    printed.line2 = (subDistrictFits ? QString() : subDistrict + u' ') + districtName + u' ' + provinceName + u' '
                    + postalCode;
    printed.province = provinceName + u"  "_s + postalCode;
    return printed;
}
