// `cmake --install` of this build into a fresh prefix: the program, its menu
// entry, its icon in every size of the hicolor theme, its AppStream
// description, the type of the scripts it opens, its manual page and its
// licence and changelog, each where the freedesktop and Debian conventions
// put it, naming one another as they should, and accepted by their
// validators.
#include "program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>

using bindsmith::prepareApplication;

namespace {

const QString kAppId = QStringLiteral("net.bindsmith.Bindsmith");
const QString kDesktopFile = QStringLiteral("share/applications/") + kAppId + ".desktop";
// AppStream asks for a lower-case component id, and a file named after it.
const QString kComponentId = kAppId.toLower();
const QString kMetainfoFile = QStringLiteral("share/metainfo/") + kComponentId + ".metainfo.xml";
const QString kMimeFolder = QStringLiteral("share/mime");
const QString kMimeTypes = kMimeFolder + QStringLiteral("/packages/bindsmith.xml");
const QString kManualPage = QStringLiteral("share/man/man1/bindsmith.1.gz");
const QString kChangelog = QStringLiteral("share/doc/bindsmith/changelog.gz");

QString themeIcon(const QString& sizeFolder, const char* suffix)
{
    return QStringLiteral("share/icons/hicolor/") + sizeFolder + "/apps/" + kAppId
           + QLatin1String(suffix);
}

struct Run {
    int exitCode = -1;
    QString output; // standard output and error together
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

using DesktopEntry = std::map<QString, QString>;

// The keys of a desktop entry's [Desktop Entry] group.
DesktopEntry desktopEntry(const QString& path)
{
    DesktopEntry keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (const qsizetype equals = line.indexOf('='); inGroup && equals > 0)
            keys[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
    }
    return keys;
}

// What the tests read from the AppStream description.
struct Metainfo {
    QString id;
    QString launchable;
    QString binary;
    QStringList mediaTypes; // the types of file it opens
    QString developerName;
    QString newestRelease;
};

Metainfo readMetainfo(const QString& path, QString* error)
{
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return info;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("id"))
            info.id = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            info.launchable = xml.readElementText();
        else if (name == QLatin1String("binary"))
            info.binary = xml.readElementText();
        else if (name == QLatin1String("mediatype"))
            info.mediaTypes.append(xml.readElementText());
        else if (name == QLatin1String("developer_name"))
            info.developerName = xml.readElementText();
        else if (name == QLatin1String("release") && info.newestRelease.isEmpty())
            info.newestRelease = xml.attributes().value(QLatin1String("version")).toString();
    }
    if (xml.hasError())
        *error = xml.errorString();
    return info;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The first match's first group in a file's text; empty when none.
QString firstMatch(const QString& path, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    return expression.match(readText(path)).captured(1);
}

// Whether a host is one of those reserved for examples, tests and placeholders
// (RFC 2606, RFC 6761), which name no one's real site.
bool isReservedHost(const QString& host)
{
    static const QRegularExpression reserved(QStringLiteral(
        R"(^(.*\.)?(example\.(com|net|org)|[^.]+\.(invalid|test|example|localhost)|localhost)$)"));
    return reserved.match(host.toLower()).hasMatch();
}

} // namespace

class TestInstall final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void filesAreInPlace_data();
    void filesAreInPlace();
    void iconsHaveTheirThemeSizes_data();
    void iconsHaveTheirThemeSizes();
    void scalableIconIsAnSvgDocument();
    void desktopEntryPassesItsValidator();
    void desktopEntryStartsTheInstalledProgram();
    void desktopEntryOpensScriptsOfItsType();
    void mimeTypesEnterTheDatabase();
    void metainfoPassesItsValidator();
    void metainfoNamesTheProgramAndItsEntry();
    void metainfoNamesTheCopyrightHolder();
    void metainfoNamesNoPlaceholderHost();
    void reservedHostsAreRecognised_data();
    void reservedHostsAreRecognised();
    void manualPagePassesItsLinter();
    void changelogOpensWithThisVersion();

private:
    QString installed(const QString& file) const { return m_prefix.filePath(file); }

    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    const Run install = run(QStringLiteral(BINDSMITH_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(BINDSMITH_BUILD_DIR),
                             QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void TestInstall::filesAreInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("executable");
    QTest::newRow("program") << QStringLiteral("bin/bindsmith") << true;
    QTest::newRow("desktop entry") << kDesktopFile << false;
    QTest::newRow("metainfo") << kMetainfoFile << false;
    QTest::newRow("MIME types") << kMimeTypes << false;
    QTest::newRow("scalable icon") << themeIcon(QStringLiteral("scalable"), ".svg") << false;
    QTest::newRow("manual page") << kManualPage << false;
    QTest::newRow("copyright") << QStringLiteral("share/doc/bindsmith/copyright") << false;
    QTest::newRow("changelog") << kChangelog << false;
}

void TestInstall::filesAreInPlace()
{
    QFETCH(QString, file);
    QFETCH(bool, executable);
    const QFileInfo info(installed(file));
    QVERIFY2(info.isFile(), qPrintable(file));
    QVERIFY(info.size() > 0);
    QCOMPARE(info.isExecutable(), executable);
}

void TestInstall::iconsHaveTheirThemeSizes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void TestInstall::iconsHaveTheirThemeSizes()
{
    QFETCH(int, size);
    const QString file = themeIcon(QStringLiteral("%1x%1").arg(size), ".png");
    QImageReader reader(installed(file));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage icon = reader.read();
    QVERIFY2(!icon.isNull(), qPrintable(file + ": " + reader.errorString()));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // Transparent in the corner, drawn in the middle.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void TestInstall::scalableIconIsAnSvgDocument()
{
    QFile file(installed(themeIcon(QStringLiteral("scalable"), ".svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QLatin1String("svg"));
    QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
    QCOMPARE(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 32 32"));
    int shapes = 0;
    while (xml.readNextStartElement()) {
        ++shapes;
        xml.skipCurrentElement();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(shapes > 0);
}

void TestInstall::desktopEntryPassesItsValidator()
{
    // Silence too: the validator passes hints with exit status 0.
    const Run validate = run(QStringLiteral("desktop-file-validate"), {installed(kDesktopFile)});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    QVERIFY2(validate.output.trimmed().isEmpty(), qPrintable(validate.output));
}

void TestInstall::desktopEntryStartsTheInstalledProgram()
{
    const DesktopEntry entry = desktopEntry(installed(kDesktopFile));
    const auto value = [&entry](const char* key) {
        const auto found = entry.find(QLatin1String(key));
        return found == entry.end() ? QStringLiteral("(missing)") : found->second;
    };
    QCOMPARE(value("Type"), QStringLiteral("Application"));
    QCOMPARE(value("Terminal"), QStringLiteral("false"));
    // Started by name from the PATH, where the prefix's bin/ folder is.
    const QString exec = value("Exec");
    QVERIFY2(!exec.contains('/'), qPrintable(exec));
    QVERIFY(QFileInfo(m_prefix.filePath(QStringLiteral("bin/") + exec.section(' ', 0, 0)))
                .isExecutable());
    // The theme icon of the same name as the entry.
    QCOMPARE(value("Icon"), kAppId);
    // The class of the program's windows, which Qt takes from the application
    // name, so that a task bar matches the running program to its entry.
    prepareApplication();
    QCOMPARE(value("StartupWMClass"), QCoreApplication::applicationName());
}

void TestInstall::desktopEntryOpensScriptsOfItsType()
{
    const DesktopEntry entry = desktopEntry(installed(kDesktopFile));
    // One file at a time, by its path, as the program takes it.
    QVERIFY(entry.contains(QStringLiteral("Exec")));
    QCOMPARE(entry.at(QStringLiteral("Exec")).section(u' ', 1), QStringLiteral("%f"));
    // The types it opens are those the package defines, and AppStream tells
    // the software centre the same.
    QVERIFY(entry.contains(QStringLiteral("MimeType")));
    QStringList types = entry.at(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
    QStringList defined;
    QFile mime(installed(kMimeTypes));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&mime);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.name() == QLatin1String("mime-type"))
            defined.append(xml.attributes().value(QLatin1String("type")).toString());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!types.isEmpty());
    types.sort();
    defined.sort();
    QCOMPARE(types, defined);
    QString error;
    QStringList described = readMetainfo(installed(kMetainfoFile), &error).mediaTypes;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    described.sort();
    QCOMPARE(described, defined);
}

void TestInstall::mimeTypesEnterTheDatabase()
{
    // Built as the package's trigger builds it, here inside the prefix, which
    // is named among the data folders so that the tool does not warn.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), installed(QStringLiteral("share")));
    const QString database = installed(kMimeFolder);
    const Run update = run(QStringLiteral("update-mime-database"), {database}, environment);
    QVERIFY2(update.exitCode == 0, qPrintable(update.output));
    QVERIFY2(update.output.trimmed().isEmpty(), qPrintable(update.output));
    // "40:text/x-counter-strike-config:*.cfg": a file named so is of the type.
    const QString type
        = desktopEntry(installed(kDesktopFile))[QStringLiteral("MimeType")].section(u';', 0, 0);
    QVERIFY(!type.isEmpty());
    const QString globs = readText(database + QStringLiteral("/globs2"));
    const QRegularExpression glob(QStringLiteral("^\\d+:") + QRegularExpression::escape(type)
                                      + QStringLiteral(":\\*\\.cfg$"),
                                  QRegularExpression::MultilineOption);
    QVERIFY2(glob.match(globs).hasMatch(), qPrintable(globs));
    // Text, which every text editor opens as well.
    const QString subclasses = readText(database + QStringLiteral("/subclasses"));
    QVERIFY2(subclasses.split(u'\n').contains(type + QStringLiteral(" text/plain")),
             qPrintable(subclasses));
}

void TestInstall::metainfoPassesItsValidator()
{
    // Pedantic, as software centres check it; the YAML report is empty when
    // the validator has nothing to say, even at the pedantic level. Then the
    // whole installed tree, where AppStream also checks the file's name and
    // the menu entry it launches.
    const Run validate
        = run(QStringLiteral("appstreamcli"),
              {QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"),
               QStringLiteral("--format=yaml"), installed(kMetainfoFile)});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
    QVERIFY2(validate.output.trimmed().isEmpty(), qPrintable(validate.output));
    const Run tree
        = run(QStringLiteral("appstreamcli"),
              {QStringLiteral("validate-tree"), QStringLiteral("--pedantic"),
               QStringLiteral("--no-net"), QStringLiteral("--format=yaml"), m_prefix.path()});
    QVERIFY2(tree.exitCode == 0, qPrintable(tree.output));
    QVERIFY2(tree.output.trimmed().isEmpty(), qPrintable(tree.output));
}

void TestInstall::metainfoNamesTheProgramAndItsEntry()
{
    QString error;
    const Metainfo info = readMetainfo(installed(kMetainfoFile), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.id, kComponentId);
    QCOMPARE(info.launchable, QFileInfo(kDesktopFile).fileName());
    QVERIFY(QFileInfo(m_prefix.filePath(QStringLiteral("bin/") + info.binary)).isExecutable());
    // A new version needs its own release entry.
    QCOMPARE(info.newestRelease, QStringLiteral(BINDSMITH_VERSION));
}

void TestInstall::metainfoNamesTheCopyrightHolder()
{
    // "Copyright (c) 2026 The Bindsmith developers" and, in Debian's form,
    // "Copyright: 2026 The Bindsmith developers".
    const QString licence = firstMatch(QStringLiteral(BINDSMITH_SOURCE_DIR "/LICENSE"),
                                       QStringLiteral("^Copyright \\(c\\) [0-9, -]+ (.+)$"));
    const QString copyright = firstMatch(installed(QStringLiteral("share/doc/bindsmith/copyright")),
                                         QStringLiteral("^Copyright: [0-9, -]+ (.+)$"));
    QVERIFY(!licence.isEmpty());
    QCOMPARE(copyright, licence);
    QString error;
    const Metainfo info = readMetainfo(installed(kMetainfoFile), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.developerName, licence);
}

void TestInstall::metainfoNamesNoPlaceholderHost()
{
    // Every web address, in an element or an attribute: a software centre
    // shows or fetches each of them.
    const QString text = readText(installed(kMetainfoFile));
    QVERIFY(!text.isEmpty());
    static const QRegularExpression address(
        QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://[^\\s<>\"']+"));
    for (auto match = address.globalMatch(text); match.hasNext();) {
        const QUrl url(match.next().captured());
        QVERIFY2(!url.host().isEmpty(), qPrintable(url.toString()));
        QVERIFY2(!isReservedHost(url.host()), qPrintable(url.toString()));
    }
}

void TestInstall::reservedHostsAreRecognised_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("invalid") << QStringLiteral("bindsmith.invalid") << true;
    QTest::newRow("below invalid") << QStringLiteral("www.bindsmith.invalid") << true;
    QTest::newRow("test") << QStringLiteral("docs.test") << true;
    QTest::newRow("example.org") << QStringLiteral("example.org") << true;
    QTest::newRow("below example.com") << QStringLiteral("www.EXAMPLE.com") << true;
    QTest::newRow("localhost") << QStringLiteral("localhost") << true;
    QTest::newRow("a real site") << QStringLiteral("www.freedesktop.org") << false;
    QTest::newRow("example in a name") << QStringLiteral("example.com.au") << false;
    QTest::newRow("invalid in a name") << QStringLiteral("invalid.org") << false;
}

// The rule above, which would otherwise pass a placeholder unseen.
void TestInstall::reservedHostsAreRecognised()
{
    QFETCH(QString, host);
    QFETCH(bool, reserved);
    QCOMPARE(isReservedHost(host), reserved);
}

void TestInstall::manualPagePassesItsLinter()
{
    // mandoc reads the compressed page itself; warnings fail as errors do.
    const Run lint = run(QStringLiteral("mandoc"),
                         {QStringLiteral("-T"), QStringLiteral("lint"), QStringLiteral("-W"),
                          QStringLiteral("warning"), installed(kManualPage)});
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    QVERIFY2(lint.output.trimmed().isEmpty(), qPrintable(lint.output));
}

void TestInstall::changelogOpensWithThisVersion()
{
    const Run changelog
        = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), installed(kChangelog)});
    QVERIFY2(changelog.exitCode == 0, qPrintable(changelog.output));
    // "bindsmith (1.5.0) unstable; urgency=medium": a new version needs its
    // own entry, as it needs its own AppStream release.
    const QString first = changelog.output.section(u'\n', 0, 0);
    QCOMPARE(first.section(u' ', 0, 1), QStringLiteral("bindsmith (" BINDSMITH_VERSION ")"));
}

QTEST_MAIN(TestInstall)
#include "test_install.moc"
