#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

#include <optional>

// One entry of a coded list: a row of ItemFile.
struct ItemRow
{
    int category = 0;      // ItemCode1: which list
    qint64 code = 0;       // ItemCode2: the entry's number in its list, 0 = unspecified
    QString name;          // ItemName
    QString shortName;     // ShortName: a short text, a branch, a file name or a date text
    Money rate1;
    Money vatRate;
    qint64 empId = 0;
    QString english;       // English: an English name or a further value (account number, path)

    friend bool operator==(const ItemRow &, const ItemRow &) = default;
};

// A row as the register edits it: storedCode is its ItemCode2 in the database, nullopt for
// a row added since the last save; changed says whether it differs from what is stored.
struct EditedItemRow
{
    ItemRow row;
    std::optional<qint64> storedCode;
    bool changed = false;
};
