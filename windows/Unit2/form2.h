#pragma once

#include <QWidget>

namespace bindsmith {

// The weapons help window: explains the keys of the Buy group.
class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
};

} // namespace bindsmith
