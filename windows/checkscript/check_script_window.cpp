/*
 * Runs a check over the script's bytes and lists its findings, each time the window is shown and
 * on request. The bytes come from the callback given to setSource(); a small script is checked at
 * once, a larger one on a worker thread. Both routes end in showFindings(), which fills the model,
 * sets the summary and emits checkDone(). A running number, raised by each check, keeps a late
 * result from replacing a newer one.
 */
#include "check_script_window.h"

#include "findings_model.h"
#include "script_check.h"
#include "window_operations.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace bindsmith {
namespace {

using checkscript::FindingsModel;

constexpr QSize kStartSize{900, 360};

} // namespace

TCheckScript::TCheckScript(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_summary(new QLabel(this))
    , m_findings(new FindingsModel(this))
    , m_list(new QTreeView(this))
{
    setObjectName(QStringLiteral("CheckScript"));
    setWindowTitle(tr("Check script"));
    setAccessibleName(windowTitle());
    setFont(fontFor(FontRole::Default));

    auto* layout = new QVBoxLayout(this);
    m_summary->setObjectName(QStringLiteral("CheckScriptSummary"));
    m_summary->setWordWrap(true);
    m_summary->setBuddy(m_list);
    layout->addWidget(m_summary);

    m_list->setObjectName(QStringLiteral("CheckScriptList"));
    m_list->setAccessibleName(tr("Places where the game does otherwise"));
    m_list->setModel(m_findings);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(FindingsModel::LineColumn,
                                           QHeaderView::ResizeToContents);
    connect(m_list, &QTreeView::activated, this, &TCheckScript::rowActivated);
    layout->addWidget(m_list, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* again = new QPushButton(tr("Check &again"), this);
    again->setObjectName(QStringLiteral("CheckAgain"));
    connect(again, &QPushButton::clicked, this, &TCheckScript::check);
    buttons->addWidget(again);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("CloseCheckScript"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    resize(kStartSize);
    centreOnFirstShow(*this);
    closeOnEscape(*this);
}

void TCheckScript::setSource(ScriptSource script) { m_script = std::move(script); }

// wait() runs no event loop, so the queued finished handlers cannot erase from m_checking while
// this loop walks it. The threads are children of the window, and a QThread must not be destroyed
// while it runs.
TCheckScript::~TCheckScript()
{
    // A check still running reads nothing of the window, but its thread
    // must end before the window's children go.
    for (QThread* thread : m_checking)
        thread->wait();
}

void TCheckScript::setEmptyBoxNames(EmptyBoxNames names) { m_emptyBoxNames = std::move(names); }

void TCheckScript::check()
{
    // With no source set, an empty script is checked.
    const QByteArray script = m_script ? m_script() : QByteArray();
    // Raised before the size test, so that a check done at once also outdates a slower one still
    // on its thread.
    const std::size_t thisCheck = ++m_latestCheck;
    // The limit is inclusive: 1,048,576 bytes are checked here, one byte more goes to a thread.
    if (script.size() <= kCheckedAtOnce) {
        showFindings(checkScript({script.constData(), static_cast<std::size_t>(script.size())}));
        return;
    }
    m_summary->setText(tr("Checking the script…"));
    // Shared by the worker, which fills it, and the finished handler, which reads it only after
    // the worker is done; so it needs no lock.
    auto findings = std::make_shared<std::vector<ScriptFinding>>();
    QThread* thread = QThread::create([script, findings] {
        *findings = checkScript({script.constData(), static_cast<std::size_t>(script.size())});
    });
    thread->setParent(this);
    m_checking.push_back(thread);
    // Queued to the window's thread: `this` outlives the thread (see the
    // destructor).
    connect(thread, &QThread::finished, this, [this, thread, thisCheck, findings] {
        std::erase(m_checking, thread);
        thread->deleteLater();
        // If check 1 is still running when check 2 starts, m_latestCheck is 2 and the findings of
        // check 1 are dropped. Its thread is still taken off the list and deleted, and checkDone()
        // is not emitted for it.
        if (thisCheck == m_latestCheck)
            showFindings(std::move(*findings));
    });
    thread->start();
}

void TCheckScript::showFindings(std::vector<ScriptFinding> findings)
{
    // Counted before the move below, which leaves the vector's contents unspecified.
    const auto count = static_cast<int>(findings.size());
    m_findings->setFindings(std::move(findings),
                            m_emptyBoxNames ? m_emptyBoxNames() : QStringList());
    if (count == 0) {
        m_summary->setText(tr("Nothing to list: the game will do what the script's text says."));
        Q_EMIT checkDone();
        return;
    }
    // The count replaces %n and also selects the plural form in a translation.
    m_summary->setText(tr("Places where the game will do something other than the text seems "
                          "to say: %n. Enter or a double-click on one shows its line.",
                          nullptr, count));
    // Makes the first finding current, so Enter in the list works without choosing a row first.
    m_list->setCurrentIndex(m_findings->index(0, FindingsModel::LineColumn));
    Q_EMIT checkDone();
}

void TCheckScript::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events can also come when a minimised window is restored, and the script is read again
    // then too.
    check();
    m_list->setFocus(Qt::OtherFocusReason);
}

void TCheckScript::rowActivated(const QModelIndex& index)
{
    Q_EMIT lineChosen(static_cast<int>(index.data(FindingsModel::kLineRole).toULongLong()));
}

} // namespace bindsmith
