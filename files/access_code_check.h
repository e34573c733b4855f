#pragma once

#include "access_code.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace bindsmith {

struct AccessCodeCheckState;

// Checks texts against the access code off the caller's thread, since each
// check takes tens of milliseconds: typing goes on while it runs, and only the
// answer for the newest text counts.
//
// The caller's thread asks with check() and gets each answer on the same
// thread, from the receiver's event loop. One check runs at a time; a text
// asked for meanwhile waits, replacing any that waited before it, and an
// answer for a text that a newer one has followed is dropped.
class AccessCodeCheck final {
public:
    using Answer = std::function<void(bool isAccessCode)>;

    // The receiver's thread is the caller's; the check must not outlive it.
    AccessCodeCheck(QObject& receiver, Answer answer);
    // Waits for a check that is running (a few tens of milliseconds).
    ~AccessCodeCheck();
    AccessCodeCheck(const AccessCodeCheck&) = delete;
    AccessCodeCheck& operator=(const AccessCodeCheck&) = delete;

    // Asks whether the text is the code that `code` checks.
    void check(const AccessCodeHash& code, const QString& text);

    // Whether the answer for the newest text is still to come. Tests wait
    // for this to turn false (QTRY_VERIFY) before they look at what it did.
    bool isBusy() const;

private:
    std::shared_ptr<AccessCodeCheckState> m_state;
};

} // namespace bindsmith
