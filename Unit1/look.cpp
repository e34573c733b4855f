/*
 * Gives each font role a typeface and, for a few, a text colour. faceOf() chooses the families,
 * size, weight and style hint, and fontFor() turns them into a QFont; textColourFor() is asked
 * separately. Sizes are in pixels, not points, so text keeps its proportion to windows laid out in
 * pixels.
 */
#include "look.h"

#include <QStringList>

namespace bindsmith {
namespace {

struct Face {
    QStringList families;
    int pixelSize;
    bool bold;
    // Guides Qt's choice when no listed family is installed; Monospace also makes fontFor() ask
    // for fixed pitch.
    QFont::StyleHint hint;
};

const QStringList sansSerif
    = {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
       QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
const QStringList informal = {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                              QStringLiteral("DejaVu Sans")};
const QStringList decorative = {QStringLiteral("Westminster"), QStringLiteral("URW Bookman"),
                                QStringLiteral("DejaVu Serif")};
const QStringList fixedPitch
    = {QStringLiteral("Fixedsys"), QStringLiteral("Terminus"), QStringLiteral("DejaVu Sans Mono"),
       QStringLiteral("Liberation Mono")};
const QStringList terminal
    = {QStringLiteral("Terminal"), QStringLiteral("Terminus"), QStringLiteral("DejaVu Sans Mono")};

Face faceOf(FontRole role)
{
    switch (role) {
    case FontRole::NotebookTabs:
    case FontRole::DateField:
        return {informal, 11, false, QFont::SansSerif};
    case FontRole::BigCaption:
        return {decorative, 19, true, QFont::Serif};
    case FontRole::WeaponGroupCaption:
    case FontRole::Contact:
        return {sansSerif, 13, false, QFont::SansSerif};
    case FontRole::Editor:
        return {fixedPitch, 16, false, QFont::Monospace};
    case FontRole::VipButton:
        return {terminal, 13, true, QFont::Monospace};
    // Both take the plain face below; ActionButton differs from Default only in its colour.
    case FontRole::Default:
    case FontRole::ActionButton:
        break;
    }
    return {sansSerif, 11, false, QFont::SansSerif};
}

} // namespace

QFont fontFor(FontRole role)
{
    const Face face = faceOf(role);
    QFont font;
    font.setFamilies(face.families);
    font.setStyleHint(face.hint);
    font.setFixedPitch(face.hint == QFont::Monospace);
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
        // An invalid QColor rather than black, so a caller can tell "no colour of its own" from
        // the Editor's black with isValid().
        return {};
    }
}

} // namespace bindsmith
