#pragma once

#include "script_keys.h"
#include "server_marks.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bindsmith {

// What the game's folder gives for a name an `exec` (or the game's start)
// asks for, looked up along the game's search path.
struct ChainFile {
    enum class State {
        Found,
        Missing,    // no folder of the search path holds it
        Unreadable, // it is there, but cannot be read (rights, a pipe, a device)
        OutOfFolder // a link that leads out of the game's folder: not followed
    };
    State state = State::Missing;
    std::string bytes; // the whole file, as the game reads it
    // How the window names the file: the name as asked for in the folder the
    // game writes into, else the folder it was found in before it ("valve/x.cfg").
    std::string shownName;
    std::string path; // where it was found, for taking a line off; opaque here
};

// The game's folder as the chain player reads it.
class ChainFiles {
public:
    virtual ~ChainFiles() = default;
    // The file an `exec NAME` runs, NAME as the console's word gives it.
    virtual ChainFile open(std::string_view name) = 0;
};

// Where a key or setting was given its value: a file of the chain and the
// line, counted from 1.
struct ChainPlace {
    std::size_t file = 0; // index into NextStart::files
    std::size_t line = 0;
};

// Why a row deserves a look.
enum class RowNoteKind {
    Undone,          // bound, then an unbind or unbindall took the bind away
    TakenFromScript, // the program's script set it, a file run later set it again
    ServerMark,      // a bind in config.cfg of what a server may have put there
    UnknownAlias,    // the key runs an alias no file run at start defines
};

struct RowNote {
    RowNoteKind kind;
    ChainPlace place;                     // the bind undone, the script's line
    std::string word;                     // what undid it ("unbindall"), the alias
    const ServerMarkKind* mark = nullptr; // for ServerMark
};

// A key or a setting as the next start leaves it.
struct NextStartRow {
    std::string name;    // the key as the game names it, in small letters; the setting
    std::string value;   // the command the key runs, the setting's value; empty when undone
    ChainPlace setBy;    // the line that set it last (for an undone key, what undid it)
    bool undone = false; // a key whose bind was taken away
    std::vector<RowNote> notes;
};

// What the window says beside the rows.
enum class ChainNoteKind {
    MissingFile,     // `exec` of a file no folder holds ("couldn't exec")
    RefusedName,     // a name the game's exec refuses; `detail` says which part
    NotAConfig,      // a name not ending in .cfg or .rc, which exec refuses too
    UnreadableFile,  // there but not readable
    OutOfFolder,     // a link leading out of the game's folder
    Loop,            // a file run again while it is still running: stopped there
    AliasLoop,       // an alias running itself: stopped there
    UnknownAlias,    // a key runs `detail`, an alias no file run at start defines
    TakenFromScript, // `detail` (a key or setting) of the script is set again later
    LaunchOptions,   // the launch options' `+` commands run here; the program cannot know them
    UserconfigNotRun // userconfig.cfg is there, but no file run at start runs it
};

struct ChainNote {
    ChainNoteKind kind;
    ChainPlace place;   // the line it is about (for LaunchOptions none: file 0, line 0)
    std::string name;   // the file named, the key or setting
    std::string detail; // the refused character, the alias's name
    ChainPlace other{}; // for TakenFromScript: the later line
};

// What the game does at its next start, as played from the folder.
struct NextStart {
    // The files that ran (or were asked for), in the order first asked for;
    // ChainPlace::file points here.
    struct File {
        std::string shownName;
        std::string path;
        bool isScript = false; // the program's own script
        bool isConfig = false; // the game's config.cfg
    };
    std::vector<File> files;
    std::vector<NextStartRow> keys;     // in the order each key was first bound
    std::vector<NextStartRow> settings; // in the order each was first set
    std::vector<ChainNote> notes;
    // The keys a file run after the program's script binds or unbinds again:
    // what the key does at the start instead, and where.
    struct Taken {
        std::string key; // small letters
        std::string command;
        ChainPlace place;
    };
    std::vector<Taken> takenAfterScript;

    const NextStartRow* key(std::string_view name) const;
    const NextStartRow* setting(std::string_view name) const;
    // "config.cfg:12"
    std::string placeText(const ChainPlace& place) const;
};

// The files the game runs at start, in order, before the launch options
// (autoexec.cfg) and after them (config.cfg, which runs userconfig.cfg).
struct StartFile {
    std::string_view name;
    bool afterLaunchOptions;
};
std::span<const StartFile> startFiles();

// Names an `exec` of which the game skips without a word when missing.
bool missingSilently(std::string_view name);

// Plays the game's start over the folder: each start file, every `exec` its
// lines run in place (the whole file before the next line), aliases run where
// a line runs them. `scriptFile` is the program's script's file name as exec
// names it, empty when unknown.
NextStart playNextStart(ChainFiles& files, std::string_view scriptFile);

// A key box whose key a file running after the program's script takes at the
// next start.
struct NextStartHint {
    std::string_view control; // the box, from the section tables
    std::string_view key;     // the box's key, the game's spelling (gameKeyName)
    std::string command;      // what the key does at the start instead; empty when unbound
    std::string place;        // "userconfig.cfg:3"
};

// The key boxes of the script written from the controls whose key the next
// start gives another command after the script has run, in the order of the
// keys' binds. Costs a look at each key taken, not a reading of any file.
std::vector<NextStartHint> nextStartHints(const ScriptKeys& keys, const NextStart& start);

} // namespace bindsmith
