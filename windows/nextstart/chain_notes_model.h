#pragma once

#include "next_start.h"

#include <QAbstractListModel>

#include <memory>

namespace bindsmith::nextstart {

// The notes of the next start where the player loses something, a sentence
// each, made when a note is shown.
class ChainNotesModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ChainNotesModel(QObject* parent);

    void setStart(std::shared_ptr<const NextStart> start);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::shared_ptr<const NextStart> m_start;
};

} // namespace bindsmith::nextstart
