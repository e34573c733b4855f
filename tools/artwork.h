#pragma once

#include <QImage>

namespace bindsmith::tools {

// The program's pictures, drawn from shapes and text only. Sizes are in the
// picture's own pixels; `scale` draws it with that many image pixels to each
// (2 for screens of twice the usual density), the image carrying the scale as
// its device pixel ratio.
QImage drawBanner(qreal scale);       // 586 x 48: the title over khaki, with the version tag
QImage drawAboutPicture(qreal scale); // 315 x 236: a rifle with wooden furniture on dark grey
QImage drawHelpPicture(qreal scale);  // 315 x 236: a black rifle on grey

// Square, transparent around a key cap with a crosshair. The cap's edges lie
// on whole pixels; the crosshair's round edges are smoothed unless `smooth` is
// false, as a 16-colour palette lacks the blended colours.
QImage drawIcon(int size, bool smooth);
// The same icon as an SVG document, 32 x 32 units.
QByteArray iconSvg();

} // namespace bindsmith::tools
