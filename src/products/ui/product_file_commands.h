#pragma once

#include <QObject>
#include <QStringList>

class Database;
class Prompts;
class QWidget;

// The product register's list files: importing a CSV file with a dry run the user sees
// before anything is written, and exporting the list as CSV or an Excel workbook. Every
// question goes through Prompts.
class ProductFileCommands : public QObject
{
    Q_OBJECT

public:
    ProductFileCommands(Database &shop, Prompts &prompts, QWidget *parent);

    // Asks for a file, shows the detected encoding, lets the user name a field for each column
    // it did not recognise, asks whether updates may change every column or prices only, shows
    // the dry run and writes only when no row was refused and the user agrees. True when written.
    bool importList();
    // Writes the given products (every product when empty) to a file the user names; a name
    // ending in .xlsx gives a workbook, any other a CSV file.
    bool exportList(const QStringList &codes);

private:
    Database &m_shop;
    Prompts &m_prompts;
};
