/*
 * Holds the main window as one constexpr table, a FormItem per control, and answers questions
 * about it: which page a control is on, what its caption reads, and how to name it to the player.
 * The small constexpr builders fill in what rows of a kind share, so a table row gives only what
 * differs. Lookups go by control name through maps built once from the table and kept for the rest
 * of the run. Order in the table carries meaning: a parent stands before its children, and the
 * Page rows stand in the order of the tabs, because page numbers are counted from them. Captions
 * are stored as English source text and translated when asked for, so the answers follow the
 * language in use at that moment.
 */
#include "form1_layout.h"

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <vector>

namespace bindsmith::form1 {
namespace {

// Rows of a group of key boxes: the first box's top, the distance between
// rows, where labels and boxes start, and how far a label sits below its box.
struct Grid {
    int firstTop;
    // Measured from the top of one box to the top of the next, so it has to exceed kLineHeight or
    // neighbouring boxes overlap.
    int rowStep;
    int labelLeft;
    int boxLeft;
};

// Lowers the label's top so that its text lines up with the text inside the taller box. Two rows
// of the Equipment group pass 6 instead.
constexpr int kLabelDrop = 8;

// Places a key box and its label from a row number that counts from 1. The number decides only
// where the row stands, not when it is reached: the table's own order is free to differ from it,
// as in GroupBox12, whose rows are listed 1, 4, 3, 2.
constexpr FormItem keyRow(const char* name, const char* group, const Grid& grid, int row,
                          const char* label, ItemList list = ItemList::Keys,
                          int labelDrop = kLabelDrop)
{
    // For row 3 of controlGrid this is 24 + 2 * 32 = 88, so the box goes to (88, 88) and its label
    // to (8, 96).
    const int top = grid.firstTop + (row - 1) * grid.rowStep;
    return {name,
            Kind::KeyBox,
            group,
            label,
            {grid.boxLeft, top, kKeyBoxWidth, kLineHeight},
            {grid.labelLeft, top + labelDrop},
            list};
}

// A caption told apart from the same English text elsewhere in the window,
// as QT_TRANSLATE_NOOP3 marks it.
struct DistinctCaption {
    // Ends up in FormItem::caption, the key the translation is looked up by.
    const char* source;
    // Ends up in FormItem::captionComment. It has to match the comment given in the translation
    // file, or the lookup misses the distinct entry.
    const char* comment;
};

// Chosen when the label is written with QT_TRANSLATE_NOOP3, which expands to a braced pair that
// fits DistinctCaption but not a plain const char*. It takes no list or label drop, so such a row
// gets ItemList::Keys and kLabelDrop.
constexpr FormItem keyRow(const char* name, const char* group, const Grid& grid, int row,
                          DistinctCaption label)
{
    // Passing label.source, a const char*, selects the overload above, so this call does not
    // recurse.
    FormItem item = keyRow(name, group, grid, row, label.source);
    item.captionComment = label.comment;
    return item;
}

// A group may have another group as its parent, as GroupBox9 to GroupBox14 have GroupBox8. The
// {-1, -1} and ItemList::None only fill the fields that come before the font, since a group has
// neither a separate label nor a list.
constexpr FormItem group(const char* name, const char* parent, const char* caption, QRect place,
                         FontRole font = FontRole::BigCaption)
{
    return {name, Kind::GroupBox, parent, caption, place, {-1, -1}, ItemList::None, font};
}

// The width is given as 0 because the table does not know how long the translated caption will be.
// Code that needs the real width cannot take it from here.
constexpr FormItem checkBox(const char* name, const char* parent, const char* caption, int left,
                            int top)
{
    return {name, Kind::CheckBox, parent, caption, {left, top, 0, kCheckBoxHeight}};
}

// The label's place is given on its own rather than worked out from a grid, as these fields do not
// stand in even rows. labelFont changes the label alone; the field keeps the default font. Edit8
// is written out in full in the table because it needs its own field font and label name.
constexpr FormItem edit(const char* name, const char* parent, const char* label, QPoint labelPos,
                        QRect place, FontRole labelFont = FontRole::Default)
{
    return {name,           Kind::Edit,        parent,   label, place, labelPos,
            ItemList::None, FontRole::Default, labelFont};
}

// The kind is what pagesOf() and pageItems() count, so each row made here takes the next tab
// number. A new page put between two others shifts the numbers of those after it. The place is
// left empty.
constexpr FormItem page(const char* name, const char* caption)
{
    return {name, Kind::Page, "tab", caption, {}};
}

// A control the window shows only when the player has done something for it.
constexpr FormItem hiddenAtFirst(FormItem item)
{
    // The item came in by value, so this changes a copy and the wrapper can be used inside the
    // constexpr table.
    item.startsHidden = true;
    return item;
}

// Seven rows fit the Move group: the last box starts at 24 + 6 * 32 = 216, within its height of
// 249.
constexpr Grid controlGrid{24, 32, 8, 88};
// Rows are closer together than on the Control page: the seventh starts at 24 + 6 * 24 = 168,
// within the Buy group's height of 201.
constexpr Grid buyGrid{24, 24, 8, 72};
constexpr Grid weaponGrid{24, 24, 8, 64};
// Boxes start further right than in the other grids, which leaves 104 pixels for long labels such
// as "NightVision Goggles".
constexpr Grid equipmentGrid{24, 24, 8, 112};
constexpr Grid specialWeaponGrid{28, 32, 8, 88};
constexpr Grid specialGrid{28, 32, 8, 96};

// A table, laid out by hand: one control per row.
// clang-format off
constexpr FormItem items[] = {
    // Above the notebook; none of these takes the focus.
    {"Image1", Kind::Picture, "Form1", nullptr, {16, 8, 545, 49}},
    {"Label9", Kind::Label, "Form1", QT_TRANSLATE_NOOP("Form1", " by [Brimfold] Gorvane (Quonk!)"),
     {608, 0, 295, 21}, {-1, -1}, ItemList::None, FontRole::BigCaption},
    {"Label34", Kind::Label, "Form1", QT_TRANSLATE_NOOP("Form1", "Mail to Quonk!"),
     {712, 24, 92, 16}, {-1, -1}, ItemList::None, FontRole::Contact},

    {"tab", Kind::Notebook, "Form1", nullptr, {16, 64, 869, 419}},

    // Control page
    page("tab1", QT_TRANSLATE_NOOP("Form1", "Control")),
    group("GroupBox1", "tab1", QT_TRANSLATE_NOOP("Form1", "Move"), {8, 32, 193, 249}),
    keyRow("ComboBox1", "GroupBox1", controlGrid, 1, QT_TRANSLATE_NOOP("Form1", "Forward")),
    keyRow("ComboBox2", "GroupBox1", controlGrid, 2, QT_TRANSLATE_NOOP("Form1", "Backward")),
    keyRow("ComboBox3", "GroupBox1", controlGrid, 3, QT_TRANSLATE_NOOP("Form1", "Right")),
    keyRow("ComboBox4", "GroupBox1", controlGrid, 4, QT_TRANSLATE_NOOP("Form1", "Left")),
    keyRow("ComboBox5", "GroupBox1", controlGrid, 5, QT_TRANSLATE_NOOP("Form1", "Jump")),
    keyRow("ComboBox6", "GroupBox1", controlGrid, 6, QT_TRANSLATE_NOOP("Form1", "Duck")),
    keyRow("ComboBox7", "GroupBox1", controlGrid, 7, QT_TRANSLATE_NOOP("Form1", "Speed")),
    group("GroupBox2", "tab1", QT_TRANSLATE_NOOP("Form1", "Weapon"), {232, 31, 193, 250}),
    keyRow("ComboBox8", "GroupBox2", controlGrid, 1, QT_TRANSLATE_NOOP("Form1", "Attack"),
           ItemList::KeysAndMouse),
    keyRow("ComboBox9", "GroupBox2", controlGrid, 2, QT_TRANSLATE_NOOP("Form1", "Attack2"),
           ItemList::KeysAndMouse),
    keyRow("ComboBox10", "GroupBox2", controlGrid, 3, QT_TRANSLATE_NOOP("Form1", "Reload")),
    keyRow("ComboBox13", "GroupBox2", controlGrid, 5, QT_TRANSLATE_NOOP("Form1", "Last used")),
    keyRow("ComboBox14", "GroupBox2", controlGrid, 6, QT_TRANSLATE_NOOP("Form1", "Next weapon")),
    keyRow("ComboBox15", "GroupBox2", controlGrid, 7, QT_TRANSLATE_NOOP("Form1", "Previos weapon")),
    // Row 4, last in tab order.
    keyRow("ComboBox16", "GroupBox2", controlGrid, 4, QT_TRANSLATE_NOOP("Form1", "Drop")),
    group("GroupBox3", "tab1", QT_TRANSLATE_NOOP("Form1", "User"), {456, 31, 193, 217}),
    keyRow("ComboBox17", "GroupBox3", controlGrid, 1, QT_TRANSLATE_NOOP("Form1", "Use")),
    keyRow("ComboBox18", "GroupBox3", controlGrid, 2, QT_TRANSLATE_NOOP("Form1", "Spray Logo")),
    keyRow("ComboBox19", "GroupBox3", controlGrid, 3, QT_TRANSLATE_NOOP("Form1", "Say")),
    keyRow("ComboBox20", "GroupBox3", controlGrid, 4, QT_TRANSLATE_NOOP("Form1", "Say team")),
    keyRow("ComboBox21", "GroupBox3", controlGrid, 5, QT_TRANSLATE_NOOP("Form1", "Flashlight")),
    keyRow("ComboBox22", "GroupBox3", controlGrid, 6, QT_TRANSLATE_NOOP("Form1", "Nightvision")),

    // User page
    page("tab3", QT_TRANSLATE_NOOP("Form1", "User")),
    edit("Edit1", "tab3", QT_TRANSLATE_NOOP("Form1", "Enter your name: "),
         {8, 24}, {144, 24, 89, kLineHeight}, FontRole::BigCaption),
    group("GroupBox4", "tab3", QT_TRANSLATE_NOOP("Form1", "Customize"), {8, 64, 153, 153}),
    checkBox("CheckBox10", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Auto help"), 16, 32),
    checkBox("CheckBox11", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Map briefings"), 16, 48),
    checkBox("CheckBox12", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Center player names"), 16, 64),
    checkBox("CheckBox13", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "VGUI menu"), 16, 80),
    checkBox("CheckBox14", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Left hand"), 16, 96),
    checkBox("CheckBox15", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Observer crosshair"), 16, 112),
    checkBox("CheckBox2", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Fast switch"), 16, 128),
    // One empty row above it.
    checkBox("CheckBox18", "GroupBox4", QT_TRANSLATE_NOOP("Form1", "Auto aim"), 16, 160),
    group("GroupBox5", "tab3", QT_TRANSLATE_NOOP("Form1", "Mouse"), {176, 64, 201, 137}),
    edit("Edit4", "GroupBox5", QT_TRANSLATE_NOOP("Form1", "Sensitivity"),
         {10, 28}, {112, 20, 73, kLineHeight}),
    edit("Edit5", "GroupBox5", QT_TRANSLATE_NOOP("Form1", "Zoom sensitivity ratio"),
         {10, 52}, {112, 48, 73, kLineHeight}),
    checkBox("CheckBox3", "GroupBox5", QT_TRANSLATE_NOOP("Form1", "Mouse filter"), 16, 80),
    checkBox("CheckBox4", "GroupBox5", QT_TRANSLATE_NOOP("Form1", "Reverse mouse"), 16, 96),
    checkBox("CheckBox5", "GroupBox5", QT_TRANSLATE_NOOP("Form1", "Auto aim"), 16, 112),
    group("GroupBox6", "tab3", QT_TRANSLATE_NOOP("Form1", "Console"), {392, 64, 185, 137}),
    edit("Edit2", "GroupBox6", QT_TRANSLATE_NOOP("Form1", "Console speed"),
         {11, 32}, {96, 24, 73, kLineHeight}),
    {"ComboBox24", Kind::KeyBox, "GroupBox6", QT_TRANSLATE_NOOP("Form1", "Console color"),
     {96, 52, 73, kLineHeight}, {11, 59}, ItemList::Colours},
    checkBox("CheckBox6", "GroupBox6", QT_TRANSLATE_NOOP("Form1", "Net graph"), 8, 112),
    // Stands above Net graph but follows it in tab order.
    edit("Edit3", "GroupBox6", QT_TRANSLATE_NOOP("Form1", "Console on\\off"),
         {11, 88}, {96, 80, 73, kLineHeight}),
    edit("Edit6", "tab3", QT_TRANSLATE_NOOP("Form1", "Enter your config name: "),
         {256, 24}, {445, 24, 89, kLineHeight}, FontRole::BigCaption),
    {"Label_cfg", Kind::Label, "tab3", ".cfg", {538, 26, 0, 0}, {-1, -1}, ItemList::None,
     FontRole::BigCaption},
    {"ComboBox29", Kind::KeyBox, "tab3", QT_TRANSLATE_NOOP("Form1", "Show scores"),
     {664, 88, kKeyBoxWidth, kLineHeight}, {594, 92}, ItemList::Keys},
    {"ComboBox12", Kind::KeyBox, "tab3", QT_TRANSLATE_NOOP("Form1", "Choose team"),
     {664, 112, kKeyBoxWidth, kLineHeight}, {594, 116}, ItemList::Keys},

    // Weapons page
    page("tab4", QT_TRANSLATE_NOOP("Form1", "Weapons")),
    {"Button2", Kind::Button, "tab4", QT_TRANSLATE_NOOP("Form1", "Help"), {8, 352, 113, 25}},
    group("GroupBox7", "tab4", QT_TRANSLATE_NOOP("Form1", "Buy"), {16, 32, 177, 201}),
    keyRow("ComboBox32", "GroupBox7", buyGrid, 1,
           QT_TRANSLATE_NOOP3("Form1", "Buy", "the key of the buy menu")),
    keyRow("ComboBox33", "GroupBox7", buyGrid, 2, QT_TRANSLATE_NOOP("Form1", "Prim ammo")),
    keyRow("ComboBox34", "GroupBox7", buyGrid, 3, QT_TRANSLATE_NOOP("Form1", "Sec ammo")),
    keyRow("ComboBox35", "GroupBox7", buyGrid, 4, QT_TRANSLATE_NOOP("Form1", "Buy equip")),
    keyRow("ComboBox36", "GroupBox7", buyGrid, 5, QT_TRANSLATE_NOOP("Form1", "Arsenal")),
    keyRow("ComboBox37", "GroupBox7", buyGrid, 6, QT_TRANSLATE_NOOP("Form1", "Armor")),
    keyRow("ComboBox38", "GroupBox7", buyGrid, 7, QT_TRANSLATE_NOOP("Form1", "All amo")),
    group("GroupBox8", "tab4", QT_TRANSLATE_NOOP("Form1", "Weapons"), {240, 32, 609, 345}),
    group("GroupBox9", "GroupBox8", QT_TRANSLATE_NOOP("Form1", "Handguns"),
          {8, 32, 169, 161}, FontRole::WeaponGroupCaption),
    keyRow("ComboBox23", "GroupBox9", weaponGrid, 1, "1-1"),
    keyRow("ComboBox25", "GroupBox9", weaponGrid, 2, "1-2"),
    keyRow("ComboBox26", "GroupBox9", weaponGrid, 3, "1-3"),
    keyRow("ComboBox27", "GroupBox9", weaponGrid, 4, "1-4"),
    keyRow("ComboBox28", "GroupBox9", weaponGrid, 5, "1-5, 1-6"),
    group("GroupBox10", "GroupBox8", QT_TRANSLATE_NOOP("Form1", "Shotguns"),
          {8, 208, 169, 81}, FontRole::WeaponGroupCaption),
    keyRow("ComboBox30", "GroupBox10", weaponGrid, 1, "2-1"),
    keyRow("ComboBox31", "GroupBox10", weaponGrid, 2, "2-2"),
    group("GroupBox11", "GroupBox8", QT_TRANSLATE_NOOP("Form1", "Machiengun"), {384, 32, 169, 57},
          FontRole::WeaponGroupCaption),
    keyRow("ComboBox39", "GroupBox11", weaponGrid, 1, "5-1"),
    group("GroupBox12", "GroupBox8", QT_TRANSLATE_NOOP("Form1", "Sub-Machine Guns"),
          {192, 32, 169, 129}, FontRole::WeaponGroupCaption),
    // Tab order runs rows 1, 4, 3, 2.
    keyRow("ComboBox40", "GroupBox12", weaponGrid, 1, "3-1"),
    keyRow("ComboBox41", "GroupBox12", weaponGrid, 4, "3-5"),
    keyRow("ComboBox42", "GroupBox12", weaponGrid, 3, "3-3"),
    keyRow("ComboBox43", "GroupBox12", weaponGrid, 2, "3-2, 3-4"),
    group("GroupBox13", "GroupBox8", QT_TRANSLATE_NOOP("Form1", "Rifles"),
          {192, 176, 169, 153}, FontRole::WeaponGroupCaption),
    keyRow("ComboBox44", "GroupBox13", weaponGrid, 1, "4-1, 4-3"),
    keyRow("ComboBox45", "GroupBox13", weaponGrid, 2, "4-2, 4-4"),
    keyRow("ComboBox46", "GroupBox13", weaponGrid, 3, "4-5"),
    keyRow("ComboBox47", "GroupBox13", weaponGrid, 4, "4-6"),
    keyRow("ComboBox48", "GroupBox13", weaponGrid, 5, "4-7, 4-8"),
    group("GroupBox14", "GroupBox8", QT_TRANSLATE_NOOP("Form1", "Equipment"), {384, 104, 217, 153},
          FontRole::WeaponGroupCaption),
    keyRow("ComboBox49", "GroupBox14", equipmentGrid, 1, QT_TRANSLATE_NOOP("Form1", "HE Grenade")),
    keyRow("ComboBox50", "GroupBox14", equipmentGrid, 2, QT_TRANSLATE_NOOP("Form1", "Flashbang")),
    keyRow("ComboBox51", "GroupBox14", equipmentGrid, 3,
           QT_TRANSLATE_NOOP("Form1", "Smoke Grenade")),
    keyRow("ComboBox52", "GroupBox14", equipmentGrid, 4,
           QT_TRANSLATE_NOOP("Form1", "NightVision Goggles"), ItemList::Keys, 6),
    keyRow("ComboBox53", "GroupBox14", equipmentGrid, 5, QT_TRANSLATE_NOOP("Form1", "Defuse Kit"),
           ItemList::Keys, 6),

    // Special functions page
    page("tab5", QT_TRANSLATE_NOOP("Form1", "Special functions")),
    group("GroupBox15", "tab5", QT_TRANSLATE_NOOP("Form1", "Weapon"), {8, 32, 193, 97}),
    keyRow("ComboBox54", "GroupBox15", specialWeaponGrid, 1,
           QT_TRANSLATE_NOOP("Form1", "Show\\hide")),
    keyRow("ComboBox11", "GroupBox15", specialWeaponGrid, 2,
           QT_TRANSLATE_NOOP("Form1", "Crosshair color")),
    group("GroupBox16", "tab5", QT_TRANSLATE_NOOP("Form1", "Grenades Throws"), {232, 32, 201, 129}),
    keyRow("ComboBox55", "GroupBox16", specialGrid, 1, QT_TRANSLATE_NOOP("Form1", "HE Grenade ")),
    keyRow("ComboBox56", "GroupBox16", specialGrid, 2, QT_TRANSLATE_NOOP("Form1", "Flashbang ")),
    keyRow("ComboBox57", "GroupBox16", specialGrid, 3,
           QT_TRANSLATE_NOOP("Form1", "Smoke Grenade ")),
    group("GroupBox17", "tab5", QT_TRANSLATE_NOOP("Form1", "Fast teamchoose"), {464, 32, 201, 97}),
    keyRow("ComboBox58", "GroupBox17", specialGrid, 1, QT_TRANSLATE_NOOP("Form1", "Terrorist")),
    keyRow("ComboBox59", "GroupBox17", specialGrid, 2,
           QT_TRANSLATE_NOOP("Form1", "Counter-Terrorist")),

    // Edit page
    page("TabSheet1", QT_TRANSLATE_NOOP("Form1", "Edit")),
    {"Button6", Kind::Button, "TabSheet1", QT_TRANSLATE_NOOP("Form1", "Whrite config"),
     {736, 24, 113, 25}, {-1, -1}, ItemList::None, FontRole::ActionButton},
    {"Button7", Kind::Button, "TabSheet1", QT_TRANSLATE_NOOP("Form1", "Save"),
     {736, 56, 113, 25}, {-1, -1}, ItemList::None, FontRole::ActionButton},
    {"memo1", Kind::Editor, "TabSheet1", nullptr, {32, 8, 689, 361}, {-1, -1}, ItemList::None,
     FontRole::Editor},
    {"Edit8", Kind::Edit, "TabSheet1", QT_TRANSLATE_NOOP("Form1", "Date:"),
     {784, 104, 65, 23}, {748, 110}, ItemList::None, FontRole::DateField, FontRole::Default,
     "Label67"},
    {"Button8", Kind::Button, "TabSheet1", QT_TRANSLATE_NOOP("Form1", "Clear"),
     {736, 168, 113, 25}},

    // At the foot of the window, after the notebook in tab order.
    {"Button3", Kind::Button, "Form1", QT_TRANSLATE_NOOP("Form1", "About"), {384, 504, 113, 25}},
    // The hidden VIP area: the reveal word, typed as the player's name, shows them.
    hiddenAtFirst({"Button4", Kind::Button, "Form1", QT_TRANSLATE_NOOP("Form1", "Acess for VIP"),
                   {760, 504, 113, 25}, {-1, -1}, ItemList::None, FontRole::VipButton}),
    hiddenAtFirst({"MaskEdit1", Kind::MaskedEdit, "Form1", nullptr, {680, 504, 73, kLineHeight}}),
};
// clang-format on

} // namespace

// The span views a static table, so it and pointers to its items stay valid for the whole run.
// TForm1::keyActions() starts a new group whenever the parent changes from one key control to the
// next, so key rows of one parent should stay together. It also looks the parent up with at(),
// which throws for a parent that has no row.
std::span<const FormItem> mainWindowItems() { return items; }

// Gives each control the number of the page it stands on, however deeply it is nested. The result
// holds views of the names, so the strings behind the table must outlive it.
std::map<std::string_view, int> pagesOf(std::span<const FormItem> table)
{
    // A control's parent comes before it in the table.
    std::map<std::string_view, int> pages;
    // Pages are numbered from 0 in table order: tab1 is 0, tab3 is 1, tab4 is 2, tab5 is 3 and
    // TabSheet1 is 4.
    int pageCount = 0;
    for (const FormItem& item : table) {
        // One pass is enough because a parent's number is already known when its child is reached:
        // GroupBox8 takes 2 from tab4, GroupBox9 takes it from GroupBox8, and ComboBox23 from
        // GroupBox9. A row listed before its parent would be left out, just as rows are whose
        // parent is Form1, such as Button3.
        if (item.kind == Kind::Page)
            pages.emplace(item.name, pageCount++);
        else if (const auto parent = pages.find(item.parent); parent != pages.end())
            pages.emplace(item.name, parent->second);
    }
    return pages;
}

// Gives -1 both for a control outside the pages and for a name the table does not hold.
// TForm1::showControl() uses any other value as the tab index, so the tabs must be created in the
// table's order.
int pageOf(std::string_view control)
{
    // Built at the first call and never changed afterwards, which is sound because the table is
    // constant.
    static const std::map<std::string_view, int> pages = pagesOf(items);
    const auto page = pages.find(control);
    return page == pages.end() ? -1 : page->second;
}

// Gives the label beside a control a name of its own: "Edit1Label" for Edit1, but "Label67" for
// Edit8, whose row sets labelName.
QString labelNameOf(const FormItem& item)
{
    if (item.labelName)
        return QString::fromLatin1(item.labelName);
    return QString::fromLatin1(item.name) + QStringLiteral("Label");
}

// The context "Form1" must be the one the table's QT_TRANSLATE_NOOP marks use, or no translation
// is found. Captions without a mark, such as "1-1" and ".cfg", pass through here too and come back
// as written unless a translation exists.
QString captionOf(const FormItem& item)
{
    // Rows such as memo1 and Image1 have no caption; they give a null QString instead of handing
    // translate() a null source text.
    if (!item.caption)
        return {};
    // Without a translation for the player's language this is the English
    // caption itself.
    return QCoreApplication::translate("Form1", item.caption, item.captionComment);
}

namespace {

// The table's row of a control; null for a name the table does not hold.
// Looked up by name, as every hint names its control.
const FormItem* itemNamed(std::string_view control)
{
    // The lambda fills the map and is called on the spot, so the map itself can be const. The
    // pointers stay valid because the table is never moved or resized.
    static const std::map<std::string_view, const FormItem*> byName = [] {
        std::map<std::string_view, const FormItem*> rows;
        // emplace keeps the first row of a name, so a second row with the same name would never be
        // found here.
        for (const FormItem& item : items)
            rows.emplace(item.name, &item);
        return rows;
    }();
    const auto item = byName.find(control);
    return item == byName.end() ? nullptr : item->second;
}

// The notebook's pages, in the order of their tabs.
const std::vector<const FormItem*>& pageItems()
{
    // Picks the Page rows in the same order in which pagesOf() numbers them, so the number from
    // pageOf() is an index into this list. If either one selects or orders pages differently,
    // shownNameOf() names the wrong page.
    static const std::vector<const FormItem*> pages = [] {
        std::vector<const FormItem*> rows;
        for (const FormItem& item : items) {
            if (item.kind == Kind::Page)
                rows.push_back(&item);
        }
        return rows;
    }();
    return pages;
}

} // namespace

// What the player reads a caption as: without its access key's mark, blanks
// around it, or a label's closing colon ("Date:").
QString plainCaption(const FormItem& item)
{
    // Blanks go first because a closing one would hide the colon: "Enter your name: " becomes
    // "Enter your name:" and then "Enter your name". Trimming also makes "HE Grenade " read like
    // "HE Grenade"; the blank in the source text only lets the two be translated apart.
    QString caption = captionOf(item).remove(u'&').trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    // Trimmed again for a translation that puts a blank before its colon, which is left at the end
    // once the colon is gone.
    return caption.trimmed();
}

// Names a control without its page, as the key capture window's caption needs it.
// TForm1::offerKeyCapture() calls it each time that window opens, so the text is not cached.
QString plainCaptionOf(std::string_view control)
{
    const FormItem* item = itemNamed(control);
    // An unknown name or a row without a caption is answered with the name itself, so the caller
    // gets some text to show: "memo1" stays "memo1".
    if (!item || !item->caption)
        return QString::fromUtf8(control);
    return plainCaption(*item);
}

// Puts the page before the caption, which tells apart controls that read alike on different pages:
// ComboBox49 gives "Weapons › HE Grenade" and ComboBox55 "Special functions › HE Grenade". The
// group box between page and control is not named.
QString shownNameOf(std::string_view control)
{
    const FormItem* item = itemNamed(control);
    if (!item || !item->caption)
        return QString::fromUtf8(control);
    QString caption = plainCaption(*item);
    // Controls outside the notebook have no page to name, so Button3 gives just "About". This test
    // must also come before the cast below, where -1 would turn into a huge index.
    const int page = pageOf(control);
    if (page < 0)
        return caption;
    // Both parts go through plainCaption(), so the page's name is translated and stripped of marks
    // in the same way as the control's.
    return plainCaption(*pageItems()[static_cast<std::size_t>(page)]) + QStringLiteral(" \u203A ")
           + caption;
}

} // namespace bindsmith::form1
