/*
 * Holds the one fixed table of the ten permission flags, pairing each Employees column with the
 * caption of its box.
 */
#include "shopsetup/permission_flags.h"

using namespace Qt::StringLiterals;

namespace PermissionFlags {

const std::array<PermissionFlag, 10> &all()
{
    // The order is binding: EmployeeRecord::flags and box n follow it, so reordering the entries
    // changes which column each stored flag is written to.
    static const std::array<PermissionFlag, 10> flags = {{
        {u"PurRight1"_s, u"ระบบงานซื้อ / บันทึกรับสินค้า "_s},
        {u"PurRight2"_s, u"แสดงรายงานการซื้อ"_s},
        {u"SaleRight1"_s, u"ระบบงานขาย /ใบกำกับภาษี "_s},
        {u"SaleRight2"_s, u"แสดงรายงานการขาย"_s},
        {u"InvRight1"_s, u"ระบบคลังสินค้า"_s},
        {u"AccRight1"_s, u"ระบบการเงินและบัญชี "_s},
        {u"POSRight1"_s, u"ระบบงานขายหน้าร้าน [POS]"_s},
        {u"POSRight2"_s, u"แสดงรายงานขายหน้าร้าน [POS]"_s},
        {u"POSRight3"_s, u"ออกใบกำกับภาษีเต็มรูปแบบ [POS]"_s},
        {u"InvRight2"_s, u"พิมพ์บาร์โค้ดติดสินค้า"_s},
    }};
    return flags;
}

} // namespace PermissionFlags
