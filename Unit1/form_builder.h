#pragma once

#include "form1_layout.h"
#include "form_controls.h"

#include <span>

class QWidget;

namespace bindsmith {

// Makes the widgets of a table of controls, in table order (which gives the
// window its focus chain): each control with its face, colours, place and the
// label beside it, inside the parent the table names ("Form1" is `client`).
// Every control and label goes into `controls` under its name. Key boxes carrying the
// same list share one item model, owned by `client`.
void buildForm(std::span<const form1::FormItem> items, QWidget& client, FormControls& controls);

} // namespace bindsmith
