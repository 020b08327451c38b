#pragma once

#include <QString>

#include <optional>

class Database;

// Deleting the stored product summaries of a Buddhist-era year: the monthly ones
// (months 1 to 12) or the annual one carried to the next year (month 13).
namespace SummaryDeletion {

enum class Period { Monthly, Annual };

constexpr int FirstYear = 2540;
constexpr int LastYear = 2600;

QString yearPromptTitle();
QString yearPromptText(Period kind);
QString yearRefusedText();
QString confirmTitle(Period kind);
QString confirmText(Period kind, int year);

// The year typed, when it is a whole number from 2540 to 2600; nullopt otherwise.
std::optional<int> acceptedYear(const QString &answer);

// Deletes the summaries and returns how many rows went; nullopt with db.lastError() on failure.
std::optional<int> deleteSummaries(Database &db, Period kind, int year);

} // namespace SummaryDeletion
