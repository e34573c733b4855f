/*
 * Swaps the process-wide message handler for one that queues messages, then puts the earlier
 * handler back and replays the queue through it. The constructor prepares the state, holdMessage
 * fills it from whichever thread reports, and the destructor empties it. A plain function pointer
 * cannot carry an object, so all three meet in the single state behind held(). Hence one
 * ToolkitStart at a time: a second would record holdMessage itself as the handler to pass on to.
 */
#include "toolkit_start.h"

#include "command_line.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <cstdlib>

namespace bindsmith {
namespace {

// A message as the toolkit gave it; the context's texts are the toolkit's
// own literals and category names, which outlive the program's start.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct HeldMessages {
    QMutex mutex;
    QList<HeldMessage> messages;
    QtMessageHandler passOnTo = nullptr;
    QByteArray fatalLine;
};

HeldMessages& held()
{
    static HeldMessages messages;
    return messages;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    HeldMessages& state = held();
    // Messages queued so far are dropped here, since _Exit runs no destructors; it may not flush
    // streams either, hence the explicit fflush.
    if (type == QtFatalMsg) {
        // Before the toolkit aborts: nothing it holds needs tearing down, and
        // the threads it started go with the program.
        std::fputs(state.fatalLine.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QMutexLocker lock(&state.mutex);
    state.messages.append(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

ToolkitStart::ToolkitStart(const DisplayEnvironment& environment)
{
    HeldMessages& state = held();
    // Built before the handler goes in, so the fatal branch only writes finished bytes and can
    // read them without the lock.
    state.fatalLine = (unreachableDisplayMessage(environment) + u'\n').toLocal8Bit();
    state.passOnTo = qInstallMessageHandler(holdMessage);
}

ToolkitStart::~ToolkitStart()
{
    HeldMessages& state = held();
    qInstallMessageHandler(state.passOnTo);
    QList<HeldMessage> messages;
    {
        // Held just for the swap, so the earlier handler runs unlocked.
        const QMutexLocker lock(&state.mutex);
        messages.swap(state.messages);
    }
    for (const HeldMessage& message : std::as_const(messages)) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        state.passOnTo(message.type, context, message.text);
    }
}

QString unreachableDisplayMessage(const DisplayEnvironment& environment)
{
    QStringList named;
    if (!environment.x11Display.isEmpty())
        named.append(QStringLiteral("DISPLAY=") + environment.x11Display);
    if (!environment.waylandDisplay.isEmpty())
        named.append(QStringLiteral("WAYLAND_DISPLAY=") + environment.waylandDisplay);
    // With DISPLAY=:9 alone this is " (DISPLAY=:9)"; with neither set it is empty and the sentence
    // reads "the display cannot be reached".
    const QString which
        = named.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(named.join(u", "));
    return QStringLiteral("bindsmith: the display%1 cannot be reached; start it in a running"
                          " desktop session")
        .arg(which);
}

} // namespace bindsmith
