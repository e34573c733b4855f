// The main window's pages that start-up leaves for later: what is made at
// once, what makes a page, and that a page made late works and sits in the
// focus chain as one made at once.
#include "form1_layout.h"
#include "gui_fixture.h"
#include "look.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

// A control on each page, by the page's place among the tabs.
const char* const controlOnPage[] = {"ComboBox1", "Edit1", "ComboBox32", "ComboBox54", "memo1"};
constexpr int kFirstPage = 1; // the User page

bool isMade(const QWidget& window, const char* control)
{
    return window.findChild<QWidget*>(QString::fromLatin1(control)) != nullptr;
}

// The controls the table lists that can take the focus, in table order.
QStringList focusableInTableOrder()
{
    using form1::Kind;
    QStringList names;
    for (const form1::FormItem& item : form1::mainWindowItems()) {
        switch (item.kind) {
        case Kind::Notebook:
        case Kind::KeyBox:
        case Kind::CheckBox:
        case Kind::Edit:
        case Kind::MaskedEdit:
        case Kind::Button:
        case Kind::Editor:
            names.append(QString::fromLatin1(item.name));
            break;
        default:
            break;
        }
    }
    return names;
}

} // namespace

class TestPagesMadeLater final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startUpMakesTheShownPageAlone();
    void showingAPageMakesItAndShowsItsControls();
    void readingControlsMakesNoPage();
    void settingAControlMakesItsPage();
    void focusChainFollowsTheTableWhateverOrderPagesCome_data();
    void focusChainFollowsTheTableWhateverOrderPagesCome();
    void placesOfControlsOnPagesMadeLater();
    void openingAFileMakesTheEditPage();
    void pagesAreMadeOnceTheWindowIsOnTheScreen();

private:
    TForm1& window() const { return m_set.mainWindow(); }

    GuiFixture m_set;
};

void TestPagesMadeLater::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_set.folder.isValid());
    applyApplicationLook();
}

void TestPagesMadeLater::init()
{
    m_set.makeAllPages = false;
    m_set.build();
}

void TestPagesMadeLater::cleanup() { m_set.reset(); }

void TestPagesMadeLater::startUpMakesTheShownPageAlone()
{
    auto* notebook = m_set.find<QTabWidget>(QStringLiteral("tab"));
    QVERIFY(notebook);
    QCOMPARE(notebook->currentIndex(), kFirstPage);
    QCOMPARE(notebook->count(), 5); // every tab is there
    for (int page = 0; page < notebook->count(); ++page)
        QCOMPARE(isMade(window(), controlOnPage[page]), page == kFirstPage);
    // What stands outside the notebook is made at once.
    for (const char* control : {"Image1", "Label9", "Button3", "Button4", "MaskEdit1"})
        QVERIFY2(isMade(window(), control), control);
}

void TestPagesMadeLater::showingAPageMakesItAndShowsItsControls()
{
    QVERIFY(m_set.showMainWindow());
    QVERIFY(m_set.showPage(QStringLiteral("tab1")));
    auto* forward = m_set.find<QComboBox>(QStringLiteral("ComboBox1"));
    QVERIFY(forward);
    QVERIFY(forward->isVisible());
    auto* label = m_set.find<QLabel>(QStringLiteral("ComboBox1Label"));
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QCOMPARE(label->buddy(), forward);
    // The Attack label keeps its colours on a page made late.
    auto* attack = m_set.find<QLabel>(QStringLiteral("ComboBox8Label"));
    QVERIFY(attack);
    QCOMPARE(attack->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The page was made once: no second set of controls.
    QVERIFY(m_set.showPage(QStringLiteral("tab3")));
    QVERIFY(m_set.showPage(QStringLiteral("tab1")));
    QCOMPARE(window().findChildren<QComboBox*>(QStringLiteral("ComboBox1")).size(), 1);
    // Its handlers work: Help on the Weapons page opens the help window.
    QVERIFY(m_set.showPage(QStringLiteral("tab4")));
    QVERIFY(m_set.click(QStringLiteral("Button2")));
    QVERIFY(m_set.windows->form2().isVisible());
}

void TestPagesMadeLater::readingControlsMakesNoPage()
{
    // The script written before any page is made is that of empty controls,
    // as a window with every page made writes it.
    window().generate();
    const QString script = m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText();
    QVERIFY(!script.isEmpty());
    // Writing made the editor's page, and no other.
    for (const int page : {0, 2, 3})
        QVERIFY2(!isMade(window(), controlOnPage[page]), controlOnPage[page]);

    GuiFixture whole;
    whole.build();
    whole.mainWindow().generate();
    QCOMPARE(script, whole.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText());
}

void TestPagesMadeLater::settingAControlMakesItsPage()
{
    // Options > Standart sets controls on every page.
    QVERIFY(m_set.trigger(QStringLiteral("Standart")));
    GuiFixture whole;
    whole.build();
    QVERIFY(whole.trigger(QStringLiteral("Standart")));
    for (const QComboBox* box : whole.mainWindow().findChildren<QComboBox*>()) {
        auto* same = m_set.find<QComboBox>(box->objectName());
        QVERIFY(same);
        QCOMPARE(same->currentText(), box->currentText());
    }
    // And the script is the same.
    window().generate();
    whole.mainWindow().generate();
    QCOMPARE(m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText(),
             whole.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText());
}

void TestPagesMadeLater::focusChainFollowsTheTableWhateverOrderPagesCome_data()
{
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("in order") << QList<int>{0, 2, 3, 4};
    QTest::newRow("backwards") << QList<int>{4, 3, 2, 0};
    QTest::newRow("mixed") << QList<int>{3, 0, 4, 2};
    QTest::newRow("one page only") << QList<int>{2};
}

void TestPagesMadeLater::focusChainFollowsTheTableWhateverOrderPagesCome()
{
    QFETCH(QList<int>, pages);
    auto* notebook = m_set.find<QTabWidget>(QStringLiteral("tab"));
    for (const int page : pages)
        notebook->setCurrentIndex(page);

    // The table's controls made so far, after the notebook, which comes
    // first; the tab bar's scroll buttons, which the table does not list,
    // are left out.
    const QStringList table = focusableInTableOrder();
    QCOMPARE(table.value(0), notebook->objectName());
    QStringList expected;
    for (const QString& name : table.mid(1)) {
        if (window().findChild<QWidget*>(name))
            expected.append(name);
    }
    QStringList chain = GuiFixture::focusChainAfter(*notebook);
    chain.removeIf([&table](const QString& name) { return !table.contains(name); });
    QCOMPARE(chain, expected);
}

void TestPagesMadeLater::placesOfControlsOnPagesMadeLater()
{
    // Asked before its page is made, a control is named as after.
    GuiFixture whole;
    whole.build();
    for (const char* control : {"ComboBox1", "ComboBox59", "Edit8", "Button6", "ComboBox29"})
        QCOMPARE(window().shownPlaceOf(control), whole.mainWindow().shownPlaceOf(control));
    QCOMPARE(window().shownPlaceOf("ComboBox1"), QStringLiteral("Control \u203A Forward"));
}

void TestPagesMadeLater::openingAFileMakesTheEditPage()
{
    const QString path = m_set.path(QStringLiteral("mine.cfg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("bind w +forward\r\n");
    file.close();
    m_set.prompts.filesToOpen.push_back(path);
    QVERIFY(m_set.trigger(QStringLiteral("Open config")));
    QVERIFY(m_set.prompts.errors.isEmpty());
    QCOMPARE(m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText(),
             QStringLiteral("bind w +forward\n"));
    // Save is there to press, as for an editor made at start-up.
    QVERIFY(m_set.find<QPushButton>(QStringLiteral("Button7"))->isEnabled());
}

void TestPagesMadeLater::pagesAreMadeOnceTheWindowIsOnTheScreen()
{
    QVERIFY(!isMade(window(), "memo1"));
    QVERIFY(m_set.showMainWindow());
    // The player does nothing; the pages come one by one.
    for (const char* control : controlOnPage)
        QTRY_VERIFY2(isMade(window(), control), control);
    // Made while the window shows the User page, they stay out of sight
    // until their page is shown.
    QVERIFY(!m_set.find<QComboBox>(QStringLiteral("ComboBox1"))->isVisible());
    QVERIFY(m_set.find<QLineEdit>(QStringLiteral("Edit1"))->isVisible());
}

QTEST_MAIN(TestPagesMadeLater)
#include "test_pages_made_later.moc"
