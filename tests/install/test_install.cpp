// `cmake --install` of this build into a fresh prefix: the program, its menu
// entry, its icon in every size of the hicolor theme, its AppStream
// description, its manual page and its licence and changelog, each where the
// freedesktop and Debian conventions put it, naming one another as they
// should, and accepted by their validators.
#include "program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>

using bindsmith::prepareApplication;

namespace {

const QString kAppId = QStringLiteral("net.bindsmith.Bindsmith");
const QString kDesktopFile = QStringLiteral("share/applications/") + kAppId + ".desktop";
const QString kMetainfoFile = QStringLiteral("share/metainfo/") + kAppId + ".metainfo.xml";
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

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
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
    QString newestRelease;
    QStringList screenshots; // the image addresses, in order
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
        else if (name == QLatin1String("image"))
            info.screenshots.append(xml.readElementText());
        else if (name == QLatin1String("release") && info.newestRelease.isEmpty())
            info.newestRelease = xml.attributes().value(QLatin1String("version")).toString();
    }
    if (xml.hasError())
        *error = xml.errorString();
    return info;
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
    void metainfoPassesItsValidator();
    void metainfoNamesTheProgramAndItsEntry();
    void metainfoShowsTheScreenshotsOfDocs();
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

void TestInstall::metainfoPassesItsValidator()
{
    const Run validate = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"),
                              QStringLiteral("--no-color"), installed(kMetainfoFile)});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));
}

void TestInstall::metainfoNamesTheProgramAndItsEntry()
{
    QString error;
    const Metainfo info = readMetainfo(installed(kMetainfoFile), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(info.id, kAppId);
    QCOMPARE(info.launchable, QFileInfo(kDesktopFile).fileName());
    QVERIFY(QFileInfo(m_prefix.filePath(QStringLiteral("bin/") + info.binary)).isExecutable());
    // A new version needs its own release entry.
    QCOMPARE(info.newestRelease, QStringLiteral(BINDSMITH_VERSION));
}

void TestInstall::metainfoShowsTheScreenshotsOfDocs()
{
    QString error;
    const Metainfo info = readMetainfo(installed(kMetainfoFile), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!info.screenshots.isEmpty());
    const QDir docs(QStringLiteral(BINDSMITH_SOURCE_DIR "/docs"));
    for (const QString& address : info.screenshots) {
        const QUrl url(address);
        QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https"), qPrintable(address));
        QVERIFY2(address.startsWith(QStringLiteral(BINDSMITH_SCREENSHOT_URL)), qPrintable(address));
        const QString file = url.fileName();
        QVERIFY2(docs.exists(file), qPrintable(file + " is not in docs/"));
    }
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
