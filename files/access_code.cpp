#include "access_code.h"

#include <QCryptographicHash>

#include <sodium.h>

#include <array>
#include <new>

namespace bindsmith {
namespace {

// The built-in access code, made by crypto_pwhash_str with the interactive
// limits.
constexpr char kBuiltInArgon2id[] = "$argon2id$v=19$m=65536,t=2,p=1$U/YBZ4iaqAlhNR+t+OMSmw$"
                                    "9vXqB4473ixZXgjYdQtJq2740hw6h1ji5mwfuXrf5PM";

constexpr qsizetype kSaltBytes = 16;
constexpr qsizetype kSha256Bytes = 32;

// libsodium picks its fastest code for the processor once, on whichever
// thread asks first. It fails only when the system gives it no randomness,
// and then no code is let in and none can be stored.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QByteArray sha256Of(const QByteArray& salt, const QString& code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(code.toUtf8());
    return hash.result();
}

} // namespace

AccessCodeCost AccessCodeCost::interactive()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

AccessCodeCost AccessCodeCost::least()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

AccessCodeScheme AccessCodeScheme::interactive()
{
    return {AccessCodeCost::interactive(), AccessCodeHash::builtIn()};
}

AccessCodeHash AccessCodeHash::builtIn()
{
    AccessCodeHash hash;
    hash.m_argon2id = QByteArray(kBuiltInArgon2id);
    return hash;
}

AccessCodeHash AccessCodeHash::of(const QString& code, const AccessCodeCost& cost)
{
    const QByteArray bytes = code.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    if (!sodiumReady()
        || crypto_pwhash_str(stored.data(), bytes.constData(),
                             static_cast<unsigned long long>(bytes.size()), cost.passes,
                             cost.memoryBytes)
               != 0)
        throw std::bad_alloc(); // past start-up, the one way it fails: no room for the memory
    AccessCodeHash hash;
    hash.m_argon2id = QByteArray(stored.data());
    return hash;
}

std::optional<AccessCodeHash> AccessCodeHash::fromArgon2id(const QByteArray& stored,
                                                           const AccessCodeCost& cost)
{
    // The string must fit libsodium's buffer with its closing NUL; 0 from
    // the rehash check means a well-formed string with exactly these limits.
    if (!stored.startsWith(crypto_pwhash_argon2id_STRPREFIX)
        || stored.size() >= qsizetype{crypto_pwhash_STRBYTES}
        || crypto_pwhash_str_needs_rehash(stored.constData(), cost.passes, cost.memoryBytes) != 0)
        return std::nullopt;
    AccessCodeHash hash;
    hash.m_argon2id = stored;
    return hash;
}

std::optional<AccessCodeHash> AccessCodeHash::fromSaltedSha256(const QByteArray& salt,
                                                               const QByteArray& sha256)
{
    if (salt.size() != kSaltBytes || sha256.size() != kSha256Bytes)
        return std::nullopt;
    AccessCodeHash hash;
    hash.m_salt = salt;
    hash.m_sha256 = sha256;
    return hash;
}

bool AccessCodeHash::matches(const QString& text) const
{
    if (m_argon2id.isEmpty()) {
        const QByteArray hash = sha256Of(m_salt, text);
        // In time independent of where the two differ.
        return sodium_memcmp(hash.constData(), m_sha256.constData(), kSha256Bytes) == 0;
    }
    const QByteArray bytes = text.toUtf8();
    return sodiumReady()
           && crypto_pwhash_str_verify(m_argon2id.constData(), bytes.constData(),
                                       static_cast<unsigned long long>(bytes.size()))
                  == 0;
}

} // namespace bindsmith
