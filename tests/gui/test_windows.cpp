// The About box, the help window and the VIP windows: showing, closing and
// coming back, keys, pictures and the icon, and labels that fit.
#include "gui_fixture.h"
#include "look.h"
#include "vip_settings.h"
#include "window_operations.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

using WindowOf = QWidget& (*)(WindowSet&);

// Test tables hold these functions instead of windows because Qt Test fills a table before init()
// has built the set. A row's window is therefore looked up inside the running test, from the set
// built for that row.
QWidget& help(WindowSet& windows) { return windows.form2(); }
QWidget& about(WindowSet& windows) { return windows.aboutBox(); }
QWidget& vip(WindowSet& windows) { return windows.form4(); }
QWidget& changer(WindowSet& windows) { return windows.form5(); }
QWidget& mainWindow(WindowSet& windows) { return windows.form1; }
QWidget& keyboardMap(WindowSet& windows) { return windows.keyboardMap(); }
QWidget& gameSettings(WindowSet& windows) { return windows.gameSettings(); }
QWidget& checkScript(WindowSet& windows) { return windows.checkScript(); }
QWidget& restoreBackup(WindowSet& windows) { return windows.restoreBackup(); }

// Hidden windows count too, since topLevelWidgets() lists them, so a second copy that was made but
// not shown is still found.
int windowsNamed(const QString& name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == name ? 1 : 0;
    return count;
}

// The program's windows of that class.
QList<QWidget*> windowsOfClass(const QString& className)
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // inherits() compares with the name moc records, namespace included, so callers pass
        // "bindsmith::TForm2" and not "TForm2". Subclasses match as well.
        if (window->inherits(qPrintable(className)))
            found.append(window);
    }
    return found;
}

// Runs a command that shows a window; false when it cannot be run.
using OpenCommand = bool (*)(GuiFixture&);

} // namespace

// These make the two function pointer types usable as test columns and with QFETCH. The macro has
// to stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(WindowOf)
Q_DECLARE_METATYPE(OpenCommand)

class TestWindows final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void showTwiceLeavesOneWindowInFront_data();
    void showTwiceLeavesOneWindowInFront();
    void closedWindowComesBackAsLeft_data();
    void closedWindowComesBackAsLeft();
    void windowsAreMadeWhenFirstShown_data();
    void windowsAreMadeWhenFirstShown();
    void aboutBoxIsCentredOnlyTheFirstTime();
    void enterClosesTheAboutBox();
    void escapeInTheVipWindowOpensThePasswordChanger();
    void escapeClosesACompanionWindow_data();
    void escapeClosesACompanionWindow();
    void picturesAreCompiledIn_data();
    void picturesAreCompiledIn();
    void everyWindowShowsTheProgramIcon();
    void labelsStayInsideTheirWindowAndApart_data();
    void labelsStayInsideTheirWindowAndApart();

private:
    void addWindowRows() const;

    // One fixture serves the whole run; init() and cleanup() build and reset what it holds around
    // each row, so no test may rely on windows left by another.
    bindsmith::testing::GuiFixture m_set;
};

void TestWindows::initTestCase()
{
    // Test mode moves the standard folders to places of their own, away from the user's real
    // files. It has to be on before init() first builds the windows.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_set.folder.isValid());
    applyApplicationLook();
}

void TestWindows::init() { m_set.build(); }

void TestWindows::cleanup() { m_set.reset(); }

// Shared by three tests, which therefore run on the same four windows: a row added here is also
// checked for coming to the front, keeping its place and label layout.
void TestWindows::addWindowRows() const
{
    QTest::addColumn<WindowOf>("window");
    // The cast turns the function into exactly the pointer type of the column, which Qt Test
    // compares with the type of the value streamed in.
    QTest::newRow("help window") << WindowOf(help);
    QTest::newRow("About box") << WindowOf(about);
    QTest::newRow("VIP window") << WindowOf(vip);
    QTest::newRow("password changer") << WindowOf(changer);
}

void TestWindows::showTwiceLeavesOneWindowInFront_data() { addWindowRows(); }

void TestWindows::showTwiceLeavesOneWindowInFront()
{
    QFETCH(WindowOf, window);
    QWidget& shown = window(*m_set.windows);
    showWindow(m_set.windows->form1);
    showWindow(shown);
    // Showing the main window in between puts it in front, so the second showing has to raise a
    // window that is already visible, not merely make it visible.
    showWindow(m_set.windows->form1);
    showWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QCOMPARE(windowsNamed(shown.objectName()), 1);
    QCOMPARE(QApplication::activeWindow(), &shown);
}

void TestWindows::closedWindowComesBackAsLeft_data() { addWindowRows(); }

void TestWindows::closedWindowComesBackAsLeft()
{
    QFETCH(WindowOf, window);
    QWidget& shown = window(*m_set.windows);
    showWindow(shown);
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // The odd offset takes the window away from where it was first placed, so a window that is
    // placed anew on its second showing fails the comparison below.
    const QPoint moved = shown.pos() + QPoint(37, 23);
    shown.move(moved);
    // Equal minimum and maximum sizes mean a fixed size, which a resize could not change; such
    // windows are only moved.
    if (shown.minimumSize() != shown.maximumSize())
        shown.resize(shown.size() + QSize(20, 10));
    const QRect left = shown.geometry();

    QVERIFY(shown.close());
    QVERIFY(!shown.isVisible());
    showWindow(shown);
    QVERIFY(shown.isVisible());
    // pos() includes the window frame and geometry() leaves it out, so both the outer corner and
    // the inner place and size must survive closing.
    QCOMPARE(shown.pos(), moved);
    QCOMPARE(shown.geometry(), left);
}

void TestWindows::windowsAreMadeWhenFirstShown_data()
{
    QTest::addColumn<OpenCommand>("open");
    QTest::addColumn<QString>("window"); // its class
    // A lambda without captures converts to a plain function pointer, which is what the column
    // stores; the set is passed in when the row runs.
    QTest::newRow("About box, from the menu")
        << OpenCommand([](GuiFixture& set) { return set.trigger(QStringLiteral("About")); })
        << QStringLiteral("bindsmith::TAboutBox");
    QTest::newRow("keyboard map, from the menu")
        << OpenCommand([](GuiFixture& set) { return set.trigger(QStringLiteral("Keyboard map")); })
        << QStringLiteral("bindsmith::TKeyboardMap");
    QTest::newRow("game settings, from the menu") << OpenCommand([](GuiFixture& set) {
        return set.trigger(QStringLiteral("Game settings…"));
    }) << QStringLiteral("bindsmith::TGameSettings");
    // click() reports nothing, so this row returns true itself; whether the window came is left to
    // the checks on the windows found afterwards.
    QTest::newRow("help window, from the Weapons page's Help") << OpenCommand([](GuiFixture& set) {
        set.find<QPushButton>(QStringLiteral("Button2"))->click();
        return true;
    }) << QStringLiteral("bindsmith::TForm2");
}

// Start-up makes the main window alone; a window its command shows is made
// then, once, and shown.
void TestWindows::windowsAreMadeWhenFirstShown()
{
    QFETCH(OpenCommand, open);
    QFETCH(QString, window);
    // Every row checks all of these classes before running its command, so a window built at
    // start-up fails here whichever command is under test.
    for (const char* other :
         {"bindsmith::TForm2", "bindsmith::TAboutBox", "bindsmith::TForm4", "bindsmith::TForm5",
          "bindsmith::TKeyboardMap", "bindsmith::TGameSettings"})
        QVERIFY2(windowsOfClass(QLatin1String(other)).isEmpty(), other);

    QVERIFY(open(m_set));
    // The second run must find the window the first one made: a command that builds a new one each
    // time leaves two, and the count below fails.
    QVERIFY(open(m_set));
    const QList<QWidget*> made = windowsOfClass(window);
    QCOMPARE(made.size(), 1);
    QVERIFY(made.constFirst()->isVisible());
}

void TestWindows::aboutBoxIsCentredOnlyTheFirstTime()
{
    TAboutBox& box = m_set.windows->aboutBox();
    showWindow(box);
    const QRect screen = box.screen()->availableGeometry();
    const QRect frame = box.frameGeometry();
    // The frame's width is only known once the box is on screen, after it
    // was placed: centred within that much, and within the pixel that
    // halving an odd size leaves where the box has no frame.
    const int slack = std::max(frame.width() - box.width(), 1);
    // For example, a frame 410 wide at x 755 has its centre at 959, as has a screen 1920 wide
    // starting at 0. With a box 400 wide inside that frame, the slack is 10, so centres from 949
    // to 969 would pass.
    QVERIFY2(qAbs(frame.center().x() - screen.center().x()) <= slack
                 && qAbs(frame.center().y() - screen.center().y()) <= slack,
             qPrintable(QStringLiteral("%1x%2 at %3, %4 on %5x%6")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(screen.width())
                            .arg(screen.height())));

    // The box is closed at a place far from the centre; if showing it centred it every time, it
    // would not come back to this point.
    box.move(40, 50);
    box.close();
    showWindow(box);
    QCOMPARE(box.pos(), QPoint(40, 50));
}

void TestWindows::enterClosesTheAboutBox()
{
    TAboutBox& box = m_set.windows->aboutBox();
    showWindow(box);
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    // The result tells acceptance from a mere close: a dialog that is rejected is hidden as well,
    // but reports Rejected.
    QCOMPARE(box.result(), int(QDialog::Accepted));
    showWindow(box); // and it opens again
    QVERIFY(box.isVisible());
}

void TestWindows::escapeInTheVipWindowOpensThePasswordChanger()
{
    showWindow(m_set.windows->form4());
    QVERIFY(QTest::qWaitForWindowActive(&m_set.windows->form4()));
    // Without this check, the one after the key press would also pass if showing the VIP window
    // had already brought up the password changer.
    QVERIFY(!m_set.windows->form5().isVisible());
    QTest::keyClick(&m_set.windows->form4(), Qt::Key_Escape);
    QVERIFY(m_set.windows->form5().isVisible());
    QVERIFY(m_set.windows->form4().isVisible()); // Esc does not close the VIP window
}

// The VIP window has no row here because Esc leaves it open and brings up the password changer
// instead, as the test above checks.
void TestWindows::escapeClosesACompanionWindow_data()
{
    QTest::addColumn<WindowOf>("window");
    QTest::newRow("help window") << WindowOf(help);
    QTest::newRow("About box") << WindowOf(about);
    QTest::newRow("keyboard map") << WindowOf(keyboardMap);
    QTest::newRow("game settings") << WindowOf(gameSettings);
    QTest::newRow("check script") << WindowOf(checkScript);
    QTest::newRow("restore from a backup") << WindowOf(restoreBackup);
}

// Esc pressed where the focus stands, as a player presses it: a control that
// has no use for it leaves it to its window, which closes; the main window
// stays, and the window opens again as it was.
void TestWindows::escapeClosesACompanionWindow()
{
    QFETCH(WindowOf, window);
    // The main window must be visible from the start, or the check that Esc leaves it open would
    // have nothing to prove.
    QVERIFY(m_set.showMainWindow());
    QWidget& shown = window(*m_set.windows);
    // The second round repeats everything on the same window, so a window that cannot be shown
    // again, or no longer answers Esc after its first closing, fails.
    for (int round = 0; round < 2; ++round) {
        showWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(&shown));
        QWidget* focus = QApplication::focusWidget();
        // The focus widget can be null or belong to another window; the key then goes to the
        // window itself. If the window stays open, the message names the widget that received the
        // key.
        QWidget* target = focus && focus->window() == &shown ? focus : &shown;
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY2(!shown.isVisible(), qPrintable(target->objectName()));
        QVERIFY(m_set.mainWindow().isVisible());
    }
}

void TestWindows::picturesAreCompiledIn_data()
{
    QTest::addColumn<WindowOf>("window");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner") << WindowOf(mainWindow) << QSize(586, 48);
    QTest::newRow("About picture") << WindowOf(about) << QSize(315, 236);
    QTest::newRow("help picture") << WindowOf(help) << QSize(315, 236);
}

void TestWindows::picturesAreCompiledIn()
{
    QFETCH(WindowOf, window);
    QFETCH(QSize, size);
    const auto* frame = window(*m_set.windows).findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(frame);
    // A picture missing from the resources gives a null pixmap of size 0x0, so comparing sizes
    // also proves that the picture was loaded.
    QCOMPARE(frame->pixmap().size(), size);
    QVERIFY(!frame->hasScaledContents()); // drawn at its own size
}

void TestWindows::everyWindowShowsTheProgramIcon()
{
    for (QWidget* window :
         {&mainWindow(*m_set.windows), &help(*m_set.windows), &about(*m_set.windows),
          &vip(*m_set.windows), &changer(*m_set.windows)}) {
        // windowIcon() falls back to the application's icon when a window has none of its own, so
        // either source satisfies this. An icon that failed to load offers no sizes.
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)),
                 qPrintable(window->objectName()));
    }
}

void TestWindows::labelsStayInsideTheirWindowAndApart_data() { addWindowRows(); }

void TestWindows::labelsStayInsideTheirWindowAndApart()
{
    QFETCH(WindowOf, window);
    QWidget& shown = window(*m_set.windows);
    QList<QLabel*> labels;
    // Image1 is the label that holds a picture, so it is left out of the text checks, including
    // the one for overlapping labels.
    for (QLabel* label : shown.findChildren<QLabel*>())
        if (label->objectName() != QLatin1String("Image1"))
            labels.append(label);
    QVERIFY(!labels.isEmpty());

    for (const QLabel* label : labels) {
        // geometry() is in the parent's coordinates, so comparing it with the window's rect and
        // with other widgets holds for labels and controls placed directly in the window.
        const QRect place = label->geometry();
        QVERIFY2(shown.rect().contains(place), qPrintable(label->objectName()));
        // A label narrower than its size hint cuts its text: one that asks for 120 pixels and gets
        // 100 fails here.
        QVERIFY2(place.width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        for (const QLabel* other : labels)
            QVERIFY2(other == label || !place.intersects(other->geometry()),
                     qPrintable(label->objectName() + " and " + other->objectName()));
        // Taking part in keyboard focus marks a widget as a control. Plain labels have Qt's
        // default NoFocus and drop out, which also keeps a label from being compared with itself.
        for (const QWidget* control : shown.findChildren<QWidget*>())
            if (control->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!place.intersects(control->geometry()),
                         qPrintable(label->objectName() + " and " + control->objectName()));
    }
}

// Widgets need a QApplication, which this macro creates before running the tests. The moc output
// is included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestWindows)
#include "test_windows.moc"
