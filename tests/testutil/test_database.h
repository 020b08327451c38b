#pragma once

#include "data/database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh, empty database on one engine for one test: a SQLite file in a temporary
// folder, or an emptied schema of this test program's own PostgreSQL database.
class TestDatabase
{
public:
    // The engines this run covers: OMBRAPOS_TEST_ENGINES ("sqlite", "postgres" or both,
    // comma-separated); "sqlite" when unset.
    static QStringList engines();
    // Adds the QString column "engine" and one row per engine; for tests without other data.
    static void addEngineRows();

    explicit TestDatabase(const QString &engine);

    bool isOpen() const { return m_db != nullptr; }
    QString error() const { return m_error; }
    Database &db() { return *m_db; }
    // The connection text, to open a second connection to the same database.
    QString connection() const { return m_connection; }
    // A folder that lives as long as this object, for files a test writes.
    QString folder() const { return m_folder.path(); }

private:
    bool prepareServerDatabase();

    QTemporaryDir m_folder;
    QString m_connection;
    QString m_error;
    std::unique_ptr<Database> m_db;
};
