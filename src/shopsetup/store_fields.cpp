/*
 * Builds the table of Company boxes, each tying a box number, a column name, a caption and a
 * character limit, and lets each entry read and write its value in a ShopDetails. Text boxes reach
 * their ShopDetails member through textMember, indexed by box number, while CompanyNo and Branch
 * convert to and from numbers. The limits are narrowed to the sizes of the Company columns in the
 * shop schema when the table is built.
 */
#include "shopsetup/store_fields.h"

#include "data/shop_schema.h"

using namespace Qt::StringLiterals;

namespace {

QString ShopDetails::*textMember(int box)
{
    using S = ShopDetails;
    // Indexed by box number, so it must follow the box order of all(). The null entries sit where
    // CompanyNo and Branch stand, and valueIn and setIn handle those two before this is called.
    static const QList<QString S::*> members = {
        nullptr,       &S::name,     &S::address,  &S::subDistrict, &S::district, &S::province, &S::postCode,
        &S::telephone, &S::taxId,    &S::tradeId,  nullptr,         &S::header,   &S::position, &S::nameE,
        &S::addressE,  &S::subDistrictE, &S::districtE, &S::provinceE, &S::owner, &S::branchText};
    return members.at(box);
}

// The smaller of the box's own limit and the size of its column.
int limitOf(const QString &field, int boxLimit)
{
    const TableDef *company = ShopSchema::table(u"Company"_s);
    for (const FieldDef &column : company ? company->fields : QList<FieldDef>()) {
        // A box limit of 0 means the box has no limit of its own, so the column size is used.
        // Otherwise the smaller value wins: a box of 250 over a 100-character column gives 100.
        // Columns that are not text, or have no size, leave the box limit as it is.
        if (column.name.compare(field, Qt::CaseInsensitive) == 0 && column.type == FieldType::Text && column.size > 0)
            return boxLimit == 0 ? column.size : std::min(boxLimit, column.size);
    }
    return boxLimit;
}

StoreField field(int box, const QString &name, const QString &label, int limit)
{
    return {box, name, label, limitOf(name, limit)};
}

} // namespace

QString StoreField::valueIn(const ShopDetails &details) const
{
    if (box == StoreFields::CompanyNo)
        return QString::number(details.companyNo);
    if (box == StoreFields::Branch)
        return QString::number(details.branch);
    return details.*textMember(box);
}

void StoreField::setIn(ShopDetails &details, const QString &value) const
{
    // The number boxes trim their text first, and a text that is no number becomes 0.
    if (box == StoreFields::CompanyNo)
        details.companyNo = value.trimmed().toInt();
    else if (box == StoreFields::Branch)
        details.branch = value.trimmed().toInt();
    else
        details.*textMember(box) = value;
}

namespace StoreFields {

const QList<StoreField> &all()
{
    // Built once, at the first call, so the limits are taken from ShopSchema at that moment. The
    // BranchText box is stored in the CDKEY column.
    static const QList<StoreField> fields = {
        field(CompanyNo, u"CompanyNo"_s, u"รหัส-ชื่อบริษัท/ร้านค้า"_s, 0),
        field(CompanyName, u"CompanyName"_s, u"รหัส-ชื่อบริษัท/ร้านค้า"_s, 250),
        field(Address, u"Address"_s, u"ที่อยู่ [เลขที่ ถนน ...]"_s, 250),
        field(SubDistrict, u"SubDistrict"_s, u"ตำบล/แขวง"_s, 50),
        field(District, u"District"_s, u"อำเภอ/เขต "_s, 50),
        field(Province, u"Province"_s, u"จังหวัด"_s, 50),
        field(PostCode, u"PostCode"_s, u"รหัสไปรษณีย์ "_s, 5),
        field(Telephone, u"Telephone"_s, u"โทรศัพท์/โทรสาร"_s, 125),
        field(TaxId, u"TaxId"_s, u"เลขประจำตัวผู้เสียภาษี  "_s, 15),
        field(TradeId, u"TradeId"_s, u"เลขทะเบียน POS"_s, 20),
        field(Branch, u"Branch"_s, u"ลำดับที่ / สาขา ร้านค้า"_s, 3),
        field(Header, u"Header"_s, u"ชื่อผู้จัดการ / ผู้บริหาร"_s, 95),
        field(Position, u"Position"_s, u"ตำแหน่งผู้บริหาร"_s, 80),
        field(CompanyNameE, u"CompanyNameE"_s, u"Company's Name"_s, 250),
        field(AddressE, u"AddressE"_s, u"Address 1"_s, 250),
        field(SubDistrictE, u"SubDistrictE"_s, u"Address 2"_s, 50),
        field(DistrictE, u"DistrictE"_s, u"Address 3"_s, 50),
        field(ProvinceE, u"ProvinceE"_s, u"Address 4"_s, 50),
        field(Owner, u"Owner"_s, u"ชื่อผู้ประกอบการ"_s, 125),
        field(BranchText, u"CDKEY"_s, u"<= ให้ระบุว่า สำนักงานใหญ่ หรือ   สาขาที่ ..."_s, 20),
    };
    return fields;
}

} // namespace StoreFields
