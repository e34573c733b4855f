#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace bindsmith {

// What one hash of an access code costs: libsodium's passes over memory, and
// the memory each takes.
struct AccessCodeCost {
    unsigned long long passes = 0;
    std::size_t memoryBytes = 0;

    // The program's own: libsodium's interactive limits, two passes over
    // 64 MiB, tens of milliseconds.
    static AccessCodeCost interactive();
    // The least libsodium allows, one pass over 8 KiB, a few microseconds: for
    // tests that go through the VIP windows, never for a code the program
    // keeps.
    static AccessCodeCost least();

    friend bool operator==(const AccessCodeCost&, const AccessCodeCost&) = default;
};

// The VIP access code as the program keeps it: never the code itself, only
// what tells whether a text is the code. A value: copies may be checked on
// any thread at once.
//
// The form it is kept in is libsodium's Argon2id string
// ("$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>"), with the interactive
// limits in the program, which costs tens of milliseconds and 64 MiB for each
// check, so that a stolen settings file does not give up the code to fast
// guessing. Files of
// older versions hold a salted SHA-256 instead, which is still read and
// checked until the code is next changed.
class AccessCodeHash final {
public:
    // The built-in code's hash, compiled in as an Argon2id string.
    static AccessCodeHash builtIn();

    // The Argon2id string of the code at that cost, with a new random salt.
    static AccessCodeHash of(const QString& code, const AccessCodeCost& cost);

    // An Argon2id string as stored; nothing when it is not one of exactly
    // that cost (any other could cost any time or memory to check).
    static std::optional<AccessCodeHash> fromArgon2id(const QByteArray& stored,
                                                      const AccessCodeCost& cost);

    // The older form: SHA-256 over the 16 bytes of the salt followed by the
    // code's UTF-8; nothing when the salt or hash has the wrong size.
    static std::optional<AccessCodeHash> fromSaltedSha256(const QByteArray& salt,
                                                          const QByteArray& hash);

    // Whether the text is the code: the whole text, case and blanks
    // included. Takes tens of milliseconds.
    bool matches(const QString& text) const;

    // The Argon2id string to store; empty for the older form.
    const QByteArray& argon2id() const { return m_argon2id; }

private:
    AccessCodeHash() = default;

    QByteArray m_argon2id;
    // The older form, when m_argon2id is empty.
    QByteArray m_salt;
    QByteArray m_sha256;
};

// How the access code is kept: the cost of each hash made (a stored hash of
// any other cost is refused), and the built-in code hashed at that cost. The
// program keeps the interactive cost and the compiled-in hash; tests of the
// windows give the least cost, so that each check takes microseconds.
struct AccessCodeScheme {
    AccessCodeCost cost;
    AccessCodeHash builtIn;

    static AccessCodeScheme interactive();
};

} // namespace bindsmith
