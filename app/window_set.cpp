#include "window_set.h"

namespace bindsmith {

WindowSet::WindowSet(Form1Setup setup)
    : form1(std::move(setup))
{
    form1.setCompanions({&form2, &aboutBox, &form4, &form5});
}

} // namespace bindsmith
