#include "form2.h"

#include "look.h"
#include "painted_labels.h"
#include "pictures.h"
#include "window_operations.h"

namespace bindsmith {
namespace {

// The legend of the Buy group: a key's name, then what it does. The texts are
// English, marked for translation in the context "Form2".
struct LegendLine {
    const char* name;
    QPoint place;
    const char* text;
};

const LegendLine legend[] = {
    {"Label36", {8, 8}, QT_TRANSLATE_NOOP("Form2", "Buy")},
    {"Label1", {32, 8}, QT_TRANSLATE_NOOP("Form2", "- Buy menu")},
    {"Label2", {8, 24}, QT_TRANSLATE_NOOP("Form2", "Buy equip")},
    {"Label3", {64, 24}, QT_TRANSLATE_NOOP("Form2", "- Buy equipment menu")},
    {"Label4", {8, 40}, QT_TRANSLATE_NOOP("Form2", "Prim ammo")},
    {"Label5", {8, 56}, QT_TRANSLATE_NOOP("Form2", "Sec ammo")},
    {"Label6", {64, 40}, QT_TRANSLATE_NOOP("Form2", "- Buy primary ammo")},
    {"Label7", {64, 56}, QT_TRANSLATE_NOOP("Form2", "- Buy secondary ammo")},
    {"Label8", {8, 72}, QT_TRANSLATE_NOOP("Form2", "Arsenal")},
    {"Label9", {48, 72}, QT_TRANSLATE_NOOP("Form2", "- All ammo, armor, hegrenade, flashbang.")},
    {"Label10", {8, 88}, QT_TRANSLATE_NOOP("Form2", "Armor - (with Helmet or without)")},
    {"Label11", {8, 104}, QT_TRANSLATE_NOOP("Form2", "With weapon automaticly buying Arsenal")},
};

} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    openAs(*this, {"Form2", tr("Weapons"), {317, 252}, {638, 109}});
    closeOnEscape(*this);

    // The picture's left and top edges lie outside the client area.
    addPicture(*this, "Image1", {-4, -8, 313, 233}, helpPicture());
    QList<PaintedLabel> labels;
    for (const LegendLine& line : legend)
        labels.append(
            {line.name, line.place, line.text, kCaptionGrey, QPalette::Base, FontRole::Default});
    addPaintedLabels(*this, labels, "Form2");
}

} // namespace bindsmith
