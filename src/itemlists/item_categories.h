#pragma once

#include <QList>
#include <QString>

#include <optional>

class Database;

// The coded lists of ItemFile by number, their titles in ItemTitle and the drop-down of the
// item list register.
namespace ItemCategories {

constexpr int Scratch = 0;
constexpr int Banks = 3;
constexpr int StockLevels = 5;
constexpr int PriceSteps = 6;
constexpr int Zones = 8;
constexpr int Branches = 9;
constexpr int SalesTitles = 11;
constexpr int CustomerTypes = 12;
constexpr int CustomerTopics = 13;
constexpr int Accounts = 14;
constexpr int DeliveryTitles = 15;
constexpr int Sounds = 20;
constexpr int BranchDatabases = 88;
constexpr int HeldBills = 888;
constexpr int BackupHistory = 999;

// The text of the first drop-down entry's grid caption, and the title of list 0.
inline const QString ScratchTitle = QStringLiteral("ไม่ระบุรายการ");

// A title the register writes into ItemTitle: always (overwriting) or only when missing.
struct TitleRule
{
    int category = 0;
    QString title;
    bool always = false;
};

const QList<TitleRule> &titleRules();

// Writes the titles of titleRules() in one transaction; false with the reason in *error.
bool writeTitles(Database &shop, QString *error);

// One entry of the category drop-down.
struct Entry
{
    int category = 0;
    QString text;
};

// "5 ระดับคุม Stock สินค้า"; list 0 shows its title alone.
QString entryText(int category, const QString &title);
// Every ItemTitle row in list order; the first entry always stands for list 0.
std::optional<QList<Entry>> entries(Database &shop, QString *error);
// The grid's caption for the entry at position: the text after the number.
QString caption(const QList<Entry> &entries, int position);

} // namespace ItemCategories
