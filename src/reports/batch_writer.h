#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Writes the rows of a growing list on a thread of its own while the caller appends the next
// ones, a batch at a time and in order. The writer reads each row in place, so no row is copied
// or freed across threads; the list grows (moving its rows) only while the writer is idle. The
// write function must touch nothing the caller uses meanwhile (here: the work database's
// statement, while the caller reads the shop).
template <class Row>
class BatchWriter
{
public:
    // write: false with *error stops the writing; later rows are not written. before is the
    // row written just before by this writer, nullptr for its first.
    using Write = std::function<bool(const Row &row, const Row *before, QString *error)>;

    // Rows already in the list are left unwritten; the list must outlive the writer.
    BatchWriter(QList<Row> &rows, Write write)
        : m_rows(rows)
        , m_write(std::move(write))
        , m_firstOwn(rows.size())
        , m_handedOver(rows.size())
        , m_written(rows.size())
        , m_thread([this] { writeBatches(); })
    {
    }
    // Dropped without finish(), as when the build stops: the rows not yet written stay unwritten.
    ~BatchWriter() { abandon(); }
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // Appends a row to the list for writing; false once a write has failed (error() says why).
    bool append(Row row)
    {
        // growing moves the rows, so the writer must not be reading them then
        if (m_rows.size() == m_rows.capacity())
            drain();
        m_rows.append(std::move(row));
        if (m_rows.size() - m_handedOver >= BatchSize)
            handOver();
        return !failed();
    }

    // Writes what is appended and waits for the writer; false when a write failed.
    bool finish()
    {
        if (m_thread.joinable()) {
            handOver();
            {
                std::lock_guard lock(m_mutex);
                m_closed = true;
            }
            m_ready.notify_one();
            m_thread.join();
        }
        return !failed();
    }

    // Hands over the rows appended so far and waits until they are written, so that the caller
    // may use what the writer uses (an event handler may reach the work database).
    void drain()
    {
        handOver();
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_written == m_handedOver || !m_error.isEmpty(); });
    }

    // Stops writing: the rows not yet handed to the writer stay unwritten.
    void abandon()
    {
        m_abandoned = true;
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
        }
        m_ready.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    QString error() const
    {
        std::lock_guard lock(m_mutex);
        return m_error;
    }

private:
    static constexpr qsizetype BatchSize = 200;

    bool failed() const
    {
        std::lock_guard lock(m_mutex);
        return !m_error.isEmpty();
    }

    void handOver()
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_closed || m_handedOver == m_rows.size())
                return;
            m_first = m_rows.constData();
            m_handedOver = m_rows.size();
        }
        m_ready.notify_one();
    }

    void writeBatches()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_idle.notify_all();
            m_ready.wait(lock, [this] { return m_closed || m_written < m_handedOver; });
            if (m_written == m_handedOver || m_abandoned)
                return;
            const Row *first = m_first;
            const qsizetype from = m_written;
            const qsizetype to = m_handedOver;
            lock.unlock();
            QString error;
            qsizetype done = from;
            while (done < to && !m_abandoned
                   && m_write(first[done], done > m_firstOwn ? &first[done - 1] : nullptr, &error))
                ++done;
            lock.lock();
            m_written = done;
            if (m_abandoned)
                return;
            if (done < to) {
                m_error = error.isEmpty() ? QStringLiteral("The row was not written.") : error;
                m_written = m_handedOver;
                m_idle.notify_all();
                return;
            }
            if (m_closed && m_written == m_handedOver)
                return;
        }
    }

    QList<Row> &m_rows;
    Write m_write;
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_idle;
    const Row *m_first = nullptr;  // the list's rows as last handed over
    const qsizetype m_firstOwn;    // the first row this writer writes
    qsizetype m_handedOver;
    qsizetype m_written;
    bool m_closed = false;
    std::atomic<bool> m_abandoned = false;
    QString m_error;
    std::thread m_thread;
};
