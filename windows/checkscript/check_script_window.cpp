#include "check_script_window.h"

#include "finding_texts.h"
#include "script_check.h"
#include "window_operations.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace bindsmith {
namespace {

constexpr QSize kStartSize{720, 360};
constexpr int kLineColumn = 0;
constexpr int kWhyColumn = 1;
constexpr int kLineRole = Qt::UserRole;

} // namespace

TCheckScript::TCheckScript(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_summary(new QLabel(this))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("CheckScript"));
    setWindowTitle(tr("Check script"));
    setAccessibleName(tr("Check script"));
    setFont(fontFor(FontRole::Default));
    resize(kStartSize);
    centreOnFirstShow(*this);

    auto* layout = new QVBoxLayout(this);
    m_summary->setObjectName(QStringLiteral("CheckScriptSummary"));
    m_summary->setWordWrap(true);
    m_summary->setBuddy(m_list);
    layout->addWidget(m_summary);

    m_list->setObjectName(QStringLiteral("CheckScriptList"));
    m_list->setAccessibleName(tr("Places where the game does otherwise"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Line"), tr("What the game does")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(kLineColumn, QHeaderView::ResizeToContents);
    connect(m_list, &QTreeWidget::activated, this, &TCheckScript::rowActivated);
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
}

void TCheckScript::setSource(ScriptSource script) { m_script = std::move(script); }

void TCheckScript::check()
{
    const QByteArray script = m_script ? m_script() : QByteArray();
    const std::vector<ScriptFinding> findings
        = checkScript({script.constData(), static_cast<std::size_t>(script.size())});
    m_list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(findings.size()));
    for (const ScriptFinding& finding : findings) {
        auto* row = new QTreeWidgetItem;
        const QString why = checkscript::findingText(finding);
        row->setText(kLineColumn, QString::number(finding.line));
        row->setData(kLineColumn, kLineRole, static_cast<qulonglong>(finding.line));
        row->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(kWhyColumn, why);
        row->setToolTip(kWhyColumn, why);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    if (findings.empty()) {
        m_summary->setText(tr("Nothing to list: the game will do what the script's text says."));
    } else {
        m_summary->setText(tr("Places where the game will do something other than the text "
                              "seems to say: %n. Enter or a double-click on one shows its line.",
                              nullptr, static_cast<int>(findings.size())));
        m_list->setCurrentItem(m_list->topLevelItem(0));
    }
}

void TCheckScript::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    check();
    m_list->setFocus(Qt::OtherFocusReason);
}

void TCheckScript::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TCheckScript::rowActivated(const QModelIndex& index)
{
    const QModelIndex line = index.siblingAtColumn(kLineColumn);
    Q_EMIT lineChosen(static_cast<int>(line.data(kLineRole).toULongLong()));
}

} // namespace bindsmith
