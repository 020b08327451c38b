/*
 * Holds, as fixed tables, the sales screen's three menus and its two toolbars: each entry is a
 * command with a caption, an optional shortcut, and checkable and separator flags. Each table is
 * built once, on the first call to its function, and returned by reference. The screen walks the
 * lists in order to create its actions. Position matters: the screen picks toolbar buttons by
 * index. The same command can appear in several places, such as PayCash in a menu and on both
 * toolbars, and each copy becomes its own action.
 */
#include "till/ui/sales_command_items.h"

using namespace Qt::StringLiterals;
using enum SalesScreenRules::Command;

namespace SalesCommandItems {

namespace {

// A plain item; the shortcut defaults to none.
SalesCommandItem item(SalesScreenRules::Command command, const QString &caption, const QKeySequence &shortcut = {})
{
    return SalesCommandItem{command, caption, shortcut};
}

// A checkable item, used for the settings menu's on/off choices; none of these carries a shortcut.
SalesCommandItem check(SalesScreenRules::Command command, const QString &caption)
{
    return SalesCommandItem{command, caption, {}, true};
}

SalesCommandItem separator()
{
    // The command is only a filler here; anything reading items checks separator first and skips
    // the rest.
    return SalesCommandItem{NewBill, {}, {}, false, true};
}

} // namespace

const QList<SalesMenu> &menus()
{
    // Built once, thread-safely, on first use, and the same list is handed back on every later
    // call.
    static const QList<SalesMenu> all = {
        {u"(1) ปฏิบัติการขาย"_s,
         {item(NewBill, u"1.1 เปิดบิลใหม่ Add New"_s, Qt::Key_F1),
          item(BackToCodeBox, u"1.2 กลับสู่ช่องป้อนรหัสสินค้า"_s, Qt::Key_F2),
          item(ChoosePrice, u"1.3 แสดง=>เลือกราคาสินค้า"_s, Qt::Key_F3),
          item(SerialNumbers, u"1.4 ป้อน Serial No. ของสินค้า"_s, Qt::Key_F4), separator(),
          item(MemberCode, u"1.5 ระบุสมาชิก / ลูกค้า"_s, Qt::Key_F8), item(NewCustomer, u"1.6 เพิ่มลูกค้ารายใหม่"_s),
          item(CustomerByCode, u"1.7 เลือกลูกค้า/สมาชิก (ระบุรหัส)"_s),
          item(CustomerByName, u"1.8 เลือกลูกค้า/สมาชิก (ระบุชื่อ)"_s), separator(),
          item(Save, u"1.9 บันทึกข้อมูล Save Data"_s, Qt::CTRL | Qt::Key_S),
          item(FindAll, u"1.10 สืบค้นบิลทั้งหมด Find All"_s, Qt::CTRL | Qt::Key_A),
          item(FindBill, u"1.11 สืบค้นบิลขาย Find A Bill"_s, Qt::CTRL | Qt::Key_F),
          item(SpecialMission, u"1.12 Special Mission (Especially)"_s), separator(),
          item(Exit, u"X. เลิกงาน / Exit"_s, Qt::CTRL | Qt::Key_F4)}},
        {u"(2) แสดงและพิมพ์เอกสาร"_s,
         {item(PayCash, u"2.1 รับเงินสด=>คิดเงินทอน"_s, Qt::Key_F5),
          item(PayByCard, u"2.2 ชำระด้วย บัตรเครดิต"_s, Qt::Key_F6),
          item(PayByTransfer, u"2.3 ชำระด้วย เงินโอน T/F"_s, Qt::Key_F7),
          item(PrintReceipt, u"2.4 พิมพ์ใบเสร็จรับเงิน"_s, Qt::CTRL | Qt::Key_P), separator(),
          item(HoldBill, u"2.5 หยุดพักบิล  Pause"_s, Qt::Key_F11),
          item(RecallBill, u"2.6 เปิดบิลที่หยุดพักไว้"_s, Qt::Key_F12),
          item(ThankMessage, u"2.7 Thank Message"_s, Qt::CTRL | Qt::Key_F11),
          item(StandbyMessage, u"2.8 Stand by Message"_s, Qt::CTRL | Qt::Key_F12), separator(),
          item(PreviewInvoice, u"2.9 ดูใบกำกับภาษี (Preview)"_s, Qt::CTRL | Qt::Key_I),
          item(PreviewReceipt, u"2.10 ดูใบเสร็จรับเงิน (Preview)"_s, Qt::CTRL | Qt::Key_R),
          item(CopyPrinter, u"2.11 เลือกเครื่องพิมพ์สำเนา"_s),
          item(SupervisorUnlock, u"2.12 สำหรับผู้ดูแลระบบ"_s, Qt::CTRL | Qt::Key_Z),
          item(PayByPromptPay, u"2.13 ชำระด้วย PromptPay QR"_s, Qt::Key_F9)}},
        {u"(3) กำหนดค่าเริ่มต้นของระบบ"_s,
         {item(DefaultDiscount, u"3.0 กำหนดส่วนลดเฉพาะกิจ (%)"_s),
          item(DrawerPort, u"3.1 กำหนดค่าพอร์ตของลิ้นชัก [Cash Drawer]"_s),
          check(DrawerMode1, u"3.2 ไม่เปิดลิ้นชัก"_s), check(DrawerMode2, u"3.3 เปิดลิ้นชักเมื่อรับชำระเงิน"_s),
          check(DrawerMode3, u"3.4 เปิดลิ้นชักผ่านเครื่องพิมพ์ (โดยตรง)"_s),
          check(DrawerMode4, u"3.5 เปิดลิ้นชักผ่านเครื่องพิมพ์ (ผ่านฟอร์ม)"_s),
          item(OpenDrawer, u"3.6 เปิดลิ้นชัก Open Drawer"_s, Qt::CTRL | Qt::Key_O), separator(),
          item(ReceiptPrinter, u"3.7 เลือกกำหนดเครื่องพิมพ์"_s),
          check(PrintWhenPaid, u"3.8 พิมพ์ใบกำกับฯ เมื่อรับชำระเงิน"_s),
          check(PrintTwoCopies, u"3.9 พิมพ์บิล 2 ชุด  Print 2 Copies of Each Bill"_s), separator(),
          item(DisplayPort, u"3.10 กำหนดค่าพอร์ตของ Customer Display"_s),
          check(DisplayOn, u"3.11 แสดง Customer Display"_s), separator(),
          check(PriceEditing, u"3.12 อนุญาตให้แก้ไขราคาหน้าบิล"_s),
          check(ShowToolbar, u"3.13 แสดงแถบคำสั่ง (Tool bar)"_s),
          item(DueDate, u"3.14 กำหนดวันครบกำหนดชำระเงิน Due Date"_s, Qt::SHIFT | Qt::Key_F11),
          item(LinesPerPage, u"3.15 กำหนด จำนวนรายการ / 1 หน้าดาษ (เฉพาะบางรายเท่านั้น)"_s),
          item(RowHeight, u"3.16 Set Heigh of Row in Table"_s)}},
    };
    return all;
}

const QList<SalesCommandItem> &topButtons()
{
    // The order is relied on: the screen gives the third and fourth buttons (PayCash and
    // PrintReceipt) a right-click that chooses a bill layout. Reordering this list moves that
    // behaviour onto other buttons.
    static const QList<SalesCommandItem> all = {
        item(NewBill, u"Add A New Bill"_s),          item(ChooseFromCustomers, u"Select Customers"_s),
        item(PayCash, u"Print Tax Invoice (ABB.)"_s), item(PrintReceipt, u"Print Receipt"_s),
        item(SearchRecentBills, u"Search Bills"_s),   item(Exit, u"Close"_s),
    };
    return all;
}

const QList<SalesCommandItem> &secondButtons()
{
    // PayCash, PayByCard, PayByTransfer and PayByPromptPay also sit in menu (2). Each placement
    // becomes a separate action under the same command, so the rules enable or disable all of them
    // together.
    static const QList<SalesCommandItem> all = {
        item(PayCash, u"Cash"_s),    item(PayByCard, u"Credit"_s), item(PayByTransfer, u"Transfer Money"_s),
        item(PayByPromptPay, u"PromptPay QR"_s),
        item(DeleteLine, u"Delete"_s), item(SaveAndLeave, u"Save"_s),
    };
    return all;
}

} // namespace SalesCommandItems
