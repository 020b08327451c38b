/*
 * Upgrades an older shop's ItemFile. run() reads the table's fields and stops if the last one is
 * already a 70-character English. Otherwise it records what it found, widens a 35-character
 * English inside one transaction, and adds each missing field named in ShopSchema one at a time. A
 * failing field addition is only logged.
 */
#include "itemlists/item_file_upgrade.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "data/in_transaction.h"
#include "data/shop_schema.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QString Table = u"ItemFile"_s;
const QString English = u"English"_s;
constexpr int EnglishSize = 70;
constexpr int OldEnglishSize = 35;

int textSize(const QString &typeName)
{
    // Reads the size from a type name such as "Text(35)", in any case. Any other type name gives
    // 0, which matches neither known size.
    static const QRegularExpression size(u"^Text\\((\\d+)\\)$"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(typeName);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The English values move to a wider column of the same name, which ends the table.
bool widenEnglish(Database &shop, QString *error)
{
    // The new column is added at the table's end, filled, the old column dropped and the new one
    // renamed. This leaves English last and keeps its values.
    const FieldDef wide{u"English70"_s, FieldType::Text, EnglishSize, {}};
    return inTransaction(shop, error, [&] {
        return shop.exec(shop.dialect().addColumnSql(Table, wide))
            && shop.exec(u"UPDATE ItemFile SET English70 = English"_s)
            && shop.exec(u"ALTER TABLE ItemFile DROP COLUMN English"_s)
            && shop.exec(u"ALTER TABLE ItemFile RENAME COLUMN English70 TO English"_s);
    });
}

void addMissingFields(Database &shop)
{
    const TableDef *schema = ShopSchema::table(Table);
    // Fields the schema does not define are skipped; a failed addition is logged and the next
    // field is still tried.
    for (const QString &name : {u"Rate1"_s, u"VatRate"_s, u"EmpId"_s, English}) {
        const FieldDef *field = schema ? schema->field(name) : nullptr;
        if (field && !shop.hasField(Table, name) && !shop.addColumnIfMissing(Table, *field))
            FailureLog::record(u"Adding ItemFile.%1"_s.arg(name), shop.lastError());
    }
}

} // namespace

namespace ItemFileUpgrade {

std::optional<QString> run(Database &shop, QString *error)
{
    const auto fields = shop.fields(Table);
    // A table with no fields is treated as unreadable.
    if (!fields || fields->isEmpty()) {
        *error = shop.lastError();
        return std::nullopt;
    }
    const FieldInfo &last = fields->last();
    const bool isEnglish = last.name.compare(English, Qt::CaseInsensitive) == 0;
    const int size = textSize(last.typeName);
    if (isEnglish && size == EnglishSize)
        return std::nullopt;
    // Built before any change, so it describes the table as found. For example, nine fields ending
    // in English Text(35) give "9 = English = 35".
    const QString found = u"%1 = %2 = %3"_s.arg(fields->size()).arg(last.name).arg(size);
    // Only a 35-character English is widened; any other last field goes straight on to adding the
    // missing fields.
    if (isEnglish && size == OldEnglishSize && !widenEnglish(shop, error))
        return std::nullopt;
    addMissingFields(shop);
    return found;
}

} // namespace ItemFileUpgrade
