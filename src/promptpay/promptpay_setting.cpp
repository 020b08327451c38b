/*
 * Stores and reads the shop's PromptPay receiver as two SystemConfig rows: one names the kind in a
 * short text and one holds the digits. save writes both rows through writeRow inside one
 * transaction, and writes empty values to clear the receiver. load reads both rows back and hands
 * them to receiverOf, which runs them through the same readers as typed input. Row names are
 * matched case-insensitively when writing and when reading.
 */
#include "promptpay/promptpay_setting.h"

#include "data/database.h"
#include "data/transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// SystemConfig row numbers beyond those of the system defaults window.
constexpr int KindCode = 40;
constexpr int IdCode = 41;
const QString KindName = u"PromptPayKind"_s;
const QString IdName = u"PromptPayId"_s;

struct KindText
{
    PromptPayReceiver::Kind kind;
    QString text;
};

// These are the texts written to the kind row. A stored value matching none of them makes load
// find no receiver.
const QList<KindText> &kindTexts()
{
    static const QList<KindText> texts = {
        {PromptPayReceiver::Kind::Mobile, u"mobile"_s},
        {PromptPayReceiver::Kind::NationalId, u"id"_s},
        {PromptPayReceiver::Kind::EWallet, u"ewallet"_s},
        {PromptPayReceiver::Kind::Biller, u"biller"_s},
    };
    return texts;
}

QString textOf(PromptPayReceiver::Kind kind)
{
    for (const KindText &entry : kindTexts()) {
        if (entry.kind == kind)
            return entry.text;
    }
    return {};
}

// The stored pair read back through the same checks as typed text.
std::optional<PromptPayReceiver> receiverOf(const QString &kind, const QString &id)
{
    QString ignored;
    // save clears the receiver by writing empty values, so either value being empty means none is
    // set.
    if (kind.isEmpty() || id.isEmpty())
        return std::nullopt;
    if (kind == textOf(PromptPayReceiver::Kind::Biller))
        return PromptPayReceivers::readBillerId(id, &ignored);
    std::optional<PromptPayReceiver> receiver = PromptPayReceivers::readId(id, &ignored);
    // A kind that no longer matches what the digits read as, such as "id" stored with a ten-digit
    // mobile, gives nullopt rather than a receiver of another kind.
    if (receiver && textOf(receiver->kind) != kind)
        return std::nullopt;
    return receiver;
}

bool writeRow(Database &shop, int code, const QString &name, const QString &value)
{
    const std::optional<int> updated = shop.execCounted(
        u"UPDATE SystemConfig SET SystemCode1 = ?, SystemValue1 = ? WHERE LOWER(SystemName) = LOWER(?)"_s,
        {code, value, name});
    // nullopt means the update itself failed. Zero rows updated means no row with that name exists
    // yet, so one is inserted.
    if (!updated)
        return false;
    if (*updated > 0)
        return true;
    return shop.exec(u"INSERT INTO SystemConfig (SystemCode1, SystemName, SystemValue1) VALUES (?, ?, ?)"_s,
                     {code, name, value});
}

} // namespace

namespace PromptPaySetting {

bool load(Database &shop, std::optional<PromptPayReceiver> *receiver, QString *error)
{
    std::optional<QSqlQuery> rows = shop.query(
        u"SELECT SystemName, SystemValue1 FROM SystemConfig WHERE LOWER(SystemName) IN (LOWER(?), LOWER(?))"_s,
        {KindName, IdName});
    if (!rows) {
        *error = shop.lastError();
        return false;
    }
    QString kind;
    QString id;
    // Any row not named as the kind row is taken as the id. If a name appears twice, the last row
    // read wins.
    while (rows->next()) {
        const bool isKind = rows->value(0).toString().trimmed().compare(KindName, Qt::CaseInsensitive) == 0;
        if (isKind)
            kind = rows->value(1).toString().trimmed();
        else
            id = rows->value(1).toString().trimmed();
    }
    *receiver = receiverOf(kind, id);
    return true;
}

bool save(Database &shop, const std::optional<PromptPayReceiver> &receiver, QString *error)
{
    Transaction transaction(shop);
    if (!transaction.isActive()) {
        *error = transaction.error();
        return false;
    }
    const QString kind = receiver ? textOf(receiver->kind) : QString();
    const QString id = receiver ? receiver->digits : QString();
    if (!writeRow(shop, KindCode, KindName, kind) || !writeRow(shop, IdCode, IdName, id)) {
        *error = shop.lastError();
        return false;
    }
    if (transaction.commit())
        return true;
    *error = transaction.error();
    return false;
}

} // namespace PromptPaySetting
