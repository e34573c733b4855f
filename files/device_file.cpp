#include "device_file.h"

#ifdef Q_OS_UNIX

#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace bindsmith {
namespace {

// Writing into a pipe whose reader has gone raises SIGPIPE, which ends the
// program unless it is handled. For as long as this lives the signal is held
// back for this thread; one raised meanwhile is taken off again, so write()
// reports EPIPE instead. The program's own handling of SIGPIPE is left as it
// is.
class SigpipeHeld final {
public:
    SigpipeHeld()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_previous);
    }
    ~SigpipeHeld()
    {
        if (!m_wasPending) {
            const timespec now{};
            while (sigtimedwait(&m_sigpipe, nullptr, &now) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t m_sigpipe{};
    sigset_t m_previous{};
    bool m_wasPending = false;
};

} // namespace

DeviceFile::DeviceFile(int fd, bool isPipe, OpenMode mode)
    : m_fd(fd)
    , m_isPipe(isPipe)
    , m_deadline(std::chrono::steady_clock::now() + kTimeLimit)
{
    QIODevice::open(mode | QIODevice::Unbuffered);
}

DeviceFile::~DeviceFile() { DeviceFile::close(); }

void DeviceFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    QIODevice::close();
}

bool DeviceFile::waitFor(short events)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            m_deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{m_fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true; // readiness, an error or a hang-up: the next call tells
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

qint64 DeviceFile::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    for (;;) {
        const ssize_t count = ::read(m_fd, data, static_cast<size_t>(maxSize));
        if (count > 0) {
            m_anythingRead = true;
            return count;
        }
        if (count == 0) {
            // A pipe that ends before its first byte had no writer: nothing
            // was ever going to come.
            if (m_isPipe && !m_anythingRead) {
                setErrorString(QStringLiteral("No program writes into the pipe"));
                return -1;
            }
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            setErrorString(qt_error_string(errno));
            return -1;
        }
        if (!waitFor(POLLIN)) {
            setErrorString(QStringLiteral("Nothing came in time"));
            return -1;
        }
    }
}

qint64 DeviceFile::writeData(const char* data, qint64 maxSize)
{
    const SigpipeHeld held;
    qint64 written = 0;
    while (written < maxSize) {
        const ssize_t count = ::write(m_fd, data + written, static_cast<size_t>(maxSize - written));
        if (count > 0) {
            written += count;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            setErrorString(qt_error_string(errno));
            return -1;
        }
        if (!waitFor(POLLOUT)) {
            setErrorString(QStringLiteral("Nothing was taken in time"));
            return -1;
        }
    }
    return written;
}

} // namespace bindsmith

#endif
