/*
 * Plays the config files of the game's next start in memory and records what each key and setting
 * ends up as, and which line made it so. play runs the start files in turn; run opens one and
 * hands its commands to runCommand, which comes back to run for an exec and to itself through
 * runAlias. bind, undo and set keep the rows of m_out, where the last writer wins. finish has to
 * come last, since its notes rest on the final rows and the full set of aliases. nextStartHints
 * then sets the result against the script's own binds.
 */
#include "next_start.h"

#include "console_script.h"
#include "game_commands.h"
#include "game_keys.h"
#include "game_settings.h"
#include "startup_lines.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace bindsmith {
namespace {

// Played in this order, so a bind in config.cfg replaces one from autoexec.cfg. The flag marks a
// file that runs after the launch options, which get their note just before it.
constexpr std::array kStartFiles{
    StartFile{"autoexec.cfg", false},
    StartFile{"config.cfg", true},
};

// Only the note for a missing file is held back for these names; one that exists but cannot be
// read is still noted.
constexpr std::array<std::string_view, 4> kSilentlyMissing{"autoexec.cfg", "userconfig.cfg",
                                                           "joystick.cfg", "game.cfg"};

// An alias may run aliases, which may run more: past so many commands run
// through aliases the chain stops following them, as a loop would never end.
constexpr std::size_t kMostAliasCommands = 200000;
// The console refuses alias names this long or longer.
constexpr std::size_t kLongestAliasName = 31;

// Changes only A to Z, whatever the locale, so the bytes of a UTF-8 name outside ASCII stay as
// they are.
std::string lowered(std::string_view text)
{
    std::string low(text);
    for (char& c : low)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return low;
}

// The sizes are compared first, because the subtraction would wrap round for a text shorter than
// the ending.
bool endsWithNoCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && sameConsoleName(text.substr(text.size() - end.size()), end);
}

// Whether the game's exec runs a file of the name at all: the path rules and
// the two endings it accepts.
std::optional<ChainNoteKind> refusedExecName(std::string_view name, std::string& detail)
{
    // detail is filled only for a refused name, with the character at fault; the other results
    // leave it as it was. The path rules come before the ending, so a name that breaks both is
    // reported as refused and not as no config.
    if (const auto problem = execNameProblem(name)) {
        switch (problem->fault) {
        case ExecNameFault::Backslash:
        case ExecNameFault::Colon:
        case ExecNameFault::Tilde:
        case ExecNameFault::TwoFullStops:
        case ExecNameFault::LeadingSlash:
            detail = problem->character;
            return ChainNoteKind::RefusedName;
        default:
            break; // a word of the console holds no quote or semicolon
        }
    }
    if (!endsWithNoCase(name, ".cfg") && !endsWithNoCase(name, ".rc"))
        return ChainNoteKind::NotAConfig;
    return std::nullopt;
}

struct Alias {
    std::string value;
    ChainPlace place;
};

// Plays one start and is then spent, since play moves the result out. Rows are reached by index
// and not by pointer, because the vectors grow while files and aliases are still running.
class ChainPlayer final {
public:
    ChainPlayer(ChainFiles& files, std::string_view scriptFile)
        : m_files(files)
        , m_scriptFile(lowered(scriptFile))
    {
        // Gathered before any file runs, because runCommand asks for these names at each alias
        // definition.
        for (const GameSetting& setting : gameSettings())
            m_settingNames.insert(lowered(setting.name));
    }

    NextStart play()
    {
        bool launchOptionsSaid = false;
        for (const StartFile& start : kStartFiles) {
            if (start.afterLaunchOptions && !launchOptionsSaid) {
                launchOptionsSaid = true;
                m_out.notes.push_back({ChainNoteKind::LaunchOptions, {}, {}, {}});
            }
            run(start.name, std::nullopt);
        }
        finish();
        return std::move(m_out);
    }

private:
    // By the row's place in NextStart::keys.
    struct KeyState {
        std::optional<ChainPlace> scriptBind; // the script's last bind of it
        ChainPlace bound;                     // the bind now in force, or undone last
    };
    struct SettingState {
        std::optional<ChainPlace> scriptSet;
    };

    bool isScript(std::size_t file) const { return m_out.files[file].isScript; }

    // A file is known by its path, so a second exec of it under another spelling finds the same
    // entry and does not add one. With an empty m_scriptFile no file counts as the script.
    std::size_t fileIndex(const ChainFile& found, std::string_view asked)
    {
        const auto known = std::ranges::find(m_out.files, found.path, &NextStart::File::path);
        if (known != m_out.files.end())
            return static_cast<std::size_t>(known - m_out.files.begin());
        const std::string low = lowered(asked);
        m_out.files.push_back({found.shownName, found.path,
                               !m_scriptFile.empty() && low == m_scriptFile, low == "config.cfg"});
        return m_out.files.size() - 1;
    }

    void note(ChainNoteKind kind, const std::optional<ChainPlace>& from, std::string_view name,
              std::string detail = {})
    {
        m_out.notes.push_back(
            {kind, from.value_or(ChainPlace{}), std::string(name), std::move(detail)});
    }

    // Runs one file whole, each `exec` of it in place.
    void run(std::string_view name, const std::optional<ChainPlace>& from)
    {
        std::string detail;
        if (const auto refused = refusedExecName(name, detail)) {
            note(*refused, from, name, detail);
            return;
        }
        const std::string low = lowered(name);
        // Only files still running count as a loop: a file may run twice in a row, but not inside
        // itself. If a.cfg runs b.cfg and b.cfg runs a.cfg, the second a.cfg is noted and skipped,
        // and b.cfg goes on with its next line.
        if (std::ranges::find(m_running, low) != m_running.end()) {
            note(ChainNoteKind::Loop, from, name);
            return;
        }
        // Recorded before the file is opened, so a name that turns out to be missing still counts
        // as asked for when finish looks for userconfig.cfg.
        m_asked.push_back(low);
        ChainFile found = m_files.open(name);
        switch (found.state) {
        case ChainFile::State::Missing:
            if (!missingSilently(name))
                note(ChainNoteKind::MissingFile, from, name);
            return;
        case ChainFile::State::Unreadable:
            note(ChainNoteKind::UnreadableFile, from, name);
            return;
        case ChainFile::State::OutOfFolder:
            note(ChainNoteKind::OutOfFolder, from, name);
            return;
        case ChainFile::State::Found:
            break;
        }
        const std::size_t file = fileIndex(found, name);
        if (isScript(file)) {
            // What ran before the script no longer counts against it.
            m_out.takenAfterScript.clear();
            m_scriptRan = true;
        }
        m_running.push_back(low);
        // The commands point into the bytes, which stay here until the file
        // has run.
        const std::string bytes = std::move(found.bytes);
        for (const ConsoleCommand& command : readConsoleCommands(bytes))
            runCommand(command, {file, command.line});
        m_running.pop_back();
    }

    // The console's own words are tried first, then aliases, then settings. An alias called `bind`
    // is therefore stored but never run here, and an alias wins over reading the same word as a
    // setting. A command with too few words changes nothing.
    void runCommand(const ConsoleCommand& command, const ChainPlace& place)
    {
        const auto& words = command.words;
        const std::string_view name = words[0].text;
        // Compared once in small letters, as the console ignores letter case.
        const std::string low = lowered(name);
        if (low == "exec") {
            if (words.size() >= 2)
                run(words[1].text, place);
        } else if (low == "bind") {
            if (words.size() >= 3)
                bind(words[1].text, joinedWords(words, 2), place);
        } else if (low == "unbind") {
            if (words.size() >= 2)
                bind(words[1].text, {}, place, "unbind");
        } else if (low == "unbindall") {
            unbindAll(place);
        } else if (low == "alias") {
            if (words.size() >= 3 && words[1].text.size() <= kLongestAliasName) {
                std::string alias = lowered(words[1].text);
                // An alias cannot take the name of a listed setting. If `rate` is listed, `alias
                // rate "..."` is dropped and a later `rate 3500` still sets the value.
                if (!m_settingNames.contains(alias))
                    m_aliases[std::move(alias)] = {joinedWords(words, 2), place};
            }
        } else if (low == "setinfo") {
            // Kept under a name of its own, so `setinfo model x` and `model x` are two rows and
            // neither overwrites the other.
            if (words.size() >= 3)
                set("setinfo " + std::string(words[1].text), "setinfo " + lowered(words[1].text),
                    words[2].text, place);
        } else if (const auto alias = m_aliases.find(low); alias != m_aliases.end()) {
            // What is left with a value is taken as a setting, listed or not. Words with + or - in
            // front and the game's own commands are kept out, as their second word is an argument
            // and not a value.
            runAlias(alias->first, place);
        } else if (!name.empty() && name.front() != '+' && name.front() != '-' && words.size() >= 2
                   && !isGameCommand(name)) {
            set(std::string(name), low, words[1].text, place);
        }
    }

    void runAlias(const std::string& name, const ChainPlace& place)
    {
        // Stops an alias that is already running further out, and any alias once the count is used
        // up. The count covers the whole start and is never set back, so after 200000 commands no
        // further alias runs. The note is made once, however often this happens.
        if (std::ranges::find(m_runningAliases, name) != m_runningAliases.end()
            || m_aliasCommands >= kMostAliasCommands) {
            if (!m_aliasLoopSaid) {
                m_aliasLoopSaid = true;
                note(ChainNoteKind::AliasLoop, place, name);
            }
            return;
        }
        // The alias may define itself again while it runs: its text is kept
        // here until it has run.
        const std::string text = m_aliases[name].value;
        std::vector<std::string_view> texts;
        appendCommandTexts(text, texts);
        m_runningAliases.push_back(name);
        for (const std::string_view each : texts) {
            // The commands take the line of the call, not of the alias's definition. A bind made
            // by an alias thus belongs to the file that called it, which decides whether it counts
            // as the script's.
            const ConsoleCommand command = consoleCommand(each, place.line);
            if (command.words.empty())
                continue;
            ++m_aliasCommands;
            runCommand(command, place);
        }
        m_runningAliases.pop_back();
    }

    // Remembers what other files do to keys once the script has begun to run. Each key has one
    // entry with the latest command, which is empty when the key was unbound.
    void taken(std::string_view key, const std::string& command, const ChainPlace& place)
    {
        if (!m_scriptRan || isScript(place.file))
            return;
        const auto known = std::ranges::find(m_out.takenAfterScript, key, &NextStart::Taken::key);
        if (known != m_out.takenAfterScript.end()) {
            known->command = command;
            known->place = place;
        } else {
            m_out.takenAfterScript.push_back({std::string(key), command, place});
        }
    }

    // A bind, or with an empty command an unbind (`undoneBy` the word).
    void bind(std::string_view keyWord, std::string command, const ChainPlace& place,
              std::string_view undoneBy = "bind")
    {
        const auto key = keyNamed(keyWord);
        if (!key)
            return;
        // Looked up by address, which works because gameKeyName gives each key one spelling in
        // static storage.
        auto known = m_keys.find(key->data());
        if (command.empty()) {
            // A key that was never bound gets no row from an unbind. `bind KEY ""` comes here too,
            // and its note then says `bind`.
            if (known != m_keys.end())
                undo(known->second, place, undoneBy);
            return;
        }
        if (known == m_keys.end()) {
            // The row and its state are added together so that one index serves both vectors. The
            // references below are taken only after this, as a push_back may move the elements.
            m_out.keys.push_back({lowered(*key), {}, place, false, {}});
            m_keyStates.push_back({{}, place});
            known = m_keys.emplace(key->data(), m_out.keys.size() - 1).first;
        }
        KeyState& each = m_keyStates[known->second];
        NextStartRow& row = m_out.keys[known->second];
        row.value = std::move(command);
        row.setBy = place;
        // A new bind wipes an earlier undoing and its note. scriptBind stays, so finish can still
        // tell that the script once bound the key.
        row.undone = false;
        row.notes.clear();
        each.bound = place;
        if (isScript(place.file))
            each.scriptBind = place;
        taken(row.name, row.value, place);
    }

    // gameKeyName, remembered: a file binds the same few keys again and again.
    std::optional<std::string_view> keyNamed(std::string_view word)
    {
        std::string low = lowered(word);
        const auto known = m_keyNames.find(low);
        if (known != m_keyNames.end())
            return known->second;
        const auto key = gameKeyName(word);
        // A word that names no key is remembered as well, so it is looked up only once.
        m_keyNames.emplace(std::move(low), key);
        return key;
    }

    void undo(std::size_t index, const ChainPlace& place, std::string_view word)
    {
        const KeyState& state = m_keyStates[index];
        NextStartRow& row = m_out.keys[index];
        // The first undoing stands: an unbindall after an unbind changes neither the place nor the
        // note.
        if (row.undone)
            return;
        row.undone = true;
        row.value.clear();
        row.setBy = place;
        // The note points to the bind that was lost, while setBy now points to the line that undid
        // it.
        row.notes = {{RowNoteKind::Undone, state.bound, std::string(word)}};
        taken(row.name, {}, place);
    }

    void unbindAll(const ChainPlace& place)
    {
        for (std::size_t index = 0; index < m_keyStates.size(); ++index)
            undo(index, place, "unbindall");
    }

    // `low` is the name in small letters.
    void set(std::string name, const std::string& low, std::string_view value,
             const ChainPlace& place)
    {
        auto known = m_settings.find(low);
        if (known == m_settings.end()) {
            // The row keeps the spelling seen first: `Rate 1` followed by `rate 2` gives one row
            // named `Rate` with the value 2.
            m_out.settings.push_back({std::move(name), {}, place, false, {}});
            m_settingStates.emplace_back();
            known = m_settings.emplace(low, m_out.settings.size() - 1).first;
        }
        NextStartRow& row = m_out.settings[known->second];
        row.value.assign(value);
        row.setBy = place;
        if (isScript(place.file))
            m_settingStates[known->second].scriptSet = place;
    }

    // Whether a bound command's word runs something: an alias defined by the
    // end of the start, one of the game's commands, a setting.
    bool runsSomething(const ConsoleCommand& command) const
    {
        // The command must have at least one word; the caller skips empty ones.
        const std::string_view word = command.words[0].text;
        if (m_aliases.contains(lowered(word)) || isGameCommand(word))
            return true;
        if (word.empty())
            return true; // `""` runs nothing, and the game says nothing of it
        // A word with a value passes as a setting even when unknown, so `foo 1` is accepted. `foo`
        // alone passes only if it is a listed setting or some file set it, and `+foo` only as an
        // alias or a game command, which was tested above.
        const bool input = word.front() == '+' || word.front() == '-';
        if (!input
            && (command.words.size() >= 2 || gameSettingIndex(word)
                || m_settings.contains(lowered(word))))
            return true;
        return false;
    }

    // Files each unknown word twice: on the key's row, and in the notes of the whole start with
    // the key's name. Called from finish, so an alias defined after the bind still counts as
    // known.
    void noteUnknownAliases(NextStartRow& row)
    {
        std::vector<std::string_view> texts;
        appendCommandTexts(row.value, texts);
        for (const std::string_view text : texts) {
            const ConsoleCommand command = consoleCommand(text, row.setBy.line);
            if (command.words.empty() || runsSomething(command))
                continue;
            const std::string alias(command.words[0].text);
            row.notes.push_back({RowNoteKind::UnknownAlias, row.setBy, alias});
            m_out.notes.push_back({ChainNoteKind::UnknownAlias, row.setBy, row.name, alias});
        }
    }

    void finish()
    {
        for (std::size_t index = 0; index < m_out.keys.size(); ++index) {
            const KeyState& state = m_keyStates[index];
            NextStartRow& row = m_out.keys[index];
            // An undone key has no command left to check, and undo has already given it its note.
            if (row.undone)
                continue;
            if (state.scriptBind && !isScript(row.setBy.file)) {
                row.notes.push_back({RowNoteKind::TakenFromScript, *state.scriptBind, {}});
                m_out.notes.push_back(
                    {ChainNoteKind::TakenFromScript, *state.scriptBind, row.name, {}, row.setBy});
            }
            if (m_out.files[row.setBy.file].isConfig) {
                if (const ServerMarkKind* mark = serverMarkOf(row.value))
                    row.notes.push_back({RowNoteKind::ServerMark, row.setBy, {}, mark});
            }
            noteUnknownAliases(row);
        }
        for (std::size_t index = 0; index < m_out.settings.size(); ++index) {
            const SettingState& state = m_settingStates[index];
            NextStartRow& row = m_out.settings[index];
            if (state.scriptSet && !isScript(row.setBy.file)) {
                row.notes.push_back({RowNoteKind::TakenFromScript, *state.scriptSet, {}});
                m_out.notes.push_back(
                    {ChainNoteKind::TakenFromScript, *state.scriptSet, row.name, {}, row.setBy});
            }
        }
        // Opened only to see whether it exists, and only when no file asked for it; its commands
        // are not played.
        if (std::ranges::find(m_asked, "userconfig.cfg") == m_asked.end()
            && m_files.open("userconfig.cfg").state == ChainFile::State::Found)
            note(ChainNoteKind::UserconfigNotRun, std::nullopt, "userconfig.cfg");
    }

    ChainFiles& m_files;
    std::string m_scriptFile;
    NextStart m_out;
    // Keys by the place of the game's one spelling (gameKeyName).
    std::unordered_map<const char*, std::size_t> m_keys;
    // In step with m_out.keys: the same index means the same key. m_settingStates pairs with
    // m_out.settings in the same way.
    std::vector<KeyState> m_keyStates;
    std::unordered_map<std::string, std::size_t> m_settings; // by the name in small letters
    std::vector<SettingState> m_settingStates;
    std::unordered_map<std::string, Alias> m_aliases;
    std::unordered_set<std::string> m_settingNames; // gameSettings(), in small letters
    std::unordered_map<std::string, std::optional<std::string_view>> m_keyNames;
    std::vector<std::string> m_running; // the files running, outermost first
    std::vector<std::string> m_asked;   // every name run or looked for
    std::vector<std::string> m_runningAliases;
    std::size_t m_aliasCommands = 0;
    bool m_aliasLoopSaid = false;
    bool m_scriptRan = false;
};

// Gives null when no row has the name. The pointer leads into the vector, so it holds only while
// the rows are left unchanged.
const NextStartRow* rowNamed(const std::vector<NextStartRow>& rows, std::string_view name)
{
    const auto found = std::ranges::find_if(
        rows, [&](const NextStartRow& row) { return sameConsoleName(row.name, name); });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

std::span<const StartFile> startFiles() { return kStartFiles; }

bool missingSilently(std::string_view name)
{
    return std::ranges::any_of(kSilentlyMissing,
                               [&](std::string_view each) { return sameConsoleName(each, name); });
}

const NextStartRow* NextStart::key(std::string_view name) const { return rowNamed(keys, name); }

const NextStartRow* NextStart::setting(std::string_view name) const
{
    return rowNamed(settings, name);
}

std::string NextStart::placeText(const ChainPlace& place) const
{
    // A place outside the list of files gives an empty text; any other reads like
    // `autoexec.cfg:12`.
    if (place.file >= files.size())
        return {};
    return files[place.file].shownName + ':' + std::to_string(place.line);
}

NextStart playNextStart(ChainFiles& files, std::string_view scriptFile)
{
    return ChainPlayer(files, scriptFile).play();
}

// Gives a hint for each key that a later file took from a bind written out of one of the script's
// controls. Keys the script does not bind, or binds in a fixed line, are passed over, as there is
// no control to point at.
std::vector<NextStartHint> nextStartHints(const ScriptKeys& keys, const NextStart& start)
{
    std::vector<NextStartHint> hints;
    for (const NextStart::Taken& taken : start.takenAfterScript) {
        // The row's name is in small letters, so it goes back through gameKeyName to get the one
        // spelling whose address the bindings share.
        const auto key = gameKeyName(taken.key);
        if (!key)
            continue;
        const auto bound = std::ranges::find_if(keys.bindings, [&](const KeyBinding& binding) {
            return binding.key.data() == key->data();
        });
        if (bound == keys.bindings.end() || bound->control.empty())
            continue;
        // The script's own text for the key, when it is the same, changes nothing.
        if (sameConsoleName(bound->command, taken.command))
            continue;
        // An empty command in the hint means that the later file unbound the key.
        hints.push_back({bound->control, bound->key, taken.command, start.placeText(taken.place)});
    }
    return hints;
}

} // namespace bindsmith
