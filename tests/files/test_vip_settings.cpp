// The VIP settings store: the built-in keys, unusable stored values, and the
// access code kept only as a salted hash.
#include "vip_settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace bindsmith;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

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

private:
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("vip.ini")); }

    QTemporaryDir m_folder;
    std::unique_ptr<VipSettings> m_settings;
};

void TestVipSettings::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void TestVipSettings::init()
{
    QFile::remove(settingsPath());
    m_settings = std::make_unique<VipSettings>(settingsPath());
}

void TestVipSettings::cleanup() { m_settings.reset(); }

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
    QVERIFY(!QFile::exists(settingsPath()));
    QCOMPARE(m_settings->revealWord(), QStringLiteral("pyxle"));
    QCOMPARE(m_settings->isAccessCode(code), accepted);
    QVERIFY(!QFile::exists(settingsPath())); // reading writes nothing
}

void TestVipSettings::settingsUnusableValuesStandForTheDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("revealWord");

    QTest::newRow("own reveal word") << "vip/revealWord"
                                     << "abracadabra"
                                     << "abracadabra";
    QTest::newRow("empty reveal word") << "vip/revealWord"
                                       << ""
                                       << "pyxle";
    QTest::newRow("hash not hex") << "vip/accessCodeHash"
                                  << "not a hash"
                                  << "pyxle";
    QTest::newRow("hash too short") << "vip/accessCodeHash"
                                    << "eec2dea1"
                                    << "pyxle";
    QTest::newRow("salt without hash") << "vip/accessCodeSalt"
                                       << "00112233445566778899aabbccddeeff"
                                       << "pyxle";
}

void TestVipSettings::settingsUnusableValuesStandForTheDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, revealWord);
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    const VipSettings settings(settingsPath());
    QCOMPARE(settings.revealWord(), revealWord);
    QVERIFY(settings.isAccessCode(QStringLiteral("quintor")));
}

void TestVipSettings::settingsKeepOnlyASaltedHash()
{
    const QString newCode = QStringLiteral("Zebra-Crossing 42");
    QCOMPARE(m_settings->changeAccessCode(QStringLiteral("quintor"), newCode),
             VipSettings::Change::Changed);

    const QByteArray stored = fileBytes(settingsPath());
    QVERIFY(stored.contains("accessCodeHash"));
    QVERIFY(!stored.contains("Zebra"));
    QVERIFY(!stored.contains("quintor"));

    // In force at once, and for the next run that reads the file.
    const VipSettings* const thisRun = m_settings.get();
    const VipSettings nextRun(settingsPath());
    for (const VipSettings* settings : {thisRun, &nextRun}) {
        QVERIFY(settings->isAccessCode(newCode));
        QVERIFY(!settings->isAccessCode(QStringLiteral("quintor")));
        QVERIFY(!settings->isAccessCode(newCode.toLower()));
    }

    // The same code stored again is salted anew.
    QCOMPARE(m_settings->changeAccessCode(newCode, newCode), VipSettings::Change::Changed);
    QVERIFY(fileBytes(settingsPath()) != stored);
}

QTEST_GUILESS_MAIN(TestVipSettings)
#include "test_vip_settings.moc"
