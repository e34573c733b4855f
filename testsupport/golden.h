#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

namespace bindsmith::testing {

inline QByteArray readTestData(const QString& name)
{
    QFile file(QStringLiteral(BINDSMITH_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read test data %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Compares output with an expected file byte for byte. On a mismatch the
// output is written into the build folder and `diff -u` shows the change.
inline bool matchesGolden(const QByteArray& actual, const QString& goldenName)
{
    const QByteArray expected = readTestData(goldenName);
    if (actual == expected)
        return true;
    QDir().mkpath(QStringLiteral(BINDSMITH_TEST_OUTPUT));
    const QString actualPath = QStringLiteral(BINDSMITH_TEST_OUTPUT "/") + goldenName;
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    out.close();
    QProcess diff;
    diff.start(
        QStringLiteral("diff"),
        {QStringLiteral("-u"), QStringLiteral(BINDSMITH_TEST_DATA "/") + goldenName, actualPath});
    diff.waitForFinished();
    qWarning("%s differs from the expected file:\n%s", qPrintable(goldenName),
             diff.readAllStandardOutput().constData());
    return false;
}

} // namespace bindsmith::testing
