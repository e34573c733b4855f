#pragma once

#include <QString>

#include <optional>

namespace bindsmith {

// Everything of the main window that waits for the player: message boxes,
// error boxes and the two file choices. The program shows real dialogs; tests
// pass a fake that records what was shown and answers the file choices.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A modal box with the application's title, no icon and one OK button.
    virtual void showMessage(const QString& text) = 0;
    // The same with the stop icon, for a failed operation.
    virtual void showError(const QString& text) = 0;
    // A modal box that asks before a change: Yes and No, as plain text; true
    // for Yes.
    virtual bool confirm(const QString& text) = 0;
    // The full path of the file chosen to open or to save into; nothing when
    // the player cancels.
    virtual std::optional<QString> chooseFileToOpen() = 0;
    virtual std::optional<QString> chooseFileToSave() = 0;
    // The folder chosen as the game's, starting in `startFolder` when it is
    // there; nothing when the player cancels.
    virtual std::optional<QString> chooseGameFolder(const QString& startFolder) = 0;
    // Where both file choices start until the player has chosen a file in
    // them; a folder that does not exist is passed over.
    virtual void setStartFolder(const QString& folder) = 0;
};

} // namespace bindsmith
