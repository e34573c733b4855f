#include "restore_window.h"

#include "config_codec.h"
#include "file_failure.h"
#include "home_folder.h"
#include "look.h"
#include "no_copy_question.h"
#include "window_operations.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>
#include <map>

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

// Fits the columns to their texts, as resizeColumnToContents() does, but
// asks the item delegate about one row a column, the one whose text is the
// widest in the list's font, each distinct text measured once: asking about
// every row of hundreds took longer than making the window.
void fitColumns(QTreeWidget& list, std::initializer_list<int> columns)
{
    QHeaderView& header = *list.header();
    const QFontMetrics metrics(list.font());
    QStyleOptionViewItem base;
    base.initFrom(list.viewport());
    base.font = list.font();
    base.fontMetrics = metrics;
    for (const int column : columns) {
        int widestRow = -1;
        int widest = -1;
        QSet<QString> measured;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            const QString text = list.topLevelItem(row)->text(column);
            if (measured.contains(text))
                continue;
            measured.insert(text);
            if (const int width = metrics.horizontalAdvance(text); width > widest) {
                widest = width;
                widestRow = row;
            }
        }
        int width = header.sectionSizeHint(column);
        if (widestRow >= 0) {
            const QModelIndex index = list.model()->index(widestRow, column);
            width
                = std::max(width, list.itemDelegateForIndex(index)->sizeHint(base, index).width());
        }
        header.resizeSection(column, width);
    }
}

QString shownTime(const QDateTime& made, const QLocale& locale = QLocale())
{
    return locale.toString(made.toLocalTime(), QLocale::ShortFormat);
}

// The times of many copies as the list shows them. The local time of each is
// found from the offset of its quarter of an hour, looked up once: looking up
// the zone's rules for every copy cost more than the rest of its row, and a
// zone changes its offset only at a quarter of an hour. A format that names
// the zone takes each time's own.
class TimeTexts final {
public:
    explicit TimeTexts(const QLocale& locale)
        : m_locale(locale)
        , m_zoneShown(m_locale.dateTimeFormat(QLocale::ShortFormat).contains(u't'))
    {
    }

    QString operator()(const QDateTime& made)
    {
        if (m_zoneShown)
            return shownTime(made, m_locale);
        constexpr qint64 kQuarter = 15 * 60 * 1000;
        const qint64 quarter = made.toMSecsSinceEpoch() / kQuarter;
        auto offset = m_offsets.find(quarter);
        if (offset == m_offsets.end())
            offset = m_offsets.emplace(quarter, made.toLocalTime().offsetFromUtc()).first;
        return m_locale.toString(made.toOffsetFromUtc(offset->second), QLocale::ShortFormat);
    }

private:
    QLocale m_locale;
    bool m_zoneShown;
    std::map<qint64, int> m_offsets;
};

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
    m_unlisted = new QLabel(this);
    m_unlisted->setObjectName(QStringLiteral("Unlisted"));
    m_unlisted->setWordWrap(true);
    m_unlisted->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_unlisted->hide();
    layout->addWidget(m_unlisted);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("CopyText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(fontFor(FontRole::Editor));
    addLabelled(*layout, *m_text, tr("&Text of the copy:"), tr("Text of the copy"), 3);
    m_cut = new QLabel(this);
    m_cut->setObjectName(QStringLiteral("CopyCut"));
    m_cut->setWordWrap(true);
    m_cut->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_cut->hide();
    layout->addWidget(m_cut);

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

    // A copy kept while the window is open, by Save or a tick in the main
    // window, is listed at once.
    m_listener = m_backups.addListener([this] {
        if (isVisible() && !m_restoring)
            fillList(chosenId());
    });
}

TRestoreBackup::~TRestoreBackup() { m_backups.removeListener(m_listener); }

void TRestoreBackup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Chosen again from the menu, or come back to: another run of the
    // program, or the player, may have changed the copies meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()
        && folderChanged() != m_listedAt)
        fillList(chosenId());
}

QDateTime TRestoreBackup::folderChanged() const
{
    return QFileInfo(m_backups.folder()).lastModified();
}

void TRestoreBackup::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    listCopies();
}

void TRestoreBackup::listCopies() { fillList({}); }

QString TRestoreBackup::chosenId() const
{
    const BackupCopy* chosen = chosenCopy();
    return chosen ? chosen->id : QString();
}

void TRestoreBackup::fillList(const QString& chosenId)
{
    m_listedAt = folderChanged();
    CopyList listed = m_backups.list();
    m_copies = std::move(listed.copies);
    m_unlisted->setVisible(listed.unlisted > 0);
    if (listed.unlisted > 0)
        m_unlisted->setText(
            tr("Copies that cannot be listed: %n. Where they came from is no longer "
               "recorded in %1.",
               nullptr, listed.unlisted)
                .arg(QDir::toNativeSeparators(shownPath(m_backups.folder()))));

    const QLocale locale;
    TimeTexts timeText(locale);
    // Hundreds of copies come from a few files: each file's texts are made once.
    struct Place {
        QString name;
        QString folder;
    };
    std::map<QString, Place> places;
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(m_copies.size()));
    QTreeWidgetItem* chosenRow = nullptr;
    for (const BackupCopy& copy : m_copies) {
        auto place = places.find(copy.source);
        if (place == places.end())
            place = places
                        .emplace(copy.source, Place{QFileInfo(copy.source).fileName(),
                                                    shownFolderOf(copy.source)})
                        .first;
        auto* row = new QTreeWidgetItem;
        row->setText(NameColumn, place->second.name);
        row->setText(FolderColumn, place->second.folder);
        row->setText(MadeColumn, timeText(copy.made));
        row->setText(SizeColumn, shownSize(copy.size));
        row->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (copy.id == chosenId)
            chosenRow = row;
        rows.append(row);
    }
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addTopLevelItems(rows);
    fitColumns(*m_list, {NameColumn, MadeColumn, SizeColumn});
    m_list->setCurrentItem(chosenRow ? chosenRow : rows.value(0));
    // The first row's copy is shown; with none, the view says so.
    showChosenCopy();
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
    m_cut->hide();
    if (!copy) {
        m_text->setPlainText(m_copies.empty() ? tr("No copy has been kept yet.") : QString());
        return;
    }
    // A copy may hold up to all the store takes: its start is enough to
    // know it by, and costs the window no more than a script does.
    CopyStart start = m_backups.startOf(*copy, kMostShownBytes);
    if (start.failure) {
        m_text->setPlainText(failureText(*start.failure, copy->source));
        return;
    }
    if (start.cut) {
        // Cut after a whole line, the line ends of a UTF-16 copy whole too.
        const qsizetype lineEnd = start.bytes.lastIndexOf('\n');
        if (lineEnd > 0)
            start.bytes.truncate(lineEnd + 1);
        if (start.bytes.startsWith("\xff\xfe") || start.bytes.startsWith("\xfe\xff"))
            start.bytes.truncate(start.bytes.size() / 2 * 2);
        const QLocale locale;
        m_cut->setText(tr("Only the first %1 of this copy's %2 are shown. Restore puts back "
                          "the whole copy.")
                           .arg(shownSize(start.bytes.size()), shownSize(copy->size)));
        m_cut->show();
    }
    m_text->setPlainText(decodeConfig(start.bytes).text);
}

void TRestoreBackup::RestoreClick()
{
    const BackupCopy* chosen = chosenCopy();
    if (!chosen)
        return;
    // The list changes below: the copy is held by value.
    const BackupCopy copy = *chosen;
    // Listed once it is back, with the copy of the file it replaced on top.
    m_restoring = true;
    const RestoreResult result
        = restoreCopy(m_backups, copy, noCopyQuestionTo(m_prompts), m_writer);
    m_restoring = false;
    if (result.declined)
        return;
    if (result.failure) {
        // A copy of the file may have been kept before the write failed.
        fillList(copy.id);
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
