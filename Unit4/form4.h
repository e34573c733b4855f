#pragma once

#include <QWidget>

namespace bindsmith {

// The VIP window.
class TForm4 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);
};

} // namespace bindsmith
