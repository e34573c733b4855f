#pragma once

#include "backup_store.h"
#include "byte_writer.h"
#include "user_prompts.h"

#include <QDateTime>
#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace bindsmith {

// The "Restore from a backup" window (File > Restore from a backup…): the
// copies the program kept of the files it replaced, the newest first, the
// text of the one chosen, and Restore, which puts it back where it came from
// after keeping a copy of the file it replaces. The list follows the store:
// it is made again when the window is shown, when a copy is kept while it is
// open, and when it comes to the front after the copies' folder changed.
class TRestoreBackup final : public QWidget {
    Q_OBJECT

public:
    TRestoreBackup(BackupStore& backups, UserPrompts& prompts, ByteWriter writer = writeBytes,
                   QWidget* parent = nullptr);
    ~TRestoreBackup() override;
    TRestoreBackup(const TRestoreBackup&) = delete;
    TRestoreBackup& operator=(const TRestoreBackup&) = delete;

    // How much of a copy's start the window shows at most: the text of a
    // larger one is cut there, and the window says so.
    static constexpr qint64 kMostShownBytes = 128 * 1024;

    // Lists the copies the store holds now, the newest chosen.
    void listCopies();
    // Puts the chosen copy back.
    void RestoreClick();

Q_SIGNALS:
    // A copy was put back at the path.
    void restored(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showChosenCopy();
    // Lists the copies the store holds now, the one of that id chosen while
    // it is kept, else the newest.
    void fillList(const QString& chosenId);
    QString chosenId() const;
    const BackupCopy* chosenCopy() const;
    // When the copies' folder last changed, as the system tells it.
    QDateTime folderChanged() const;

    BackupStore& m_backups;
    UserPrompts& m_prompts;
    ByteWriter m_writer;
    std::vector<BackupCopy> m_copies; // as the list shows them
    QTreeWidget* m_list = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QLabel* m_cut = nullptr;      // says that the text shown is the copy's start
    QLabel* m_unlisted = nullptr; // copies whose source is no longer recorded
    int m_listener = 0;
    bool m_restoring = false; // a copy kept while one is put back waits for its end
    QDateTime m_listedAt;     // folderChanged() when the list was made
    QPushButton* m_restore = nullptr;
};

} // namespace bindsmith
