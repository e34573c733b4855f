// Open config and Save config through the real window, offscreen, beside the
// toolkit's own floor: one QPlainTextEdit::setPlainText of the same text, and
// QSaveFile writing the same bytes, alone and after a copy of the old bytes
// written and flushed as a plain copy is. Each runs on a script of 1 MiB and on one
// of the editor's full capacity. A script on one long line is opened and
// typed into beside the same bytes in lines of 256 characters.
//
//   build/files-bench/bench/bench_files
#include "config_codec.h"
#include "config_file.h"
#include "durable_file.h"
#include "editor_text_mirror.h"
#include "generator.h"
#include "gui_fixture.h"
#include "look.h"
#include "save_file_floor.h"
#include "script_fixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCursor>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Standard scripts one after another, cut at a line end at or before the size.
QByteArray scriptOfSize(qint64 size)
{
    bindsmith::testing::LineCollector lines;
    bindsmith::generate(bindsmith::testing::MapReader::standard(), lines);
    const QByteArray script = QByteArray::fromStdString(lines.fileText());
    QByteArray text;
    text.reserve(size + script.size());
    while (text.size() < size)
        text += script;
    text.truncate(text.lastIndexOf("\r\n", size - 2) + 2);
    return text;
}

// The two sizes the files' benchmarks time: 1 MiB and the editor's capacity.
void atBothSizes(benchmark::internal::Benchmark* timed)
{
    timed->Arg(kMiB)->Arg(bindsmith::kEditorCapacity)->Unit(benchmark::kMillisecond);
}

// The same with LF line ends alone, as scripts written on Linux have them:
// each line end is kept as a piece of its own.
QByteArray lfScriptOfSize(qint64 size)
{
    QByteArray text = scriptOfSize(size);
    text.replace("\r\n", "\n");
    return text;
}

// The main window shown on its Edit page, and a temporary folder.
struct Window {
    bindsmith::testing::GuiFixture gui;
    bindsmith::testing::FakePrompts& prompts = gui.prompts;
    QPlainTextEdit* editor = nullptr;

    Window()
    {
        gui.build();
        editor = gui.find<QPlainTextEdit>(QStringLiteral("memo1"));
        gui.mainWindow().show();
        gui.showPage(QStringLiteral("TabSheet1"));
        QCoreApplication::processEvents();
    }

    bindsmith::TForm1& form() const { return gui.mainWindow(); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        QString path = gui.path(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};

// Times File > Open config of `path`, `size` bytes, into an emptied editor
// (else the same text would change nothing).
void timeOpening(Window& window, const QString& path, qsizetype size, benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        window.editor->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.prompts.filesToOpen.push_back(path);
        window.form().N3Click();
        QCoreApplication::processEvents();
    }
    if (!window.prompts.errors.isEmpty())
        state.SkipWithError(qPrintable(window.prompts.errors.constFirst()));
    state.SetBytesProcessed(state.iterations() * size);
}

// An editor like the window's: its font, no wrapping, its size.
void makeLikeTheWindowsEditor(QPlainTextEdit& editor)
{
    editor.setFont(bindsmith::fontFor(bindsmith::FontRole::Editor));
    editor.setLineWrapMode(QPlainTextEdit::NoWrap);
    editor.resize(689, 361);
    editor.show();
}

void openConfig(benchmark::State& state, bool lfLineEnds)
{
    const QByteArray bytes
        = lfLineEnds ? lfScriptOfSize(state.range(0)) : scriptOfSize(state.range(0));
    Window window;
    const QString path = window.write(QStringLiteral("script.cfg"), bytes);
    timeOpening(window, path, bytes.size(), state);
}
BENCHMARK_CAPTURE(openConfig, crlf, false)->Apply(atBothSizes);
BENCHMARK_CAPTURE(openConfig, lf, true)->Apply(atBothSizes);

void setPlainTextFloor(benchmark::State& state)
{
    const QString text = bindsmith::decodeConfig(scriptOfSize(state.range(0))).text;
    QPlainTextEdit editor;
    makeLikeTheWindowsEditor(editor);
    for (auto _ : state) {
        state.PauseTiming();
        editor.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        editor.setPlainText(text);
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(setPlainTextFloor)->Apply(atBothSizes);

// Save config of an opened script; with edited set, each save comes after
// the player typed one more character into the middle of the script (typed
// outside the timing), so the editor's text is read and encoded anew for
// every save.
void saveConfig(benchmark::State& state, bool edited, bool lfLineEnds = false)
{
    const QByteArray bytes
        = lfLineEnds ? lfScriptOfSize(state.range(0)) : scriptOfSize(state.range(0));
    Window window;
    window.prompts.filesToOpen.push_back(window.write(QStringLiteral("script.cfg"), bytes));
    window.form().N3Click();
    QTextCursor middle(window.editor->document());
    middle.setPosition(window.editor->document()->characterCount() / 2);
    const QString path = window.gui.path(QStringLiteral("saved.cfg"));
    for (auto _ : state) {
        if (edited) {
            state.PauseTiming();
            middle.insertText(QStringLiteral("x"));
            state.ResumeTiming();
        }
        window.prompts.filesToSave.push_back(path);
        window.form().N4Click();
    }
    if (!window.prompts.errors.isEmpty())
        state.SkipWithError(qPrintable(window.prompts.errors.constFirst()));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK_CAPTURE(saveConfig, opened, false)->Apply(atBothSizes);
BENCHMARK_CAPTURE(saveConfig, edited, true)->Apply(atBothSizes);
BENCHMARK_CAPTURE(saveConfig, edited_lf, true, true)->Apply(atBothSizes);

// An editor like the window's holding a script of the size, and a cursor in
// the middle of it where the player types.
struct EditedScript {
    QPlainTextEdit editor;
    QTextCursor middle;

    explicit EditedScript(qint64 size)
    {
        makeLikeTheWindowsEditor(editor);
        editor.setPlainText(bindsmith::decodeConfig(scriptOfSize(size)).text);
        middle = QTextCursor(editor.document());
        middle.setPosition(editor.document()->characterCount() / 2);
    }

    // Types one character, outside the timing.
    void type(benchmark::State& state)
    {
        state.PauseTiming();
        middle.insertText(QStringLiteral("x"));
        state.ResumeTiming();
    }
};

// The two steps of a save after an edit, apart: taking the whole text out of
// the editor, and encoding it.
void editorTextAfterEdit(benchmark::State& state)
{
    EditedScript script(state.range(0));
    for (auto _ : state) {
        script.type(state);
        benchmark::DoNotOptimize(script.editor.document()->toRawText());
    }
}
BENCHMARK(editorTextAfterEdit)->Apply(atBothSizes);

// The same, through the copy of the text the window keeps up to date.
void editorTextKeptUpToDate(benchmark::State& state)
{
    EditedScript script(state.range(0));
    bindsmith::EditorTextMirror kept(*script.editor.document());
    kept.text();
    for (auto _ : state) {
        script.type(state);
        benchmark::DoNotOptimize(kept.text());
    }
}
BENCHMARK(editorTextKeptUpToDate)->Apply(atBothSizes);

void encodeText(benchmark::State& state)
{
    const QString text = bindsmith::decodeConfig(scriptOfSize(state.range(0))).text;
    for (auto _ : state)
        benchmark::DoNotOptimize(bindsmith::encodeConfig(text, bindsmith::TextEncoding::Utf8));
}
BENCHMARK(encodeText)->Apply(atBothSizes);

void saveFileFloor(benchmark::State& state) { timeSaveFile(state, scriptOfSize(state.range(0))); }
BENCHMARK(saveFileFloor)->Apply(atBothSizes);

// What a copy written byte for byte asks of the disk on top of the bare save:
// the old bytes (the same size as the new here) written again into a file of another folder and
// flushed, the file renamed into place and that folder flushed, then QSaveFile writing the new
// bytes. Save keeps its copy as the old file itself where the file system lets it; this is what
// that spares.
void copyThenSaveFileFloor(benchmark::State& state)
{
    const QByteArray bytes = scriptOfSize(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.cfg"));
    const QString copies = folder.filePath(QStringLiteral("copies"));
    QDir().mkpath(copies);
    QSaveFile first(path);
    if (!first.open(QIODevice::WriteOnly) || first.write(bytes) != bytes.size() || !first.commit())
        state.SkipWithError("QSaveFile failed");
    int round = 0;
    for (auto _ : state) {
        const QString copy = copies + u'/' + QString::number(++round);
        QFile partial(copy + QStringLiteral(".partial"));
        if (!partial.open(QIODevice::WriteOnly) || !bindsmith::writeFlushed(partial, bytes)
            || !bindsmith::renameOver(partial.fileName(), copy))
            state.SkipWithError("the copy failed");
        partial.close();
        bindsmith::flushFolder(copies);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("QSaveFile failed");
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(copyThenSaveFileFloor)->Apply(atBothSizes);

// A legal script on one line: the standard script's commands joined by ';'
// with no line end, `size` bytes long. Cut is the same bytes with a line end
// after every `cut` of them, which the editor lays out a line at a time.
QByteArray oneLineScript(qint64 size, int cut = 0)
{
    QByteArray line = scriptOfSize(size + 64 * 1024).replace("\r\n", ";");
    line.truncate(size);
    if (cut == 0)
        return line;
    QByteArray lines;
    lines.reserve(size + size / cut * 2 + 2);
    for (qint64 from = 0; from < line.size(); from += cut)
        lines.append(line.mid(from, cut)).append("\r\n");
    return lines;
}

// The longest line whose bytes, cut into lines of 256 characters, still fit
// the editor: 127/128 of its 4 MiB.
constexpr qint64 kLongLine = bindsmith::kEditorCapacity / 128 * 127;

// Open config of a script on one line (cut: 0), and of the same bytes in
// lines of 256 characters, the floor the one line is held to.
void openOneLine(benchmark::State& state)
{
    const QByteArray bytes = oneLineScript(state.range(0), int(state.range(1)));
    Window window;
    const QString path = window.write(QStringLiteral("line.cfg"), bytes);
    timeOpening(window, path, bytes.size(), state);
}
BENCHMARK(openOneLine)
    ->ArgNames({"bytes", "cut"})
    ->Args({kLongLine, 0})
    ->Args({kLongLine, 256})
    ->Unit(benchmark::kMillisecond);

// One key typed into the middle of that script, on screen: the key's event,
// the editor's change and its painting.
void keyInOneLine(benchmark::State& state)
{
    Window window;
    window.prompts.filesToOpen.push_back(window.write(
        QStringLiteral("line.cfg"), oneLineScript(state.range(0), int(state.range(1)))));
    window.form().N3Click();
    QTextCursor middle(window.editor->document());
    middle.setPosition(window.editor->document()->characterCount() / 2);
    window.editor->setTextCursor(middle);
    window.editor->setFocus();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(window.editor, &press);
        QCoreApplication::sendEvent(window.editor, &release);
        window.editor->viewport()->repaint();
    }
}
BENCHMARK(keyInOneLine)
    ->ArgNames({"bytes", "cut"})
    ->Args({kLongLine, 0})
    ->Args({kLongLine, 256})
    ->Unit(benchmark::kMillisecond);

} // namespace
