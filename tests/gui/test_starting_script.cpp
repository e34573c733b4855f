// A script the program is started with, as a file manager opens one with it:
// it comes into the editor exactly as File > Open config brings it, shown on
// the Edit page, with the same error boxes, and the file dialogs start in its
// folder from then on.
#include "config_file.h"
#include "file_fixtures.h"
#include "gui_fixture.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using bindsmith::kEditorCapacity;
using bindsmith::testing::GuiFixture;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

// The window as start-up leaves it, on the screen, with a folder of scripts
// beside the save folder.
class StartedWindow final : public GuiFixture {
public:
    StartedWindow()
    {
        makeAllPages = false;
        build(QStringLiteral("game"));
        QVERIFY(QDir(path({})).mkpath(QStringLiteral("scripts")));
        QVERIFY(showMainWindow());
    }

    // What the editor shows, and what Save config writes of it.
    QString editorText() const
    {
        const auto* memo = find<QPlainTextEdit>(QStringLiteral("memo1"));
        return memo ? memo->toPlainText() : QStringLiteral("<no editor>");
    }
    QByteArray savedBack()
    {
        const QString saved = path(QStringLiteral("saved.cfg"));
        prompts.filesToSave.push_back(saved);
        if (!trigger(QStringLiteral("Save config")))
            return "<no Save config>";
        return readAll(saved);
    }
    QString shownPage() const
    {
        const auto* notebook = find<QTabWidget>(QStringLiteral("tab"));
        return notebook ? notebook->currentWidget()->objectName() : QString();
    }
};

} // namespace

class TestStartingScript final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensAsOpenConfigDoes_data();
    void opensAsOpenConfigDoes();
    void failuresSayWhatOpenConfigSays_data();
    void failuresSayWhatOpenConfigSays();
};

void TestStartingScript::opensAsOpenConfigDoes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved"); // what Save config writes of it, unchanged

    const QByteArray utf8("bind \"w\" \"+forward\"\r\nname \"\xc3\xa9\"\r\n");
    QTest::newRow("UTF-8, CR LF") << utf8 << utf8;
    // "бинд" in Windows-1251, which the editor shows as Cyrillic and Save
    // config writes back in the same code page.
    const QByteArray cp1251("// \xe1\xe8\xed\xe4\r\nbind \"s\" \"+back\"\r\n");
    QTest::newRow("Windows-1251") << cp1251 << cp1251;
    QTest::newRow("LF line ends") << QByteArray("bind \"a\" \"+moveleft\"\nexec other.cfg\n")
                                  << QByteArray("bind \"a\" \"+moveleft\"\nexec other.cfg\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestStartingScript::opensAsOpenConfigDoes()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    StartedWindow started;
    const QString path = started.path(QStringLiteral("scripts/mine.cfg"));
    writeFile(path, file);
    started.mainWindow().openStartingConfig(path);

    QCOMPARE(started.prompts.errors, QStringList());
    QCOMPARE(started.shownPage(), QStringLiteral("TabSheet1")); // the Edit page
    QCOMPARE(started.prompts.startFolder, QFileInfo(path).absolutePath());

    // The same file through the menu, in a window of its own.
    StartedWindow opened;
    opened.prompts.filesToOpen.push_back(path);
    QVERIFY(opened.trigger(QStringLiteral("Open config")));
    QCOMPARE(opened.prompts.errors, QStringList());
    QCOMPARE(started.editorText(), opened.editorText());
    // Opened, not typed in: saved back unchanged, it keeps its code page.
    QCOMPARE(started.savedBack(), saved);
    QCOMPARE(opened.savedBack(), saved);
}

void TestStartingScript::failuresSayWhatOpenConfigSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("made"); // what stands at that name
    QTest::newRow("missing") << QStringLiteral("scripts/missing.cfg") << QString();
    QTest::newRow("over the editor's capacity")
        << QStringLiteral("scripts/big.cfg") << QStringLiteral("big file");
    QTest::newRow("a folder") << QStringLiteral("scripts/folder.cfg") << QStringLiteral("folder");
}

void TestStartingScript::failuresSayWhatOpenConfigSays()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    StartedWindow started;
    const QString path = started.path(name);
    if (made == u"big file")
        writeFile(path, QByteArray(kEditorCapacity + 1, 'x'));
    else if (made == u"folder")
        QVERIFY(QDir().mkpath(path));
    started.mainWindow().openStartingConfig(path);

    StartedWindow opened;
    opened.prompts.filesToOpen.push_back(path);
    QVERIFY(opened.trigger(QStringLiteral("Open config")));
    QCOMPARE(opened.prompts.errors.size(), 1);
    QCOMPARE(started.prompts.errors, opened.prompts.errors);
    QCOMPARE(started.prompts.messages, QStringList());
    QCOMPARE(started.editorText(), QString());
    // The player still lands where the script would have been, and the
    // dialogs start in the folder that was asked for.
    QCOMPARE(started.shownPage(), QStringLiteral("TabSheet1"));
    QCOMPARE(started.prompts.startFolder, QFileInfo(path).absolutePath());
}

QTEST_MAIN(TestStartingScript)
#include "test_starting_script.moc"
