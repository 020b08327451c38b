/*
 * Builds an empty database for one test: a new SQLite file in the object's temporary folder, or a
 * per-program PostgreSQL database whose public schema is dropped and recreated on each
 * construction. That server database is itself dropped and created only on the first PostgreSQL
 * construction in the process. Any failure leaves m_db empty with the reason in m_error, so
 * callers check isOpen before db().
 */
#include "tests/testutil/test_database.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The database of this test program on the test server, dropped and made anew once per run.
QString serverDatabaseName()
{
    QString name = QCoreApplication::applicationName().toLower();
    // Every character outside lowercase letters, digits and underscore becomes an underscore, so
    // the name can go unquoted into the DROP and CREATE DATABASE statements.
    name.replace(QRegularExpression(u"[^a-z0-9_]"_s), u"_"_s);
    return u"ombra_"_s + name;
}

QString withDatabase(const QString &uri, const QString &database)
{
    QUrl url(uri);
    // Only the path is replaced, so host, port, user and password of the admin URI carry over to
    // the per-program database.
    url.setPath(u'/' + database);
    return url.toString();
}

} // namespace

QStringList TestDatabase::engines()
{
    const QString configured = qEnvironmentVariable("OMBRAPOS_TEST_ENGINES", u"sqlite"_s);
    QStringList result;
    // Empty items are skipped and the rest trimmed, so "sqlite, postgres," yields two engines.
    for (const QString &engine : configured.split(u',', Qt::SkipEmptyParts))
        result << engine.trimmed();
    return result;
}

void TestDatabase::addEngineRows()
{
    QTest::addColumn<QString>("engine");
    for (const QString &engine : engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

TestDatabase::TestDatabase(const QString &engine)
{
    if (engine == u"sqlite") {
        m_connection = m_folder.filePath(u"test.db"_s);
        m_db = Database::open(m_connection, &m_error, Database::OpenMode::CreateNew);
        return;
    }
    if (engine != u"postgres") {
        m_error = u"unknown engine %1"_s.arg(engine);
        return;
    }
    if (!prepareServerDatabase())
        return;
    m_db = Database::open(m_connection, &m_error);
    // CASCADE removes every table an earlier test left in public; if either statement fails the
    // connection is dropped so isOpen reports false.
    if (m_db && !(m_db->exec(u"DROP SCHEMA IF EXISTS public CASCADE"_s) && m_db->exec(u"CREATE SCHEMA public"_s))) {
        m_error = m_db->lastError();
        m_db.reset();
    }
}

bool TestDatabase::prepareServerDatabase()
{
    const QString admin = qEnvironmentVariable("OMBRAPOS_TEST_PG");
    if (admin.isEmpty()) {
        m_error = u"No PostgreSQL test server: OMBRAPOS_TEST_PG is not set (scripts/test.sh starts one)."_s;
        return false;
    }
    const QString database = serverDatabaseName();
    m_connection = withDatabase(admin, database);

    // Shared by all instances in the process: m_connection is still set on each call, but the
    // server is contacted to recreate the database only until this is true.
    static bool created = false;
    if (created)
        return true;
    auto server = Database::open(admin, &m_error);
    if (!server) {
        m_error = u"Cannot reach the PostgreSQL test server %1: %2"_s.arg(admin, m_error);
        return false;
    }
    if (!server->exec(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(database))
        || !server->exec(u"CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0"_s.arg(database))) {
        m_error = server->lastError();
        return false;
    }
    created = true;
    return true;
}
