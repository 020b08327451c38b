#pragma once

#include <QList>
#include <QString>

#include <latch>

// What one till did, on its own thread and its own connections.
struct TillRun
{
    QList<qint64> bills;
    QString error;
};

// A till for tests that run several at once.
namespace TillRunner {

// Opens `billCount` bills for employee 7 as fast as it can once every thread is at `start`;
// when sellQuantity is above 0 each bill sells that much of product A, saved twice.
void run(const QString &shopConnection, const QString &workPath, std::latch &start, int billCount,
         double sellQuantity, TillRun &run);

} // namespace TillRunner
