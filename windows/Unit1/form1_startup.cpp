// The main window's File > Run at every game start and Restore from a
// backup…, and the copy every replace of a file keeps first.
#include "form1.h"

#include "backup_store.h"
#include "byte_view.h"
#include "file_failure.h"
#include "game_folder.h"
#include "game_process.h"
#include "home_folder.h"
#include "no_copy_question.h"
#include "startup_config.h"
#include "startup_lines.h"
#include "window_operations.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace bindsmith {
namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(shownPath(path)); }

// Said while the game runs and its start-up file runs the script: after the
// tick, and after a save.
QString runsAtNextStart(const QString& name)
{
    return TForm1::tr("The game is running: the script runs at its next start, or now after "
                      "exec %1.cfg in its console.")
        .arg(name);
}

} // namespace

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Another program, the game among them, may have changed the file while
    // the player was away.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshRunAtStart();
}

void TForm1::Edit6Change() { refreshRunAtStart(); }

void TForm1::refreshRunAtStart()
{
    auto* item = qobject_cast<QAction*>(m_controls.find("RunAtStart1"));
    const QString name = QString::fromStdString(m_controls.text("Edit6"));
    const std::optional<QByteArray> scriptFile = StartupConfig::scriptFileOf(name);
    item->setChecked(scriptFile && m_gameFolder.startupConfig().linesFor(*scriptFile).runsScript());
    reloadNextStartIfChanged();
}

void TForm1::RunAtStart1Click()
{
    // Looked for while the file is written; the answer is waited for only
    // briefly, and missing it only leaves out a sentence.
    GameProcessLookup game(m_gameFolder.gameRunning());
    const QString name = QString::fromStdString(m_controls.text("Edit6"));
    const std::optional<QByteArray> scriptFile = StartupConfig::scriptFileOf(name);
    if (scriptFile && m_gameFolder.startupConfig().linesFor(*scriptFile).runsScript())
        untickRunAtStart(name, *scriptFile);
    else if (!scriptFile)
        m_prompts.showMessage(tr("The game cannot run %1.cfg at its start: the system's code page "
                                 "cannot write its name, so the game could not open it.")
                                  .arg(name));
    else
        tickRunAtStart(name, *scriptFile);

    refreshRunAtStart();
    auto* item = qobject_cast<QAction*>(m_controls.find("RunAtStart1"));
    if (item->isChecked() && game.answer())
        m_prompts.showMessage(runsAtNextStart(name));
}

void TForm1::tickRunAtStart(const QString& name, const QByteArray& scriptFile)
{
    if (const std::optional<ExecNameProblem> problem = execNameProblem(viewOf(scriptFile))) {
        const QString character = QString::fromStdString(problem->character);
        QString why;
        switch (problem->fault) {
        case ExecNameFault::Backslash:
        case ExecNameFault::Colon:
        case ExecNameFault::Tilde:
        case ExecNameFault::TwoFullStops:
            why = tr("the game's exec refuses a name that holds \"%1\".").arg(character);
            break;
        case ExecNameFault::LeadingSlash:
            why = tr("the game's exec refuses a name that starts with \"/\".");
            break;
        case ExecNameFault::DoubleQuote:
            why = tr("a double quote in the name would end it early in the line that runs it.");
            break;
        case ExecNameFault::Semicolon:
            why = tr("a \";\" in the name would end the line's command early and run the rest "
                     "as a command of its own.");
            break;
        case ExecNameFault::Control:
            why = tr("the name holds the control character %1, which would break the line that "
                     "runs it.")
                      .arg(character);
            break;
        case ExecNameFault::FullStop:
            why = tr("the game's exec takes a file's extension from the first full stop in its "
                     "name, so it would take \"%1\" for the extension and refuse the file: it "
                     "runs only .cfg and .rc files. Save the script under a name without a full "
                     "stop.")
                      .arg(character);
            break;
        }
        m_prompts.showMessage(tr("The game cannot run %1.cfg at its start: %2").arg(name, why));
        return;
    }
    if (!isPlainFileName(name)
        || !QFileInfo(m_gameFolder.saveFolder() + name + QStringLiteral(".cfg")).isFile()) {
        m_prompts.showMessage(tr("Save the script into the game's folder first (Save on the Edit "
                                 "page), then tick Run at every game start."));
        return;
    }
    const StartupConfig::Change change
        = m_gameFolder.startupConfig().tick(scriptFile, noCopyQuestionTo(m_prompts));
    using Outcome = StartupConfig::Change::Outcome;
    if (change.outcome == Outcome::Failed)
        showRunAtStartFailure(change.failure.value_or(FileFailure::CannotCreate));
    else if (change.outcome == Outcome::Unread && change.unreadEnd)
        showUnreadEnd(name, *change.unreadEnd);
    else if (change.outcome == Outcome::Written)
        m_prompts.showMessage(tr("The game now runs %1.cfg at every start, after its own "
                                 "settings: two lines at the end of %2 run it and say so in the "
                                 "console. Untick Run at every game start to take them away.")
                                  .arg(name, shown(m_gameFolder.startupConfig().filePath())));
}

void TForm1::untickRunAtStart(const QString& name, const QByteArray& scriptFile)
{
    const StartupConfig::Change change
        = m_gameFolder.startupConfig().untick(scriptFile, noCopyQuestionTo(m_prompts));
    if (change.outcome == StartupConfig::Change::Outcome::Failed) {
        showRunAtStartFailure(change.failure.value_or(FileFailure::CannotCreate));
        return;
    }
    if (change.outcome != StartupConfig::Change::Outcome::Declined
        && m_gameFolder.startupConfig().linesFor(scriptFile).playersOwn)
        m_prompts.showMessage(tr("A line of your own in %1 runs %2.cfg too. It stays, so the game "
                                 "still runs the script at every start.")
                                  .arg(shown(m_gameFolder.startupConfig().filePath()), name));
}

void TForm1::showRunAtStartFailure(FileFailure failure)
{
    const QString path = m_gameFolder.startupConfig().filePath();
    // Read for a copy to be kept, not for the editor: the editor's words do
    // not fit.
    if (failure == FileFailure::TooLarge) {
        m_prompts.showError(tr("%1 is larger than the %2 MiB of which a copy can be kept, so Run "
                               "at every game start leaves it as it is.")
                                .arg(shown(path))
                                .arg(BackupStore::kMostBytes / (1024 * 1024)));
        return;
    }
    m_prompts.showError(failureText(failure, path));
}

void TForm1::showUnreadEnd(const QString& name, const UnreadEnd& end)
{
    const QString path = shown(m_gameFolder.startupConfig().filePath());
    if (end.fault == UnreadFault::Utf16)
        m_prompts.showMessage(tr("The game cannot run %1.cfg at its start through %2: the file is "
                                 "written in UTF-16, which the game cannot read (it stops at the "
                                 "first zero byte, byte %3). Save it as ANSI or UTF-8 text, then "
                                 "tick Run at every game start again.")
                                  .arg(name, path)
                                  .arg(end.at + 1));
    else
        m_prompts.showMessage(tr("The game cannot run %1.cfg at its start through %2: the file "
                                 "holds a zero (NUL) byte at byte %3, and the game reads nothing "
                                 "after it, so lines added at its end would never run. Take the "
                                 "byte out, then tick Run at every game start again.")
                                  .arg(name, path)
                                  .arg(end.at + 1));
}

QString TForm1::savedWhileGameRuns(const QString& name)
{
    const std::optional<QByteArray> scriptFile = StartupConfig::scriptFileOf(name);
    if (scriptFile && m_gameFolder.startupConfig().linesFor(*scriptFile).runsScript())
        return runsAtNextStart(name);
    return tr("The game is running: the saved script runs after exec %1.cfg in its console.")
        .arg(name);
}

void TForm1::Restore1Click()
{
    if (m_companions.restoreBackup)
        showWindow(m_companions.restoreBackup->window());
}

} // namespace bindsmith
