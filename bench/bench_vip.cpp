// The VIP code box as the player types into it, through the real main window,
// offscreen: a keystroke's own handling (the access code is checked off the
// window's thread, so it never waits for Argon2id), beside what one check
// costs, and the time from typing the code's last letter to the unlocked
// button.
//
//   build/bench/bench/bench_vip
#include "access_code.h"
#include "gui_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The main window as start-up leaves it, with the built-in VIP keys and the
// code box revealed.
struct Window {
    bindsmith::testing::GuiFixture gui;
    QLineEdit* name = nullptr;
    QLineEdit* code = nullptr;
    QPushButton* button = nullptr;

    Window()
    {
        gui.makeAllPages = false;
        gui.build();
        name = gui.find<QLineEdit>(QStringLiteral("Edit1"));
        code = gui.find<QLineEdit>(QStringLiteral("MaskEdit1"));
        button = gui.find<QPushButton>(QStringLiteral("Button4"));
        gui.mainWindow().show();
        name->setText(gui.vipSettings->revealWord());
        QCoreApplication::processEvents();
        if (code->isHidden())
            qFatal("the reveal word did not show the code box");
    }

    // One key pressed and let go in the code box, as the keyboard sends it.
    void type(QChar letter) const
    {
        const int key = Qt::Key_A + (letter.toLower().unicode() - u'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, letter);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, letter);
        QApplication::sendEvent(code, &press);
        QApplication::sendEvent(code, &release);
    }
};

// One keystroke into the code box, its answers handed over between
// keystrokes as the event loop does while the player types.
void codeBoxKeystroke(benchmark::State& state)
{
    Window window;
    const QString letters = QStringLiteral("quintox");
    qsizetype next = 0;
    for (auto _ : state) {
        window.type(letters.at(next));
        state.PauseTiming();
        if (++next == letters.size()) {
            next = 0;
            window.code->clear();
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (window.button->isEnabled())
        state.SkipWithError("a wrong code unlocked the button");
}
BENCHMARK(codeBoxKeystroke)->Unit(benchmark::kMicrosecond);

// What each keystroke would cost if the window checked the code itself.
void accessCodeCheck(benchmark::State& state)
{
    const bindsmith::AccessCodeHash code = bindsmith::AccessCodeHash::builtIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(code.matches(QStringLiteral("quintox")));
}
BENCHMARK(accessCodeCheck)->Unit(benchmark::kMillisecond);

// From the code's first letter typed to the button enabled, the code typed
// at once: the checks of the letters before it are left behind, and only the
// last one's answer counts.
void buttonFollows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const auto window = std::make_unique<Window>();
        state.ResumeTiming();
        for (const QChar letter : QStringLiteral("quintor"))
            window->type(letter);
        while (!window->button->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.PauseTiming();
        // The window waits for nothing more as it goes.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(buttonFollows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
