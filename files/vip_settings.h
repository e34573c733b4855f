#pragma once

#include <QByteArray>
#include <QString>

namespace bindsmith {

// The two keys of the hidden VIP area, kept in a small settings file: the
// reveal word typed as the player's name, and the access code typed into the
// code box. The access code is kept only as a salted hash; neither the file
// nor the program holds it as text.
class VipSettings final {
public:
    // What came of an attempt to change the access code.
    enum class Change {
        Changed,      // the new code is in force and stored
        WrongOldCode, // the old code given is not the access code
        EmptyNewCode, // the new code is empty
        NotStored,    // the settings file could not be written
    };

    // Reads the file, which need not exist: missing or unusable values
    // stand for the built-in ones.
    explicit VipSettings(QString filePath);

    // The settings file in the user's configuration folder.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    const QString& revealWord() const { return m_revealWord; }

    // Whether the text is the access code: the whole text, case and blanks
    // included.
    bool isAccessCode(const QString& text) const;

    // Sets a new access code if the old one is given correctly and the new
    // one is not empty, and stores it; otherwise nothing changes.
    Change changeAccessCode(const QString& oldCode, const QString& newCode);

private:
    QString m_filePath;
    QString m_revealWord;
    QByteArray m_salt;
    QByteArray m_hash;
};

} // namespace bindsmith
