/*
 * Serves the findings to a view as a flat table of two columns, line and sentence. setFindings
 * replaces the whole content within a model reset, and data then builds each sentence through
 * findingText whenever a view asks for one, so nothing is cached.
 */
#include "findings_model.h"

#include "finding_texts.h"

namespace bindsmith::checkscript {

FindingsModel::FindingsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void FindingsModel::setFindings(std::vector<ScriptFinding> findings, QStringList emptyBoxes)
{
    beginResetModel();
    m_findings = std::move(findings);
    m_emptyBoxes = std::move(emptyBoxes);
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell of the table, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ScriptFinding& finding = m_findings[static_cast<std::size_t>(index.row())];
    // Answered before the column is looked at, so either cell of a row gives its line.
    if (role == kLineRole)
        return static_cast<qulonglong>(finding.line);
    if (index.column() == LineColumn) {
        if (role == Qt::DisplayRole)
            return QString::number(finding.line);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // The tooltip repeats the sentence, which can be wider than its column.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return findingText(finding, m_emptyBoxes);
    return {};
}

QVariant FindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == LineColumn ? tr("Line") : tr("What the game does");
}

} // namespace bindsmith::checkscript
