#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace bindsmith {

// The faces of the program. Each names the face it was designed with first
// and free faces of the same character after it, so the program uses the
// original where the machine has it and looks alike everywhere else.
enum class FontRole {
    Default,            // row labels, check boxes, edits, key boxes, most buttons
    NotebookTabs,       // the page tabs
    BigCaption,         // big group captions, the User page's labels, the author line
    WeaponGroupCaption, // the six weapon groups inside Weapons
    ActionButton,       // "Whrite config" and "Save"
    DateField,          // the date edit
    Editor,             // the script editor, fixed pitch
    Contact,            // the contact line
    VipButton,          // the VIP button
    DisplayTitle,       // the About box's title line
    VipTitle,           // the VIP window's big title
    VersionTag,         // the About box's version
};

QFont fontFor(FontRole role);

// The text colour of a role, where it is not the window-text colour.
QColor textColourFor(FontRole role);

// Sets one colour of a widget's palette; an invalid colour leaves it as it is.
void setPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// The look every window shares: the classic widget style, whose group boxes
// carry their caption in the top border, and the program icon.
void applyApplicationLook();

// The main window's banner, set into its picture frame Image1.
void applyMainWindowLook(QWidget& mainWindow);

} // namespace bindsmith
