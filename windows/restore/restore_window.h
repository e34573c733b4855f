#pragma once

#include "backup_store.h"
#include "byte_writer.h"
#include "user_prompts.h"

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
// after keeping a copy of the file it replaces. The copies are listed again
// each time the window is shown.
class TRestoreBackup final : public QWidget {
    Q_OBJECT

public:
    TRestoreBackup(BackupStore& backups, UserPrompts& prompts, ByteWriter writer = writeBytes,
                   QWidget* parent = nullptr);

    // Lists the copies the store holds now, the newest chosen.
    void listCopies();
    // Puts the chosen copy back.
    void RestoreClick();

Q_SIGNALS:
    // A copy was put back at the path.
    void restored(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showChosenCopy();
    const BackupCopy* chosenCopy() const;

    BackupStore& m_backups;
    UserPrompts& m_prompts;
    ByteWriter m_writer;
    std::vector<BackupCopy> m_copies; // as the list shows them
    QTreeWidget* m_list = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_restore = nullptr;
};

} // namespace bindsmith
