// What the game does at its next start, played from small game folders laid
// out in temporary folders: the order the files run in, the search path, the
// names exec refuses, loops, aliases, what undoes a bind, the script's keys
// taken by a later file, the marks of a server; and Take off, byte for byte.
#include "backup_store.h"
#include "file_fixtures.h"
#include "next_start_folder.h"
#include "server_marks.h"
#include "take_off_line.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

// Handed to readNextStart as the script's file name. The row about keys taken by a later line lays
// out a file of this very name; with another name there, its "taken" notes would not appear.
const std::string kScript = "bindsmith.cfg";

// A game folder: "cstrike/name.cfg|its lines" for each file, the lines
// joined by line feeds.
struct Game {
    // Has to be declared before mod, whose initializer asks it for a path. It also owns the folder
    // on disk, so the files last as long as the Game does.
    QTemporaryDir root;
    // Ends with a slash, so tests append file names to it directly.
    QString mod = root.filePath(QStringLiteral("Half-Life/cstrike/"));

    // Paths count from Half-Life, not from the mod folder, so an entry can also land in valve, in
    // cstrike_addon or, as "x.cfg", beside the mod folders.
    explicit Game(const QStringList& files)
    {
        // Made even when no entry names it, since play() reads from there.
        QDir().mkpath(mod);
        for (const QString& file : files) {
            // Only the first bar parts path from text; later ones would belong to the text.
            const qsizetype bar = file.indexOf(u'|');
            const QString path = root.filePath(QStringLiteral("Half-Life/") + file.left(bar));
            QDir().mkpath(QFileInfo(path).path());
            writeFile(path, file.mid(bar + 1).toUtf8());
        }
    }
    NextStart play() const { return readNextStart(mod, kScript).start; }

    // Every file under the game's folder with its bytes.
    QStringList snapshot() const
    {
        QStringList files;
        // Walks from the temporary root, hidden files included, so a file written beside the mod
        // folder would show up as well.
        QDirIterator each(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            const QString path = each.next();
            // Hex keeps any byte, NUL included, comparable and printable in a failure message.
            files << path + u'=' + QString::fromLatin1(readAll(path).toHex());
        }
        // QDirIterator promises no order, and two snapshots have to compare equal as lists.
        files.sort();
        return files;
    }
};

// Each note starts with a blank, so the result is appended straight to a row's text: an unbound
// key ends in " undone:unbind", a row without notes gets nothing.
QString noteLetters(const std::vector<RowNote>& notes)
{
    QString letters;
    for (const RowNote& note : notes) {
        switch (note.kind) {
        case RowNoteKind::Undone:
            letters += QStringLiteral(" undone:") + QString::fromStdString(note.word);
            break;
        case RowNoteKind::TakenFromScript:
            letters += QStringLiteral(" taken");
            break;
        case RowNoteKind::ServerMark:
            letters += QStringLiteral(" server");
            break;
        case RowNoteKind::UnknownAlias:
            letters += QStringLiteral(" alias:") + QString::fromStdString(note.word);
            break;
        }
    }
    return letters;
}

// "key=command@file:line notes", one a row.
QStringList rowsOf(const NextStart& start, const std::vector<NextStartRow>& rows)
{
    // Rows keep the order in which NextStart lists them, so the comparisons check that order too.
    // A key bound to nothing shows as "k=@config.cfg:4", with no text between the two signs.
    QStringList shown;
    for (const NextStartRow& row : rows)
        shown << QString::fromStdString(row.name + '=' + row.value + '@'
                                        + start.placeText(row.setBy))
                     + noteLetters(row.notes);
    return shown;
}

// The switch has no default, so a compiler can warn when a new kind is left out; the return after
// it serves values outside the enumerators.
QString kindName(ChainNoteKind kind)
{
    switch (kind) {
    case ChainNoteKind::MissingFile:
        return QStringLiteral("missing");
    case ChainNoteKind::RefusedName:
        return QStringLiteral("refused");
    case ChainNoteKind::NotAConfig:
        return QStringLiteral("notcfg");
    case ChainNoteKind::UnreadableFile:
        return QStringLiteral("unreadable");
    case ChainNoteKind::OutOfFolder:
        return QStringLiteral("outside");
    case ChainNoteKind::Loop:
        return QStringLiteral("loop");
    case ChainNoteKind::AliasLoop:
        return QStringLiteral("aliasloop");
    case ChainNoteKind::UnknownAlias:
        return QStringLiteral("alias");
    case ChainNoteKind::TakenFromScript:
        return QStringLiteral("taken");
    case ChainNoteKind::LaunchOptions:
        return QStringLiteral("launch");
    case ChainNoteKind::UserconfigNotRun:
        return QStringLiteral("userconfig");
    }
    return {};
}

// "kind:name@file:line", the launch options' line left out.
QStringList notesOf(const NextStart& start)
{
    QStringList shown;
    for (const ChainNote& note : start.notes) {
        // Every start carries this note, so the tables would have to repeat it in each row;
        // chain() counts it on its own instead.
        if (note.kind == ChainNoteKind::LaunchOptions)
            continue;
        QString text = kindName(note.kind) + u':' + QString::fromStdString(note.name);
        // This note is about a file that no line runs, so there is no place to print.
        if (note.kind != ChainNoteKind::UserconfigNotRun)
            text += u'@' + QString::fromStdString(start.placeText(note.place));
        shown << text;
    }
    return shown;
}

// The start of a real game-written config.cfg, then a line, then its end.
QString gameConfig(const QString& lines)
{
    return QStringLiteral("cstrike/config.cfg|// This file is overwritten whenever you change your "
                          "user settings in the game.\n// Add custom configurations to the file "
                          "\"userconfig.cfg\".\n\nunbindall\n")
           + lines + QStringLiteral("\nexec userconfig.cfg\n");
}

} // namespace

// Two kinds of test share this class. The chain and mark tests lay out a Game, play it once and
// compare the result as text made by rowsOf and notesOf. The Take off tests need no game folder:
// they work on a single config.cfg with a backup store beside it and compare bytes.
class TestNextStart final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chain_data();
    void chain();
    void linksOutOfTheFolderAndOtherUnreadableFiles();
    void serverMarksFollowTheirTable_data();
    void serverMarksFollowTheirTable();
    void takeOffRemovesTheLineAlone_data();
    void takeOffRemovesTheLineAlone();
    void takeOffRefusesALineThatChanged();
};

void TestNextStart::chain_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("config.cfg's unbindall undoes autoexec.cfg")
        << QStringList{QStringLiteral("cstrike/autoexec.cfg|bind k \"+jump\""),
                       gameConfig(QStringLiteral("bind \"SPACE\" \"+jump\""))}
        << QStringList{QStringLiteral("k=@config.cfg:4 undone:unbindall"),
                       QStringLiteral("space=+jump@config.cfg:5")}
        << QStringList{} << QStringList{};
    QTest::newRow("an exec runs its whole file before the next line")
        << QStringList{gameConfig({}),
                       QStringLiteral(
                           "cstrike/userconfig.cfg|bind x slot1\nexec b.cfg\nbind y slot2"),
                       QStringLiteral("cstrike/b.cfg|bind y slot3; bind x slot4")}
        << QStringList{QStringLiteral("x=slot4@b.cfg:1"),
                       QStringLiteral("y=slot2@userconfig.cfg:3")}
        << QStringList{} << QStringList{};
    // a.cfg is only in valve. b.cfg is in valve and cstrike_addon, and the variant wins; c.cfg is
    // in cstrike and cstrike_hd, and the mod wins. Places in the mod folder are printed without a
    // folder name.
    QTest::newRow("the search path: the mod first, its variants, valve last")
        << QStringList{gameConfig({}),
                       QStringLiteral("cstrike/userconfig.cfg|exec a.cfg\nexec b.cfg\nexec c.cfg"),
                       QStringLiteral("valve/a.cfg|bind a +attack"),
                       QStringLiteral("valve/b.cfg|bind b +attack"),
                       QStringLiteral("cstrike_addon/b.cfg|bind b +attack2"),
                       QStringLiteral("cstrike/c.cfg|bind c +reload"),
                       QStringLiteral("cstrike_hd/c.cfg|bind c +use")}
        << QStringList{QStringLiteral("a=+attack@valve/a.cfg:1"),
                       QStringLiteral("b=+attack2@cstrike_addon/b.cfg:1"),
                       QStringLiteral("c=+reload@c.cfg:1")}
        << QStringList{} << QStringList{};
    // The file is found as mykeys.cfg, but the place shows the name as the exec line wrote it.
    QTest::newRow("letter case of a name, as the game's file system on Linux finds it")
        << QStringList{gameConfig({}), QStringLiteral("cstrike/userconfig.cfg|exec MyKeys.CFG"),
                       QStringLiteral("cstrike/mykeys.cfg|bind m +use")}
        << QStringList{QStringLiteral("m=+use@MyKeys.CFG:1")} << QStringList{} << QStringList{};
    // Neither autoexec.cfg nor userconfig.cfg exists here, although the config's last line runs
    // the latter. Only gone.cfg is noted.
    QTest::newRow("missing autoexec.cfg and userconfig.cfg are silent, others not")
        << QStringList{gameConfig(QStringLiteral("exec gone.cfg"))} << QStringList{}
        << QStringList{} << QStringList{QStringLiteral("missing:gone.cfg@config.cfg:5")};
    // x.cfg and notes.txt do exist, so these two are turned down for their names and not for being
    // missing. A wrong ending gives "notcfg", a forbidden path or character "refused".
    QTest::newRow("names the game's exec refuses")
        << QStringList{gameConfig({}),
                       QStringLiteral("cstrike/userconfig.cfg|exec ../x.cfg\nexec \"a\\b.cfg\"\n"
                                      "exec notes.txt\nexec /abs.cfg\nexec c~.cfg"),
                       QStringLiteral("x.cfg|bind x out"),
                       QStringLiteral("cstrike/notes.txt|bind n x")}
        << QStringList{} << QStringList{}
        << QStringList{QStringLiteral("refused:../x.cfg@userconfig.cfg:1"),
                       QStringLiteral("refused:a\\b.cfg@userconfig.cfg:2"),
                       QStringLiteral("notcfg:notes.txt@userconfig.cfg:3"),
                       QStringLiteral("refused:/abs.cfg@userconfig.cfg:4"),
                       QStringLiteral("refused:c~.cfg@userconfig.cfg:5")};
    QTest::newRow("a file running itself is stopped, once")
        << QStringList{gameConfig({}), QStringLiteral("cstrike/userconfig.cfg|bind a slot1\nexec "
                                                      "userconfig.cfg\nbind b slot2")}
        << QStringList{QStringLiteral("a=slot1@userconfig.cfg:1"),
                       QStringLiteral("b=slot2@userconfig.cfg:3")}
        << QStringList{} << QStringList{QStringLiteral("loop:userconfig.cfg@userconfig.cfg:2")};
    QTest::newRow("two files running each other")
        << QStringList{gameConfig({}), QStringLiteral("cstrike/userconfig.cfg|exec a.cfg"),
                       QStringLiteral("cstrike/a.cfg|exec b.cfg"),
                       QStringLiteral("cstrike/b.cfg|exec a.cfg")}
        << QStringList{} << QStringList{} << QStringList{QStringLiteral("loop:a.cfg@b.cfg:1")};
    // Aliases are judged once all files have run: "defined" gets its alias only in userconfig.cfg,
    // after the bind, and is not noted. never.cfg is in the folder but nothing runs it, so buy_ak
    // stays unknown. The chain's note names the key, the row's note the alias.
    QTest::newRow("an alias no file run at start defines")
        << QStringList{gameConfig(QStringLiteral("bind \"F\" \"+myjump\"\nbind \"G\" \"+attack\"\n"
                                                 "bind \"H\" \"buy_ak\"\nbind \"J\" \"defined\"")),
                       QStringLiteral("cstrike/userconfig.cfg|alias defined \"say hi\""),
                       QStringLiteral("cstrike/never.cfg|alias buy_ak \"buy ak47\"")}
        << QStringList{QStringLiteral("f=+myjump@config.cfg:5 alias:+myjump"),
                       QStringLiteral("g=+attack@config.cfg:6"),
                       QStringLiteral("h=buy_ak@config.cfg:7 alias:buy_ak"),
                       QStringLiteral("j=defined@config.cfg:8")}
        << QStringList{}
        << QStringList{QStringLiteral("alias:f@config.cfg:5"),
                       QStringLiteral("alias:h@config.cfg:7")};
    QTest::newRow("an alias run at start binds where it runs")
        << QStringList{gameConfig({}), QStringLiteral("cstrike/userconfig.cfg|alias setup \"bind z "
                                                      "+duck; sensitivity 2\"\n\nsetup")}
        << QStringList{QStringLiteral("z=+duck@userconfig.cfg:3")}
        << QStringList{QStringLiteral("sensitivity=2@userconfig.cfg:3")} << QStringList{};
    // The first pass binds q and then calls a again. That second call is noted and dropped, and
    // the bind stays.
    QTest::newRow("an alias running itself is stopped")
        << QStringList{gameConfig({}),
                       QStringLiteral("cstrike/userconfig.cfg|alias a \"bind q +duck; a\"\na")}
        << QStringList{QStringLiteral("q=+duck@userconfig.cfg:2")} << QStringList{}
        << QStringList{QStringLiteral("aliasloop:a@userconfig.cfg:2")};
    QTest::newRow("the script's key and setting taken by a later line")
        << QStringList{gameConfig({}),
                       QStringLiteral(
                           "cstrike/userconfig.cfg|exec bindsmith.cfg\nbind q \"say hi\"\n"
                           "sensitivity \"3\"\nunbind e"),
                       QStringLiteral("cstrike/bindsmith.cfg|bind q +jump\nsensitivity 2\nbind e "
                                      "+use\nbind w +forward")}
        << QStringList{QStringLiteral("q=say hi@userconfig.cfg:2 taken"),
                       QStringLiteral("e=@userconfig.cfg:4 undone:unbind"),
                       QStringLiteral("w=+forward@bindsmith.cfg:4")}
        << QStringList{QStringLiteral("sensitivity=3@userconfig.cfg:3 taken")}
        << QStringList{QStringLiteral("taken:q@bindsmith.cfg:1"),
                       QStringLiteral("taken:sensitivity@bindsmith.cfg:2")};
    QTest::newRow("nothing after a NUL byte runs")
        << QStringList{gameConfig(QStringLiteral("bind \"A\" \"+moveleft\"") + QChar(0)
                                  + QStringLiteral("\nbind \"B\" \"buy\""))}
        << QStringList{QStringLiteral("a=+moveleft@config.cfg:5")} << QStringList{}
        << QStringList{};
    QTest::newRow("a CR is no line end; // hides no later command")
        << QStringList{gameConfig({}),
                       QStringLiteral(
                           "cstrike/userconfig.cfg|bind a slot1\r\n// old; bind b slot2\r\n")}
        << QStringList{QStringLiteral("a=slot1@userconfig.cfg:1"),
                       QStringLiteral("b=slot2@userconfig.cfg:2")}
        << QStringList{} << QStringList{};
    QTest::newRow("empty quoted words")
        << QStringList{gameConfig(QStringLiteral("\"\" x\nbind \"q\" \"\"\nbind r \"\" +jump\n"
                                                 "alias \"\" y\nexec \"\""))}
        << QStringList{QStringLiteral("r= +jump@config.cfg:7")} << QStringList{}
        << QStringList{QStringLiteral("notcfg:@config.cfg:9")};
    // Written without gameConfig, whose last line would run userconfig.cfg. The bind of b must
    // therefore not appear.
    QTest::newRow("a userconfig.cfg that no file runs")
        << QStringList{QStringLiteral("cstrike/config.cfg|unbindall\nbind \"A\" \"+moveleft\""),
                       QStringLiteral("cstrike/userconfig.cfg|bind b buy")}
        << QStringList{QStringLiteral("a=+moveleft@config.cfg:2")} << QStringList{}
        << QStringList{QStringLiteral("userconfig:userconfig.cfg")};
    // The connect in userconfig.cfg is the same kind of command as the marked one, so the file
    // alone makes the difference.
    QTest::newRow("server marks only on config.cfg's binds")
        << QStringList{gameConfig(QStringLiteral("bind \"F9\" \"connect 1.2.3.4:27015\"\n"
                                                 "bind \"F10\" \"say_team hi\"")),
                       QStringLiteral("cstrike/userconfig.cfg|bind F11 \"connect 5.6.7.8\"")}
        << QStringList{QStringLiteral("f9=connect 1.2.3.4:27015@config.cfg:5 server"),
                       QStringLiteral("f10=say_team hi@config.cfg:6"),
                       QStringLiteral("f11=connect 5.6.7.8@userconfig.cfg:1")}
        << QStringList{} << QStringList{};
    // A setinfo row is named by the command and its key together, which keeps it apart from a
    // setting of the same name. echo sets nothing and gives no row.
    QTest::newRow("setinfo keys and settings, their first word only")
        << QStringList{gameConfig(
               QStringLiteral("name \"John Smith\"\nsetinfo \"_vgui_menus\" \"0\"\n"
                              "echo hello world"))}
        << QStringList{}
        << QStringList{QStringLiteral("name=John Smith@config.cfg:5"),
                       QStringLiteral("setinfo _vgui_menus=0@config.cfg:6")}
        << QStringList{};
}

void TestNextStart::chain()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, notes);
    const Game game(files);
    // Taken before play(), so that a file the reading made, changed or removed shows up as a
    // difference.
    const QStringList before = game.snapshot();
    const NextStart start = game.play();
    // Reading writes nothing.
    QCOMPARE(game.snapshot(), before);
    QCOMPARE(rowsOf(start, start.keys), keys);
    QCOMPARE(rowsOf(start, start.settings), settings);
    QCOMPARE(notesOf(start), notes);
    // The launch options are said once, between autoexec.cfg and config.cfg.
    QCOMPARE(std::ranges::count(start.notes, ChainNoteKind::LaunchOptions, &ChainNote::kind), 1);
}

void TestNextStart::linksOutOfTheFolderAndOtherUnreadableFiles()
{
#ifndef Q_OS_UNIX
    QSKIP("links and pipes as the game folder may hold them are Unix's");
#else
    // A second temporary folder, so the link made below truly leads out of the game's folder.
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("far.cfg")), "bind far x\n");
    const Game game(
        {gameConfig({}), QStringLiteral("cstrike/userconfig.cfg|exec far.cfg\nexec pipe.cfg\n"
                                        "exec folder.cfg\nexec big.cfg\nbind a slot1")});
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("far.cfg")), game.mod + "far.cfg"));
    // Opening a pipe that nobody writes to would wait without end, so the reader has to tell it
    // from a plain file before it reads; a mistake here shows as a hanging test.
    QVERIFY(mkfifo(QFile::encodeName(game.mod + "pipe.cfg").constData(), 0600) == 0);
    QVERIFY(QDir().mkpath(game.mod + "folder.cfg"));
    // Over the console's 16 KiB buffer: the game runs it line by line.
    QByteArray big;
    // Stops at the first size above 16384 bytes. Every line added is whole and ends with a line
    // feed.
    while (big.size() <= 16 * 1024)
        big += "bind b \"+jump\" // a long comment to fill the file up some more\n";
    writeFile(game.mod + "big.cfg", big);

    const NextStart start = game.play();
    QCOMPARE(notesOf(start),
             (QStringList{QStringLiteral("outside:far.cfg@userconfig.cfg:1"),
                          QStringLiteral("unreadable:pipe.cfg@userconfig.cfg:2"),
                          QStringLiteral("unreadable:folder.cfg@userconfig.cfg:3")}));
    // Each line of big.cfg binds b again, so the last one sets it, and its number equals the count
    // of line feeds. The row for a shows that the chain goes on after three files it could not
    // read.
    QCOMPARE(rowsOf(start, start.keys),
             (QStringList{QStringLiteral("b=+jump@big.cfg:%1").arg(big.count('\n')),
                          QStringLiteral("a=slot1@userconfig.cfg:5")}));
#endif
}

void TestNextStart::serverMarksFollowTheirTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("marked");
    // The rows are made from the program's own table, so a kind added there is tested without a
    // change here.
    const auto kinds = serverMarkKinds();
    for (std::size_t at = 0; at < kinds.size(); ++at) {
        const QString name = QString::fromUtf8(kinds[at].command);
        const QString withAddress = name + QStringLiteral(" visit 93.184.216.34:27015 now");
        // Printed with %s, so the table's command names have to end with a NUL.
        QTest::addRow("%s with an address", kinds[at].command.data())
            << int(at) << withAddress << true;
        // Checks two things at once: letter case does not matter, and a command behind a semicolon
        // in the same bind is seen.
        QTest::addRow("%s in capitals, after another command", kinds[at].command.data())
            << int(at) << QStringLiteral("+jump; ") + withAddress.toUpper() << true;
        // The bare command is marked only when its kind does without an address.
        QTest::addRow("%s alone", kinds[at].command.data())
            << int(at) << name << !kinds[at].needsAddress;
        if (!kinds[at].harmlessWith.empty())
            QTest::addRow("%s as the game binds it", kinds[at].command.data())
                << int(at) << name + u' ' + QString::fromUtf8(kinds[at].harmlessWith) << false;
    }
    // Kind -1 expects a mark but ties it to no entry of the table. Kind -2 expects none. Below 0
    // the test leaves out the comparison with the table.
    QTest::newRow("a web address said") << -1 << QStringLiteral("say www.example.org") << true;
    QTest::newRow("a game command") << -2 << QStringLiteral("+attack") << false;
    QTest::newRow("a version number said") << -2 << QStringLiteral("say 1.6") << false;
}

void TestNextStart::serverMarksFollowTheirTable()
{
    QFETCH(int, kind);
    QFETCH(QString, command);
    QFETCH(bool, marked);
    const Game game({gameConfig(QStringLiteral("bind \"F9\" \"%1\"").arg(command))});
    const NextStart start = game.play();
    // Key names are kept in lower case: the bind says F9, the lookup f9.
    const NextStartRow* f9 = start.key("f9");
    QVERIFY(f9);
    const auto mark = std::ranges::find(f9->notes, RowNoteKind::ServerMark, &RowNote::kind);
    QCOMPARE(mark != f9->notes.end(), marked);
    // Compares addresses, not contents: the note points at the table's own entry, which requires
    // serverMarkKinds() to give the same storage on each call. The comparison above has already
    // shown that mark is not the end.
    if (kind >= 0 && marked)
        QCOMPARE(mark->mark, &serverMarkKinds()[std::size_t(kind)]);
}

void TestNextStart::takeOffRemovesTheLineAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("a CR LF line amid others")
        << QByteArray("unbindall\r\nbind \"F9\" \"connect 1.2.3.4\"\r\nexec userconfig.cfg\r\n")
        << 2 << QByteArray("unbindall\r\nexec userconfig.cfg\r\n");
    QTest::newRow("the last line without a line end")
        << QByteArray("bind a 1\nbind F9 quit") << 2 << QByteArray("bind a 1\n");
    // The lengths are given because a literal would otherwise stop at its NUL. The first line has
    // 10 bytes, "unbind f9" and its line feed; 22 less 10 leaves the 12 expected. The line taken
    // off here is an unbind, not a bind.
    QTest::newRow("the first line, bytes beyond a NUL kept")
        << QByteArray("unbind f9\nx\0bind f9 y\n", 22) << 1 << QByteArray("x\0bind f9 y\n", 12);
    // These bytes are not valid UTF-8, so any detour through a QString decoded as such would
    // change them.
    QTest::newRow("bytes of another code page kept")
        << QByteArray("say \xcf\xf0\xe8\xe2\xe5\xf2\nbind \"f9\" \"say \xcf\xf0\"\n\xff\n") << 2
        << QByteArray("say \xcf\xf0\xe8\xe2\xe5\xf2\n\xff\n");
}

void TestNextStart::takeOffRemovesTheLineAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QByteArray, expected);
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("config.cfg"));
    writeFile(path, bytes);
    BackupStore store(root.filePath(QStringLiteral("backups")));
    bool asked = false;
    // The key is given as F9 while some rows write f9, so letter case must not matter. The
    // callback answers no and notes that it was called; a plain removal must not ask at all.
    const TakeOffResult result
        = takeOffLine(store, path, std::size_t(line), "F9", [&](const QString&, const QString&) {
              asked = true;
              return false;
          });
    // Cast to int so that a failure prints numbers for an enum QTest has no text for.
    QCOMPARE(int(result.outcome), int(TakeOffOutcome::Done));
    QVERIFY(!asked);
    QCOMPARE(readAll(path), expected);
    // One removal leaves one copy, and it holds the whole file as it was before.
    const std::vector<BackupCopy> copies = store.copies();
    QCOMPARE(copies.size(), std::size_t(1));
    QCOMPARE(store.bytesOf(copies.front()).bytes, bytes);
}

void TestNextStart::takeOffRefusesALineThatChanged()
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("config.cfg"));
    const QByteArray bytes("unbindall\nbind f8 quit\n");
    writeFile(path, bytes);
    BackupStore store(root.filePath(QStringLiteral("backups")));
    // The file has two lines. 0 lies before the first, 1 is unbindall, 2 binds another key, and 3
    // is past the last line feed; none of them is a line of f9.
    for (const std::size_t line :
         {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(3)}) {
        const TakeOffResult result = takeOffLine(store, path, line, "f9", {});
        QCOMPARE(int(result.outcome), int(TakeOffOutcome::LineChanged));
    }
    // A refusal comes before any writing: the file is untouched and no copy was made.
    QCOMPARE(readAll(path), bytes);
    QVERIFY(store.copies().empty());
}

QTEST_GUILESS_MAIN(TestNextStart)
#include "test_next_start.moc"
