/*
 * Keeps the titles of the coded lists in ItemTitle and turns them into the register's drop-down.
 * writeTitles() writes the fixed titles of titleRules() in one transaction. entries() reads
 * ItemTitle back in number order and builds each entry's text with entryText(). caption() then
 * cuts the number off again to give the grid's caption.
 */
#include "itemlists/item_categories.h"

#include "data/database.h"
#include "data/in_transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ItemCategories {

const QList<TitleRule> &titleRules()
{
    // Built once, on the first call. Rules with always set overwrite a stored title on every
    // write; the others keep whatever title is already stored.
    static const QList<TitleRule> rules = {
        {Scratch, ScratchTitle, false},
        {Banks, u"ธนาคาร (Bank)"_s, false},
        {4, u"หนังสือรับรองการหักภาษี ณ ที่จ่าย ตามมาตรา 50 ทวิ ..."_s, false},
        {StockLevels, u"ระดับคุม Stock สินค้า"_s, false},
        {PriceSteps, u"เกณฑ์  (%) การคำนวณราคาขาย 1 - 9 จากราคาทุน"_s, false},
        {7, u"ข้อความพิเศษ เพื่อพิมพ์ท้ายบิล (บางครั้ง)"_s, false},
        {Zones, u"ZONE เขต แดน ที่อยู่ของสมาชิก  "_s, false},
        {Branches, u"สาขา หรือ คลังสินค้า (Branch / Stock)"_s, false},
        {10, u"ชั้นวาง หรือ ที่เก็บสินค้า"_s, false},
        {SalesTitles, u"ชื่อหัวข้อรายการ หรือ ตารางงานขาย"_s, false},
        {CustomerTypes, u"ประเภทลูกค้า หรือ สมาชิก"_s, false},
        {CustomerTopics, u"รายการ หัวข้อ ทะเบียนลูกค้า"_s, true},
        {Accounts, u"ผังบัญชี Chart of Accounts"_s, true},
        {DeliveryTitles, u"ชื่อหัวข้อรายการ หรือ ตาราง ใบส่งสินค้าชั่วคราว"_s, true},
        {16, u"List of Branch รายชื่อสาขาร้านค้า"_s, true},
        {Sounds, u"ไฟล์เสียง (Sound Files *.Wav)"_s, false},
        {BranchDatabases, u"Database File of Branch ชื่อฐานข้อมูลของสาขา"_s, true},
        {BackupHistory, u"History of Backup Database"_s, true},
    };
    return rules;
}

bool writeTitles(Database &shop, QString *error)
{
    return inTransaction(shop, error, [&] {
        for (const TitleRule &rule : titleRules()) {
            const auto count = shop.scalar(u"SELECT COUNT(*) FROM ItemTitle WHERE ItemCode1 = ?"_s, {rule.category});
            if (!count)
                return false;
            const bool present = count->toInt() > 0;
            // A title that is present and not forced is left as the shop has it.
            if (present && !rule.always)
                continue;
            const bool written = present
                ? shop.exec(u"UPDATE ItemTitle SET ItemName = ? WHERE ItemCode1 = ?"_s, {rule.title, rule.category})
                : shop.exec(u"INSERT INTO ItemTitle (ItemCode1, ItemName) VALUES (?, ?)"_s,
                            {rule.category, rule.title});
            if (!written)
                return false;
        }
        return true;
    });
}

QString entryText(int category, const QString &title)
{
    // For example, category 5 titled "ระดับคุม Stock สินค้า" becomes "5 ระดับคุม Stock สินค้า".
    return category == Scratch ? title : QString::number(category) + u' ' + title;
}

std::optional<QList<Entry>> entries(Database &shop, QString *error)
{
    auto rows = shop.query(u"SELECT ItemCode1, ItemName FROM ItemTitle ORDER BY ItemCode1"_s);
    if (!rows) {
        *error = shop.lastError();
        return std::nullopt;
    }
    QList<Entry> result;
    while (rows->next()) {
        // The first row always stands for list 0 whatever its ItemCode1, but its text is still
        // built from that row's own number.
        const int category = result.isEmpty() ? Scratch : rows->value(0).toInt();
        result.append({category, entryText(rows->value(0).toInt(), rows->value(1).toString())});
    }
    return result;
}

QString caption(const QList<Entry> &entries, int position)
{
    // Position 0 and positions outside the list both show ScratchTitle.
    if (position <= 0 || position >= entries.size())
        return ScratchTitle;
    const QString &text = entries.at(position).text;
    const qsizetype space = text.indexOf(u' ');
    // Returns the text after the first space. Text with no space gives an empty caption.
    return space < 0 ? QString() : text.mid(space + 1);
}

} // namespace ItemCategories
