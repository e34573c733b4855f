#include "vip_settings.h"

#include "file_replace.h"
#include "home_folder.h"
#include "program_data_folder.h"
#include "regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <atomic>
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

QString settingsKey(const char* key) { return QLatin1String(kSection) + u'/' + QLatin1String(key); }

// The keys as the settings reader gives them, before they are judged.
struct StoredKeys {
    QString revealWord;
    QByteArray argon2id;
    QByteArray salt;
    QByteArray sha256;
};

StoredKeys keysIn(const QSettings& settings)
{
    const auto value
        = [&settings](const char* key) { return settings.value(settingsKey(key)).toString(); };
    return {value(kRevealWordKey), value(kArgon2idKey).toLatin1(),
            QByteArray::fromHex(value(kSaltKey).toLatin1()),
            QByteArray::fromHex(value(kSha256Key).toLatin1())};
}

// An empty reveal word would open the area whenever the name box is emptied.
QString revealWordOf(const StoredKeys& keys)
{
    return keys.revealWord.isEmpty() ? QString::fromLatin1(kDefaultRevealWord) : keys.revealWord;
}

AccessCodeHash accessCodeOf(const StoredKeys& keys, const AccessCodeScheme& scheme)
{
    if (std::optional<AccessCodeHash> hash
        = AccessCodeHash::fromArgon2id(keys.argon2id, scheme.cost))
        return *hash;
    if (std::optional<AccessCodeHash> hash
        = AccessCodeHash::fromSaltedSha256(keys.salt, keys.sha256))
        return *hash;
    return scheme.builtIn;
}

// What the bytes mean to the settings reader, read from a temporary copy of
// them (QSettings reads only files); nothing when no copy can be made. The
// copy is the caller's until it goes, so that two copies alive at once never
// share a name. QSettings keeps what it parsed of a file by its path, and
// takes a file of the same size and time of change for the one it parsed:
// bytes written within the same tick read as the older ones. So each copy's
// path holds a number this process never gave a copy before, and its parse
// is always fresh.
std::optional<StoredKeys> keysOfBytes(const QByteArray& bytes, QTemporaryFile& copy)
{
    static std::atomic<quint64> copiesMade = 0;
    copy.setFileTemplate(QDir::tempPath() + QStringLiteral("/bindsmith-vip-")
                         + QString::number(copiesMade++) + QStringLiteral("-XXXXXX.ini"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return std::nullopt;
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    return keysIn(settings);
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

VipSettings::VipSettings(QString filePath, AccessCodeScheme scheme)
    : m_filePath(std::move(filePath))
    , m_scheme(std::move(scheme))
    , m_accessCode(m_scheme.builtIn)
{
    StoredKeys keys;
    // QSettings opens whatever is at the path and reads it to its end: a
    // pipe would hold the start until some program wrote into it, and a huge
    // file until it was read and parsed whole. So it reads only the bytes of
    // a file that has just been found to be a regular one of a settings
    // file's size, from a fresh copy, which it cannot take for a file it read
    // before (see keysOfBytes); the file itself when no copy can be made.
    if (const RegularFileRead file = readRegularFile(m_filePath, kMaxFileSize);
        file.state == RegularFileRead::State::Read) {
        QTemporaryFile copy;
        if (std::optional<StoredKeys> read = keysOfBytes(file.bytes, copy)) {
            keys = std::move(*read);
        } else {
            const QSettings settings(m_filePath, QSettings::IniFormat);
            keys = keysIn(settings);
        }
    }
    m_revealWord = revealWordOf(keys);
    m_accessCode = accessCodeOf(keys, m_scheme);
}

QString VipSettings::defaultFilePath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without HOME, Qt would put the configuration folder under the root
    // folder ("//.config"), where the user database knows the real home
    // folder; with a HOME the toolkit cannot name, under a folder that is
    // not there (see homeFolder()).
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        const QString home = homeFolder();
        if (qEnvironmentVariableIsEmpty("HOME") || shownPath(home) != home)
            return home + QStringLiteral("/.config/bindsmith/vip.ini");
    }
#endif
    // The user's roaming application data (%APPDATA%), which follows the
    // player from machine to machine; the toolkit's generic configuration
    // folder on Windows is the local one.
    if (const std::optional<QString> roaming = roamingAppDataFolder())
        return *roaming + QStringLiteral("/bindsmith/vip.ini");
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/bindsmith/vip.ini"));
}

VipSettings::ChangeRequest VipSettings::changeRequest(const QString& oldCode,
                                                      const QString& newCode) const
{
    return {m_filePath, m_scheme, m_accessCode, oldCode, newCode};
}

VipSettings::ChangeResult VipSettings::ChangeRequest::run() const
{
    if (!accessCode.matches(oldCode))
        return {Change::WrongOldCode, std::nullopt, std::nullopt};
    if (newCode.isEmpty())
        return {Change::EmptyNewCode, std::nullopt, std::nullopt};

    try {
        AccessCodeHash hash = AccessCodeHash::of(newCode, scheme.cost);
        // The file is rewritten from its bytes, not through QSettings: its
        // status keeps a format error of an earlier read even when the
        // writing went well, and it cannot tell one from the other.
        const RegularFileRead file = readRegularFile(filePath, kMaxFileSize);
        if (file.state == RegularFileRead::State::Unusable)
            return {Change::NotStored, std::nullopt, std::nullopt};
        const QByteArray rewritten = withAccessCode(file.bytes, hash.argon2id());

        // The settings reader takes more spellings than the lines rewritten
        // here (escaped names such as "%61ccessCodeArgon2id" or "[%76ip]",
        // sections met twice, a line continued onto the next): so the new
        // bytes are read as the next start will read them, and written only
        // when that gives the new code and the reveal word of the file as it
        // is.
        QTemporaryFile beforeCopy;
        QTemporaryFile afterCopy;
        const std::optional<StoredKeys> before = keysOfBytes(file.bytes, beforeCopy);
        const std::optional<StoredKeys> after = keysOfBytes(rewritten, afterCopy);
        if (!before || !after)
            return {Change::NotStored, std::nullopt, std::nullopt};
        if (after->argon2id != hash.argon2id() || revealWordOf(*after) != revealWordOf(*before))
            return {Change::NotUnderstood, std::nullopt, std::nullopt};

        if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
            return {Change::NotStored, std::nullopt, std::nullopt};
        if (const std::optional<FileFailure> failure = replaceFile(filePath, rewritten))
            return {Change::NotStored, std::nullopt, failure};
        return {Change::Changed, std::move(hash), std::nullopt};
    } catch (const std::exception&) {
        // No memory for the hash: nothing was written.
        return {Change::NotStored, std::nullopt, std::nullopt};
    }
}

VipSettings::Change VipSettings::adopt(const ChangeResult& result)
{
    if (result.stored)
        m_accessCode = *result.stored;
    return result.change;
}

} // namespace bindsmith
