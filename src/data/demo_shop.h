#pragma once

#include <QString>

class Database;

// A realistic small Thai shop for trying the program out: products of every VAT
// kind and price level, a weighing-scale product, serial-numbered goods, a product
// set, customers with credit lines, banks, an administrator and two cashiers.
namespace DemoShop {

struct DemoLogin
{
    int employeeId;
    QString name;
    QString password;
    int right;
};

// The logins the demo shop is made with (the README lists them).
QList<DemoLogin> logins();

// Fills a shop database that holds only the seeds of a new shop; one transaction.
bool fill(Database &db, QString *error);

// Makes a new SQLite demo shop file, refusing an existing file.
bool createFile(const QString &path, QString *error);

} // namespace DemoShop
