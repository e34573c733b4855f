#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace bindsmith {

// The VIP access code as the program keeps it: never the code itself, only
// what tells whether a text is the code. A value: copies may be checked on
// any thread at once.
//
// The form it is kept in is libsodium's Argon2id string
// ("$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>") with the interactive
// limits, which costs tens of milliseconds and 64 MiB for each check, so that
// a stolen settings file does not give up the code to fast guessing. Files of
// older versions hold a salted SHA-256 instead, which is still read and
// checked until the code is next changed.
class AccessCodeHash final {
public:
    // The built-in code's hash, compiled in as an Argon2id string.
    static AccessCodeHash builtIn();

    // The Argon2id string of the code, with a new random salt.
    static AccessCodeHash of(const QString& code);

    // An Argon2id string as stored; nothing when it is not one with the
    // program's own limits (anything else could cost any time or memory to
    // check).
    static std::optional<AccessCodeHash> fromArgon2id(const QByteArray& stored);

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

} // namespace bindsmith
