#pragma once

#include "access_code.h"

#include <QString>

namespace bindsmith {

// The two keys of the hidden VIP area, kept in a small settings file: the
// reveal word typed as the player's name, and the access code typed into the
// code box. The access code is kept only as a hash (see AccessCodeHash);
// neither the file nor the program holds it as text.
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
    // stand for the built-in ones. Only a regular file is read; a pipe or
    // device at the path counts as no file, so that start-up never waits for
    // another program to write into it.
    explicit VipSettings(QString filePath);

    // The settings file in the user's configuration folder.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    const QString& revealWord() const { return m_revealWord; }

    // What checks the access code as it is now; a copy may be checked on
    // another thread.
    const AccessCodeHash& accessCode() const { return m_accessCode; }

    // Whether the text is the access code: the whole text, case and blanks
    // included. Takes tens of milliseconds.
    bool isAccessCode(const QString& text) const { return m_accessCode.matches(text); }

    // Sets a new access code if the old one is given correctly and the new
    // one is not empty, and stores it as Argon2id (a file in the older form
    // is upgraded so); otherwise nothing changes. The answer follows what the
    // file holds afterwards: Changed exactly when the new code was written.
    // The rest of the file is kept as it was, lines the settings reader
    // cannot make sense of included.
    Change changeAccessCode(const QString& oldCode, const QString& newCode);

private:
    QString m_filePath;
    QString m_revealWord;
    AccessCodeHash m_accessCode = AccessCodeHash::builtIn();
};

} // namespace bindsmith
