#pragma once

#include "access_code.h"
#include "file_failure.h"

#include <QString>

#include <optional>

namespace bindsmith {

// The two keys of the hidden VIP area, kept in a small settings file: the
// reveal word typed as the player's name, and the access code typed into the
// code box. The access code is kept only as a hash (see AccessCodeHash);
// neither the file nor the program holds it as text.
class VipSettings final {
public:
    // The most a settings file may hold: a real one is a few lines. A larger
    // one is not read at all, and counts as broken.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    // What came of an attempt to change the access code.
    enum class Change {
        Changed,       // the new code is in force and stored
        WrongOldCode,  // the old code given is not the access code
        EmptyNewCode,  // the new code is empty
        NotStored,     // the settings file could not be written
        NotUnderstood, // the file holds lines that, read again, would not give
                       // the new code or would change the reveal word: it is
                       // left as it was
    };

    // What a change worked out: the answer, and the new code when it was
    // stored.
    struct ChangeResult {
        Change change = Change::NotStored;
        std::optional<AccessCodeHash> stored;
        // Why the file could not be written, when it is known (NotStored).
        std::optional<FileFailure> failure;
    };

    // A change as asked for, with copies of all it needs, so that it can run
    // on another thread while the settings stay on theirs.
    struct ChangeRequest {
        QString filePath;
        AccessCodeScheme scheme;
        AccessCodeHash accessCode;
        QString oldCode;
        QString newCode;

        // Checks the old code, hashes the new one and rewrites the file: two
        // hashes, tens of milliseconds at the interactive cost.
        ChangeResult run() const;
    };

    // Reads the file, which need not exist: missing or unusable values
    // stand for the built-in ones. Only a regular file of at most
    // kMaxFileSize is read; a pipe or device at the path counts as no file,
    // so that start-up never waits for another program to write into it,
    // and a larger file counts as broken, so that start-up never waits to
    // read it.
    VipSettings(QString filePath, AccessCodeScheme scheme);

    // The settings file in the user's configuration folder: bindsmith/vip.ini
    // under ~/.config (XDG_CONFIG_HOME) on Linux, under %APPDATA% on Windows.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }
    const QString& revealWord() const { return m_revealWord; }

    // What checks the access code as it is now; a copy may be checked on
    // another thread.
    const AccessCodeHash& accessCode() const { return m_accessCode; }

    // Whether the text is the access code: the whole text, case and blanks
    // included. Takes tens of milliseconds at the interactive cost.
    bool isAccessCode(const QString& text) const { return m_accessCode.matches(text); }

    // A change to a new access code, to be run (anywhere) and then adopted.
    // It takes effect if the old code is given correctly and the new one is
    // not empty, and stores the new one as Argon2id (a file in the older form
    // is upgraded so); otherwise nothing changes. The answer follows what
    // the next start will read from the file: Changed exactly when the new
    // code was written and reads back as the code, with the reveal word as
    // it was. The rest of the file is kept as it was, lines the settings
    // reader cannot make sense of included.
    ChangeRequest changeRequest(const QString& oldCode, const QString& newCode) const;

    // Puts a change that ran in force for this run; returns its answer.
    Change adopt(const ChangeResult& result);

    // Both, on the caller's thread.
    Change changeAccessCode(const QString& oldCode, const QString& newCode)
    {
        return adopt(changeRequest(oldCode, newCode).run());
    }

private:
    QString m_filePath;
    AccessCodeScheme m_scheme;
    QString m_revealWord;
    AccessCodeHash m_accessCode;
};

} // namespace bindsmith
