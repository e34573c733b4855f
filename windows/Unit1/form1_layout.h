#pragma once

#include "key_lists.h"
#include "look.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <map>
#include <span>
#include <string_view>

namespace bindsmith::form1 {

// What a control of the main window is.
enum class Kind {
    Notebook,   // the notebook of pages
    Page,       // a page of the notebook; caption is its tab's text
    GroupBox,   // caption in the top border
    KeyBox,     // editable drop-down list of key names
    CheckBox,   // caption on its right
    Edit,       // single-line text field
    MaskedEdit, // single-line text field that shows '*' for every character
    Button,     // push button
    Editor,     // the multi-line script editor
    Label,      // a caption standing alone
    Picture,    // a fixed picture
};

// One control of the main window, as data. The tables list the controls of
// each page in tab order, every group box just before its own controls, so
// building them in table order gives the window its focus chain. Captions are
// the English texts, marked for translation in the context "Form1"; captionOf()
// gives them in the player's language.
struct FormItem {
    const char* name;
    Kind kind;
    const char* parent;         // "Form1" for the window itself, else a page or group box
    const char* caption;        // the control's own caption, or the text of its label
    QRect geometry;             // height 0: the kind's own; check box width 0: fits its caption
    QPoint labelPos = {-1, -1}; // where the label beside the control stands, if any
    ItemList list = ItemList::None;
    FontRole font = FontRole::Default;
    FontRole labelFont = FontRole::Default;
    const char* labelName = nullptr; // the label's object name, when it has a fixed one
    // Tells the caption's translation apart from that of the same English
    // text elsewhere in the window ("Buy" the group, "Buy" the menu key).
    const char* captionComment = nullptr;
    // Hidden until the window shows it.
    bool startsHidden = false;
};

// The window's outer size, frame and title bar included, on a classic desktop.
constexpr QSize kOuterSize{909, 581};
constexpr int kKeyBoxWidth = 97;
constexpr int kLineHeight = 21; // key boxes and edits
// Check boxes stand 16 pixels apart; one pixel less than their classic 17
// keeps neighbours from overlapping.
constexpr int kCheckBoxHeight = 16;
constexpr int kLabelHeight = 13;

// The whole window: banner and author line, the notebook's pages with their
// controls, and the buttons at the foot, in tab order.
std::span<const FormItem> mainWindowItems();

// The page of the notebook each control of `items` stands on, as its place
// among the tabs; a page stands on itself. Controls outside the notebook are
// not in the map.
std::map<std::string_view, int> pagesOf(std::span<const FormItem> items);
// The page of the main window's notebook a control stands on; -1 for one
// outside the notebook.
int pageOf(std::string_view control);

// The name of the label that stands beside a control.
QString labelNameOf(const FormItem& item);

// The control's caption, or the text of its label, in the player's language;
// empty for a control without one.
QString captionOf(const FormItem& item);

// A caption as the player reads it: no access-key mark, no blanks around
// it, no label's closing colon ("Date:" reads "Date").
QString plainCaption(const FormItem& item);
// The plain caption of a control, or of its label, without its page ("HE
// Grenade"); the control's object name when it has no caption.
QString plainCaptionOf(std::string_view control);

// The name the player knows a control by, in the player's language: its
// page, then its label or caption as the player reads it (no access-key mark,
// no closing colon), as "Weapons › HE Grenade"; two controls of one caption
// stand on different pages. The control's object name when it has no
// caption. The hints, the keyboard map and Read choices from script all name
// controls so.
QString shownNameOf(std::string_view control);

} // namespace bindsmith::form1
