#pragma once

#include <QDialog>

namespace bindsmith {

// The About box: title, author, version and contact over a picture.
class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace bindsmith
