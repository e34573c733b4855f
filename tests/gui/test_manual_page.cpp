// The manual page against the main window's menus: every menu item with a
// shortcut key is in it as the window shows it, "Menu > Item (Shortcut)", and
// every shortcut the page gives belongs to that item.
#include "gui_fixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

// The page as `man` shows it, its words one space apart: mandoc's rendering,
// with the overstrikes of bold and underlined words taken out.
QString renderedPage(QString* error)
{
    QProcess mandoc;
    mandoc.start(QStringLiteral("mandoc"),
                 {QStringLiteral("-T"), QStringLiteral("utf8"), QStringLiteral("-O"),
                  QStringLiteral("width=1000"),
                  QStringLiteral(BINDSMITH_SOURCE_DIR "/packaging/bindsmith.1")});
    if (!mandoc.waitForFinished(60'000) || mandoc.exitStatus() != QProcess::NormalExit
        || mandoc.exitCode() != 0) {
        *error = QStringLiteral("mandoc failed: ") + mandoc.errorString()
                 + QString::fromUtf8(mandoc.readAllStandardError());
        return {};
    }
    QString page = QString::fromUtf8(mandoc.readAllStandardOutput());
    static const QRegularExpression overstrike(QStringLiteral(".\b"));
    page.remove(overstrike);
    return page.simplified();
}

QString withoutAccessKeys(QString text) { return text.remove(u'&'); }

} // namespace

class TestManualPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void menuShortcutsAreInThePage();
    void shortcutsOfThePageAreTheMenus();

private:
    bindsmith::testing::GuiFixture m_gui;
    QString m_page;
    // "File > Open config" to "Ctrl+O", for each menu item with a shortcut.
    std::map<QString, QString> m_shortcuts;
};

void TestManualPage::initTestCase()
{
    QString error;
    m_page = renderedPage(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!m_page.isEmpty());
    m_gui.build();
    for (const QAction* menu : m_gui.mainWindow().menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (const QAction* item : menu->menu()->actions()) {
            if (item->shortcut().isEmpty())
                continue;
            m_shortcuts[withoutAccessKeys(menu->text()) + QStringLiteral(" > ")
                        + withoutAccessKeys(item->text())]
                = item->shortcut().toString(QKeySequence::PortableText);
        }
    }
    QVERIFY(!m_shortcuts.empty());
}

void TestManualPage::menuShortcutsAreInThePage()
{
    for (const auto& [item, shortcut] : m_shortcuts) {
        const QString entry = item + QStringLiteral(" (") + shortcut + u')';
        QVERIFY2(m_page.contains(entry), qPrintable(entry + QStringLiteral(" is not in the page")));
    }
}

void TestManualPage::shortcutsOfThePageAreTheMenus()
{
    // "Options > Read choices from script (Ctrl+R)"; a menu title is one word.
    static const QRegularExpression entry(
        QStringLiteral(R"((\w+ > [^()>]+?) \(((?:Ctrl|Alt|Shift|Meta)\+[^)]+)\))"));
    for (auto match = entry.globalMatch(m_page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const auto item = m_shortcuts.find(found.captured(1));
        QVERIFY2(item != m_shortcuts.end(),
                 qPrintable(found.captured(1) + QStringLiteral(" has no shortcut in the menus")));
        QCOMPARE(found.captured(2), item->second);
    }
}

QTEST_MAIN(TestManualPage)
#include "test_manual_page.moc"
