// The main window's File > Choose game folder… and the line under the
// notebook that names the game folder in use.
#include "form1.h"

#include "game_folder.h"
#include "home_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace bindsmith {
namespace {

// Under the notebook, in the room the window has there: no control is moved.
constexpr QRect kGameFolderLine{16, 489, 869, 20};

// A folder as the player knows it: the system's separators, no closing one.
QString shownFolder(const QString& folder)
{
    QString shown = QDir::toNativeSeparators(shownPath(folder));
    if (shown.size() > 1 && shown.endsWith(QDir::separator()))
        shown.chop(1);
    return shown;
}

} // namespace

void TForm1::buildGameFolderLine()
{
    m_gameFolderLine = new QLabel(centralWidget());
    m_gameFolderLine->setObjectName(QStringLiteral("GameFolderLine"));
    m_gameFolderLine->setGeometry(kGameFolderLine);
    // A path is shown as it is, never read as markup.
    m_gameFolderLine->setTextFormat(Qt::PlainText);
    m_gameFolderLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(&m_gameFolder, &GameFolder::changed, this, &TForm1::gameFolderChanged);
    gameFolderChanged();
}

void TForm1::gameFolderChanged()
{
    const QString folder = m_gameFolder.modFolder();
    QString line = folder.isEmpty() ? tr("No game folder found: File > Choose game folder…")
                                    : tr("Game folder: %1").arg(shownFolder(folder));
    // Said once, for this run: the next choice takes it away.
    if (const QString gone = m_gameFolder.goneFolder(); !gone.isEmpty())
        line = tr("%1, the game folder chosen before, is not there now.").arg(shownFolder(gone))
               + u' ' + line;
    // A long path is cut in its middle; the whole line is its tooltip and
    // what screen readers read.
    m_gameFolderLine->setText(m_gameFolderLine->fontMetrics().elidedText(
        line, Qt::ElideMiddle, m_gameFolderLine->width()));
    m_gameFolderLine->setToolTip(line);
    m_gameFolderLine->setAccessibleName(line);
    refreshRunAtStart();
}

void TForm1::ChooseGameFolder1Click()
{
    const std::optional<QString> chosen = m_prompts.chooseGameFolder(m_gameFolder.saveFolder());
    if (!chosen)
        return;
    const GameFolder::Choice choice = m_gameFolder.choose(*chosen);
    const QString folder = shownFolder(*chosen);
    using Fault = ModFolderLook::Fault;
    switch (choice.look.fault) {
    case Fault::None:
        break;
    case Fault::NotAFolder:
        m_prompts.showError(tr("%1 is not a folder.").arg(folder));
        return;
    case Fault::Unreadable:
        m_prompts.showError(
            tr("The folder %1 cannot be read, so the game cannot be looked for in it.")
                .arg(folder));
        return;
    case Fault::NoGame:
        m_prompts.showError(tr("%1 is not a game folder: it holds no liblist.gam, nor a cstrike or "
                               "czero folder holding one. Choose the game's mod folder (such as "
                               "cstrike) or the folder the game is installed in.")
                                .arg(folder));
        return;
    }
    // The file dialogs start in the new folder until a file is chosen in them.
    m_prompts.setStartFolder(m_gameFolder.saveFolder());
    if (!choice.kept)
        m_prompts.showMessage(tr("The program uses %1 now, but could not keep the choice for its "
                                 "next start, which looks for the game again.")
                                  .arg(shownFolder(m_gameFolder.modFolder())));
}

} // namespace bindsmith
