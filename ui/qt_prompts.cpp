#include "qt_prompts.h"

#include "window_operations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace bindsmith {
namespace {

QString configFilter() { return QStringLiteral("Файлы конфигов (*.cfg)"); }

QFileDialog* makeDialog(QWidget* window, const char* name, const QString& title)
{
    auto* dialog = new QFileDialog(window, title);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setNameFilter(configFilter());
    dialog->setSizeGripEnabled(true);
    // The file name's completion list is a window of its own: open when
    // Enter took the name and closed the dialog, it stayed on the screen
    // and took the next click. It closes with the dialog.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (const QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            if (completer->popup())
                completer->popup()->hide();
        }
    });
    return dialog;
}

// A text taller than this share of the screen's height is shown in part,
// whole in the box's details: the box and its details then stay on the
// screen, its OK button too.
constexpr int kTextShareOfScreen = 2;

// The lines of the text, from the first, that fit the height when wrapped
// as a message box wraps them; all of them when the whole text fits.
qsizetype linesThatFit(const QStringList& lines, const QFontMetrics& metrics, int width, int height)
{
    int used = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        used += metrics
                    .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                                  Qt::TextWordWrap,
                                  lines.at(line).isEmpty() ? QStringLiteral(" ") : lines.at(line))
                    .height();
        if (used > height)
            return line;
    }
    return lines.size();
}

// Shows a text too tall for the screen in part, the whole in the details'
// scrolling box; a text that fits is left as it is.
void fitToScreen(QMessageBox& box, const QString& text, const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // A message box wraps its text at about half the screen's width, at
    // most some 500 pixels; the narrower guess wraps more and errs short.
    const int width = std::min(room.width() / 2, 420);
    const QStringList lines = text.split(u'\n');
    const qsizetype fit
        = linesThatFit(lines, QFontMetrics(box.font()), width, room.height() / kTextShareOfScreen);
    if (fit == lines.size())
        return;
    box.setText(QStringList(lines.mid(0, std::max<qsizetype>(fit - 1, 1))).join(u'\n')
                + QStringLiteral("\n\u2026"));
    box.setDetailedText(text);
}

void showBox(QWidget* window, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, window);
    // The text often holds a name or a path the player typed or a file held;
    // it is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // What a box says can be selected and copied: a file's path, the list
    // of controls a script did not speak about.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    fitToScreen(box, text, window);
    box.exec();
}

} // namespace

QtPrompts::QtPrompts() = default;
QtPrompts::~QtPrompts() = default;

void QtPrompts::setWindow(QWidget* window) { m_window = window; }

void QtPrompts::setStartFolder(const QString& folder) { m_startFolder = folder; }

// The dialogs are built the first time they are needed, not at start-up,
// which they would slow by a fifth; from then on they live with the window.
QFileDialog& QtPrompts::openDialog()
{
    if (!m_openDialog) {
        m_openDialog = makeDialog(m_window, "OpenDialog1", QStringLiteral("Открытие конфига"));
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is accepted; opening it then fails
        // with its error box.
        m_openDialog->setFileMode(QFileDialog::AnyFile);
    }
    return *m_openDialog;
}

QFileDialog& QtPrompts::saveDialog()
{
    if (!m_saveDialog) {
        m_saveDialog = makeDialog(m_window, "SaveDialog1", QStringLiteral("Сохранение конфига"));
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setDefaultSuffix(QStringLiteral("cfg"));
        m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return *m_saveDialog;
}

void QtPrompts::showMessage(const QString& text) { showBox(m_window, QMessageBox::NoIcon, text); }

void QtPrompts::showError(const QString& text) { showBox(m_window, QMessageBox::Critical, text); }

bool QtPrompts::confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtPrompts::chooseFileToOpen() { return choose(openDialog(), m_lastOpened); }

std::optional<QString> QtPrompts::chooseFileToSave() { return choose(saveDialog(), m_lastSaved); }

std::optional<QString> QtPrompts::chooseGameFolder(const QString& startFolder)
{
    if (!m_folderDialog) {
        m_folderDialog = new QFileDialog(
            m_window, QCoreApplication::translate("QtPrompts", "Choose game folder"));
        m_folderDialog->setObjectName(QStringLiteral("GameFolderDialog"));
        m_folderDialog->setFileMode(QFileDialog::Directory);
        m_folderDialog->setOption(QFileDialog::ShowDirsOnly);
        m_folderDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_folderDialog->setSizeGripEnabled(true);
    }
    // The folder in use when it is there, else where the dialog was left.
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir())
        m_folderDialog->setDirectory(startFolder);
    if (m_folderDialog->exec() != QDialog::Accepted || m_folderDialog->selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(m_folderDialog->selectedFiles().constFirst());
}

std::optional<QString> QtPrompts::choose(QFileDialog& dialog, QString& lastPath)
{
    if (!lastPath.isEmpty())
        dialog.selectFile(lastPath);
    else if (!m_startFolder.isEmpty() && QFileInfo(m_startFolder).isDir())
        dialog.setDirectory(m_startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastPath = dialog.selectedFiles().constFirst();
    return lastPath;
}

} // namespace bindsmith
