#include "qt_prompts.h"

#include "window_operations.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace bindsmith {
namespace {

QString configFilter() { return QStringLiteral("Файлы конфигов (*.cfg)"); }

QFileDialog* makeDialog(QWidget* window, const char* name, const QString& title)
{
    auto* dialog = new QFileDialog(window, title);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setNameFilter(configFilter());
    dialog->setSizeGripEnabled(true);
    return dialog;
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
