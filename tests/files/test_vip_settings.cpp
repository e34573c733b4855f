// The VIP settings store: the built-in keys, unusable stored values, the
// access code kept only as a hash (Argon2id, or the older salted SHA-256), the
// file rewritten on a change, and the check that runs off the caller's thread.
#include "access_code_check.h"
#include "access_code_fixtures.h"
#include "file_fixtures.h"
#include "vip_settings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include "pipe_rescue.h"

#include <sys/stat.h>
#endif

using namespace bindsmith;

namespace {

// The tests that change codes by the dozen keep them at the least cost; those
// that check the cost itself keep the program's own.
const AccessCodeScheme& leastCost()
{
    // Made once and kept until the program ends, so callers may hold references into it, as
    // hashesAreArgon2idWithTheirOwnSalt does with the cost.
    static const AccessCodeScheme scheme = testing::leastCostScheme();
    return scheme;
}

// A settings file that starts with the [vip] section and an own reveal word
// and is padded with comment lines to exactly `size` bytes.
QByteArray settingsFileOfSize(qint64 size)
{
    // These two lines take 29 bytes, so size must be at least that. For 64 no comment line of 64
    // bytes fits any more (29 + 64 = 93) and 35 semicolons fill the rest.
    QByteArray bytes("[vip]\nrevealWord=open sesame\n");
    const QByteArray comment = "; " + QByteArray(61, 'x') + '\n';
    while (bytes.size() + comment.size() <= size)
        bytes += comment;
    // Between 0 and 63 bytes are missing here. They begin a new line with a semicolon, so they
    // read as one more comment.
    bytes += QByteArray(size - bytes.size(), ';');
    return bytes;
}

// The lines of a settings file in the older form, where the code is "oldcode"
// hashed as SHA-256 over a salt and the code.
QByteArray olderFormLines()
{
    // The salt goes in front of the code as raw bytes, and only the stored lines hold it in hex.
    // No section header is included, so callers place these lines under [vip] themselves.
    const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray hash
        = QCryptographicHash::hash(QByteArray(salt + "oldcode"), QCryptographicHash::Sha256);
    return "accessCodeSalt=" + salt.toHex() + "\naccessCodeHash=" + hash.toHex() + "\n";
}

} // namespace

// Lets Change be a column type in the table of changeSaysWhatTheNextStartReads.
Q_DECLARE_METATYPE(VipSettings::Change)

class TestVipSettings final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void settingsDefaultsWhenFileIsMissing_data();
    void settingsDefaultsWhenFileIsMissing();
    void settingsUnusableValuesStandForTheDefaults_data();
    void settingsUnusableValuesStandForTheDefaults();
    void settingsKeepOnlyASaltedHash();
    void settingsReadTheFileAsItIsNow();
    void theProgramKeepsTheInteractiveCost();
    void hashesAreArgon2idWithTheirOwnSalt();
    void argon2idStringsOfOtherLimitsAreUnusable_data();
    void argon2idStringsOfOtherLimitsAreUnusable();
    void changeFollowsWhatTheFileHolds_data();
    void changeFollowsWhatTheFileHolds();
    void olderFormWorksUntilTheNextChange();
    void pipeAsSettingsFileIsNoFile();
    void filesLargerThanASettingsFileAreBroken_data();
    void filesLargerThanASettingsFileAreBroken();
    void changeSaysWhatTheNextStartReads_data();
    void changeSaysWhatTheNextStartReads();

    void checkAnswersOnlyTheNewestText_data();
    void checkAnswersOnlyTheNewestText();
    void checkAnswersEachTextAskedInTurn();
    void checkGoneBeforeItsAnswer();

private:
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("vip.ini")); }

    QTemporaryDir m_folder;
    // Made anew by init for every test and every row while no file exists. Tests that write a file
    // first make a store of their own afterwards.
    std::unique_ptr<VipSettings> m_settings;
};

void TestVipSettings::initTestCase()
{
    // Keeps the standard folders apart from those of the user who runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void TestVipSettings::init()
{
    // The folder is shared by all tests, so what the last row left has to go first, the pipe of
    // pipeAsSettingsFileIsNoFile included.
    QFile::remove(settingsPath());
    m_settings = std::make_unique<VipSettings>(settingsPath(), leastCost());
}

void TestVipSettings::cleanup() { m_settings.reset(); }

// Near misses of the built-in code: it has to match exactly, with no trimming and no folding of
// case. The reveal word is a separate setting and opens nothing.
void TestVipSettings::settingsDefaultsWhenFileIsMissing_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("access code") << "quintor" << true;
    QTest::newRow("capital") << "Quintor" << false;
    QTest::newRow("blank before") << " quintor" << false;
    QTest::newRow("blank after") << "quintor " << false;
    QTest::newRow("longer") << "quintors" << false;
    QTest::newRow("shorter") << "quinto" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("reveal word") << "pyxle" << false;
}

void TestVipSettings::settingsDefaultsWhenFileIsMissing()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    // The store already exists at this point, so making it must not have created the file either.
    QVERIFY(!QFile::exists(settingsPath()));
    QCOMPARE(m_settings->revealWord(), QStringLiteral("pyxle"));
    QCOMPARE(m_settings->isAccessCode(code), accepted);
    QVERIFY(!QFile::exists(settingsPath())); // reading writes nothing
}

// Each row stores a single key. Where the value cannot be used, the built-in one takes its place,
// and in all rows the built-in code still opens.
void TestVipSettings::settingsUnusableValuesStandForTheDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("revealWord");

    QTest::newRow("own reveal word") << "vip/revealWord"
                                     << "abracadabra"
                                     << "abracadabra";
    // An empty word counts as none at all, not as a word that is empty.
    QTest::newRow("empty reveal word") << "vip/revealWord"
                                       << ""
                                       << "pyxle";
    QTest::newRow("hash not hex") << "vip/accessCodeHash"
                                  << "not a hash"
                                  << "pyxle";
    QTest::newRow("hash too short") << "vip/accessCodeHash"
                                    << "eec2dea1"
                                    << "pyxle";
    // Half of the older pair. Without its hash the salt says nothing about a code, so the built-in
    // one stays in force.
    QTest::newRow("salt without hash") << "vip/accessCodeSalt"
                                       << "00112233445566778899aabbccddeeff"
                                       << "pyxle";
    // Ends inside the salt, so the part with the hash is missing altogether.
    QTest::newRow("Argon2id string cut short") << "vip/accessCodeArgon2id"
                                               << "$argon2id$v=19$m=65536,t=2,p=1$U/YBZ4iaqAlh"
                                               << "pyxle";
    QTest::newRow("not an Argon2id string") << "vip/accessCodeArgon2id"
                                            << "hunter2"
                                            << "pyxle";
}

void TestVipSettings::settingsUnusableValuesStandForTheDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, revealWord);
    {
        // The block ends the QSettings before the store is made, as it writes the file at the
        // latest when it is destroyed.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    // A new store, because m_settings was made before this file existed.
    const VipSettings settings(settingsPath(), leastCost());
    QCOMPARE(settings.revealWord(), revealWord);
    // Holds for the row with an own reveal word too: setting one key leaves the other at its
    // default.
    QVERIFY(settings.isAccessCode(QStringLiteral("quintor")));
}

void TestVipSettings::settingsKeepOnlyASaltedHash()
{
    const QString newCode = QStringLiteral("Zebra-Crossing 42");
    QCOMPARE(m_settings->changeAccessCode(QStringLiteral("quintor"), newCode),
             VipSettings::Change::Changed);

    const QByteArray stored = testing::readAll(settingsPath());
    // The file has to show the hash and neither code in plain text, whether the new one or the one
    // it replaces.
    QVERIFY(stored.contains("$argon2id$"));
    QVERIFY(!stored.contains("Zebra"));
    QVERIFY(!stored.contains("quintor"));

    // In force at once, and for the next run that reads the file.
    const VipSettings* const thisRun = m_settings.get();
    // Built from the file alone, so it shows what was really stored, while thisRun could answer
    // from memory.
    const VipSettings nextRun(settingsPath(), leastCost());
    for (const VipSettings* settings : {thisRun, &nextRun}) {
        QVERIFY(settings->isAccessCode(newCode));
        QVERIFY(!settings->isAccessCode(QStringLiteral("quintor")));
        QVERIFY(!settings->isAccessCode(newCode.toLower()));
    }

    // The same code stored again is salted anew.
    QCOMPARE(m_settings->changeAccessCode(newCode, newCode), VipSettings::Change::Changed);
    QVERIFY(testing::readAll(settingsPath()) != stored);
}

void TestVipSettings::theProgramKeepsTheInteractiveCost()
{
    // The store as the program makes it: the compiled-in code opens it, and
    // a new code is kept at the interactive cost, which the next run takes.
    VipSettings settings(settingsPath(), AccessCodeScheme::interactive());
    QVERIFY(settings.isAccessCode(QStringLiteral("quintor")));
    QVERIFY(!AccessCodeHash::builtIn().argon2id().contains("quintor"));
    QCOMPARE(settings.changeAccessCode(QStringLiteral("quintor"), QStringLiteral("hunter2")),
             VipSettings::Change::Changed);
    const QByteArray stored = testing::readAll(settingsPath());
    // In this notation m counts KiB, so 65536 is 64 MiB, with two passes and one lane. The quotes
    // matter: in an INI value QSettings takes a bare comma for a list separator.
    QVERIFY2(stored.contains("accessCodeArgon2id=\"$argon2id$v=19$m=65536,t=2,p=1$"),
             stored.constData());
    // A change that stored a cost other than the one accepted on reading would lock the new code
    // out here.
    const VipSettings nextRun(settingsPath(), AccessCodeScheme::interactive());
    QVERIFY(nextRun.isAccessCode(QStringLiteral("hunter2")));

    // A hash of any other cost is refused as stored, the least included.
    const AccessCodeHash least = AccessCodeHash::of(QStringLiteral("hunter2"), leastCost().cost);
    // The same string is refused under one cost and taken under its own in the next line, so it is
    // the cost that is refused and not the form.
    QVERIFY(!AccessCodeHash::fromArgon2id(least.argon2id(), AccessCodeCost::interactive()));
    QVERIFY(AccessCodeHash::fromArgon2id(least.argon2id(), leastCost().cost));
    testing::writeFile(settingsPath(), "[vip]\naccessCodeArgon2id=\"" + least.argon2id() + "\"\n");
    const VipSettings refused(settingsPath(), AccessCodeScheme::interactive());
    // With the stored hash refused, the built-in one is in force, although the stored string was
    // made from a real code.
    QCOMPARE(refused.accessCode().argon2id(), AccessCodeHash::builtIn().argon2id());
}

void TestVipSettings::hashesAreArgon2idWithTheirOwnSalt()
{
    // Has letters outside ASCII, so a conversion that loses them or treats case loosely would show
    // in the checks below.
    const QString code = QStringLiteral("ключ 42");
    const AccessCodeCost& cost = leastCost().cost;
    const AccessCodeHash first = AccessCodeHash::of(code, cost);
    const AccessCodeHash second = AccessCodeHash::of(code, cost);
    // Both hashes must know the code on their own, as each string carries the salt it was made
    // with.
    for (const AccessCodeHash* hash : {&first, &second}) {
        QVERIFY(hash->argon2id().startsWith("$argon2id$v=19$"));
        QVERIFY(hash->matches(code));
        // Only the letters change, the digits and the blank stay as they are; one difference in
        // case is enough to refuse.
        QVERIFY(!hash->matches(code.toUpper()));
        QVERIFY(!hash->matches(code + u' '));
        QVERIFY(!hash->matches(QString()));
        // A hash just made must be readable again at the same cost, or a changed code would be
        // lost at the next start.
        QVERIFY(AccessCodeHash::fromArgon2id(hash->argon2id(), cost).has_value());
    }
    // Same code and same cost, so the difference comes from the salt.
    QVERIFY(first.argon2id() != second.argon2id());
}

// Each row departs in one place from the form m=65536,t=2,p=1 that the interactive cost gives:
// sixteen times the memory, one pass, another variant of Argon2, or a hash part that is not
// base64.
void TestVipSettings::argon2idStringsOfOtherLimitsAreUnusable_data()
{
    QTest::addColumn<QByteArray>("stored");
    // Well-formed strings for "quintor", but with limits a check could not
    // afford or a weaker one; the program only takes its own.
    QTest::newRow("more memory") << QByteArray("$argon2id$v=19$m=1048576,t=2,p=1$"
                                               "U/YBZ4iaqAlhNR+t+OMSmw$"
                                               "9vXqB4473ixZXgjYdQtJq2740hw6h1ji5mwfuXrf5PM");
    QTest::newRow("one pass") << QByteArray("$argon2id$v=19$m=65536,t=1,p=1$U/YBZ4iaqAlhNR+t+OMSmw$"
                                            "9vXqB4473ixZXgjYdQtJq2740hw6h1ji5mwfuXrf5PM");
    QTest::newRow("Argon2i") << QByteArray("$argon2i$v=19$m=65536,t=2,p=1$U/YBZ4iaqAlhNR+t+OMSmw$"
                                           "9vXqB4473ixZXgjYdQtJq2740hw6h1ji5mwfuXrf5PM");
    QTest::newRow("hash not base64") << QByteArray("$argon2id$v=19$m=65536,t=2,p=1$"
                                                   "U/YBZ4iaqAlhNR+t+OMSmw$not base64!");
}

void TestVipSettings::argon2idStringsOfOtherLimitsAreUnusable()
{
    QFETCH(QByteArray, stored);
    // No code is tried: the string must be turned away on reading, before its limits could make a
    // check expensive.
    QVERIFY(!AccessCodeHash::fromArgon2id(stored, AccessCodeCost::interactive()).has_value());
}

// The lines in keptLines must be in the file after the change exactly as they were, wherever they
// stood.
void TestVipSettings::changeFollowsWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArrayList>("keptLines");

    QTest::newRow("a line the settings reader cannot parse")
        << QByteArray("just text\n[vip]\nrevealWord=open sesame\n")
        << QByteArrayList{"just text", "revealWord=open sesame"};
    // The test splits at LF only, so the kept line is expected with its CR; losing it would mean
    // the line end was rewritten.
    QTest::newRow("CR LF line ends") << QByteArray("[vip]\r\nrevealWord=open sesame\r\n")
                                     << QByteArrayList{"revealWord=open sesame\r"};
    // The last line has no line end, so it must be finished before a section is added. Otherwise
    // key=value and the new header would run together into one line.
    QTest::newRow("no [vip] section, other sections kept")
        << QByteArray("; the player's notes\n[other]\nkey=value")
        << QByteArrayList{"; the player's notes", "[other]", "key=value"};
    // The same names under another section or behind a semicolon are not the store's own lines, so
    // removing lines by name alone would damage the file.
    QTest::newRow("the keys' names elsewhere")
        << QByteArray("[other]\naccessCodeHash=11\n[vip]\n; accessCodeSalt=00\nrevealWord=open "
                      "sesame\n")
        << QByteArrayList{"[other]", "accessCodeHash=11", "; accessCodeSalt=00",
                          "revealWord=open sesame"};
    // Three lines about the code are found at once, and one new line has to replace them all while
    // the reveal word after them stays.
    QTest::newRow("an earlier Argon2id line and the older form")
        << "[vip]\n" + olderFormLines()
               + "accessCodeArgon2id=\"$argon2id$broken\"\nrevealWord=open sesame\n"
        << QByteArrayList{"revealWord=open sesame"};
    QTest::newRow("empty file") << QByteArray() << QByteArrayList();
}

void TestVipSettings::changeFollowsWhatTheFileHolds()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArrayList, keptLines);
    testing::writeFile(settingsPath(), before);
    VipSettings settings(settingsPath(), leastCost());
    // Which code is in force depends on the row: the rows with no stored code open with the
    // built-in one.
    const QString oldCode = settings.isAccessCode(QStringLiteral("oldcode"))
                                ? QStringLiteral("oldcode")
                                : QStringLiteral("quintor");

    // The answer says what the file holds: changed means written.
    QCOMPARE(settings.changeAccessCode(oldCode, QStringLiteral("hunter2")),
             VipSettings::Change::Changed);
    const QByteArray after = testing::readAll(settingsPath());
    // In a CR LF file each line keeps its CR here, and a final line end gives one empty line at
    // the end.
    const QList<QByteArray> lines = after.split('\n');
    for (const QByteArray& line : keptLines)
        QVERIFY2(lines.contains(line), line.constData());
    // Counts over the whole file, so an earlier line that was left standing beside the new one
    // would make 2.
    QCOMPARE(after.count("accessCodeArgon2id="), 1);
    // No line of the older form is left under [vip] to be read instead.
    bool inVip = false;
    for (const QByteArray& line : lines) {
        // A new header decides for the lines after it; trimmed drops the CR of a CR LF file. So
        // accessCodeHash=11 under [other] passes, and the commented salt passes since it starts
        // with a semicolon.
        if (line.startsWith('['))
            inVip = line.trimmed() == "[vip]";
        QVERIFY2(!inVip
                     || (!line.startsWith("accessCodeSalt") && !line.startsWith("accessCodeHash")),
                 line.constData());
    }
    // Also where the file before had none, as in the row ending in key=value.
    QVERIFY(after.endsWith('\n'));

    const VipSettings nextRun(settingsPath(), leastCost());
    QVERIFY(nextRun.isAccessCode(QStringLiteral("hunter2")));
    QVERIFY(!nextRun.isAccessCode(oldCode));
    // The word expected afterwards follows from the file as it was before, as changing the code
    // must not touch it.
    const bool ownWord = before.contains("revealWord=open sesame");
    QCOMPARE(nextRun.revealWord(),
             ownWord ? QStringLiteral("open sesame") : QStringLiteral("pyxle"));
}

void TestVipSettings::olderFormWorksUntilTheNextChange()
{
    testing::writeFile(settingsPath(), "[vip]\n" + olderFormLines());
    VipSettings settings(settingsPath(), leastCost());
    QVERIFY(settings.isAccessCode(QStringLiteral("oldcode")));
    QVERIFY(!settings.isAccessCode(QStringLiteral("quintor")));
    // An empty string tells that the code in force comes from the older form, which has no
    // Argon2id string.
    QVERIFY(settings.accessCode().argon2id().isEmpty());

    // Opening with the older form does not convert it. Only a change does, and changing to the
    // same code is enough.
    QCOMPARE(settings.changeAccessCode(QStringLiteral("oldcode"), QStringLiteral("oldcode")),
             VipSettings::Change::Changed);
    const VipSettings upgraded(settingsPath(), leastCost());
    QVERIFY(upgraded.accessCode().argon2id().startsWith("$argon2id$"));
    QVERIFY(upgraded.isAccessCode(QStringLiteral("oldcode")));
}

void TestVipSettings::pipeAsSettingsFileIsNoFile()
{
#ifdef Q_OS_UNIX
    using bindsmith::testing::PipeRescue;
    const QByteArray native = QFile::encodeName(settingsPath());
    // The path is free, as init removed whatever file was there.
    QCOMPARE(::mkfifo(native.constData(), 0600), 0);

    // Opening a pipe to read can wait for a writer, and opening it to write can wait for a reader.
    // Each rescue plays the missing end, so a store that waits makes the test fail instead of
    // hanging it.
    PipeRescue startRescue(PipeRescue::writerComesAndGoes(settingsPath()));
    VipSettings settings(settingsPath(), leastCost());
    QVERIFY2(!startRescue.finish(), "reading the settings waited for a writer");
    QCOMPARE(settings.revealWord(), QStringLiteral("pyxle"));

    PipeRescue changeRescue(PipeRescue::readerDrains(settingsPath()));
    const VipSettings::Change change
        = settings.changeAccessCode(QStringLiteral("quintor"), QStringLiteral("hunter2"));
    QVERIFY2(!changeRescue.finish(), "changing the code waited on the pipe");
    // Nothing was stored, so the new code must not come into force in this run either, and the old
    // one still opens.
    QCOMPARE(change, VipSettings::Change::NotStored);
    QVERIFY(settings.isAccessCode(QStringLiteral("quintor")));
    struct stat status {};
    QCOMPARE(::stat(native.constData(), &status), 0);
    // The path still names a pipe: the change did not put a regular file in its place.
    QVERIFY(S_ISFIFO(status.st_mode));
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

void TestVipSettings::filesLargerThanASettingsFileAreBroken_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("a few lines") << qint64{64} << true;
    // The limit is inclusive: exactly kMaxFileSize bytes are still read, one more is not.
    QTest::newRow("as large as a settings file may be") << VipSettings::kMaxFileSize << true;
    QTest::newRow("one byte more") << VipSettings::kMaxFileSize + 1 << false;
    QTest::newRow("ten times as large") << VipSettings::kMaxFileSize * 10 << false;
}

void TestVipSettings::filesLargerThanASettingsFileAreBroken()
{
    // A larger file is not read at all, so start-up never waits for it to be
    // read and parsed whole: its keys count for nothing, as a broken file's
    // do, and Change does not rewrite it.
    QFETCH(qint64, size);
    QFETCH(bool, read);
    const QByteArray bytes = settingsFileOfSize(size);
    // Checks the helper, as a file off by one byte would test the wrong side of the limit.
    QCOMPARE(bytes.size(), size);
    testing::writeFile(settingsPath(), bytes);

    VipSettings settings(settingsPath(), leastCost());
    QCOMPARE(settings.revealWord(), read ? QStringLiteral("open sesame") : QStringLiteral("pyxle"));
    // The built-in code is the old one in both cases, since the file only sets the reveal word.
    // What differs is whether a change may be written.
    QCOMPARE(settings.changeAccessCode(QStringLiteral("quintor"), QStringLiteral("hunter2")),
             read ? VipSettings::Change::Changed : VipSettings::Change::NotStored);
    if (!read)
        QCOMPARE(testing::readAll(settingsPath()), bytes);
}

void TestVipSettings::settingsReadTheFileAsItIsNow()
{
    // A file rewritten with as many bytes within the same tick of the
    // clock: what was read of it before must not stand for what it holds
    // now. The time of change is set back by hand, so the case does not
    // rest on how fast the writing is.
    testing::writeFile(settingsPath(), "[vip]\nrevealWord=first\n");
    const QDateTime written = QFileInfo(settingsPath()).lastModified();
    // This store lives only within the line, so anything remembered from it would have to be kept
    // outside the object.
    QCOMPARE(VipSettings(settingsPath(), leastCost()).revealWord(), QStringLiteral("first"));

    // Both words have five letters, so the size is the same as before and cannot give the change
    // away.
    testing::writeFile(settingsPath(), "[vip]\nrevealWord=again\n");
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    // Makes sure the file system took the time as set; if it had not, the files would differ in
    // time and the case would prove nothing.
    QCOMPARE(QFileInfo(settingsPath()).lastModified(), written);
    QCOMPARE(VipSettings(settingsPath(), leastCost()).revealWord(), QStringLiteral("again"));
}

void TestVipSettings::changeSaysWhatTheNextStartReads_data()
{
    // Files whose code is "oldcode", in spellings the settings reader takes
    // besides the plain one, and what Change answers.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<VipSettings::Change>("change");

    // The quoted value with its line end but without a key, so the rows can put it behind
    // differently spelled ones.
    const QByteArray code
        = "\"" + AccessCodeHash::of(QStringLiteral("oldcode"), leastCost().cost).argon2id()
          + "\"\n";
    const auto changed = VipSettings::Change::Changed;
    const auto refused = VipSettings::Change::NotUnderstood;
    QTest::newRow("plain") << "[vip]\naccessCodeArgon2id=" + code << changed;
    // %61 is the letter a, so both lines name the same key and the later one wins. A new plain
    // line before it would be overruled at the next start, hence the refusal.
    QTest::newRow("key escaped as %61, after the plain one")
        << "[vip]\naccessCodeArgon2id=" + code + "%61ccessCodeArgon2id=" + code << refused;
    // The longer escape for the same letter; here no plain line stands beside it.
    QTest::newRow("key escaped as %U0061") << "[vip]\n%U0061ccessCodeArgon2id=" + code << refused;
    // %76 is the letter v, so the second header opens the same section again and its line comes
    // last.
    QTest::newRow("section escaped as [%76ip], after [vip]")
        << "[vip]\naccessCodeArgon2id=" + code + "[%76ip]\naccessCodeArgon2id=" + code << refused;
    // Both headers are plain here, so both lines are recognised and the change goes through.
    QTest::newRow("section met twice")
        << "[vip]\naccessCodeArgon2id=" + code
               + "[other]\nkey=value\n[vip]\naccessCodeArgon2id=" + code
        << changed;
    // Both names are escaped by the replacement. The lines may stay, because an Argon2id line
    // takes precedence over the older pair.
    QTest::newRow("escaped keys of the older form, overruled by the new line")
        << "[vip]\n" + olderFormLines().replace("accessCode", "%61ccessCode") << changed;
    // The added section comes last in the file, so its line wins over the escaped one before it.
    QTest::newRow("section escaped as [%76ip] alone, a [vip] section added after it")
        << "[%76ip]\naccessCodeArgon2id=" + code << changed;
    // A backslash at the end of a line joins the next line to it. The section added after it would
    // become part of the value and the new code would never be read.
    QTest::newRow("the same, the last line continued onto the added section")
        << "[%76ip]\naccessCodeArgon2id=" + code + "[other]\nkey=value\\" << refused;
    // The reveal word's line is part of the salt's value here, so it does not count as a key.
    // Taking out the salt line alone would bring it to life and change the reveal word.
    QTest::newRow("a line continued onto the reveal word, which removing it would free")
        << "[vip]\naccessCodeArgon2id=" + code + "accessCodeSalt=00\\\nrevealWord=open sesame\n"
        << refused;
}

void TestVipSettings::changeSaysWhatTheNextStartReads()
{
    // Whatever the answer, it is what the next start finds: changed means
    // the new code opens and the old one does not, with the reveal word as
    // it was; refused means the file is as it was.
    QFETCH(QByteArray, before);
    QFETCH(VipSettings::Change, change);
    testing::writeFile(settingsPath(), before);
    VipSettings settings(settingsPath(), leastCost());
    // Shows that the reader really takes the row's spelling; otherwise a refusal below would prove
    // nothing.
    QVERIFY(settings.isAccessCode(QStringLiteral("oldcode")));
    // Read before the change, as this is the word the next start has to find again.
    const QString revealWord = settings.revealWord();

    QCOMPARE(settings.changeAccessCode(QStringLiteral("oldcode"), QStringLiteral("hunter2")),
             change);
    const bool changed = change == VipSettings::Change::Changed;
    const VipSettings nextRun(settingsPath(), leastCost());
    const VipSettings* const thisRun = &settings;
    // This run and the next must agree, so a refused change may not take effect in memory only.
    for (const VipSettings* run : {thisRun, &nextRun}) {
        QCOMPARE(run->isAccessCode(QStringLiteral("hunter2")), changed);
        QCOMPARE(run->isAccessCode(QStringLiteral("oldcode")), !changed);
    }
    QCOMPARE(nextRun.revealWord(), revealWord);
    if (!changed)
        QCOMPARE(testing::readAll(settingsPath()), before);
}

// Whatever number of texts a row asks, a single answer is expected, the one for the last text.
void TestVipSettings::checkAnswersOnlyTheNewestText_data()
{
    // Texts asked one right after the other, before any answer could come.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("answer");
    QTest::newRow("the code") << QStringList{"quintor"} << true;
    QTest::newRow("a wrong code") << QStringList{"quintox"} << false;
    // The first text alone would be accepted, so an answer of true here would belong to a text
    // already typed over.
    QTest::newRow("the code, then one letter more") << QStringList{"quintor", "quintorx"} << false;
    // Emptying the field is a text like the others and gets its answer, false.
    QTest::newRow("the code, then emptied") << QStringList{"quintor", ""} << false;
    QTest::newRow("typed letter by letter")
        << QStringList{"q", "qu", "qui", "quin", "quint", "quinto", "quintor"} << true;
    // The newest text equals the first, and there must still be one answer, not one for each time
    // it was asked.
    QTest::newRow("the code again after a wrong one")
        << QStringList{"quintor", "quintorx", "quintor"} << true;
}

void TestVipSettings::checkAnswersOnlyTheNewestText()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, answer);
    QObject receiver;
    QList<bool> answers;
    AccessCodeCheck check(receiver,
                          [&answers](bool isAccessCode) { answers.append(isAccessCode); });
    QVERIFY(!check.isBusy());
    for (const QString& text : std::as_const(texts))
        check.check(leastCost().builtIn, text);
    // Holds even if the hashing has finished already, as the answer is handed over by the event
    // loop, which has not run yet.
    QVERIFY(check.isBusy());
    QVERIFY(answers.isEmpty()); // never before the event loop hands it over

    // Runs the event loop while it waits, which is what lets the answer arrive.
    QTRY_VERIFY(!check.isBusy());
    QCOMPARE(answers, QList<bool>{answer});
}

void TestVipSettings::checkAnswersEachTextAskedInTurn()
{
    QObject receiver;
    QList<bool> answers;
    AccessCodeCheck check(receiver,
                          [&answers](bool isAccessCode) { answers.append(isAccessCode); });
    // A hash other than the built-in one, so the second text, which the built-in hash would
    // accept, must be refused: the check goes by the hash it is given.
    const AccessCodeHash own = AccessCodeHash::of(QStringLiteral("s3cret"), leastCost().cost);
    for (const QString& text : {QStringLiteral("s3cret"), QStringLiteral("quintor")}) {
        check.check(own, text);
        // Waiting here lets each text be answered before the next is asked, so none is replaced by
        // a newer one and there are two answers.
        QTRY_VERIFY(!check.isBusy());
    }
    QCOMPARE(answers, (QList<bool>{true, false}));
}

void TestVipSettings::checkGoneBeforeItsAnswer()
{
    // The owner goes while a check runs and another waits: no answer comes
    // later to a check that is gone.
    QObject receiver;
    // Outlives the block below, so an answer that came too late would still be recorded and fail
    // the test.
    bool answered = false;
    {
        AccessCodeCheck check(receiver, [&answered](bool) { answered = true; });
        check.check(leastCost().builtIn, QStringLiteral("quintor"));
        check.check(leastCost().builtIn, QStringLiteral("quintor"));
    }
    // The event loop runs for this time, so an answer still on its way to the receiver, which is
    // alive, would be delivered here.
    QTest::qWait(50);
    QCoreApplication::processEvents();
    QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(TestVipSettings)
#include "test_vip_settings.moc"
