#pragma once

#include "backup/shop_backup.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

// Takes the automatic back-ups while the program runs: daily at the set time and once more
// when the program ends, each on a worker thread with connections of its own, so the till's
// thread never waits on a copy while it saves a bill.
class BackupScheduler : public QObject
{
    Q_OBJECT

public:
    // What the next back-up is to do, asked afresh each time (settings and shop may change).
    using JobSource = std::function<BackupJob()>;

    BackupScheduler(JobSource jobs, std::function<QDateTime(const QDateTime &)> nextRun, QObject *parent);

    // Arms the daily timer and the back-up at the end of the program.
    void start();
    // Starts a back-up now unless one is running; the result arrives by finished().
    void takeInBackground();
    // Takes a back-up on a worker thread and waits for it: for the end of the program.
    BackupOutcome takeAndWait();

Q_SIGNALS:
    void finished(const BackupOutcome &outcome);

private:
    void arm();

    JobSource m_jobs;
    std::function<QDateTime(const QDateTime &)> m_nextRun;
    QTimer m_timer;
    QFutureWatcher<BackupOutcome> m_running;
};
