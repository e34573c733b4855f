#pragma once

#include "vip_settings.h"

#include <functional>
#include <memory>

class QObject;

namespace bindsmith {

struct AccessCodeChangeState;

// Runs a change of the access code off the caller's thread, since its two
// hashes take tens of milliseconds each at the interactive cost and the
// rewritten file is flushed to the disk: the window goes on answering while
// it runs.
//
// The caller's thread starts a change and gets its answer on the same
// thread, from the receiver's event loop. One change runs at a time: the
// caller waits for the answer before it starts another (while one runs, a
// new one is not started).
class AccessCodeChange final {
public:
    using Answer = std::function<void(const VipSettings::ChangeResult& result)>;

    // The receiver's thread is the caller's; the change must not outlive it.
    AccessCodeChange(QObject& receiver, Answer answer);
    // Waits for a change that is running, so that its file is whole.
    ~AccessCodeChange();
    AccessCodeChange(const AccessCodeChange&) = delete;
    AccessCodeChange& operator=(const AccessCodeChange&) = delete;

    // Starts the change; false, and nothing started, while one runs.
    bool start(VipSettings::ChangeRequest request);

    // Whether the answer of the change started last is still to come. Tests
    // wait for this to turn false (QTRY_VERIFY) before they look at what it
    // did.
    bool isBusy() const;

private:
    std::shared_ptr<AccessCodeChangeState> m_state;
};

} // namespace bindsmith
