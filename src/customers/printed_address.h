#pragma once

#include <QString>

// A customer's address as the printed customer list splits it over two lines.
struct PrintedAddress
{
    // An address shorter than this keeps the sub-district on the first line.
    static constexpr int FirstLineRoom = 40;

    QString line1;
    QString line2;
    QString province;   // the province name, two spaces and the postal code

    static PrintedAddress of(const QString &address, const QString &subDistrict, const QString &districtName,
                             const QString &provinceName, const QString &postalCode);
};
