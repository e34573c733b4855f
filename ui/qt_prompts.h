#pragma once

#include "user_prompts.h"

#include <QPointer>

#include <memory>

class QFileDialog;
class QWidget;

namespace bindsmith {

// The real prompts: QMessageBox and the system's file dialogs. The two file
// dialogs live as long as their window and each offers the path last chosen
// in it the next time it opens; so does the game folder's.
class QtPrompts final : public UserPrompts {
public:
    QtPrompts();
    ~QtPrompts() override;

    // The window the boxes and dialogs belong to.
    void setWindow(QWidget* window);
    // Where both file dialogs open the first time, when it exists; from then
    // on each opens where the player last chose a file in it.
    void setStartFolder(const QString& folder) override;

    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool confirm(const QString& text) override;
    std::optional<QString> chooseFileToOpen() override;
    std::optional<QString> chooseFileToSave() override;
    std::optional<QString> chooseGameFolder(const QString& startFolder) override;

private:
    QFileDialog& openDialog();
    QFileDialog& saveDialog();
    std::optional<QString> choose(QFileDialog& dialog, QString& lastPath);

    QPointer<QWidget> m_window;
    QPointer<QFileDialog> m_openDialog;
    QPointer<QFileDialog> m_saveDialog;
    QPointer<QFileDialog> m_folderDialog;
    QString m_startFolder;
    QString m_lastOpened;
    QString m_lastSaved;
};

} // namespace bindsmith
