#pragma once

#include "crosshair_look.h"

#include <QWidget>

namespace bindsmith::gamesettings {

// A still picture of the crosshair as the game draws it at rest: four lines
// around a gap in the middle, in the chosen colour, of the chosen size class,
// added onto the scene behind when translucent, else solid. It does not show
// the gap widening as the player moves or fires (cl_dynamiccrosshair), nor
// the size in the game's own pixels: "auto" follows the screen's resolution
// in the game and is drawn here as medium, and the classes are drawn in
// proportion, not to the pixel.
class CrosshairPreview final : public QWidget {
    Q_OBJECT

public:
    explicit CrosshairPreview(QWidget* parent);

    void setLook(const CrosshairLook& look);
    const CrosshairLook& look() const { return m_look; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CrosshairLook m_look;
};

} // namespace bindsmith::gamesettings
