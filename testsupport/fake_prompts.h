#pragma once

#include "user_prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace bindsmith::testing {

// Answers the main window's prompts without showing anything: records each
// message and error box and each question, and answers the file choices from
// a queue (an empty queue, or a queued nullopt, is a cancelled dialog).
class FakePrompts final : public UserPrompts {
public:
    QStringList messages;
    QStringList errors;
    // The questions asked, and the answers given in turn (No when none is left).
    QStringList questions;
    std::deque<bool> answers;
    std::deque<std::optional<QString>> filesToOpen;
    std::deque<std::optional<QString>> filesToSave;
    // The folders the game folder's dialog answers with, in turn.
    std::deque<std::optional<QString>> gameFolders;
    int openDialogsShown = 0;
    int folderDialogsShown = 0;
    QString folderDialogStart; // where the last game folder's dialog started
    int saveDialogsShown = 0;
    QString startFolder; // the last one set

    void setStartFolder(const QString& folder) override { startFolder = folder; }

    void showMessage(const QString& text) override { messages.append(text); }
    void showError(const QString& text) override { errors.append(text); }

    bool confirm(const QString& text) override
    {
        questions.append(text);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    std::optional<QString> chooseFileToOpen() override
    {
        ++openDialogsShown;
        return next(filesToOpen);
    }

    std::optional<QString> chooseFileToSave() override
    {
        ++saveDialogsShown;
        return next(filesToSave);
    }

    std::optional<QString> chooseGameFolder(const QString& start) override
    {
        ++folderDialogsShown;
        folderDialogStart = start;
        return next(gameFolders);
    }

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        const bool chosen = queue.front().has_value();
        const QString path = queue.front().value_or(QString());
        queue.pop_front();
        if (!chosen)
            return std::nullopt;
        return path;
    }
};

} // namespace bindsmith::testing
