#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// The later half of a read split in two: its work runs on a thread of its own while the caller
// does the first half. The work gets a flag to stop at, the result to fill and where to say
// what failed; dropping the half stops and waits for it.
template <class Result>
class LaterHalf
{
public:
    using Work = std::function<void(const std::atomic<bool> &stopped, Result &result, QString *error)>;

    explicit LaterHalf(Work work)
        : m_thread([this, work = std::move(work)] { work(m_stopped, m_result, &m_error); })
    {
    }
    ~LaterHalf()
    {
        m_stopped = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    LaterHalf(const LaterHalf &) = delete;
    LaterHalf &operator=(const LaterHalf &) = delete;

    // Waits for the work and hands over its result; *error is empty unless it failed.
    Result take(QString *error)
    {
        if (m_thread.joinable())
            m_thread.join();
        *error = m_error;
        return std::move(m_result);
    }

private:
    std::atomic<bool> m_stopped = false;
    Result m_result;
    QString m_error;
    std::thread m_thread;
};
