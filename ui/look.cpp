#include "look.h"

#include "menu_tick_style.h"
#include "pictures.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>

namespace bindsmith {
namespace {

struct Face {
    QStringList families;
    int pixelSize;
    bool bold;
    QFont::StyleHint hint;
};

// After each original face, the free stand-in from Debian's font packages
// (named in tools/packages-run.txt), then a face every Qt machine has. That
// last face also draws the Cyrillic letters of the Russian texts where the
// stand-in has none (Comic Neue, Cherry Bomb, Averia Sans GWF): Qt takes a
// letter missing from one family of the list from the next.
const QStringList sansSerif
    = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
       QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList informal = {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                              QStringLiteral("DejaVu Sans")};
// A squared, technical display face in the place of the decorative one; it is
// narrow enough for the captions' room at nearly their size.
const QStringList decorative
    = {QStringLiteral("Westminster"), QStringLiteral("Play"), QStringLiteral("DejaVu Sans")};
// Outline copies of the PC's own text-mode fonts: the 8 x 16 one for the
// editor's system font, the 8 x 14 one for the OEM terminal font.
const QStringList fixedPitch
    = {QStringLiteral("Fixedsys"), QStringLiteral("Px IBM VGA8"),
       QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
const QStringList terminal = {QStringLiteral("Terminal"), QStringLiteral("Px IBM EGA8"),
                              QStringLiteral("DejaVu Sans Mono")};
// A fat, rounded headline face for the bold display titles.
const QStringList display
    = {QStringLiteral("Facelift"), QStringLiteral("Cherry Bomb"), QStringLiteral("DejaVu Sans")};
// An irregular, hand-cut looking sans for the version tag.
const QStringList chiselled = {QStringLiteral("Tempus Sans ITC"), QStringLiteral("Averia Sans GWF"),
                               QStringLiteral("DejaVu Sans")};

Face faceOf(FontRole role)
{
    switch (role) {
    case FontRole::NotebookTabs:
    case FontRole::DateField:
        return {informal, 11, false, QFont::SansSerif};
    case FontRole::BigCaption:
        return {decorative, 19, true, QFont::SansSerif};
    case FontRole::WeaponGroupCaption:
    case FontRole::Contact:
        return {sansSerif, 13, false, QFont::SansSerif};
    case FontRole::Editor:
        return {fixedPitch, 16, false, QFont::Monospace};
    case FontRole::VipButton:
        return {terminal, 13, true, QFont::Monospace};
    case FontRole::DisplayTitle:
        return {display, 12, false, QFont::Decorative};
    case FontRole::VipTitle:
        return {display, 32, true, QFont::Decorative};
    case FontRole::VersionTag:
        return {chiselled, 11, true, QFont::SansSerif};
    case FontRole::Default:
    case FontRole::ActionButton:
        break;
    }
    return {sansSerif, 11, false, QFont::SansSerif};
}

} // namespace

// The families of the list this machine has; the first of the list when it
// has none.
QStringList installedOf(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            found.append(family);
    }
    return found.isEmpty() ? families.mid(0, 1) : found;
}

QFont fontFor(FontRole role)
{
    const Face face = faceOf(role);
    QFont font;
    font.setFamilies(installedOf(face.families));
    font.setStyleHint(face.hint);
    // Pitch is named only for the fixed-pitch faces: the menu bar draws its
    // items in a copy of its font that names none, and a face asked for both
    // with and without a pitch is loaded twice.
    if (face.hint == QFont::Monospace)
        font.setFixedPitch(true);
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    return font;
}

QColor textColourFor(FontRole role)
{
    switch (role) {
    case FontRole::ActionButton:
        return QColor(0, 0, 128); // the classic active-caption navy
    case FontRole::Contact:
        return QColor(0, 0, 255);
    case FontRole::Editor:
        return QColor(0, 0, 0);
    default:
        return {};
    }
}

void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    if (!colour.isValid())
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void applyApplicationLook()
{
    // The desktop's own style may draw a group's caption above its frame and
    // so cover the first row of controls; the classic one draws it in the
    // border, where the windows' control positions expect it.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new MenuTickStyle(classic));
    QApplication::setWindowIcon(programIcon());
}

void applyMainWindowLook(QWidget& mainWindow)
{
    // At its own size from the frame's corner: the frame clips the right edge.
    if (auto* banner = mainWindow.findChild<QLabel*>(QStringLiteral("Image1")))
        banner->setPixmap(bannerPicture());
}

} // namespace bindsmith
