#pragma once

#include "session/shop_details.h"

#include <QList>
#include <QString>

// One of the twenty boxes of the store details: its Company field, its label and how it
// reads and writes the value in ShopDetails.
struct StoreField
{
    int box = 0;
    QString field;
    QString label;
    int maxLength = 0; // 0 for no limit

    QString valueIn(const ShopDetails &details) const;
    void setIn(ShopDetails &details, const QString &value) const;
};

namespace StoreFields {

enum Box {
    CompanyNo, CompanyName, Address, SubDistrict, District, Province, PostCode, Telephone, TaxId, TradeId,
    Branch, Header, Position, CompanyNameE, AddressE, SubDistrictE, DistrictE, ProvinceE, Owner, BranchText,
    Count
};

// The boxes in box order.
const QList<StoreField> &all();

} // namespace StoreFields
