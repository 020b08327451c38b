#pragma once

#include <QString>

// The shop's own details: the Company row with the highest CompanyNo.
struct ShopDetails
{
    int companyNo = 0;
    QString name;
    int branch = 0;
    QString address;
    QString subDistrict;
    QString district;
    QString province;
    QString postCode;
    QString telephone;
    QString tradeId;
    QString taxId;
    QString nameE;
    QString addressE;
    QString subDistrictE;
    QString districtE;
    QString provinceE = QStringLiteral(" ");
    QString myDatabase = QStringLiteral("         ");
    QString database = QStringLiteral("         ");
    QString picPath = QStringLiteral("         ");
    QString owner = QStringLiteral("-");
    QString header = QStringLiteral("-");
    QString position = QStringLiteral("-");
    QString branchText = QStringLiteral("-"); // CDKEY: head office or branch
    QString logoFile;
    QString screenFile;

    // First address line of printed documents: the trimmed address and a blank, or empty.
    QString addressLine1() const;
    // "SubDistrict District Province PostCode"; empty without a sub-district.
    QString addressLine2() const;
};
