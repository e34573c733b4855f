// The "Press a key" window, offscreen: F2 and the first item of the context
// menu open it on every key box and the console key; the next key, mouse
// button or wheel turn fills the box by the key's place on the keyboard
// (synthetic events carrying this system's native codes), keys the game
// cannot bind are refused, Esc leaves the box alone, Backspace empties it.
#include "gui_fixture.h"
#include "key_capture_dialog.h"
#include "key_capture_offer.h"
#include "keyboard_layout.h"
#include "native_keys.h"
#include "scan_codes.h"
#include "script_keys.h"
#include "script_order.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::span<const ScanCodeKey> tableOf(NativeKeyCodes codes)
{
    return codes == NativeKeyCodes::WindowsScanCodes ? windowsScanCodes() : x11KeyCodes();
}

// This system's code for the place of a game key, from its table.
quint32 codeOf(std::string_view key)
{
    for (const ScanCodeKey& entry : tableOf(nativeKeyCodes())) {
        if (entry.key == key)
            return entry.code;
    }
    qFatal("no code for %s", std::string(key).c_str());
}

// Of a key place's two codes, the one this system reports.
uint native([[maybe_unused]] uint x11, [[maybe_unused]] uint windows)
{
#ifdef Q_OS_WIN
    return windows;
#else
    return x11;
#endif
}

// A key going down or up as the system reports it: the place's code, and the
// character and key the layout gives, which the window must not go by.
void send(QEvent::Type type, QWidget& window, quint32 code, Qt::Key key, const QString& text,
          bool autoRepeat, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, key, modifiers, code, 0, 0, text, autoRepeat);
    QApplication::sendEvent(&window, &event);
}

// A key struck: down and up again (a repeat of a held key when `autoRepeat`).
void press(QWidget& window, quint32 code, Qt::Key key = Qt::Key_unknown, const QString& text = {},
           bool autoRepeat = false)
{
    send(QEvent::KeyPress, window, code, key, text, autoRepeat);
    send(QEvent::KeyRelease, window, code, key, text, autoRepeat);
}

// The controls a bind row reads: the key boxes and the console key.
QStringList keyControls()
{
    QStringList names;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form == ScriptLine::Form::Bind && !names.contains(qs(row.control)))
                names.append(qs(row.control));
        }
    }
    return names;
}

} // namespace

class TestKeyCapture final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void f2OpensItOnEveryKeyBox();
    void theContextMenuOffersItFirst_data();
    void theContextMenuOffersItFirst();
    void otherBoxesDoNotOfferIt();
    void theSystemsOwnCodesAreRead_data();
    void theSystemsOwnCodesAreRead();
    void everyKeyOfThePlaceTableIsRead();
    void keysGoByPlaceNotByLayout_data();
    void keysGoByPlaceNotByLayout();
    void everyBindableKeyOfTheMapCanBePressed();
    void keysTheGameCannotUseAreRefused_data();
    void keysTheGameCannotUseAreRefused();
    void escapeLeavesTheBoxAndBackspaceEmptiesIt();
    void mouseButtonsAndTheWheel_data();
    void mouseButtonsAndTheWheel();
    void itsOwnButtonIsNoMouseButton();
    void theHintsFollowAndUndoBringsTheOldKeyBack();
    void theConsoleKeyTakesAPressedKey();
    void screenReadersAreTold();
    void onlyTheFirstKeyIsTaken_data();
    void onlyTheFirstKeyIsTaken();

private:
    QComboBox* box(const QString& name) const { return m_gui.find<QComboBox>(name); }
    KeyCaptureDialog* captureWindow() const
    {
        return m_gui.mainWindow().findChild<KeyCaptureDialog*>();
    }
    // Opens the window on a control with F2; null when none opened.
    KeyCaptureDialog* openOn(QWidget& control) const
    {
        QTest::keyClick(&control, Qt::Key_F2);
        KeyCaptureDialog* window = captureWindow();
        return window && window->isVisible() ? window : nullptr;
    }
    // What the window's refusal line says.
    static QString refusalOf(const KeyCaptureDialog& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("KeyCaptureRefusal"))->text();
    }
    // Whether the window has closed, and gone once the deletions it left
    // for the event loop are done.
    bool closed() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !captureWindow();
    }

    GuiFixture m_gui;
};

void TestKeyCapture::init()
{
    m_gui.build();
    QVERIFY(m_gui.showMainWindow());
}

void TestKeyCapture::cleanup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_gui.reset();
}

// Each key box and the console key carries the offer; F2 opens the window on
// a box of each page and on the console key.
void TestKeyCapture::f2OpensItOnEveryKeyBox()
{
    for (const QString& name : keyControls()) {
        auto* control = m_gui.find<QWidget>(name);
        QVERIFY(control);
        QVERIFY2(control->findChild<KeyCaptureOffer*>(QString(), Qt::FindDirectChildrenOnly),
                 qPrintable(name));
    }
    for (const char* name : {"ComboBox1", "ComboBox29", "ComboBox44", "ComboBox59", "Edit3"}) {
        KeyCaptureDialog* window = openOn(*m_gui.find<QWidget>(QString::fromLatin1(name)));
        QVERIFY2(window, name);
        QCOMPARE(window->windowTitle(), QStringLiteral("Press a key"));
        QVERIFY(window->isModal());
        press(*window, 0, Qt::Key_Escape);
        QVERIFY2(closed(), name);
    }
}

void TestKeyCapture::theContextMenuOffersItFirst_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fromTheKeyboard");
    // Each box with its caption as the page shows it.
    const std::pair<const char*, const char*> boxes[] = {{"ComboBox1", "Forward"},
                                                         {"ComboBox15", "Previos weapon"},
                                                         {"ComboBox53", "Defuse Kit"},
                                                         {"ComboBox29", "Show scores"},
                                                         {"Edit3", "Console on\\off"}};
    for (const auto& [control, caption] : boxes) {
        QTest::addRow("%s, right click", caption) << control << caption << false;
        QTest::addRow("%s, Menu key", caption) << control << caption << true;
    }
}

void TestKeyCapture::theContextMenuOffersItFirst()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(bool, fromTheKeyboard);
    auto* widget = m_gui.find<QWidget>(control);
    QVERIFY(widget);
    m_gui.mainWindow().showControl(control.toStdString());
    // A right click lands on a key box's field, the Menu key on the box.
    auto* combo = qobject_cast<QComboBox*>(widget);
    QWidget* target = combo && !fromTheKeyboard ? combo->lineEdit() : widget;
    QContextMenuEvent ask(fromTheKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                          QPoint(4, 4), target->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(target, &ask);

    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    const QList<QAction*> items = menu->actions();
    QVERIFY(items.size() > 2); // the field's own items stay
    QCOMPARE(items.first()->text(), QStringLiteral("Press a key\u2026"));
    QVERIFY(items.at(1)->isSeparator());
    QVERIFY(std::ranges::any_of(
        items, [](const QAction* item) { return item->text().contains(QStringLiteral("Paste")); }));
    items.first()->trigger();
    menu->close();

    KeyCaptureDialog* window = captureWindow();
    QVERIFY(window);
    const QString prompt = window->findChild<QLabel*>(QStringLiteral("KeyCapturePrompt"))->text();
    QCOMPARE(prompt, QStringLiteral("Press the key or mouse button for %1. Esc cancels; Backspace "
                                    "leaves the box empty.")
                         .arg(caption));
    press(*window, codeOf("k"), Qt::Key_K, QStringLiteral("k"));
    QVERIFY(closed());
    const QString text = combo ? combo->currentText() : qobject_cast<QLineEdit*>(widget)->text();
    QCOMPARE(text, QStringLiteral("k"));
}

// The colour box, the name edits: none holds a key.
void TestKeyCapture::otherBoxesDoNotOfferIt()
{
    for (const char* name : {"ComboBox24", "Edit2", "Edit6"}) {
        auto* control = m_gui.find<QWidget>(QString::fromLatin1(name));
        QVERIFY(control);
        QTest::keyClick(control, Qt::Key_F2);
        QVERIFY2(!captureWindow(), name);
    }
}

// The window reads this system's codes: Windows's scan codes under Windows
// (and Wine), the X Window System's key codes elsewhere.
void TestKeyCapture::theSystemsOwnCodesAreRead_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("key");
    QTest::newRow("W") << native(25, 0x11) << "w";
    QTest::newRow("Enter") << native(36, 0x1c) << "enter";
    QTest::newRow("keypad Enter") << native(104, 0x11c) << "kp_enter";
    QTest::newRow("right Ctrl") << native(105, 0x11d) << "ctrl";
    QTest::newRow("keypad 8") << native(80, 0x48) << "kp_uparrow";
    QTest::newRow("Up") << native(111, 0x148) << "uparrow";
}

void TestKeyCapture::theSystemsOwnCodesAreRead()
{
    QFETCH(uint, code);
    QFETCH(QString, key);
    QCOMPARE(KeyCaptureDialog::gameNameOfScanCode(code), key);
}

// Every key of this system's table reads as its name, the window's way.
void TestKeyCapture::everyKeyOfThePlaceTableIsRead()
{
    for (const ScanCodeKey& key : tableOf(nativeKeyCodes()))
        QCOMPARE(KeyCaptureDialog::gameNameOfScanCode(key.code), qs(key.key));
}

// The character and the key the layout gives play no part: the key's place
// does. Num Lock changes what the keypad types, not its keys' places.
void TestKeyCapture::keysGoByPlaceNotByLayout_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Russian \u0426 at W") << "w" << int(Qt::Key_unknown) << QStringLiteral("\u0446");
    QTest::newRow("Russian \u0416 at ;") << ";" << int(Qt::Key_unknown) << QStringLiteral("\u0436");
    QTest::newRow("Russian \u0401 at `") << "`" << int(Qt::Key_unknown) << QStringLiteral("\u0451");
    QTest::newRow("German Z at Y") << "y" << int(Qt::Key_Z) << QStringLiteral("z");
    QTest::newRow("German Y at Z") << "z" << int(Qt::Key_Y) << QStringLiteral("y");
    QTest::newRow("German \u00d6 at ;")
        << ";" << int(Qt::Key_Odiaeresis) << QStringLiteral("\u00f6");
    QTest::newRow("keypad 7, Num Lock on") << "kp_home" << int(Qt::Key_7) << QStringLiteral("7");
    QTest::newRow("keypad 7, Num Lock off") << "kp_home" << int(Qt::Key_Home) << QString();
    QTest::newRow("keypad ., Num Lock on")
        << "kp_del" << int(Qt::Key_Period) << QStringLiteral(".");
    QTest::newRow("keypad ., Num Lock off") << "kp_del" << int(Qt::Key_Delete) << QString();
    QTest::newRow("keypad Enter") << "kp_enter" << int(Qt::Key_Enter) << QStringLiteral("\r");
    QTest::newRow("Enter") << "enter" << int(Qt::Key_Return) << QStringLiteral("\r");
    QTest::newRow("right Ctrl") << "ctrl" << int(Qt::Key_Control) << QString();
    QTest::newRow("AltGr") << "alt" << int(Qt::Key_AltGr) << QString();
    QTest::newRow("Tab, which moves no focus") << "tab" << int(Qt::Key_Tab) << QStringLiteral("\t");
    QTest::newRow("Space") << "space" << int(Qt::Key_Space) << QStringLiteral(" ");
}

void TestKeyCapture::keysGoByPlaceNotByLayout()
{
    QFETCH(QString, place);
    QFETCH(int, qtKey);
    QFETCH(QString, typed);
    QComboBox* jump = box(QStringLiteral("ComboBox5"));
    KeyCaptureDialog* window = openOn(*jump);
    QVERIFY(window);
    press(*window, codeOf(place.toStdString()), Qt::Key(qtKey), typed);
    QVERIFY(closed());
    QCOMPARE(jump->currentText(), place);
}

// Each key of the map the game can bind has a place in both tables; the
// mouse's are the mouse's, and the keypad's * the game cannot tell apart.
void TestKeyCapture::everyBindableKeyOfTheMapCanBePressed()
{
    for (const keymap::MapKey& key : keymap::mapKeys()) {
        if (key.name.empty() || key.onMouse || key.name == "*")
            continue;
        for (const auto codes : {NativeKeyCodes::X11KeyCodes, NativeKeyCodes::WindowsScanCodes}) {
            const auto table = tableOf(codes);
            QVERIFY2(std::ranges::any_of(
                         table, [&](const ScanCodeKey& entry) { return entry.key == key.name; }),
                     key.cap);
        }
    }
}

void TestKeyCapture::keysTheGameCannotUseAreRefused_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("qtKey");
    QTest::newRow("left Windows key") << native(133, 0x15b) << int(Qt::Key_Meta);
    QTest::newRow("right Windows key") << native(134, 0x15c) << int(Qt::Key_Meta);
    QTest::newRow("Menu") << native(135, 0x15d) << int(Qt::Key_Menu);
    QTest::newRow("Print Screen") << native(107, 0x137) << int(Qt::Key_Print);
    QTest::newRow("Scroll Lock") << native(78, 0x46) << int(Qt::Key_ScrollLock);
    QTest::newRow("keypad *") << native(63, 0x37) << int(Qt::Key_Asterisk);
    QTest::newRow("a key no table holds") << native(250, 0x1f0) << int(Qt::Key_unknown);
}

void TestKeyCapture::keysTheGameCannotUseAreRefused()
{
    QFETCH(uint, code);
    QFETCH(int, qtKey);
    QComboBox* use = box(QStringLiteral("ComboBox17"));
    const QString before = use->currentText();
    KeyCaptureDialog* window = openOn(*use);
    QVERIFY(window && refusalOf(*window).isEmpty());
    press(*window, code, Qt::Key(qtKey));
    QApplication::processEvents();
    QCOMPARE(captureWindow(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(refusalOf(*window), QStringLiteral("The game cannot use this key."));
    QCOMPARE(use->currentText(), before);

    // It waits for another.
    press(*window, codeOf("f"), Qt::Key_F, QStringLiteral("f"));
    QVERIFY(closed());
    QCOMPARE(use->currentText(), QStringLiteral("f"));
}

void TestKeyCapture::escapeLeavesTheBoxAndBackspaceEmptiesIt()
{
    QComboBox* reload = box(QStringLiteral("ComboBox10"));
    reload->setEditText(QStringLiteral("r"));

    // Escape is no key for the box, whatever its code.
    KeyCaptureDialog* window = openOn(*reload);
    QVERIFY(window);
    press(*window, codeOf("escape"), Qt::Key_Escape);
    QVERIFY(closed());
    QCOMPARE(reload->currentText(), QStringLiteral("r"));

    // A held key repeats: only its first press counts, and it is taken once.
    window = openOn(*reload);
    QVERIFY(window);
    press(*window, codeOf("g"), Qt::Key_G, QStringLiteral("g"), true);
    QApplication::processEvents();
    QVERIFY(captureWindow());
    QCOMPARE(reload->currentText(), QStringLiteral("r"));

    press(*window, codeOf("backspace"), Qt::Key_Backspace);
    QVERIFY(closed());
    QCOMPARE(reload->currentText(), QString());
}

void TestKeyCapture::mouseButtonsAndTheWheel_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("wheel");
    QTest::addColumn<QString>("key");
    QTest::newRow("left") << int(Qt::LeftButton) << 0 << "mouse1";
    QTest::newRow("right") << int(Qt::RightButton) << 0 << "mouse2";
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << "mouse3";
    QTest::newRow("back") << int(Qt::BackButton) << 0 << "mouse4";
    QTest::newRow("forward") << int(Qt::ForwardButton) << 0 << "mouse5";
    QTest::newRow("wheel up") << int(Qt::NoButton) << 120 << "mwheelup";
    QTest::newRow("wheel down") << int(Qt::NoButton) << -120 << "mwheeldown";
    QTest::newRow("fine wheel up") << int(Qt::NoButton) << 15 << "mwheelup";
    QTest::newRow("an eighth button") << int(Qt::ExtraButton6) << 0 << QString();
}

void TestKeyCapture::mouseButtonsAndTheWheel()
{
    QFETCH(int, button);
    QFETCH(int, wheel);
    QFETCH(QString, key);
    QComboBox* attack = box(QStringLiteral("ComboBox8"));
    const QString before = attack->currentText();
    KeyCaptureDialog* window = openOn(*attack);
    QVERIFY(window && window->isVisible());
    // On the prompt, which is no button of the window's.
    auto* prompt = window->findChild<QLabel*>(QStringLiteral("KeyCapturePrompt"));
    const QPointF inside(4, 4);
    if (wheel != 0) {
        QWheelEvent turn(prompt->mapTo(window, inside), window->mapToGlobal(inside), QPoint(),
                         QPoint(0, wheel), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &turn);
    } else {
        QTest::mousePress(prompt, Qt::MouseButton(button), {}, QPoint(4, 4));
    }
    if (key.isEmpty()) {
        QVERIFY(captureWindow() == window);
        QCOMPARE(refusalOf(*window), QStringLiteral("The game cannot use this key."));
        QCOMPARE(attack->currentText(), before);
        return;
    }
    QVERIFY(closed());
    QCOMPARE(attack->currentText(), key);
}

void TestKeyCapture::itsOwnButtonIsNoMouseButton()
{
    QComboBox* duck = box(QStringLiteral("ComboBox6"));
    const QString before = duck->currentText();
    KeyCaptureDialog* window = openOn(*duck);
    QVERIFY(window);
    auto* cancel = window->findChild<QPushButton*>(QStringLiteral("KeyCaptureCancel"));
    QVERIFY(cancel);
    QCOMPARE(cancel->focusPolicy(), Qt::NoFocus); // Space and Enter stay keys for the game
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(closed());
    QCOMPARE(duck->currentText(), before);
}

void TestKeyCapture::theHintsFollowAndUndoBringsTheOldKeyBack()
{
    QComboBox* forward = box(QStringLiteral("ComboBox1"));
    QComboBox* backward = box(QStringLiteral("ComboBox2"));
    forward->setEditText(QStringLiteral("w"));
    backward->setEditText(QStringLiteral("s"));
    QVERIFY(!m_gui.mainWindow().scriptKeys().hintOf("ComboBox2"));

    KeyCaptureDialog* window = openOn(*backward);
    QVERIFY(window);
    // The place of W under a Russian layout: a clash with Forward, shown as
    // every clash is.
    press(*window, codeOf("w"), Qt::Key_unknown, QStringLiteral("\u0446"));
    QVERIFY(closed());
    QCOMPARE(backward->currentText(), QStringLiteral("w"));
    const KeyHint* hint = m_gui.mainWindow().scriptKeys().hintOf("ComboBox2");
    QVERIFY(hint);
    QCOMPARE(hint->clashesWith.size(), std::size_t(1));
    QCOMPARE(qs(hint->clashesWith.front()), QStringLiteral("ComboBox1"));

    backward->lineEdit()->undo();
    QCOMPARE(backward->currentText(), QStringLiteral("s"));
    QVERIFY(!m_gui.mainWindow().scriptKeys().hintOf("ComboBox2"));
}

void TestKeyCapture::theConsoleKeyTakesAPressedKey()
{
    auto* console = m_gui.find<QLineEdit>(QStringLiteral("Edit3"));
    QVERIFY(console);
    KeyCaptureDialog* window = openOn(*console);
    QVERIFY(window);
    press(*window, codeOf("F11"), Qt::Key_F11);
    QVERIFY(closed());
    QCOMPARE(console->text(), QStringLiteral("F11"));
    // Typing into it is as before.
    console->clear();
    QTest::keyClicks(console, QStringLiteral("`"));
    QCOMPARE(console->text(), QStringLiteral("`"));
}

void TestKeyCapture::screenReadersAreTold()
{
    KeyCaptureDialog* window = openOn(*box(QStringLiteral("ComboBox21")));
    QVERIFY(window);
    QCOMPARE(window->accessibleName(), QStringLiteral("Press a key"));
    QVERIFY2(window->accessibleDescription().contains(QStringLiteral("Flashlight")),
             qPrintable(window->accessibleDescription()));
    QTRY_VERIFY(window->hasFocus());
    press(*window, 0);
    QVERIFY(
        window->accessibleDescription().endsWith(QStringLiteral("The game cannot use this key.")));
    press(*window, 0, Qt::Key_Escape);
    QVERIFY(closed());
}

// What the keyboard sends, in order: each step a key of the game's going down
// or up (or repeating while held), with the Qt key and character the layout
// gives it.
struct KeyStep {
    enum Kind { Down, Up, Repeat } kind;
    const char* place;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
};
using KeySteps = QList<KeyStep>;
Q_DECLARE_METATYPE(KeySteps)

void TestKeyCapture::onlyTheFirstKeyIsTaken_data()
{
    QTest::addColumn<KeySteps>("steps");
    QTest::addColumn<QString>("taken");
    using K = KeyStep;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Shift+W") << KeySteps{{K::Down, "shift", Qt::Key_Shift, "", none},
                                         {K::Down, "w", Qt::Key_W, "W", Qt::ShiftModifier},
                                         {K::Up, "w", Qt::Key_W, "W", Qt::ShiftModifier},
                                         {K::Up, "shift", Qt::Key_Shift, "", Qt::ShiftModifier}}
                             << QStringLiteral("shift");
    QTest::newRow("AltGr+Q") << KeySteps{{K::Down, "alt", Qt::Key_AltGr, "", none},
                                         {K::Down, "q", Qt::Key_At, "@", Qt::GroupSwitchModifier},
                                         {K::Up, "alt", Qt::Key_AltGr, "", Qt::GroupSwitchModifier},
                                         {K::Up, "q", Qt::Key_At, "@", none}}
                             << QStringLiteral("alt");
    // Undo of the box, had it reached it, would take the key taken away.
    QTest::newRow("Ctrl+Z") << KeySteps{{K::Down, "ctrl", Qt::Key_Control, "", none},
                                        {K::Down, "z", Qt::Key_Z, "\x1a", Qt::ControlModifier},
                                        {K::Up, "z", Qt::Key_Z, "\x1a", Qt::ControlModifier},
                                        {K::Up, "ctrl", Qt::Key_Control, "", Qt::ControlModifier}}
                            << QStringLiteral("ctrl");
    QTest::newRow("a second key while the first is held")
        << KeySteps{{K::Down, "f", Qt::Key_F, "f", none},
                    {K::Down, "g", Qt::Key_G, "g", none},
                    {K::Up, "f", Qt::Key_F, "f", none},
                    {K::Up, "g", Qt::Key_G, "g", none}}
        << QStringLiteral("f");
    QTest::newRow("a held key repeating") << KeySteps{{K::Down, "g", Qt::Key_G, "g", none},
                                                      {K::Repeat, "g", Qt::Key_G, "g", none},
                                                      {K::Repeat, "g", Qt::Key_G, "g", none},
                                                      {K::Repeat, "g", Qt::Key_G, "g", none},
                                                      {K::Up, "g", Qt::Key_G, "g", none}}
                                          << QStringLiteral("g");
    QTest::newRow("a refused key held, then a key")
        << KeySteps{{K::Down, "", Qt::Key_Meta, "", none},
                    {K::Down, "h", Qt::Key_H, "h", Qt::MetaModifier},
                    {K::Up, "h", Qt::Key_H, "h", Qt::MetaModifier},
                    {K::Up, "", Qt::Key_Meta, "", Qt::MetaModifier}}
        << QStringLiteral("h");
}

// Every key after the first goes to the window, not to the box behind it,
// however the keys are pressed and released; the window closes once all are
// up. Each event goes where the system sends it: to the window while it is
// open, to the box after.
void TestKeyCapture::onlyTheFirstKeyIsTaken()
{
    QFETCH(KeySteps, steps);
    QFETCH(QString, taken);
    QComboBox* reload = box(QStringLiteral("ComboBox10"));
    reload->setEditText(QStringLiteral("r"));
    reload->setFocus();
    QPointer<KeyCaptureDialog> window = openOn(*reload);
    QVERIFY(window);

    bool closedEarly = false;
    for (const KeyStep& step : std::as_const(steps)) {
        QWidget* target = window && window->isVisible() ? static_cast<QWidget*>(window.data())
                                                        : reload->lineEdit();
        // The left Windows key: one the game has no name for.
        const quint32 code = *step.place ? codeOf(step.place) : native(133, 0x15b);
        const QString text = QString::fromLatin1(step.text);
        if (step.kind == KeyStep::Repeat) {
            send(QEvent::KeyPress, *target, code, step.key, text, true, step.modifiers);
            send(QEvent::KeyRelease, *target, code, step.key, text, true, step.modifiers);
        } else {
            send(step.kind == KeyStep::Down ? QEvent::KeyPress : QEvent::KeyRelease, *target, code,
                 step.key, text, false, step.modifiers);
        }
        QApplication::processEvents();
        closedEarly = closedEarly || (&step != &steps.constLast() && !window);
    }
    QVERIFY(closed());
    QCOMPARE(reload->currentText(), taken);
    // Open until the last key was up.
    QVERIFY(!closedEarly);
}

QTEST_MAIN(TestKeyCapture)
#include "test_key_capture.moc"
