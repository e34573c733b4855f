#include "game_process.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>

#include <tlhelp32.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bindsmith {

QString gameProcessName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("hl.exe");
#else
    return QStringLiteral("hl_linux");
#endif
}

#ifdef Q_OS_WIN
bool gameIsRunning()
{
    DWORD ownSession = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &ownSession);
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        DWORD session = 0;
        found = QString::fromWCharArray(entry.szExeFile)
                        .compare(gameProcessName(), Qt::CaseInsensitive)
                    == 0
                && ProcessIdToSessionId(entry.th32ProcessID, &session) && session == ownSession;
    }
    CloseHandle(snapshot);
    return found;
}
#else
bool gameIsRunning()
{
    // Each process is a folder of /proc named by its number, owned by the
    // process's user; `comm` holds the name it was started by (cut to 15
    // bytes, which hl_linux fits).
    const QByteArray wanted = gameProcessName().toLatin1() + '\n';
    const uid_t self = ::getuid();
    const QDir processes(QStringLiteral("/proc"));
    for (const QString& id : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (id.isEmpty() || !id.front().isDigit())
            continue;
        struct stat status {};
        if (::stat(QFile::encodeName(processes.filePath(id)).constData(), &status) != 0
            || status.st_uid != self)
            continue;
        QFile name(processes.filePath(id) + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.read(wanted.size() + 1) == wanted)
            return true;
    }
    return false;
}
#endif

GameProcessLookup::GameProcessLookup(const GameRunningCheck& check)
{
    // A thread of its own that nothing joins: a future of std::async would
    // wait for it when it goes, which is just the wait the window must not
    // have.
    auto found = std::make_shared<std::promise<bool>>();
    m_running = found->get_future();
    std::thread([found, check] { found->set_value(check()); }).detach();
}

bool GameProcessLookup::answer(std::chrono::milliseconds patience)
{
    if (!m_running.valid() || m_running.wait_for(patience) != std::future_status::ready)
        return false;
    return m_running.get();
}

} // namespace bindsmith
