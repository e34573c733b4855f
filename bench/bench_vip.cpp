// The VIP code box as the player types into it, through the real main window,
// offscreen: a keystroke's own handling (the access code is checked off the
// window's thread, so it never waits for Argon2id), beside what one check
// costs, and the time from typing the code's last letter to the unlocked
// button. And Change in the password changer: the longest the window's event
// loop stalls while the change runs, beside the same loop left idle and the
// change run on the window's thread.
//
//   build/bench/bench/bench_vip
#include "access_code.h"
#include "form5.h"
#include "gui_fixture.h"
#include "vip_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using bindsmith::testing::FakePrompts;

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
        // The program's own cost: the keystrokes' checks are what is measured.
        gui.accessCodeScheme = bindsmith::AccessCodeScheme::interactive();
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

// The password changer with the built-in keys at the program's own cost, the
// old code and a new one typed.
struct Changer {
    FakePrompts prompts;
    QTemporaryDir folder;
    bindsmith::VipSettings settings{folder.filePath(QStringLiteral("vip.ini")),
                                    bindsmith::AccessCodeScheme::interactive()};
    bindsmith::TForm5 form{settings, prompts};

    Changer()
    {
        form.findChild<QLineEdit*>(QStringLiteral("MaskEdit9"))->setText(QStringLiteral("quintor"));
        form.findChild<QLineEdit*>(QStringLiteral("MaskEdit10"))
            ->setText(QStringLiteral("hunter2"));
        form.show();
        QCoreApplication::processEvents();
    }

    void clickChange() const { form.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); }
};

// The longest gap between two turns of the event loop while it lives: a
// timer asks for a turn every millisecond.
class StallMeter final {
public:
    StallMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { turn(); });
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(1);
        m_clock.start();
        // The first turn, so that what follows starts from one.
        while (m_turns == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The longest gap so far, with the one running now.
    double longestMilliseconds()
    {
        turn();
        return static_cast<double>(m_longest) / 1e6;
    }

private:
    void turn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_turns++ > 0)
            m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_turns = 0;
};

// Runs the event loop as the program does, waiting in it between events,
// until `done` says so; it is asked every millisecond.
template <typename Done>
void runEventLoopUntil(const Done& done)
{
    QEventLoop loop;
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &loop, [&loop, &done] {
        if (done())
            loop.quit();
    });
    ask.start(1);
    loop.exec();
}

void reportStall(benchmark::State& state, double longest)
{
    state.counters["longest_stall_ms"] = longest;
}

// Change as the player presses it, through its button: the longest stall of
// the event loop from the press to the answer in its message box.
void changeStall(benchmark::State& state)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto changer = std::make_unique<Changer>();
        StallMeter meter;
        state.ResumeTiming();
        changer->clickChange();
        runEventLoopUntil([&changer] { return !changer->form.isChanging(); });
        state.PauseTiming();
        longest = std::max(longest, meter.longestMilliseconds());
        if (changer->prompts.messages
            != QStringList{QStringLiteral("The VIP access password has been changed.")})
            state.SkipWithError("the change did not go in");
        changer.reset();
        state.ResumeTiming();
    }
    reportStall(state, longest);
}
BENCHMARK(changeStall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The toolkit's own floor: the same loop with nothing to do, for a while as
// long as a change.
void idleStall(benchmark::State& state)
{
    double longest = 0;
    for (auto _ : state) {
        StallMeter meter;
        QElapsedTimer waited;
        waited.start();
        runEventLoopUntil([&waited] { return waited.elapsed() >= 150; });
        longest = std::max(longest, meter.longestMilliseconds());
    }
    reportStall(state, longest);
}
BENCHMARK(idleStall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same change on the window's thread, as Change ran before: the loop
// stands still for all of it.
void changeOnTheWindowsThread(benchmark::State& state)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto changer = std::make_unique<Changer>();
        StallMeter meter;
        state.ResumeTiming();
        benchmark::DoNotOptimize(changer->settings.changeAccessCode(QStringLiteral("quintor"),
                                                                    QStringLiteral("hunter2")));
        state.PauseTiming();
        longest = std::max(longest, meter.longestMilliseconds());
        changer.reset();
        state.ResumeTiming();
    }
    reportStall(state, longest);
}
BENCHMARK(changeOnTheWindowsThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace
