#pragma once

#include "about_box.h"
#include "form1.h"
#include "form2.h"
#include "form4.h"
#include "form5.h"
#include "keyboard_map.h"

namespace bindsmith {

class VipSettings;

// The program's five windows, created hidden in their fixed order and alive
// until the program ends, and after them the keyboard map. The first one is
// the main window.
class WindowSet final {
public:
    WindowSet(const Form1Setup& setup, VipSettings& vipSettings);

    TForm1 form1;
    TForm2 form2;
    TAboutBox aboutBox;
    TForm4 form4;
    TForm5 form5;
    TKeyboardMap keyboardMap;
};

} // namespace bindsmith
