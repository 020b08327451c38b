#pragma once

#include "core/system_config.h"

#include <QList>
#include <QString>

class Database;

// The shop-wide options of the system defaults window and their SystemConfig rows.
namespace SystemOptions {

// One SystemConfig row written on OK. A row without a value is written empty.
struct Row
{
    int code = 0;
    QString name;
    int SystemConfig::*value = nullptr;
    bool foundByCode = false; // the later rows are found by their number, the others by name
};

// One option box of the first page: its index, caption and value; hidden boxes are not shown.
struct OptionBox
{
    int index = 0;
    QString caption;
    int SystemConfig::*value = nullptr;
    bool hidden = false;
};

// The rows in the order they are written.
const QList<Row> &rows();
// The seventeen boxes; those without a value are shown unticked and store nothing.
const QList<OptionBox> &boxes();
QStringList idStyleTexts();
QStringList dateStyleTexts();

// Writes every row from config in one transaction, adding the rows that are missing;
// false with *error and nothing written when a row fails.
bool write(Database &shop, const SystemConfig &config, QString *error);

} // namespace SystemOptions
