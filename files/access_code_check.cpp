#include "access_code_check.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <exception>
#include <optional>

namespace bindsmith {

struct AccessCodeCheckState {
    struct Request {
        AccessCodeHash code;
        QString text;
        quint64 number = 0;
    };

    AccessCodeCheckState(QObject& receiverObject, AccessCodeCheck::Answer answerFunction)
        : receiver(receiverObject)
        , answer(std::move(answerFunction))
    {
        // One check at a time: each takes 64 MiB, and only the newest counts.
        pool.setMaxThreadCount(1);
    }

    // Everything here but the pool is touched on the receiver's thread only.
    QObject& receiver;
    AccessCodeCheck::Answer answer;
    quint64 lastAsked = 0;
    bool running = false;
    std::optional<Request> waiting;
    QThreadPool pool;
};

namespace {

using State = std::shared_ptr<AccessCodeCheckState>;
using Request = AccessCodeCheckState::Request;

void start(const State& state, Request request)
{
    state->running = true;
    std::weak_ptr<AccessCodeCheckState> weak = state;
    QObject* receiver = &state->receiver;
    state->pool.start([request = std::move(request), weak = std::move(weak), receiver] {
        bool matches = false;
        try {
            matches = request.code.matches(request.text);
        } catch (const std::exception&) {
            // A check that cannot run lets nobody in.
        }
        // The answer goes through the receiver's event loop. The state may be
        // gone by then; the receiver is not, as the state's owner waits for
        // this job before it goes.
        QMetaObject::invokeMethod(
            receiver,
            [weak, number = request.number, matches] {
                const State alive = weak.lock();
                if (!alive)
                    return;
                alive->running = false;
                if (alive->waiting) {
                    Request next = std::move(*alive->waiting);
                    alive->waiting.reset();
                    start(alive, std::move(next));
                }
                if (number == alive->lastAsked)
                    alive->answer(matches);
            },
            Qt::QueuedConnection);
    });
}

} // namespace

AccessCodeCheck::AccessCodeCheck(QObject& receiver, Answer answer)
    : m_state(std::make_shared<AccessCodeCheckState>(receiver, std::move(answer)))
{
}

AccessCodeCheck::~AccessCodeCheck() { m_state->pool.waitForDone(); }

void AccessCodeCheck::check(const AccessCodeHash& code, const QString& text)
{
    Request request{code, text, ++m_state->lastAsked};
    if (m_state->running)
        m_state->waiting = std::move(request);
    else
        start(m_state, std::move(request));
}

bool AccessCodeCheck::isBusy() const { return m_state->running; }

} // namespace bindsmith
