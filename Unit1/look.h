#pragma once

#include <QColor>
#include <QFont>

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
};

QFont fontFor(FontRole role);

// The text colour of a role, where it is not the window-text colour.
QColor textColourFor(FontRole role);

} // namespace bindsmith
