#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// Opens a cash drawer wired to the receipt printer. Where a printer driver offers the
// font "control", the drawer character is printed in it; otherwise the printer's ESC/POS
// drawer pulse goes to its print queue as a raw job, through the spooler's "lp" command.
class PrinterDrawer : public QObject
{
    Q_OBJECT

public:
    static inline const QString DefaultCommand = QStringLiteral("lp");

    // command: the program that submits a print job; a stand-in for tests.
    explicit PrinterDrawer(const QString &command = DefaultCommand, QObject *parent = nullptr);

    // ESC p 0 25 250: a 50 ms pulse on drawer pin 2, then 500 ms rest.
    static QByteArray pulse();
    // The job's arguments: raw, on the named printer or on the default printer when empty.
    static QStringList arguments(const QString &printer);

    // Starts the job and returns at once; the outcome comes with finished(), failures are also logged.
    void open(const QString &printer);

Q_SIGNALS:
    void finished(bool ok, const QString &error);

private:
    void startRawJob(const QString &printer);
    void report(const QString &printer, bool ok, const QString &error);

    QString m_command;
};
