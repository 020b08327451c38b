#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Database;

// What choosing a list does to it before it is shown: old backup history goes, the delivery-note
// titles are refilled from the sales titles, and the rows every list or some lists need are
// written when missing.
namespace CategoryPreparation {

// The unspecified entry every list shown gets.
inline const QString UnspecifiedName = QStringLiteral("ไม่ระบุ");
// Backup history older than this many days is deleted.
constexpr int HistoryDays = 7;

struct Prepared
{
    bool done = false;
    QString error;
    // For the backup history: the cutoff date as shown to the user ("06/12/2026").
    std::optional<QString> historyCutoff;
};

// The date of a backup history row's ShortName: day/month/year in either era, or a date key;
// nullopt for text that is no date.
std::optional<QDate> historyDate(const QString &text);

// Scratch rows of list 0 are deleted each time the register opens.
bool deleteScratchRows(Database &shop, QString *error);

// Prepares list category on today's date; each step is one transaction.
Prepared prepare(Database &shop, int category, QDate today);

} // namespace CategoryPreparation
