#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bindsmith {

// Runs jobs one after another, in the order posted, on one thread of its own
// made at the first job and kept: work done beside each save (a copy of the
// file it replaces) starts at once, with no thread to start every time.
class SerialWorker final {
public:
    SerialWorker() = default;
    // Runs what was posted, then ends the thread.
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // A job must not throw.
    void post(std::function<void()> job);
    // Waits until every job posted has run.
    void waitIdle();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false; // a job taken off the queue is running
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace bindsmith
