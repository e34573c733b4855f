#include "vip_settings.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <array>

namespace bindsmith {
namespace {

// The access code is hashed as SHA-256 over the salt's bytes followed by the
// code's UTF-8 bytes. The salt is random per stored code, so equal codes give
// different hashes in different files.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// The built-in access code, as salt and hash only.
constexpr char kDefaultSalt[] = "a8e54994f7af42e295cab0d6eb6f3867";
constexpr char kDefaultHash[] = "eec2dea1dd5dbd794ea21f01c8026c6ccf0a5b8b694ac0dc91813ef91302040c";

// The reveal word is no secret: it only shows the code box.
constexpr char kDefaultRevealWord[] = "pyxle";

constexpr char kRevealWordKey[] = "vip/revealWord";
constexpr char kSaltKey[] = "vip/accessCodeSalt";
constexpr char kHashKey[] = "vip/accessCodeHash";

QByteArray hashOf(const QByteArray& salt, const QString& code)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(code.toUtf8());
    return hash.result();
}

// Compares in time independent of where the two differ.
bool sameBytes(const QByteArray& left, const QByteArray& right)
{
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}

QByteArray randomSalt()
{
    std::array<quint32, kSaltBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return QByteArray(reinterpret_cast<const char*>(words.data()), kSaltBytes);
}

QByteArray hexSetting(const QSettings& settings, const char* key, int bytes)
{
    const QByteArray value
        = QByteArray::fromHex(settings.value(QLatin1String(key)).toString().toLatin1());
    return value.size() == bytes ? value : QByteArray();
}

} // namespace

VipSettings::VipSettings(QString filePath)
    : m_filePath(std::move(filePath))
{
    const QSettings settings(m_filePath, QSettings::IniFormat);
    m_revealWord = settings.value(QLatin1String(kRevealWordKey)).toString();
    // An empty reveal word would open the area whenever the name box is
    // emptied.
    if (m_revealWord.isEmpty())
        m_revealWord = QString::fromLatin1(kDefaultRevealWord);

    m_salt = hexSetting(settings, kSaltKey, kSaltBytes);
    m_hash = hexSetting(settings, kHashKey, kHashBytes);
    if (m_salt.isEmpty() || m_hash.isEmpty()) {
        m_salt = QByteArray::fromHex(kDefaultSalt);
        m_hash = QByteArray::fromHex(kDefaultHash);
    }
}

QString VipSettings::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/bindsmith/vip.ini");
}

bool VipSettings::isAccessCode(const QString& text) const
{
    return sameBytes(hashOf(m_salt, text), m_hash);
}

VipSettings::Change VipSettings::changeAccessCode(const QString& oldCode, const QString& newCode)
{
    if (!isAccessCode(oldCode))
        return Change::WrongOldCode;
    if (newCode.isEmpty())
        return Change::EmptyNewCode;

    const QByteArray salt = randomSalt();
    const QByteArray hash = hashOf(salt, newCode);
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(QLatin1String(kSaltKey), QString::fromLatin1(salt.toHex()));
    settings.setValue(QLatin1String(kHashKey), QString::fromLatin1(hash.toHex()));
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Change::NotStored;

    m_salt = salt;
    m_hash = hash;
    return Change::Changed;
}

} // namespace bindsmith
