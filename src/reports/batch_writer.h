#pragma once

#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Writes rows on a thread of its own while the caller makes the next ones, handing them over
// a batch at a time, in order. The write function must touch nothing the caller uses
// meanwhile (here: the work database's statement, while the caller reads the shop).
template <class Row>
class BatchWriter
{
public:
    // write: false with *error stops the writing; later rows are dropped.
    using Write = std::function<bool(const Row &, QString *error)>;

    explicit BatchWriter(Write write)
        : m_write(std::move(write))
        , m_thread([this] { writeBatches(); })
    {
        m_batch.reserve(BatchSize);
    }
    // Dropped without finish(), as when the build stops: the queued rows are not written.
    ~BatchWriter() { abandon(); }
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // Queues a row; false once a write has failed (error() says why).
    bool add(Row row)
    {
        m_batch.push_back(std::move(row));
        if (m_batch.size() == BatchSize)
            handOver();
        return !failed();
    }

    // Writes what is queued and waits for the writer; false when a write failed.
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

    // Hands over the rows made so far and waits until they are written, so that the caller
    // may use what the writer uses (an event handler may reach the work database).
    void drain()
    {
        handOver();
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return (m_queue.empty() && !m_writing) || !m_error.isEmpty(); });
    }

    // Stops writing: queued rows are dropped.
    void abandon()
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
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
        if (m_batch.isEmpty())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(m_batch));
        }
        m_ready.notify_one();
        m_batch = QList<Row>();
        m_batch.reserve(BatchSize);
    }

    void writeBatches()
    {
        for (;;) {
            QList<Row> batch;
            {
                std::unique_lock lock(m_mutex);
                m_writing = false;
                m_idle.notify_all();
                m_ready.wait(lock, [this] { return m_closed || !m_queue.empty(); });
                if (m_queue.empty())
                    return;
                batch = std::move(m_queue.front());
                m_queue.pop_front();
                m_writing = true;
            }
            QString error;
            for (const Row &row : std::as_const(batch)) {
                if (!m_write(row, &error)) {
                    std::lock_guard lock(m_mutex);
                    m_error = error.isEmpty() ? QStringLiteral("The row was not written.") : error;
                    m_queue.clear();
                    m_writing = false;
                    m_idle.notify_all();
                    return;
                }
            }
        }
    }

    Write m_write;
    QList<Row> m_batch;
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_idle;
    bool m_writing = false;
    std::deque<QList<Row>> m_queue;
    bool m_closed = false;
    QString m_error;
    std::thread m_thread;
};
