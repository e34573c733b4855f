#pragma once

#include "next_start.h"

#include <QAbstractTableModel>

#include <memory>

namespace bindsmith::nextstart {

// The keys or the settings of the next start as a table: the name, what it
// is at the next start, the line that set it last, the note. The note's
// sentences are made when a row is shown.
class StartRowsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, ValueColumn, SetByColumn, NoteColumn, ColumnCount };
    enum class Rows { Keys, Settings };

    StartRowsModel(Rows rows, QObject* parent);

    void setStart(std::shared_ptr<const NextStart> start);
    // The row behind an index; null when none.
    const NextStartRow* rowAt(int row) const;
    const NextStart* start() const { return m_start.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<NextStartRow>* rows() const;

    Rows m_rows;
    std::shared_ptr<const NextStart> m_start;
};

} // namespace bindsmith::nextstart
