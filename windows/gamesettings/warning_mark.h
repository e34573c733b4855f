#pragma once

#include <QWidget>

namespace bindsmith::gamesettings {

// The warning sign beside a box whose value is warned of. It keeps its room
// when hidden, so that no box moves when a sign comes or goes.
class WarningMark final : public QWidget {
    Q_OBJECT

public:
    explicit WarningMark(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bindsmith::gamesettings
