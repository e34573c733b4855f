// The game folder Save writes into, found in fake Steam installs under a
// temporary home folder.
#include "save_folder.h"
#include "steam_libraries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bindsmith;

namespace {

const QString kGame = QStringLiteral("/steamapps/common/Half-Life/cstrike");

// Steam's list of libraries in its newer form, one block per library.
QByteArray newFormList(const QStringList& libraries)
{
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (qsizetype index = 0; index < libraries.size(); ++index) {
        text += "\t\"" + QByteArray::number(index) + "\"\n\t{\n\t\t\"path\"\t\t\""
                + libraries[index].toUtf8() + "\"\n\t\t\"label\"\t\t\"\"\n"
                + "\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"1234\"\n\t\t}\n\t}\n";
    }
    return text + "}\n";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Declared before the test bodies: moc cannot read every raw string literal
// those hold, and only needs the declaration.
class TestSaveFolder final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsSteamLibraryList_data();
    void readsSteamLibraryList();
    void findsTheGameInTheFirstLibraryThatHoldsIt_data();
    void findsTheGameInTheFirstLibraryThatHoldsIt();
    void followsTheHomeFolder();
};

void TestSaveFolder::readsSteamLibraryList_data()
{
    QTest::addColumn<QByteArray>("vdf");
    QTest::addColumn<QStringList>("libraries");

    QTest::newRow("newer form") << newFormList({"/home/p/.local/share/Steam", "/mnt/games"})
                                << QStringList{"/home/p/.local/share/Steam", "/mnt/games"};
    QTest::newRow("older form") << QByteArray(R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1700000000"
	"ContentStatsID"		"-12345"
	"1"		"/mnt/games"
	"2"		"/media/more"
})") << QStringList{"/mnt/games", "/media/more"};
    QTest::newRow("escaped backslashes and quotes")
        << QByteArray(R"("libraryfolders" { "0" { "path" "D:\\Steam \"Library\"" } })")
        << QStringList{R"(D:\Steam "Library")"};
    QTest::newRow("comments and other keys") << QByteArray(R"(// written by Steam
"libraryfolders"
{
	"contentstatsid"	"1"
	"0" { "label" "/not/a/path" "path" "/mnt/games" // the first library
	}
})") << QStringList{"/mnt/games"};
    QTest::newRow("broken text keeps what came before")
        << QByteArray(R"("libraryfolders" { "0" { "path" "/mnt/games" } "1" { "path" /bare })")
        << QStringList{"/mnt/games"};
    QTest::newRow("open quote") << QByteArray(R"("libraryfolders" { "1" "/mnt/ga)")
                                << QStringList();
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void TestSaveFolder::readsSteamLibraryList()
{
    QFETCH(QByteArray, vdf);
    QFETCH(QStringList, libraries);
    QCOMPARE(steamLibraryFolders(vdf), libraries);
}

void TestSaveFolder::findsTheGameInTheFirstLibraryThatHoldsIt_data()
{
    // In the paths, %h stands for the home folder and %o for a folder
    // outside it; each list is written under the install its column names.
    QTest::addColumn<QStringList>("linkList");    // ~/.steam/steam
    QTest::addColumn<QStringList>("nativeList");  // ~/.local/share/Steam
    QTest::addColumn<QStringList>("flatpakList"); // ~/.var/app/com.valvesoftware.Steam/...
    QTest::addColumn<QStringList>("gameIn");      // libraries that hold the game
    QTest::addColumn<QString>("library");         // where the game is found

    const QStringList none;
    QTest::newRow("no Steam") << none << none << none << none << "%h/.steam/steam";
    QTest::newRow("libraries without the game")
        << none << QStringList{"%h/.local/share/Steam", "%o/a"} << none << none
        << "%h/.steam/steam";
    QTest::newRow("native install without a list")
        << none << none << none << QStringList{"%h/.local/share/Steam"} << "%h/.local/share/Steam";
    QTest::newRow("second library of the list")
        << none << QStringList{"%h/.local/share/Steam", "%o/a"} << none << QStringList{"%o/a"}
        << "%o/a";
    QTest::newRow("first of two that hold it")
        << none << QStringList{"%o/a", "%o/b"} << none << QStringList{"%o/b", "%o/a"} << "%o/a";
    QTest::newRow("listed library before the install")
        << none << QStringList{"%o/a"} << none << QStringList{"%h/.local/share/Steam", "%o/a"}
        << "%o/a";
    QTest::newRow("link's list before the native one")
        << QStringList{"%o/a"} << QStringList{"%o/b"} << none << QStringList{"%o/b", "%o/a"}
        << "%o/a";
    QTest::newRow("Flatpak install")
        << none << none << QStringList{"%o/flat/"} << QStringList{"%o/flat"} << "%o/flat";
}

void TestSaveFolder::findsTheGameInTheFirstLibraryThatHoldsIt()
{
    QFETCH(QStringList, linkList);
    QFETCH(QStringList, nativeList);
    QFETCH(QStringList, flatpakList);
    QFETCH(QStringList, gameIn);
    QFETCH(QString, library);

    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(home));
    const auto place = [&](QStringList paths) {
        return paths.replaceInStrings(QStringLiteral("%h"), home)
            .replaceInStrings(QStringLiteral("%o"), outside);
    };
    const std::pair<QString, QStringList> lists[] = {
        {QStringLiteral("/.steam/steam"), linkList},
        {QStringLiteral("/.local/share/Steam"), nativeList},
        {QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam"), flatpakList},
    };
    for (const auto& [install, libraries] : lists) {
        if (!libraries.isEmpty())
            writeFile(home + install + QStringLiteral("/steamapps/libraryfolders.vdf"),
                      newFormList(place(libraries)));
    }
    for (const QString& holder : place(gameIn))
        QVERIFY(QDir().mkpath(holder + kGame));
    const QStringList before = QDir(home).entryList(QDir::AllEntries | QDir::Hidden);

    QCOMPARE(gameSaveFolderIn(home), place({library}).constFirst() + kGame + u'/');
    // Only looked for, never made.
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestSaveFolder::followsTheHomeFolder()
{
#ifdef Q_OS_WIN
    QCOMPARE(gameSaveFolder(), QStringLiteral("C:\\Sierra\\Half-Life\\cstrike\\"));
#else
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/.local/share/Steam") + kGame));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString folder = gameSaveFolder();
    qputenv("HOME", oldHome);
    QCOMPARE(folder, home.path() + QStringLiteral("/.local/share/Steam") + kGame + u'/');
#endif
}

QTEST_GUILESS_MAIN(TestSaveFolder)
#include "test_save_folder.moc"
