#pragma once

#include "data/database.h"
#include "data/shop_database.h"

#include <QFile>
#include <QString>

#include <memory>

// The shape of the generated large shop, shared by the generator and the benchmarks.
namespace LargeShop {

constexpr int Products = 100000;
constexpr int Customers = 20000;
constexpr int Bills = 300000;
// One bill in this many is replaced by a full tax invoice: 300 a month.
constexpr int BillsPerFullInvoice = 83;
constexpr int ChristianYear = 2025; // Buddhist era 2568
constexpr int BillYearCode = 68;

inline QString productCode(int index)
{
    return QStringLiteral("885%1").arg(index, 10, 10, QChar(u'0'));
}

inline QString secondCode(int index)
{
    return QStringLiteral("P%1").arg(index, 6, 10, QChar(u'0'));
}

// Customers fall into groups "1" to "10" by their number.
inline QString customerGroup(int customer)
{
    return QString::number(1 + customer % 10);
}

inline qint64 billNumber(int employee, int running)
{
    return (qint64(BillYearCode) * 100 + employee) * 100000 + running;
}

inline FirstAdministrator administrator()
{
    return {1, QStringLiteral("ผู้ดูแลระบบ"), QStringLiteral("bench")};
}

// The generated shop named by an environment variable (OMBRAPOS_BENCH_SQLITE, OMBRAPOS_BENCH_PG);
// nullptr when it is not set. A shop that cannot be opened ends the benchmark.
inline std::unique_ptr<Database> openFromEnvironment(const char *variable)
{
    const QString connection = qEnvironmentVariable(variable);
    if (connection.isEmpty())
        return nullptr;
    QString error;
    auto db = Database::open(connection, &error);
    if (!db)
        qFatal("Cannot open %s: %s", qPrintable(connection), qPrintable(error));
    return db;
}

// The machine's load while a benchmark runs, for its context line.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
}

} // namespace LargeShop
