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

// How many lines an expected script holds, each ended by CR LF: what a test
// counts comes from the file a new row regenerates, not from a number typed
// again.
inline int goldenLineCount(const QString& goldenName)
{
    return static_cast<int>(readTestData(goldenName).count("\r\n"));
}

// Whether the run was asked to write the expected files anew from what the
// program gives (BINDSMITH_UPDATE_GOLDEN=1), after a change meant to alter
// them; `git diff tests/data` then shows the change for review.
inline bool rewritingGoldenFiles()
{
    return qEnvironmentVariableIntValue("BINDSMITH_UPDATE_GOLDEN") == 1;
}

// Compares output with an expected file byte for byte. On a mismatch the
// output is written into the build folder and `diff -u` shows the change;
// when the run rewrites the expected files, the output replaces the file.
inline bool matchesGolden(const QByteArray& actual, const QString& goldenName)
{
    const QByteArray expected = readTestData(goldenName);
    if (actual == expected)
        return true;
    if (rewritingGoldenFiles()) {
        QFile golden(QStringLiteral(BINDSMITH_TEST_DATA "/") + goldenName);
        if (!golden.open(QIODevice::WriteOnly) || golden.write(actual) != actual.size()) {
            qWarning("cannot rewrite %s", qPrintable(golden.fileName()));
            return false;
        }
        qWarning("%s rewritten from the program's output", qPrintable(goldenName));
        return true;
    }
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
