#include "access_code_change.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

namespace bindsmith {

struct AccessCodeChangeState {
    AccessCodeChangeState(QObject& receiverObject, AccessCodeChange::Answer answerFunction)
        : receiver(receiverObject)
        , answer(std::move(answerFunction))
    {
        pool.setMaxThreadCount(1);
    }

    // Everything here but the pool is touched on the receiver's thread only.
    QObject& receiver;
    AccessCodeChange::Answer answer;
    bool running = false;
    QThreadPool pool;
};

AccessCodeChange::AccessCodeChange(QObject& receiver, Answer answer)
    : m_state(std::make_shared<AccessCodeChangeState>(receiver, std::move(answer)))
{
}

AccessCodeChange::~AccessCodeChange() { m_state->pool.waitForDone(); }

bool AccessCodeChange::start(VipSettings::ChangeRequest request)
{
    if (m_state->running)
        return false;
    m_state->running = true;
    std::weak_ptr<AccessCodeChangeState> weak = m_state;
    QObject* receiver = &m_state->receiver;
    m_state->pool.start([request = std::move(request), weak = std::move(weak), receiver] {
        // run() catches what it can throw: it answers NotStored then.
        VipSettings::ChangeResult result = request.run();
        // The state may be gone when the answer arrives; the receiver is not,
        // as the state's owner waits for this job before it goes.
        QMetaObject::invokeMethod(
            receiver,
            [weak, result = std::move(result)] {
                const std::shared_ptr<AccessCodeChangeState> alive = weak.lock();
                if (!alive)
                    return;
                alive->running = false;
                alive->answer(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

bool AccessCodeChange::isBusy() const { return m_state->running; }

} // namespace bindsmith
