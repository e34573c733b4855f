#include "check_script_window.h"

#include "findings_model.h"
#include "script_check.h"
#include "window_operations.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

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

void TCheckScript::setEmptyBoxNames(EmptyBoxNames names) { m_emptyBoxNames = std::move(names); }

void TCheckScript::check()
{
    const QByteArray script = m_script ? m_script() : QByteArray();
    std::vector<ScriptFinding> findings
        = checkScript({script.constData(), static_cast<std::size_t>(script.size())});
    const auto count = static_cast<int>(findings.size());
    m_findings->setFindings(std::move(findings),
                            m_emptyBoxNames ? m_emptyBoxNames() : QStringList());
    if (count == 0) {
        m_summary->setText(tr("Nothing to list: the game will do what the script's text says."));
        return;
    }
    m_summary->setText(tr("Places where the game will do something other than the text seems "
                          "to say: %n. Enter or a double-click on one shows its line.",
                          nullptr, count));
    m_list->setCurrentIndex(m_findings->index(0, FindingsModel::LineColumn));
}

void TCheckScript::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    check();
    m_list->setFocus(Qt::OtherFocusReason);
}

void TCheckScript::rowActivated(const QModelIndex& index)
{
    Q_EMIT lineChosen(static_cast<int>(index.data(FindingsModel::kLineRole).toULongLong()));
}

} // namespace bindsmith
