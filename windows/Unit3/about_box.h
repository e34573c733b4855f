#pragma once

#include <QDialog>

namespace bindsmith {

// The About box: title, author, version and contact over a picture.
class TAboutBox final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // OK, or Enter anywhere in the box: closes the box, which hides it.
    void OKButtonClick();
};

} // namespace bindsmith
