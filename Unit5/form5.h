#pragma once

#include <QWidget>

namespace bindsmith {

// The VIP password changer.
class TForm5 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm5(QWidget* parent = nullptr);
};

} // namespace bindsmith
