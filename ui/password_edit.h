#pragma once

class QLineEdit;
class QWidget;

namespace bindsmith {

// A single-line field that shows a '*' for every character typed into it,
// as the VIP code boxes do.
QLineEdit* makePasswordEdit(QWidget* parent);

} // namespace bindsmith
