#pragma once

#include "script_check.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace bindsmith::checkscript {

// The findings of a check as the list's rows: the line, and the sentence why.
// The sentences are made as the list asks for them, so that a script with
// tens of thousands of findings fills the list at once.
class FindingsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LineColumn, WhyColumn, ColumnCount };
    // The line of a row, counted from 1, as a number.
    static constexpr int kLineRole = Qt::UserRole;

    explicit FindingsModel(QObject* parent = nullptr);

    // The findings, and the key boxes that hold no key, which the entry of
    // the binds of no key names.
    void setFindings(std::vector<ScriptFinding> findings, QStringList emptyBoxes = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ScriptFinding> m_findings;
    QStringList m_emptyBoxes;
};

} // namespace bindsmith::checkscript
