/*
 * Holds the table of SystemConfig rows behind the system defaults window and writes it. rows()
 * pairs each stored code and name with a member of SystemConfig, boxes() pairs each option box
 * with the member it shows, and write() walks rows() inside one transaction, handing each row to
 * writeRow, which updates the matching record or inserts one when none matches. Both tables are
 * built once on first use and returned by reference.
 */
#include "shopsetup/system_options.h"

#include "data/database.h"
#include "data/transaction.h"

using namespace Qt::StringLiterals;

namespace {

// Update first, then insert. The UPDATE also rewrites code and name, so a row found by name gets
// its code set and its spelling replaced. For {12, "SN", nullptr} the value is an empty string and
// the match is LOWER(SystemName) = LOWER("SN"); when no record matches, (12, "SN", "") is
// inserted. A nullopt count means the UPDATE itself failed, which ends the row with false before
// any insert.
bool writeRow(Database &shop, const SystemOptions::Row &row, const SystemConfig &config)
{
    const QString value = row.value ? QString::number(config.*row.value) : QString();
    const QString where = row.foundByCode ? u"SystemCode1 = ?"_s : u"LOWER(SystemName) = LOWER(?)"_s;
    const QVariant key = row.foundByCode ? QVariant(row.code) : QVariant(row.name);
    const std::optional<int> changed = shop.execCounted(
        u"UPDATE SystemConfig SET SystemCode1 = ?, SystemName = ?, SystemValue1 = ? WHERE "_s + where,
        {row.code, row.name, value, key});
    if (!changed)
        return false;
    return *changed > 0
           || shop.exec(u"INSERT INTO SystemConfig (SystemCode1, SystemName, SystemValue1) VALUES (?, ?, ?)"_s,
                        {row.code, row.name, value});
}

} // namespace

namespace SystemOptions {

const QList<Row> &rows()
{
    using C = SystemConfig;
    // The order here is the order write() sends the rows in. Rows from code 22 on are matched by
    // their code, the rest by case-insensitive name. SN, VatbyPro and POSorTmp carry no member and
    // are always written with an empty value.
    static const QList<Row> list = {
        {1, u"IdStyle"_s, &C::idStyle},
        {2, u"gDateStyle"_s, &C::dateStyle},
        {5, u"QtyDecimal"_s, &C::qtyDecimals},
        {6, u"PriceDecimal"_s, &C::priceDecimals},
        {7, u"gSaleSpecial"_s, &C::saleDetailEntry},
        {8, u"gDiscount"_s, &C::showDiscountColumn},
        {9, u"gRemark"_s, &C::showRemarkColumn},
        {10, u"POSCash"_s, &C::posCashSale},
        {11, u"StockAlert"_s, &C::stockAlert},
        {12, u"SN"_s, nullptr},
        {13, u"POSEdit"_s, &C::posEditAllowed},
        {19, u"AutoStock"_s, &C::autoStockCut},
        {21, u"CashOpen"_s, &C::drawerOpenAnyTime},
        {22, u"VatbyPro"_s, nullptr, true},
        {23, u"2Slip"_s, &C::creditTwoSlips},
        {24, u"POSOnly"_s, &C::invoiceOnlyFromPos},
        {25, u"POSorTmp"_s, nullptr, true},
        {27, u"CustCredit"_s, &C::showCustomerCredit, true},
        {29, u"LockPrice"_s, &C::lockUnitPrice, true},
        {30, u"ByPack"_s, &C::computeBundles, true},
        {31, u"MeQuan"_s, &C::showStockInSearch, true},
        {32, u"SpcCmd"_s, &C::showSpecialButton, true},
    };
    return list;
}

const QList<OptionBox> &boxes()
{
    using C = SystemConfig;
    // Seventeen boxes indexed 0 to 16. The number at the start of each caption is shown text and
    // does not follow the index. Boxes 4 and 8 have no member, and boxes 5 and 11 are marked
    // hidden.
    static const QList<OptionBox> list = {
        {0, u"4. แสดงช่อง ส่วนลด (%) ในตารางรายการ"_s, &C::showDiscountColumn},
        {1, u"5. แสดงช่อง หมายเหตุ ในตารางรายการ"_s, &C::showRemarkColumn},
        {2, u"6. กำหนดให้ ระบบขายหน้าร้าน [POS] เป็นการขายเงินสด (รับชำระเงินอัตโนมัติ)"_s, &C::posCashSale},
        {3, u"3. ใช้ระบบเตือน เมื่อจำนวนสินค้าไม่พอ"_s, &C::stockAlert},
        {4, u"10. แสดงช่อง *พิเศษ* ในตารางสินค้า บิลงานขาย "_s, nullptr},
        {5, u"7. อนุญาตให้แก้ไขข้อมูลบิลขายหน้าร้าน [POS] ได้ "_s, &C::posEditAllowed, true},
        {6, u"7. อนุญาตให้พนักงานขายเปิดลิ้นชักได้ทุกขณะ [ปกติจะเปิดเฉพาะรับ-ทอนเงิน]"_s, &C::drawerOpenAnyTime},
        {7, u"2. กำหนดให้ [ใบส่งของชั่วคราว] ตัดสต็อกอัตโนมัติทันที "_s, &C::autoStockCut},
        {8, u"11. ให้ช่อง *พิเศษ* ตามข้อ 10. แสดง อัตราส่วน และ จำนวนกล่อง (โปรดระวังการใช้ข้อนี้)"_s, nullptr},
        {9, u"8. กรณีขายเงินเชื่อ ให้พิมพ์สลิป 2 ชุด (ในระบบขายหน้าร้าน [POS]) "_s, &C::creditTwoSlips},
        {10, u"1. กำหนดให้เปิดบิลขาย [ใบกำกับภาษี] ได้เฉพาะระบบขายหน้าร้าน (POS)"_s, &C::invoiceOnlyFromPos},
        {11, QString(), nullptr, true},
        {12, u"9. กำหนดให้ขายหน้าร้าน (POS for LAN) แสดงช่องวงเงินเครดิตของลูกค้า/สมาชิก"_s, &C::showCustomerCredit},
        {13, u"12. Lock ไม่อนุญาตให้แก้ไขราคาสินค้า (หน่วยละ) ในระบบงานขาย"_s, &C::lockUnitPrice},
        {14, u"13. คำนวณ  ** สินค้าจัดชุด **  ในระบบงานขาย (ใบส่งสินค้า / ใบกำกับภาษี)"_s, &C::computeBundles},
        {15, u"14. แสดงจำนวนสินค้าคงเหลือ (Stock Balance) ในตารางสืบค้นสินค้า"_s, &C::showStockInSearch},
        {16, u"16. แสดงปุ่ม คำสั่งพิเศษ ที่หน้าเมนูหลัก"_s, &C::showSpecialButton},
    };
    return list;
}

QStringList idStyleTexts()
{
    return {u"1. ตัวอักษรที่กำหนด + ปี พ.ศ./เลขที่  เช่น IV49/0001"_s,
            u"2. ตัวอักษรที่กำหนด + ปี ค.ศ./เลขที่  เช่น  IV06/0001"_s,
            u"3. อักษรที่กำหนด + เลขที่ เช่น เลขที่ 1 เป็น  IV0001"_s,
            u"4. อักษรที่กำหนด + ปี ค.ศ. + เดือน  เช่น  นร0612/0001"_s,
            u"5. อักษรที่กำหนด + ปี พ.ศ. + เดือน  เช่น  นร4912/0001"_s};
}

QStringList dateStyleTexts()
{
    return {u"1. พุทธศักราช (d/mmmm/yyyy)"_s, u"2. พุทธศักราช (d/mm/yyyy)"_s, u"3. คริสตศักราช (dd/mm/yyyy)"_s,
            u"4. คริสตศักราช (mmmm dd, yyyy)"_s};
}

// error must point to a string, because each failure path writes through it. The first row that
// fails stops the loop and returns before commit, carrying the database's last error.
bool write(Database &shop, const SystemConfig &config, QString *error)
{
    Transaction transaction(shop);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    for (const Row &row : rows()) {
        if (!writeRow(shop, row, config)) {
            *error = shop.lastError();
            return false;
        }
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

} // namespace SystemOptions
