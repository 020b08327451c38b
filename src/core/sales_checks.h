#pragma once

#include <QString>

#include <optional>

// Why the sales screen refuses a step: shown by the window in a message box with a
// critical icon; the lines of `text` are joined by "\n".
struct Refusal
{
    QString title;
    QString text;
};

// A salesperson's employee number must be 1..99 (two digits at the most in the bill number).
std::optional<Refusal> checkSellerId(qint64 employeeId);

// A supervisor (right 1) opens new bills only with the POS sales right (POSRight1 = 1);
// other rights are not refused here.
std::optional<Refusal> checkNewBillRight(int currentRight, int posRight1, const QString &employeeName);
