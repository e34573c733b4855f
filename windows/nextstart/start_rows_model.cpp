/*
 * Serves either the keys or the settings of a shared NextStart to a view, as picked once in the
 * constructor. Each lookup goes through rows() and rowAt(), so a missing start gives an empty
 * table and a bad row gives null. Cell texts are made from the row at each request and not kept.
 */
#include "start_rows_model.h"

#include "next_start_texts.h"

namespace bindsmith::nextstart {

StartRowsModel::StartRowsModel(Rows rows, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
{
}

// The swap stands inside the reset so that views drop indexes into the old rows. Pointers from
// rowAt() must not be used after it.
void StartRowsModel::setStart(std::shared_ptr<const NextStart> start)
{
    beginResetModel();
    m_start = std::move(start);
    endResetModel();
}

const std::vector<NextStartRow>* StartRowsModel::rows() const
{
    if (!m_start)
        return nullptr;
    return m_rows == Rows::Keys ? &m_start->keys : &m_start->settings;
}

// With 3 rows, 0 to 2 give a row, while 3 and the -1 of an invalid index give null.
const NextStartRow* StartRowsModel::rowAt(int row) const
{
    const auto* all = rows();
    if (!all || row < 0 || std::size_t(row) >= all->size())
        return nullptr;
    return &(*all)[std::size_t(row)];
}

int StartRowsModel::rowCount(const QModelIndex& parent) const
{
    const auto* all = rows();
    return parent.isValid() || !all ? 0 : int(all->size());
}

int StartRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StartRowsModel::data(const QModelIndex& index, int role) const
{
    const NextStartRow* row = rowAt(index.row());
    // The tooltip repeats the cell's text, so one cut short by its column can be read whole. A row
    // found here also means m_start is set, as used below.
    if (!row || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    switch (index.column()) {
    case NameColumn:
        return shownText(row->name);
    case ValueColumn:
        return shownText(row->value);
    case SetByColumn:
        return shownText(m_start->placeText(row->setBy));
    case NoteColumn:
        return rowNoteText(*m_start, *row);
    default:
        return {};
    }
}

QVariant StartRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return m_rows == Rows::Keys ? tr("Key") : tr("Setting");
    case ValueColumn:
        return tr("At the next start");
    case SetByColumn:
        return tr("Set by");
    case NoteColumn:
        return tr("Note");
    default:
        return {};
    }
}

} // namespace bindsmith::nextstart
