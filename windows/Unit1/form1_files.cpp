// The main window's file commands: Save on the Edit page, Open config and
// Save config of the File menu, and the script named when the program starts.
#include "form1.h"

#include "no_copy_question.h"

#include "config_document.h"
#include "editor_line_cut.h"
#include "editor_text_mirror.h"
#include "file_failure.h"
#include "game_folder.h"
#include "game_process.h"
#include "no_copy_question.h"
#include "window_operations.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

namespace bindsmith {
namespace {

// From about this size, putting a file into the editor takes long enough for
// the player to notice.
constexpr qint64 kBusyCursorFrom = 256 * 1024;

// Shows the busy cursor for as long as it lives.
class BusyCursor final {
public:
    explicit BusyCursor(bool shown)
        : m_shown(shown)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_shown;
};

} // namespace

void TForm1::Button7Click()
{
    // One read of the name: the boxes below are modal, so it cannot change
    // while they are open.
    const QString name = QString::fromStdString(m_controls.text("Edit6"));
    const QString path = m_gameFolder.saveFolder() + name + QStringLiteral(".cfg");
    if (!isPlainFileName(name)) {
        m_prompts.showError(failureText(FileFailure::CannotCreate, path));
        return;
    }
    GameProcessLookup game(m_gameFolder.gameRunning()); // looked for while the file is written
    if (!saveEditorTo(path))
        return;
    refreshRunAtStart(); // the script is there now

    m_prompts.showMessage(tr("Congratulions! Your config has been created!"));
    QString activate = tr("To activate your config tape in console \"exec %1.cfg\"").arg(name);
    if (game.answer())
        activate += u' ' + savedWhileGameRuns(name);
    m_prompts.showMessage(activate);
    if (m_companions.about)
        showWindow(m_companions.about->window());
    if (name.isEmpty())
        m_prompts.showMessage(tr("Enter your config name and save!"));
}

void TForm1::N3Click()
{
    if (const std::optional<QString> path = m_prompts.chooseFileToOpen())
        openConfig(*path);
}

void TForm1::openStartingConfig(const QString& path)
{
    m_prompts.setStartFolder(QFileInfo(path).absolutePath());
    showControl("memo1");
    openConfig(path);
}

void TForm1::openConfig(const QString& path)
{
    std::optional<FileFailure> failure;
    {
        const BusyCursor busy(QFileInfo(path).size() >= kBusyCursorFrom);
        failure = m_document->open(path, [this](const QString& text) {
            // The player sees no change when the text is the same, but the
            // file is the one now open: saving it back writes its own bytes.
            // (Asking for the text made the editor, and its line cut.)
            if (text != editorText().text())
                m_lineCut->show(text);
        });
    }
    if (failure)
        m_prompts.showError(failureText(*failure, path));
}

void TForm1::N4Click()
{
    if (const std::optional<QString> path = m_prompts.chooseFileToSave())
        saveEditorTo(*path);
}

bool TForm1::saveEditorTo(const QString& path)
{
    // The copy of the file is written while the new bytes are encoded and
    // written beside it; they replace the file only once the copy is on the
    // disk, or the player chose to go on without one.
    PendingCopy copy = m_gameFolder.backups().keepAside(path);
    bool declined = false;
    const auto copyKept = [&] {
        const std::optional<QString> reason = copy.wait();
        declined = reason && !noCopyQuestionTo(m_prompts)(path, *reason);
        return !declined;
    };
    const std::optional<FileFailure> failure = m_document->save(
        path, [this] { return editorText().text(); }, copyKept);
    if (declined)
        return false;
    if (failure)
        m_prompts.showError(failureText(*failure, path));
    return !failure;
}

QByteArray TForm1::scriptBytes()
{
    return m_document->bytes([this] { return editorText().text(); });
}

void TForm1::showScriptLine(int line)
{
    showControl("memo1");
    QPlainTextEdit& editor = memo();
    // A block that follows a soft break goes on the line before it.
    const std::vector<int>& softBreaks = m_lineCut->softBreaks();
    QTextBlock block = editor.document()->begin();
    for (int at = 1; at < line && block.next().isValid();) {
        block = block.next();
        if (!std::binary_search(softBreaks.begin(), softBreaks.end(), block.position() - 1))
            ++at;
    }
    editor.setTextCursor(QTextCursor(block));
    editor.centerCursor();
}

} // namespace bindsmith
