#include "vip_settings.h"

#include "file_replace.h"
#include "home_folder.h"
#include "regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <exception>

namespace bindsmith {
namespace {

// The reveal word is no secret: it only shows the code box.
constexpr char kDefaultRevealWord[] = "pyxle";

constexpr char kSection[] = "vip";
constexpr char kRevealWordKey[] = "revealWord";
constexpr char kArgon2idKey[] = "accessCodeArgon2id";
// The older form of the access code: a salt and a SHA-256, both in hex.
constexpr char kSaltKey[] = "accessCodeSalt";
constexpr char kSha256Key[] = "accessCodeHash";
constexpr std::array kAccessCodeKeys = {kArgon2idKey, kSaltKey, kSha256Key};

// A settings file of a few lines; a larger one is not rewritten.
constexpr qint64 kMaxFileSize = 1024 * 1024;

QString settingsKey(const char* key) { return QLatin1String(kSection) + u'/' + QLatin1String(key); }

QByteArray hexSetting(const QSettings& settings, const char* key)
{
    return QByteArray::fromHex(settings.value(settingsKey(key)).toString().toLatin1());
}

AccessCodeHash storedAccessCode(const QSettings& settings)
{
    const QByteArray argon2id = settings.value(settingsKey(kArgon2idKey)).toString().toLatin1();
    if (std::optional<AccessCodeHash> hash = AccessCodeHash::fromArgon2id(argon2id))
        return *hash;
    if (std::optional<AccessCodeHash> hash = AccessCodeHash::fromSaltedSha256(
            hexSetting(settings, kSaltKey), hexSetting(settings, kSha256Key)))
        return *hash;
    return AccessCodeHash::builtIn();
}

// Whether a line of the settings file, in the section named, sets one of the
// access code's keys.
bool setsAccessCode(const QByteArray& section, const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    if (section != kSection || equals < 0)
        return false;
    const QByteArray key = line.first(equals).trimmed();
    return std::any_of(kAccessCodeKeys.cbegin(), kAccessCodeKeys.cend(),
                       [&key](const char* own) { return key == own; });
}

// The settings file's bytes with the access code's lines replaced by one
// holding the Argon2id string, under [vip]. Every other line stays byte for
// byte, so the reveal word, the player's own lines and lines QSettings cannot
// read all survive; the line ends stay those of the file.
QByteArray withAccessCode(const QByteArray& file, const QByteArray& argon2id)
{
    const QByteArray cr = file.contains("\r\n") ? QByteArray("\r") : QByteArray();
    // The string holds commas, which QSettings reads as a list unless quoted;
    // it holds no quote or backslash to escape.
    const QByteArray codeLine = kArgon2idKey + QByteArray("=\"") + argon2id + '"' + cr;

    QList<QByteArray> lines = file.split('\n');
    if (lines.constLast().isEmpty())
        lines.removeLast(); // the file ended with a line end, or was empty
    QList<QByteArray> kept;
    kept.reserve(lines.size() + 2);
    QByteArray section;
    bool written = false;
    for (const QByteArray& line : std::as_const(lines)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && trimmed.contains(']')) {
            section = trimmed.mid(1, trimmed.indexOf(']') - 1).trimmed();
            kept.append(line);
            if (section == kSection && !written) {
                kept.append(codeLine);
                written = true;
            }
            continue;
        }
        const bool comment = trimmed.startsWith(';') || trimmed.startsWith('#');
        if (!comment && setsAccessCode(section, trimmed))
            continue;
        kept.append(line);
    }
    if (!written) {
        kept.append(QByteArray("[") + kSection + ']' + cr);
        kept.append(codeLine);
    }
    kept.append(QByteArray()); // a line end after the last line
    return kept.join('\n');
}

} // namespace

VipSettings::VipSettings(QString filePath)
    : m_filePath(std::move(filePath))
{
    // QSettings opens whatever is at the path and reads it to its end: a
    // pipe would hold the start until some program wrote into it.
    if (QFileInfo(m_filePath).isFile()) {
        const QSettings settings(m_filePath, QSettings::IniFormat);
        m_revealWord = settings.value(settingsKey(kRevealWordKey)).toString();
        m_accessCode = storedAccessCode(settings);
    }
    // An empty reveal word would open the area whenever the name box is
    // emptied.
    if (m_revealWord.isEmpty())
        m_revealWord = QString::fromLatin1(kDefaultRevealWord);
}

QString VipSettings::defaultFilePath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without HOME, Qt would put the configuration folder under the root
    // folder ("//.config"); the user database knows the real home folder.
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        return homeFolder() + QStringLiteral("/.config/bindsmith/vip.ini");
#endif
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/bindsmith/vip.ini"));
}

VipSettings::Change VipSettings::changeAccessCode(const QString& oldCode, const QString& newCode)
{
    if (!isAccessCode(oldCode))
        return Change::WrongOldCode;
    if (newCode.isEmpty())
        return Change::EmptyNewCode;

    try {
        const AccessCodeHash hash = AccessCodeHash::of(newCode);
        // The file is rewritten from its bytes, not through QSettings: its
        // status keeps a format error of an earlier read even when the
        // writing went well, and it cannot tell one from the other.
        const RegularFileRead file = readRegularFile(m_filePath, kMaxFileSize);
        if (file.state == RegularFileRead::State::Unusable)
            return Change::NotStored;
        if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
            return Change::NotStored;
        if (replaceFile(m_filePath, withAccessCode(file.bytes, hash.argon2id())))
            return Change::NotStored;
        m_accessCode = hash;
    } catch (const std::exception&) {
        // No memory for the hash: nothing was written.
        return Change::NotStored;
    }
    return Change::Changed;
}

} // namespace bindsmith
