/*
 * Runs posted jobs one at a time, in order, on a thread the first post() starts. A mutex guards
 * the queue and flags; the worker and waitIdle() share one condition variable, hence notify_all.
 * Destruction lets queued jobs finish, then joins.
 */
#include "serial_worker.h"

#include <utility>

namespace bindsmith {

SerialWorker::~SerialWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SerialWorker::post(std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable())
            m_thread = std::thread(&SerialWorker::run, this);
    }
    m_changed.notify_all();
}

void SerialWorker::waitIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void SerialWorker::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        if (m_jobs.empty())
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        // Unlocked so that post() need not wait for the job; m_busy keeps waitIdle() waiting
        // though the queue may be empty.
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace bindsmith
