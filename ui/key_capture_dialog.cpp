#include "key_capture_dialog.h"

#include "native_keys.h"
#include "scan_codes.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <iterator>

namespace bindsmith {
namespace {

// Wide enough for the prompt on two lines in English and three in Russian.
constexpr int kPromptWidth = 340;

struct ButtonName {
    Qt::MouseButton button;
    const char* key;
};

constexpr ButtonName buttonNames[] = {
    {Qt::LeftButton, "mouse1"}, {Qt::RightButton, "mouse2"},   {Qt::MiddleButton, "mouse3"},
    {Qt::BackButton, "mouse4"}, {Qt::ForwardButton, "mouse5"},
};

} // namespace

KeyCaptureDialog::KeyCaptureDialog(const QString& caption, QWidget* parent)
    : QDialog(parent)
    , m_prompt(new QLabel(this))
    , m_refusal(new QLabel(this))
{
    setObjectName(QStringLiteral("KeyCapture"));
    setWindowTitle(tr("Press a key"));
    setAccessibleName(windowTitle());
    setModal(true);
    // The window itself takes every key: nothing in it takes the focus, so
    // Tab, Enter and Space are keys for the game like any other.
    setFocusPolicy(Qt::StrongFocus);

    m_prompt->setObjectName(QStringLiteral("KeyCapturePrompt"));
    m_prompt->setText(
        tr("Press the key or mouse button for %1. Esc cancels; Backspace leaves the box empty.")
            .arg(caption));
    m_prompt->setWordWrap(true);
    m_prompt->setFixedWidth(kPromptWidth);
    m_prompt->setTextFormat(Qt::PlainText);
    m_refusal->setObjectName(QStringLiteral("KeyCaptureRefusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setFixedWidth(kPromptWidth);
    m_refusal->setTextFormat(Qt::PlainText);
    // Room for the refusal from the start: the window does not grow under
    // the player's hand when it comes.
    m_refusal->setMinimumHeight(m_refusal->fontMetrics().lineSpacing() * 2);
    setAccessibleDescription(m_prompt->text());

    // For the mouse alone; Esc does the same from the keyboard, and a button
    // that took the focus would take Space and Enter from the game.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("KeyCaptureCancel"));
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_refusal);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString KeyCaptureDialog::gameNameOfButton(Qt::MouseButton button)
{
    for (const ButtonName& name : buttonNames) {
        if (name.button == button)
            return QString::fromLatin1(name.key);
    }
    return {};
}

QString KeyCaptureDialog::gameNameOfScanCode(quint32 code)
{
    const auto table
        = nativeKeyCodes() == NativeKeyCodes::WindowsScanCodes ? windowsScanCodes() : x11KeyCodes();
    const auto key = keyOfScanCode(table, code);
    return key ? QString::fromUtf8(key->data(), static_cast<qsizetype>(key->size())) : QString();
}

bool KeyCaptureDialog::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut of the program takes a key meant for the game.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Before QWidget's own handling, which would move the focus on Tab
        // and close the window on Esc with no say of ours.
        keyPressed(static_cast<const QKeyEvent&>(*event));
        return true;
    case QEvent::KeyRelease:
        keyReleased(static_cast<const QKeyEvent&>(*event));
        return true;
    case QEvent::WindowDeactivate:
        // The releases of the keys held go elsewhere now: they are not
        // waited for.
        m_held.clear();
        if (m_answer)
            answerWhenReleased();
        return QDialog::event(event);
    default:
        return QDialog::event(event);
    }
}

void KeyCaptureDialog::keyPressed(const QKeyEvent& event)
{
    // A held key's repeats, and every key after the one taken, are the
    // window's: closing at once would hand them to the box.
    if (event.isAutoRepeat())
        return;
    m_held.insert(event.nativeScanCode());
    if (m_answer)
        return;
    if (event.key() == Qt::Key_Escape)
        m_answer = Answer{true, {}};
    else if (event.key() == Qt::Key_Backspace)
        m_answer = Answer{false, {}};
    else if (const QString key = gameNameOfScanCode(event.nativeScanCode()); !key.isEmpty())
        m_answer = Answer{false, key};
    else
        refuse();
}

void KeyCaptureDialog::keyReleased(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    m_held.remove(event.nativeScanCode());
    if (m_answer)
        answerWhenReleased();
}

void KeyCaptureDialog::answerWhenReleased()
{
    if (!m_held.isEmpty() || !m_answer)
        return;
    const Answer answer = *m_answer;
    if (answer.cancelled)
        reject();
    else
        choose(answer.key);
}

void KeyCaptureDialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_answer)
        return;
    const QString key = gameNameOfButton(event->button());
    if (key.isEmpty()) {
        refuse();
        return;
    }
    m_answer = Answer{false, key};
    answerWhenReleased();
}

void KeyCaptureDialog::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (m_answer)
        return;
    const int turn = event->angleDelta().y();
    if (turn > 0)
        m_answer = Answer{false, QStringLiteral("mwheelup")};
    else if (turn < 0)
        m_answer = Answer{false, QStringLiteral("mwheeldown")};
    else if (event->angleDelta().x() != 0)
        refuse(); // tilted sideways: the game has no name for it
    answerWhenReleased();
}

void KeyCaptureDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setFocus(Qt::ActiveWindowFocusReason);
}

void KeyCaptureDialog::choose(const QString& key)
{
    if (!isVisible())
        return; // a second event of the same press, after the choice
    Q_EMIT keyChosen(key);
    accept();
}

void KeyCaptureDialog::refuse()
{
    m_refusal->setText(tr("The game cannot use this key."));
    setAccessibleDescription(m_prompt->text() + u'\n' + m_refusal->text());
    if (QAccessible::isActive()) {
        QAccessibleEvent told(m_refusal, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&told);
    }
}

} // namespace bindsmith
