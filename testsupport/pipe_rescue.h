#pragma once

// Keeps a test of pipes from hanging the suite when the code under test does
// block on one: after a generous wait, a rescue that ends the block runs (a
// program that opens the pipe's other end, or closes the test's own), and
// the test sees that it had to.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace bindsmith::testing {

class PipeRescue final {
public:
    // Far beyond any wait the code may make on its own.
    static constexpr std::chrono::seconds kPatience{10};

    // Once: the rescue runs a single time. Repeatedly: it runs again every
    // few milliseconds until the operation returns, for an operation that
    // opens several pipes one after another.
    enum class Runs { Once, Repeatedly };

    explicit PipeRescue(std::function<void()> rescue, Runs runs = Runs::Once)
        : m_thread([this, rescue = std::move(rescue), runs] {
            std::unique_lock lock(m_mutex);
            const auto finished = [this] { return m_finished; };
            if (m_done.wait_for(lock, kPatience, finished))
                return;
            m_rescued = true;
            do {
                lock.unlock();
                rescue();
                lock.lock();
            } while (runs == Runs::Repeatedly
                     && !m_done.wait_for(lock, std::chrono::milliseconds(50), finished));
        })
    {
    }

    ~PipeRescue() { finish(); }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

    // Call once the operation returned; true when it needed the rescue.
    bool finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

    // A rescue for a reader blocked opening a pipe: a writer comes and goes.
    static std::function<void()> writerComesAndGoes(const QString& pipe)
    {
        return [path = QFile::encodeName(pipe)] {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        };
    }

    // A rescue for a writer blocked on a pipe: a reader opens it and takes
    // everything until the writer is done, or drains the reader it is given.
    static std::function<void()> readerDrains(const QString& pipe, int reader = -1)
    {
        return [path = QFile::encodeName(pipe), reader] {
            const int fd = reader >= 0 ? reader : ::open(path.constData(), O_RDONLY | O_NONBLOCK);
            if (fd < 0)
                return;
            char buffer[65536];
            const auto until = std::chrono::steady_clock::now() + kPatience;
            while (std::chrono::steady_clock::now() < until) {
                const ssize_t count = ::read(fd, buffer, sizeof buffer);
                if (count == 0)
                    break;
                if (count < 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (reader < 0)
                ::close(fd);
        };
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_rescued = false;
    std::thread m_thread;
};

} // namespace bindsmith::testing
