#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The toolkit's floor of every save: QSaveFile writing the bytes as a whole
// file, in a temporary folder, once an iteration.
inline void timeSaveFile(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.cfg"));
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("QSaveFile failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
