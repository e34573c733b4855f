#pragma once

#include <QFont>
#include <QGroupBox>

namespace bindsmith {

// A group box whose caption has a face of its own, while the controls inside
// keep the window's face. A plain group box shows its caption in its own face
// and passes that face on to everything it holds, so each control would have
// to be given the window's face back: a change of face costs a combo box its
// whole drop-down list, built there and then, for all fifty-nine key boxes.
class CaptionGroupBox final : public QGroupBox {
    Q_OBJECT

public:
    CaptionGroupBox(const QString& title, const QFont& captionFont, QWidget* parent);

    QFont captionFont() const { return m_captionFont; }
    void setCaptionFont(const QFont& font);

    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_captionFont;
};

} // namespace bindsmith
