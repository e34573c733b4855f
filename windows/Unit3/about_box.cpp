#include "about_box.h"

#include "painted_labels.h"
#include "pictures.h"
#include "window_operations.h"

#include <QPushButton>

namespace bindsmith {
namespace {

// A light blue that reads well on the dark grey behind it, a contrast of more
// than 4.5 to 1; a darker blue, such as the main window's contact line, has
// less than 1.5 to 1 there.
constexpr QColor kContactInk{160, 210, 255};

// In drawing order: later labels lie in front of earlier ones. The texts are
// English, marked for translation in the context "AboutBox".
const PaintedLabel labels[] = {
    {"Label10",
     {7, 8},
     QT_TRANSLATE_NOOP("AboutBox", "Bindsmith fOr Counter-sTRIKE"),
     kCaptionGrey,
     QColor(196, 80, 11),
     FontRole::DisplayTitle},
    {"Label20",
     {136, 216},
     QT_TRANSLATE_NOOP("AboutBox", "Ver. 1.1"),
     QColor(0, 0, 255),
     QPalette::Base,
     FontRole::VersionTag},
    {"Label9",
     {15, 32},
     QT_TRANSLATE_NOOP("AboutBox", " by [Brimfold] Gorvane (Quonk!)"),
     QColor(255, 255, 0),
     QPalette::WindowText,
     FontRole::BigCaption,
     275}, // its own width: the line ends clear of the box's edge
    {"Label1",
     {104, 64},
     QT_TRANSLATE_NOOP("AboutBox", "Mail to Quonk!"),
     kCaptionGrey,
     kContactInk,
     FontRole::Contact},
};

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFont(fontFor(FontRole::Default));
    setFixedSize(298, 233);
    centreOnFirstShow(*this);

    addPicture(*this, "Image1", {0, 0, 313, 233}, aboutPicture());
    addPaintedLabels(*this, labels, "AboutBox");

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(119, 188, 75, 25);
    ok->setDefault(true); // Enter presses it
    connect(ok, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

// Its result is OK, as the button's; shown without waiting, the box only
// hides.
void TAboutBox::OKButtonClick() { accept(); }

} // namespace bindsmith
