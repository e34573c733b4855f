// The game folder Save writes into, found in fake Steam installs under a
// temporary home folder.
#include "config_file.h"
#include "file_failure.h"
#include "home_folder.h"
#include "save_folder.h"
#include "steam_libraries.h"
#include "vip_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include "pipe_rescue.h"

#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace bindsmith;

namespace {

// Begins with a slash and ends without one, so it can be put straight after a library path; the
// places that expect a folder to save into add the last separator themselves.
const QString kGame = QStringLiteral("/steamapps/common/Half-Life/cstrike");

// Steam's list of libraries in its newer form, one block per library.
QByteArray newFormList(const QStringList& libraries)
{
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (qsizetype index = 0; index < libraries.size(); ++index) {
        // The path goes in unescaped, so callers must pass paths without quotes or backslashes.
        // The nested apps block and the empty label are there to be skipped: "10" and "1234" must
        // not be taken for a library number and its path.
        text += "\t\"" + QByteArray::number(index) + "\"\n\t{\n\t\t\"path\"\t\t\""
                + libraries[index].toUtf8() + "\"\n\t\t\"label\"\t\t\"\"\n"
                + "\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"1234\"\n\t\t}\n\t}\n";
    }
    return text + "}\n";
}

// Makes the missing parent folders first, because opening a file for writing does not create them.
// A failed QVERIFY marks the test as failed but returns from this helper only, and the calling
// test runs on.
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
    // Qt Test runs a slot once per row of the slot with the same name plus _data, and once if
    // there is none. The slots run in the order declared, in one process, so a test that changes
    // the environment, the registry or the current folder has to put it back.
    void readsSteamLibraryList_data();
    void readsSteamLibraryList();
    void findsTheGameInTheFirstLibraryThatHoldsIt_data();
    void findsTheGameInTheFirstLibraryThatHoldsIt();
    void followsTheHomeFolder();
    void findsTheGameOnWindows_data();
    void findsTheGameOnWindows();
    void readsOnlyRegularLibraryLists_data();
    void readsOnlyRegularLibraryLists();
    void homeFromTheUserDatabaseWithoutHome_data();
    void homeFromTheUserDatabaseWithoutHome();
    void savesUnderAHomeNamedInAnotherEncoding();
};

void TestSaveFolder::readsSteamLibraryList_data()
{
    QTest::addColumn<QByteArray>("vdf");
    QTest::addColumn<QStringList>("libraries");

    QTest::newRow("newer form") << newFormList({"/home/p/.local/share/Steam", "/mnt/games"})
                                << QStringList{"/home/p/.local/share/Steam", "/mnt/games"};
    // Here a numbered key holds the path itself instead of a block. The other two keys also have
    // plain values, so a reader has to tell them apart by the key: "-12345" must not come out as a
    // library.
    QTest::newRow("older form") << QByteArray(R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1700000000"
	"ContentStatsID"		"-12345"
	"1"		"/mnt/games"
	"2"		"/media/more"
})") << QStringList{"/mnt/games", "/media/more"};
    // Both escapes are undone in the result: each doubled backslash becomes one, and a backslash
    // before a quote leaves just the quote.
    QTest::newRow("escaped backslashes and quotes")
        << QByteArray(R"("libraryfolders" { "0" { "path" "D:\\Steam \"Library\"" } })")
        << QStringList{R"(D:\Steam "Library")"};
    // The label comes before the path and looks like one, so taking the first value of the block
    // would give the wrong answer. The comments stand both before the root key and after a value
    // on the same line.
    QTest::newRow("comments and other keys") << QByteArray(R"(// written by Steam
"libraryfolders"
{
	"contentstatsid"	"1"
	"0" { "label" "/not/a/path" "path" "/mnt/games" // the first library
	}
})") << QStringList{"/mnt/games"};
    // The second path has no quotes, which ends the reading. The library already read is still
    // returned, so a damaged list costs no more than the part from the damage on.
    QTest::newRow("broken text keeps what came before")
        << QByteArray(R"("libraryfolders" { "0" { "path" "/mnt/games" } "1" { "path" /bare })")
        << QStringList{"/mnt/games"};
    // A value whose closing quote is missing is dropped, not returned as "/mnt/ga", since a path
    // cut short would name a different folder.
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
    // With nothing to find, the answer is still a path, the one under ~/.steam/steam, and not an
    // empty string. The next row expects the same when libraries are listed but none holds the
    // game.
    QTest::newRow("no Steam") << none << none << none << none << "%h/.steam/steam";
    QTest::newRow("libraries without the game")
        << none << QStringList{"%h/.local/share/Steam", "%o/a"} << none << none
        << "%h/.steam/steam";
    QTest::newRow("native install without a list")
        << none << none << none << QStringList{"%h/.local/share/Steam"} << "%h/.local/share/Steam";
    QTest::newRow("second library of the list")
        << none << QStringList{"%h/.local/share/Steam", "%o/a"} << none << QStringList{"%o/a"}
        << "%o/a";
    // gameIn names the two folders in the opposite order to the list, so the row passes only if
    // the order of the list decides, not the order in which the folders were made.
    QTest::newRow("first of two that hold it")
        << none << QStringList{"%o/a", "%o/b"} << none << QStringList{"%o/b", "%o/a"} << "%o/a";
    // The install holds the game too, yet the library in its list wins. The install itself is the
    // answer only when its list leads nowhere, as in the row without a list.
    QTest::newRow("listed library before the install")
        << none << QStringList{"%o/a"} << none << QStringList{"%h/.local/share/Steam", "%o/a"}
        << "%o/a";
    QTest::newRow("link's list before the native one")
        << QStringList{"%o/a"} << QStringList{"%o/b"} << none << QStringList{"%o/b", "%o/a"}
        << "%o/a";
    // The list entry ends in a slash and the expected path does not, so "%o/flat/" must not lead
    // to "flat//steamapps" in the result.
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
    // Takes the list by value because replaceInStrings changes it in place. For example
    // "%h/.local/share/Steam" becomes the temporary root followed by "/home/.local/share/Steam",
    // and "%o/a" becomes the root followed by "/outside/a".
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
        // An empty column writes no file at all, so such a row tests a missing list and not an
        // empty one. Writing a list also creates the install's steamapps folder, but not the
        // game's folder in it.
        if (!libraries.isEmpty())
            writeFile(home + install + QStringLiteral("/steamapps/libraryfolders.vdf"),
                      newFormList(place(libraries)));
    }
    for (const QString& holder : place(gameIn))
        QVERIFY(QDir().mkpath(holder + kGame));
    // Hidden entries have to be asked for, as the Steam folders directly under the home folder
    // start with a dot. Taken after the set-up and before the call, so a difference later can only
    // come from the call.
    const QStringList before = QDir(home).entryList(QDir::AllEntries | QDir::Hidden);

    QCOMPARE(gameSaveFolderIn(home), place({library}).constFirst() + kGame + u'/');
    // Only looked for, never made.
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestSaveFolder::followsTheHomeFolder()
{
#ifdef Q_OS_WIN
    // The registry names the Steam install on Windows; this program's
    // Wine prefix is the test's own, so both are set and put back here.
    const QString fixed = QString::fromUtf16(kWindowsGameFolder);
    // The fixed folder goes before Steam's, so with it in place the first half could not be
    // tested. Skipping here also keeps the removal further down from deleting a game folder that
    // was there before.
    if (QFileInfo(fixed).isDir())
        QSKIP("C:\\Sierra\\Half-Life\\cstrike is there already: the Steam folder is not used");
    QTemporaryDir steam;
    QVERIFY(QDir().mkpath(steam.path() + kGame));
    QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                       QSettings::NativeFormat);
    // An invalid QVariant records that the value did not exist. It is then removed at the end,
    // where writing it back would leave an empty SteamPath behind.
    const QVariant oldSteam = registry.value(QStringLiteral("SteamPath"));
    registry.setValue(QStringLiteral("SteamPath"), steam.path());
    registry.sync();
    const QString fromSteam = gameSaveFolder();
    // The registry still names the Steam install that holds the game, so the second answer shows
    // that the fixed folder wins when both are there.
    QVERIFY(QDir().mkpath(fixed));
    const QString fromFixed = gameSaveFolder();
    QVERIFY(QDir(QStringLiteral("C:/Sierra")).removeRecursively());
    if (oldSteam.isValid())
        registry.setValue(QStringLiteral("SteamPath"), oldSteam);
    else
        registry.remove(QStringLiteral("SteamPath"));

    // The comparisons wait until the registry and the folder are put back, because a failed
    // QCOMPARE leaves the function at once and would skip that.
    QCOMPARE(fromSteam, QDir::toNativeSeparators(steam.path() + kGame) + u'\\');
    QCOMPARE(fromFixed, fixed);
#else
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.path() + QStringLiteral("/.local/share/Steam") + kGame));
    const QByteArray oldHome = qgetenv("HOME");
    // HOME is changed for the whole process, so it is put back right after the call and before the
    // comparison, which may return early.
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString folder = gameSaveFolder();
    qputenv("HOME", oldHome);
    QCOMPARE(folder, home.path() + QStringLiteral("/.local/share/Steam") + kGame + u'/');
#endif
}

void TestSaveFolder::findsTheGameOnWindows_data()
{
    // In the paths, %s stands for the Steam install and %o for a folder
    // outside it; the list is the install's libraryfolders.vdf.
    QTest::addColumn<bool>("fixedThere");
    QTest::addColumn<QString>("install"); // the registry's SteamPath
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("gameIn");
    QTest::addColumn<QString>("found"); // empty: the fixed folder

    const QStringList none;
    // Both places hold the game, and the empty last column asks for the fixed one. This is the
    // order of preference that the other rows, without the fixed folder, cannot show.
    QTest::newRow("fixed folder there") << true << "%s" << none << QStringList{"%s"} << "";
    QTest::newRow("no Steam") << false << "" << none << none << "";
    QTest::newRow("Steam without the game") << false << "%s" << QStringList{"%o/a"} << none << "";
    QTest::newRow("game in the install") << false << "%s" << none << QStringList{"%s"} << "%s";
    // The install is listed first but lacks the game, so the search must go on to the second entry
    // and not stop at the first folder that exists.
    QTest::newRow("game in a listed library")
        << false << "%s" << QStringList{"%s", "%o/a"} << QStringList{"%o/a"} << "%o/a";
    QTest::newRow("first listed library that holds it")
        << false << "%s" << QStringList{"%o/b", "%o/a"} << QStringList{"%o/a", "%o/b"} << "%o/b";
}

void TestSaveFolder::findsTheGameOnWindows()
{
    QFETCH(bool, fixedThere);
    QFETCH(QString, install);
    QFETCH(QStringList, list);
    QFETCH(QStringList, gameIn);
    QFETCH(QString, found);

    QTemporaryDir root;
    const QString steam = root.filePath(QStringLiteral("Steam"));
    const auto place = [&](QString path) {
        return path.replace(QStringLiteral("%s"), steam)
            .replace(QStringLiteral("%o"), root.filePath(QStringLiteral("outside")));
    };
    // Ends in a slash because it is expected back exactly as passed in, forward slashes included,
    // even where the native separator is a backslash.
    const QString fixed = root.filePath(QStringLiteral("Sierra/Half-Life/cstrike/"));
    if (fixedThere)
        QVERIFY(QDir().mkpath(fixed));
    if (!list.isEmpty()) {
        QStringList libraries;
        for (const QString& library : list)
            libraries.append(place(library));
        writeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"), newFormList(libraries));
    }
    for (const QString& holder : gameIn)
        QVERIFY(QDir().mkpath(place(holder) + kGame));

    // A folder found through Steam comes back with native separators and one at the end. On Unix
    // the conversion changes nothing, so the same expectation holds on both systems.
    const QString expected
        = found.isEmpty() ? fixed
                          : QDir::toNativeSeparators(place(found) + kGame) + QDir::separator();
    // The fixed folder and the registry's value are passed in as arguments, so these rows need
    // neither a registry nor a real C: drive and run on any platform.
    QCOMPARE(gameSaveFolderOnWindows(fixed, place(install)), expected);
}

void TestSaveFolder::readsOnlyRegularLibraryLists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("socket") << "socket";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a pipe") << "link to a pipe";
}

void TestSaveFolder::readsOnlyRegularLibraryLists()
{
#ifdef Q_OS_UNIX
    // Anything but a regular file where the list should be counts as no
    // list: the game is still found in the install itself, and a pipe that
    // nothing writes into does not hold the start of the program.
    QFETCH(QString, kind);
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString install = home + QStringLiteral("/.local/share/Steam");
    QVERIFY(QDir().mkpath(install + kGame));
    const QString list = install + QStringLiteral("/steamapps/libraryfolders.vdf");
    const QString pipe = root.filePath(QStringLiteral("pipe"));
    // Made outside the install for every kind: the "pipe" row moves it into place, the "link to a
    // pipe" row points at it, and the other two leave it where it is.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Stays -1 unless the socket row opens one, which decides whether there is something to close
    // later. The name hides the system function, hence the call as ::socket.
    int socket = -1;
    if (kind == u"pipe") {
        QVERIFY(QFile::rename(pipe, list));
    } else if (kind == u"link to a pipe") {
        QVERIFY(QFile::link(pipe, list));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(list));
    } else {
        // Bound by a relative name: a socket's path has a small limit.
        const QString startFolder = QDir::currentPath();
        // The bind creates the socket file in the current folder. That folder belongs to the whole
        // process, so it is set back straight after the bind.
        QVERIFY(QDir::setCurrent(install + QStringLiteral("/steamapps")));
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, "libraryfolders.vdf");
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        QVERIFY(QDir::setCurrent(startFolder));
    }

    // Started before the call under test, since that call is the one that could block. The
    // canonical path follows the link, so the rescue is given the pipe itself in both pipe rows.
    bindsmith::testing::PipeRescue rescue(
        bindsmith::testing::PipeRescue::writerComesAndGoes(QFileInfo(list).canonicalFilePath()));
    const QString folder = gameSaveFolderIn(home);
    const bool rescued = rescue.finish();
    // Closed before the checks, which may return early. The socket's file stays until the
    // temporary folder is removed.
    if (socket >= 0)
        ::close(socket);
    QVERIFY2(!rescued, "the list held the start until something wrote into it");
    QCOMPARE(folder, install + kGame + u'/');
#else
    QSKIP("pipes and sockets in the file system are a Unix thing");
#endif
}

void TestSaveFolder::homeFromTheUserDatabaseWithoutHome_data()
{
    QTest::addColumn<bool>("unset");
    QTest::addColumn<QByteArray>("home");
    QTest::newRow("HOME unset") << true << QByteArray();
    QTest::newRow("HOME empty") << false << QByteArray();
}

void TestSaveFolder::homeFromTheUserDatabaseWithoutHome()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QFETCH(bool, unset);
    QFETCH(QByteArray, home);
    const passwd* user = ::getpwuid(::getuid());
    QVERIFY(user && user->pw_dir);
    // getpwuid returns a pointer to storage that a later call may overwrite, so the name is copied
    // out at once. Cleaning turns an entry such as "/home/p/" into "/home/p", the form the
    // comparisons below build on.
    const QString databaseHome = QDir::cleanPath(QFile::decodeName(user->pw_dir));

    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    if (unset)
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    // When set, it would decide where the settings file is, and the home folder would not show in
    // that path.
    qunsetenv("XDG_CONFIG_HOME");
    const QString folder = gameSaveFolder();
    const QString settings = VipSettings::defaultFilePath();
    qputenv("HOME", oldHome);
    // An old value that was empty is left unset; the XDG rules give both the same meaning.
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    // Shown in error boxes: never with a doubled separator.
    QVERIFY2(!folder.contains(QStringLiteral("//")), qPrintable(folder));
    QVERIFY2(!settings.contains(QStringLiteral("//")), qPrintable(settings));
    // With a home of "/" the prefix is empty, which gives "/.config/bindsmith/vip.ini" and not
    // "//.config/bindsmith/vip.ini". With "/home/p" it is kept whole.
    const QString prefix = databaseHome == u"/" ? QString() : databaseHome;
    // Only the start and the end are checked, because the part between depends on which Steam
    // installs the user running the test really has.
    QVERIFY2(folder.startsWith(prefix + u'/') && folder.endsWith(kGame + u'/'), qPrintable(folder));
    QCOMPARE(settings, prefix + QStringLiteral("/.config/bindsmith/vip.ini"));
#else
    QSKIP("the user database and HOME are Unix's");
#endif
}

void TestSaveFolder::savesUnderAHomeNamedInAnotherEncoding()
{
#ifdef Q_OS_LINUX
    // A home folder named in Latin-1 ("café" as c a f 0xE9), which is not
    // UTF-8, the only encoding the toolkit reads file names in; the game's
    // folder made in it with the file system's own bytes.
    QTemporaryDir base;
    const QByteArray home = QFile::encodeName(base.path()) + "/caf\xE9";
    // The path is built from bytes throughout. Going through QString would lose the 0xE9 and name
    // another folder.
    const QByteArray game = home + "/.steam/steam" + QFile::encodeName(kGame);
    // QTemporaryDir cannot name what is inside the folder to remove it.
    struct RemovedAtTheEnd {
        QByteArray path;
        // Runs on every way out, a failed check included, and before base is destroyed, as locals
        // go in reverse order. FTW_DEPTH visits the contents before their folder, so each folder
        // is empty when removed; FTW_PHYS does not follow links.
        ~RemovedAtTheEnd()
        {
            ::nftw(
                path.constData(),
                [](const char* name, const struct stat*, int, FTW*) { return ::remove(name); }, 16,
                FTW_DEPTH | FTW_PHYS);
        }
    } const removed{home};
    // Grows the path part by part and makes each folder from the home folder down, seven in all.
    // Shorter paths do not start with home and are skipped, since those folders exist already.
    QByteArray made;
    for (const QByteArray& part : game.split('/')) {
        made += part + '/';
        if (made.startsWith(home))
            QCOMPARE(::mkdir(made.constData(), 0700), 0);
    }

    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
    const QString folder = gameSaveFolder();
    const QString settings = VipSettings::defaultFilePath();
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);

    // Save writes where asked, into the folder of those very bytes.
    const QByteArray script = "bind \"w\" \"+forward\"\n";
    // The call returns something that counts as false on success. The folder already ends in a
    // separator, so the file name can follow directly.
    QVERIFY(!writeConfigFile(folder + QStringLiteral("my.cfg"), script));
    const QByteArray written = game + "/my.cfg";
    // Opened with the system call and the original bytes, so the file is found only if it was
    // written into that exact folder.
    const int fd = ::open(written.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY2(fd >= 0, written.constData());
    // One byte longer than the script: the script has 20 bytes and the buffer 21, so a longer file
    // gives 21 bytes and fails the comparison instead of being cut to fit.
    QByteArray read(script.size() + 1, '\0');
    const ssize_t got = ::read(fd, read.data(), static_cast<std::size_t>(read.size()));
    ::close(fd);
    QCOMPARE(read.left(got), script);
    // The settings file is looked for there too, not in a folder of another
    // name.
    QCOMPARE(shownPath(settings),
             QFile::decodeName(home) + QStringLiteral("/.config/bindsmith/vip.ini"));

    // Shown by its own name, as best as it can be: U+FFFD for the byte the
    // toolkit cannot read.
    const QString shownGame = QFile::decodeName(game);
    // Makes sure the name really cannot be decoded; otherwise the two comparisons after it would
    // pass without testing anything.
    QVERIFY(shownGame.contains(QChar::ReplacementCharacter));
    QCOMPARE(shownPath(folder), shownGame + u'/');
    // The folder "no" does not exist, and the message has to show the same readable name as
    // shownPath does, not the form in which the path carries its bytes.
    QCOMPARE(failureText(FileFailure::CannotCreate, folder + QStringLiteral("no/such.cfg")),
             QStringLiteral("Cannot create file ") + shownGame + QStringLiteral("/no/such.cfg."));

#else
    QSKIP("the toolkit reads file names as UTF-8 on Linux; elsewhere they are UTF-16 or "
          "normalised UTF-8");
#endif
}

// Runs with a QCoreApplication, so no display is needed. The class is declared in a .cpp file,
// which is why moc's output has to be included below it.
QTEST_GUILESS_MAIN(TestSaveFolder)
#include "test_save_folder.moc"
