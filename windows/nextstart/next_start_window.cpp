/*
 * Lays out two tables, a list of notes and the buttons, and keeps them in step with one reading of
 * the folder. Showing the window, Read again, the delay timer and the end of takeOff() lead to
 * read(), which hands one shared NextStart to the three models. The chosen key is found through
 * the table's current row, so a row of the key view has to be an index into m_start->keys.
 * setSource() comes before the first showing, or the reading gets an empty folder and script.
 */
#include "next_start_window.h"

#include "chain_notes_model.h"
#include "file_failure.h"
#include "next_start_texts.h"
#include "start_rows_model.h"
#include "take_off_line.h"
#include "user_prompts.h"
#include "window_operations.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace bindsmith {
namespace {

using nextstart::ChainNotesModel;
using nextstart::StartRowsModel;

constexpr QSize kStartSize{960, 640};
// A change of the folder is read this long after its last step.
constexpr int kChangeDelayMs = 250;

QTreeView* rowsView(StartRowsModel* model, const QString& name, const QString& accessible,
                    QWidget* parent)
{
    auto* view = new QTreeView(parent);
    view->setObjectName(name);
    view->setAccessibleName(accessible);
    view->setModel(model);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSortingEnabled(false);
    view->header()->setStretchLastSection(true);
    // A column's resize mode can be set only once the column exists, so the model is set above. It
    // reports its four columns even before it has a start.
    view->header()->setSectionResizeMode(StartRowsModel::NameColumn, QHeaderView::ResizeToContents);
    view->header()->setSectionResizeMode(StartRowsModel::SetByColumn,
                                         QHeaderView::ResizeToContents);
    view->setColumnWidth(StartRowsModel::ValueColumn, 260);
    return view;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Members are made in the header's order, not this list's: the row models before the views that
// take them, and the timer before the watch whose callback starts it.
TNextStart::TNextStart(BackupStore& backups, UserPrompts& prompts, GameRunningCheck gameRunning,
                       ByteWriter writer, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_backups(backups)
    , m_prompts(prompts)
    , m_gameRunning(std::move(gameRunning))
    , m_writer(std::move(writer))
    , m_summary(new QLabel(this))
    , m_keyRows(new StartRowsModel(StartRowsModel::Rows::Keys, this))
    , m_settingRows(new StartRowsModel(StartRowsModel::Rows::Settings, this))
    , m_noteRows(new ChainNotesModel(this))
    , m_keyView(
          rowsView(m_keyRows, QStringLiteral("NextStartKeys"), tr("Keys at the next start"), this))
    , m_settingView(rowsView(m_settingRows, QStringLiteral("NextStartSettings"),
                             tr("Settings at the next start"), this))
    , m_noteView(new QListView(this))
    , m_takeOff(new QPushButton(tr("&Take off"), this))
    , m_status(new QLabel(this))
    , m_changeDelay(new QTimer(this))
    , m_watch([this] { m_changeDelay->start(); })
{
    setObjectName(QStringLiteral("NextStart"));
    setWindowTitle(tr("Next game start"));
    setAccessibleName(windowTitle());
    setFont(fontFor(FontRole::Default));

    auto* layout = new QVBoxLayout(this);
    m_summary->setObjectName(QStringLiteral("NextStartSummary"));
    m_summary->setWordWrap(true);
    // Plain text keeps a folder name with "&" or "<" in it from being read as markup.
    m_summary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_summary);

    layout->addWidget(buddyLabel(tr("&Keys:"), m_keyView, this));
    // The stretches 3, 2 and 1 share the height: of 600 pixels the keys get about 300, the
    // settings 200, the notes 100.
    layout->addWidget(m_keyView, 3);
    layout->addWidget(buddyLabel(tr("S&ettings:"), m_settingView, this));
    layout->addWidget(m_settingView, 2);
    m_noteView->setObjectName(QStringLiteral("NextStartNotes"));
    m_noteView->setAccessibleName(tr("Notes on the next start"));
    m_noteView->setModel(m_noteRows);
    m_noteView->setWordWrap(true);
    layout->addWidget(buddyLabel(tr("N&otes:"), m_noteView, this));
    layout->addWidget(m_noteView, 1);

    m_status->setObjectName(QStringLiteral("NextStartStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);

    auto* buttons = new QHBoxLayout;
    m_takeOff->setObjectName(QStringLiteral("TakeOff"));
    m_takeOff->setAccessibleDescription(
        tr("Takes the line that sets the chosen key off its file; a copy of the file is kept."));
    m_takeOff->setEnabled(false);
    connect(m_takeOff, &QPushButton::clicked, this, &TNextStart::takeOff);
    buttons->addWidget(m_takeOff);
    buttons->addStretch(1);
    auto* again = new QPushButton(tr("&Read again"), this);
    again->setObjectName(QStringLiteral("NextStartReadAgain"));
    connect(again, &QPushButton::clicked, this, &TNextStart::reload);
    buttons->addWidget(again);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseNextStart"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // The selection model exists since rowsView() set the model; setting another model on the view
    // would replace it and lose this connection.
    connect(m_keyView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TNextStart::chosenKeyChanged);
    // Starting a running timer begins its wait again: changes at 0, 100 and 200 ms give one
    // reading at about 450 ms.
    m_changeDelay->setSingleShot(true);
    m_changeDelay->setInterval(kChangeDelayMs);
    connect(m_changeDelay, &QTimer::timeout, this, &TNextStart::reload);

    resize(kStartSize);
    centreOnFirstShow(*this);
}

// m_watch is destroyed before the base class deletes the child timer, so its callback has no
// deleted timer to start.
TNextStart::~TNextStart() = default;

void TNextStart::setSource(FolderSource folder, ScriptFileSource scriptFile)
{
    m_folder = std::move(folder);
    m_scriptFile = std::move(scriptFile);
}

void TNextStart::reload()
{
    if (isVisible())
        read();
}

void TNextStart::read()
{
    const QString folder = m_folder ? m_folder() : QString();
    const QByteArray script = m_scriptFile ? m_scriptFile() : QByteArray();
    // The name is copied because the row belongs to the start replaced below, and resetting the
    // models clears the view's current row.
    const QString chosen = chosenKey() ? QString::fromStdString(chosenKey()->name) : QString();
    FolderNextStart read = readNextStart(folder, {script.constData(), std::size_t(script.size())});
    m_watch.watch(read.lookedAt);
    m_start = std::make_shared<const NextStart>(std::move(read.start));
    m_keyRows->setStart(m_start);
    m_settingRows->setStart(m_start);
    m_noteRows->setStart(m_start);
    // tr() fills in the count before arg() puts the folder in, so a "%n" in a folder's name stays
    // as it is.
    m_summary->setText(tr("What the game does at its next start with the files in %1: %n key(s) "
                          "bound, the file and line that set each last.",
                          nullptr, int(m_start->keys.size()))
                           .arg(QDir::toNativeSeparators(folder)));
    // The same key is chosen again by name, as its row may have moved: with b chosen and the keys
    // now a, b, c, row becomes 1. If b is gone it stays 0, the first key.
    int row = 0;
    for (std::size_t at = 0; at < m_start->keys.size(); ++at)
        if (QString::fromStdString(m_start->keys[at].name) == chosen)
            row = int(at);
    if (!m_start->keys.empty())
        m_keyView->setCurrentIndex(m_keyRows->index(row, StartRowsModel::NameColumn));
    // A model reset clears the current row without currentRowChanged, so with no keys left nothing
    // else would disable the button.
    chosenKeyChanged();
}

// Null when no row is current: an invalid index has row -1, which rowAt() refuses. The pointer
// holds only until the next reading.
const NextStartRow* TNextStart::chosenKey() const
{
    return m_keyRows->rowAt(m_keyView->currentIndex().row());
}

void TNextStart::chosenKeyChanged()
{
    const NextStartRow* row = chosenKey();
    m_takeOff->setEnabled(row && !row->undone);
}

void TNextStart::takeOff()
{
    // The button's condition is tested again, since this method is public and can be called
    // without the button.
    const NextStartRow* row = chosenKey();
    if (!row || row->undone || !m_start)
        return;
    const NextStart::File& file = m_start->files[row->setBy.file];
    const int line = int(row->setBy.line);
    // A line of the program's own script is not touched on disk: the signal sends the player to
    // the editor instead, and no new reading is needed.
    if (file.isScript) {
        m_prompts.showMessage(
            tr("Line %1 of %2 is your script's: change the key in the program and save the script "
               "again. The editor shows the line.")
                .arg(line)
                .arg(nextstart::shownText(file.shownName)));
        Q_EMIT scriptLineChosen(line);
        return;
    }
    // Asked at each try, as the game may have been started since the window was shown, and
    // whichever file holds the line.
    if (GameProcessLookup(m_gameRunning).answer()) {
        m_prompts.showMessage(tr("Close the game first: it rewrites config.cfg when it quits"));
        return;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(file.path));
    const std::string key = row->name;
    // Made before the call because the status needs it afterwards: if a reading runs while the
    // question is open, row points into a start that may be gone.
    const QString place = nextstart::shownText(m_start->placeText(row->setBy));
    // The key goes along with the line number so that a line which no longer matches the reading
    // can end as LineChanged.
    const TakeOffResult result = takeOffLine(
        m_backups, path, row->setBy.line, key,
        [this](const QString& copyOf, const QString& reason) {
            return m_prompts.confirm(noCopyQuestionText(copyOf, reason));
        },
        m_writer);
    switch (result.outcome) {
    case TakeOffOutcome::Done:
        m_status->setText(tr("Taken off: %1. A copy of the file as it was is kept (File > Restore "
                             "from a backup…).")
                              .arg(place));
        break;
    case TakeOffOutcome::Declined:
        break;
    case TakeOffOutcome::LineChanged:
        m_prompts.showMessage(tr("%1 has changed since it was read, so nothing was taken off. "
                                 "The window reads the folder again.")
                                  .arg(QDir::toNativeSeparators(path)));
        break;
    case TakeOffOutcome::Failed:
        m_prompts.showError(failureText(*result.failure, QDir::toNativeSeparators(path)));
        break;
    }
    // Read after each outcome, even a refusal or a failure, without waiting for the watch and its
    // delay.
    read();
}

void TNextStart::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    read();
    m_keyView->setFocus(Qt::OtherFocusReason);
}

// The watch can still start the timer while the window is hidden; reload() then does nothing, and
// showEvent() reads anyway.
void TNextStart::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The watch stays: a change while hidden is read when shown again.
    m_changeDelay->stop();
}

void TNextStart::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bindsmith
