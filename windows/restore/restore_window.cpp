#include "restore_window.h"

#include "config_codec.h"
#include "file_failure.h"
#include "home_folder.h"
#include "look.h"
#include "no_copy_question.h"
#include "window_operations.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace bindsmith {
namespace {

constexpr QSize kStartSize{760, 520};

// The list's columns, in order.
enum Column { NameColumn, FolderColumn, MadeColumn, SizeColumn, ColumnCount };

QString shownFolderOf(const QString& source)
{
    return QDir::toNativeSeparators(shownPath(QFileInfo(source).absolutePath()));
}

// A part of the window under the label that names it, for the keyboard (its
// access key) and for screen readers.
void addLabelled(QVBoxLayout& layout, QWidget& part, const QString& label, const QString& name,
                 int stretch)
{
    auto* caption = new QLabel(label, part.parentWidget());
    caption->setObjectName(part.objectName() + QStringLiteral("Label"));
    caption->setBuddy(&part);
    part.setAccessibleName(name);
    layout.addWidget(caption);
    layout.addWidget(&part, stretch);
}

// When a copy was made, as the system's locale writes a date and time.
QString shownTime(const QDateTime& made)
{
    return QLocale().toString(made.toLocalTime(), QLocale::ShortFormat);
}

// A copy's size: the number as the system's locale writes it, the unit in the
// player's language (the toolkit writes "KiB" in English for most languages).
QString shownSize(qint64 bytes)
{
    const QLocale locale;
    if (bytes < 1024)
        return TRestoreBackup::tr("%Ln bytes", nullptr, static_cast<int>(bytes));
    const char* const units[] = {QT_TRANSLATE_NOOP("bindsmith::TRestoreBackup", "%1 KiB"),
                                 QT_TRANSLATE_NOOP("bindsmith::TRestoreBackup", "%1 MiB"),
                                 QT_TRANSLATE_NOOP("bindsmith::TRestoreBackup", "%1 GiB")};
    auto amount = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    while (amount >= 1024 && unit + 1 < std::size(units)) {
        amount /= 1024;
        ++unit;
    }
    return TRestoreBackup::tr(units[unit]).arg(locale.toString(amount, 'f', 2));
}

} // namespace

TRestoreBackup::TRestoreBackup(BackupStore& backups, UserPrompts& prompts, ByteWriter writer,
                               QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_backups(backups)
    , m_prompts(prompts)
    , m_writer(std::move(writer))
{
    setObjectName(QStringLiteral("RestoreBackup"));
    setWindowTitle(tr("Restore from a backup"));
    setAccessibleName(windowTitle());
    setFont(fontFor(FontRole::Default));

    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("Copies"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    // A long folder keeps its start and its end, where the game's folder is.
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({tr("File"), tr("Folder"), tr("Made"), tr("Size")});
    m_list->header()->setSectionResizeMode(FolderColumn, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    addLabelled(*layout, *m_list, tr("&Copies kept, the newest first:"), tr("Copies kept"), 2);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("CopyText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(fontFor(FontRole::Editor));
    addLabelled(*layout, *m_text, tr("&Text of the copy:"), tr("Text of the copy"), 3);

    auto* buttons = new QHBoxLayout;
    m_restore = new QPushButton(tr("Restore"), this);
    m_restore->setObjectName(QStringLiteral("Restore"));
    m_restore->setToolTip(tr("Puts the chosen copy back where it came from, after keeping a copy "
                             "of the file it replaces."));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(m_restore);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &TRestoreBackup::showChosenCopy);
    connect(m_restore, &QPushButton::clicked, this, &TRestoreBackup::RestoreClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    resize(kStartSize);
    centreOnFirstShow(*this);
    closeOnEscape(*this);
}

void TRestoreBackup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    listCopies();
}

void TRestoreBackup::listCopies()
{
    m_copies = m_backups.copies();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(m_copies.size()));
    for (const BackupCopy& copy : m_copies) {
        auto* row = new QTreeWidgetItem;
        row->setText(NameColumn, QFileInfo(copy.source).fileName());
        row->setText(FolderColumn, shownFolderOf(copy.source));
        row->setText(MadeColumn, shownTime(copy.made));
        row->setText(SizeColumn, shownSize(copy.size));
        row->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    m_list->clear();
    m_list->addTopLevelItems(rows);
    for (int column : {NameColumn, MadeColumn, SizeColumn})
        m_list->resizeColumnToContents(column);
    // Choosing the first row shows its copy; with none, the view empties.
    if (rows.isEmpty())
        showChosenCopy();
    else
        m_list->setCurrentItem(rows.front());
}

const BackupCopy* TRestoreBackup::chosenCopy() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    return row >= 0 && row < static_cast<int>(m_copies.size()) ? &m_copies[std::size_t(row)]
                                                               : nullptr;
}

void TRestoreBackup::showChosenCopy()
{
    const BackupCopy* copy = chosenCopy();
    m_restore->setEnabled(copy != nullptr);
    if (!copy) {
        m_text->setPlainText(m_copies.empty() ? tr("No copy has been kept yet.") : QString());
        return;
    }
    const ReadResult read = m_backups.bytesOf(*copy);
    if (read.failure) {
        m_text->setPlainText(failureText(*read.failure, copy->source));
        return;
    }
    m_text->setPlainText(decodeConfig(read.bytes).text);
}

void TRestoreBackup::RestoreClick()
{
    const BackupCopy* chosen = chosenCopy();
    if (!chosen)
        return;
    // The list changes below: the copy is held by value.
    const BackupCopy copy = *chosen;
    const RestoreResult result
        = restoreCopy(m_backups, copy, noCopyQuestionTo(m_prompts), m_writer);
    if (result.declined)
        return;
    if (result.failure) {
        m_prompts.showError(failureText(*result.failure, result.failedPath));
        return;
    }
    listCopies();
    Q_EMIT restored(copy.source);
    m_prompts.showMessage(
        tr("%1 is back as it was on %2. The file it replaced was kept as a copy "
           "first, so this too can be undone here.")
            .arg(QDir::toNativeSeparators(shownPath(copy.source)), shownTime(copy.made)));
}

} // namespace bindsmith
