#pragma once

#include <QIODevice>

#include <chrono>

namespace bindsmith {

// A pipe or device opened without blocking (Unix only): a FIFO, a character
// device such as /dev/zero or a terminal. Every read and write of it ends by
// a deadline set when it is opened, so a pipe that nobody writes into or reads
// from can hold the window only for a moment, never for good.
class DeviceFile final : public QIODevice {
public:
    // How long one whole read or write of such a file may take.
    static constexpr std::chrono::milliseconds kTimeLimit{1000};

    // Takes over a descriptor opened with O_NONBLOCK, in the mode given.
    // `isPipe` tells a FIFO, whose reading fails when no program writes into
    // it, from a device.
    DeviceFile(int fd, bool isPipe, OpenMode mode);
    ~DeviceFile() override;
    DeviceFile(const DeviceFile&) = delete;
    DeviceFile& operator=(const DeviceFile&) = delete;

    bool isSequential() const override { return true; }
    void close() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // Waits until the descriptor is ready for `events` (poll's); false when
    // the deadline passed first.
    bool waitFor(short events);

    int m_fd;
    bool m_isPipe;
    bool m_anythingRead = false;
    std::chrono::steady_clock::time_point m_deadline;
};

} // namespace bindsmith
