/*
 * Offers the notes of a shared, constant start as list rows and words each one through
 * chainNoteText() when the view asks for it.
 */
#include "chain_notes_model.h"

#include "next_start_texts.h"

namespace bindsmith::nextstart {

ChainNotesModel::ChainNotesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ChainNotesModel::setStart(std::shared_ptr<const NextStart> start)
{
    // The reset encloses the swap, so views drop their old indexes before the number of rows
    // changes.
    beginResetModel();
    m_start = std::move(start);
    endResetModel();
}

int ChainNotesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_start ? 0 : int(m_start->notes.size());
}

QVariant ChainNotesModel::data(const QModelIndex& index, int role) const
{
    if (!m_start || index.row() < 0 || std::size_t(index.row()) >= m_start->notes.size()
        || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return chainNoteText(*m_start, m_start->notes[std::size_t(index.row())]);
}

} // namespace bindsmith::nextstart
