#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <future>

namespace bindsmith {

// The name of the game's process: hl.exe on Windows, hl_linux on Linux.
QString gameProcessName();

// Whether a process of the player's runs the game: one of this user's
// processes (on Windows, in this session) whose name is gameProcessName().
// It looks only at the system's list of processes, which never waits on
// another program.
bool gameIsRunning();

// How a window asks whether the game runs: gameIsRunning(), or a test's
// answer.
using GameRunningCheck = std::function<bool()>;

// Starts looking on a thread of its own, so that what the window does
// meanwhile waits for nothing; answer() gives what was found. Neither
// answer() past its patience nor the lookup's end waits for that thread.
class GameProcessLookup final {
public:
    explicit GameProcessLookup(const GameRunningCheck& check = gameIsRunning);
    // Whether the game was found running, waiting at most `patience` for the
    // answer; false when it has not come by then.
    bool answer(std::chrono::milliseconds patience = std::chrono::milliseconds(200));

private:
    std::future<bool> m_running;
};

} // namespace bindsmith
