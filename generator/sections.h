#pragma once

#include "script_line.h"

#include <array>

namespace bindsmith::sections {

// The script from top to bottom; each table holds one section, its empty
// lines at the seams included.
extern const ScriptSection header;
extern const ScriptSection moveBinds;
extern const ScriptSection weaponBinds;
extern const ScriptSection userSettings;
extern const ScriptSection mouseSettings;
extern const ScriptSection consoleSettings;
extern const ScriptSection weaponBuying;
extern const ScriptSection specialFunctions;
extern const ScriptSection aliasLibrary;
extern const ScriptSection clientSettings;

} // namespace bindsmith::sections
