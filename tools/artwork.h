#pragma once

#include <QImage>

namespace bindsmith::tools {

// The program's pictures, drawn from shapes and text only.
QImage drawBanner();       // 586 x 48: the title over khaki, with the version tag
QImage drawAboutPicture(); // 315 x 236: a rifle with wooden furniture on dark grey
QImage drawHelpPicture();  // 315 x 236: a black rifle on grey
// Square, transparent around a key cap with a crosshair; smooth edges blend
// colours that a 16-colour palette does not have, so those are drawn hard.
QImage drawIcon(int size, bool smooth);

} // namespace bindsmith::tools
