#pragma once

#include <QWidget>

namespace bindsmith {

// The VIP window: a title and the button that opens the password changer.
class TForm4 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm4(QWidget* parent = nullptr);

    // Click on BitBtn1, or Esc anywhere in the window.
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

Q_SIGNALS:
    // The player asked for the password changer; whoever owns both windows
    // shows it.
    void passwordChangerRequested();
};

} // namespace bindsmith
