// The second-thread writer of a growing list: every row written once and in order while the
// list grows under it, a failed write stopping the rest, and a dropped writer writing no more.
#include "reports/batch_writer.h"

#include <QTest>

#include <atomic>

using namespace Qt::StringLiterals;

class TestBatchWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesEveryRowInOrderWhileTheListGrows_data();
    void writesEveryRowInOrderWhileTheListGrows();
    void failedWriteStopsTheRest();
    void droppedWriterWritesNoMore();
};

// The cases are: nothing, fewer rows than a batch, enough rows to grow the list many times, a
// drain every thousand rows, and a list that already holds rows which must not be written.
void TestBatchWriter::writesEveryRowInOrderWhileTheListGrows_data()
{
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("drainEveryThousand");

    QTest::newRow("none") << 0 << 0 << false;
    QTest::newRow("fewer than a batch") << 0 << 7 << false;
    QTest::newRow("many growths") << 0 << 100'003 << false;
    QTest::newRow("drained between") << 0 << 10'001 << true;
    QTest::newRow("rows already there are left alone") << 5 << 999 << false;
}

void TestBatchWriter::writesEveryRowInOrderWhileTheListGrows()
{
    QFETCH(int, rowsBefore);
    QFETCH(int, count);
    QFETCH(bool, drainEveryThousand);

    QList<QString> rows;
    for (int i = 0; i < rowsBefore; ++i)
        rows << u"before"_s;
    QList<QString> written;
    {
        // The callback gets the row, the row before it (null for the first) and an error slot;
        // returning false stops the writer.
        BatchWriter<QString> writer(rows, [&written](const QString &row, const QString *before, QString *) {
            // the row before is still readable after the list has grown
            const bool follows = written.isEmpty() ? before == nullptr : before && *before == written.last();
            written << row;
            return follows;
        });
        for (int i = 0; i < count; ++i) {
            QVERIFY(writer.append(QString::number(i)));
            if (drainEveryThousand && i % 1000 == 999) {
                // drain waits until every appended row is written, so right after it the count
                // equals i + 1.
                writer.drain();
                QCOMPARE(written.size(), i + 1);
            }
        }
        // finish is true only if every write returned true.
        QVERIFY(writer.finish());
    }
    QCOMPARE(written.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(written.at(i), QString::number(i));
    // The writer appends to the caller's own list, so its size grows by count.
    QCOMPARE(rows.size(), rowsBefore + count);
}

void TestBatchWriter::failedWriteStopsTheRest()
{
    QList<int> rows;
    std::atomic<int> tried = 0;
    // Row 250 fails after 250 good writes, so tried ends at 251 and no later row is written.
    BatchWriter<int> writer(rows, [&tried](const int &row, const int *, QString *error) {
        ++tried;
        if (row == 250) {
            *error = u"disk full"_s;
            return false;
        }
        return true;
    });
    bool appended = true;
    // The loop stops once append returns false after the failure; the drain every 500 rows gives
    // the failure a point at which to surface.
    for (int i = 0; i < 5000 && appended; ++i) {
        appended = writer.append(i);
        if (i % 500 == 499)
            writer.drain();
    }
    QVERIFY(!appended);
    QVERIFY(!writer.finish());
    QCOMPARE(writer.error(), u"disk full"_s);
    QCOMPARE(tried.load(), 251);
}

void TestBatchWriter::droppedWriterWritesNoMore()
{
    QList<int> rows;
    rows.reserve(2000); // no growth, which would hand the rows over
    std::atomic<int> written = 0;
    {
        BatchWriter<int> writer(rows, [&written](const int &, const int *, QString *) {
            ++written;
            return true;
        });
        // The drain after these 1000 rows writes all of them, while the 150 appended afterwards
        // stay below a batch.
        for (int i = 0; i < 1000; ++i)
            QVERIFY(writer.append(i));
        writer.drain();
        for (int i = 0; i < 150; ++i)
            QVERIFY(writer.append(i));
    }
    // the last 150 were never handed over: fewer than a batch
    QCOMPARE(written.load(), 1000);
    // Dropping the writer leaves the unwritten rows in the list.
    QCOMPARE(rows.size(), 1150);
}

QTEST_GUILESS_MAIN(TestBatchWriter)
#include "tst_batch_writer.moc"
