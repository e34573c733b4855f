/*
 * Sets the one sequence of section tables that writing and reading both walk.
 */
#include "script_order.h"

#include "sections.h"

namespace bindsmith {
namespace {

// Order affects the result: a later bind of a key replaces an earlier one.
constexpr const ScriptSection* inOrder[] = {
    &sections::header,         &sections::moveBinds,        &sections::weaponBinds,
    &sections::userSettings,   &sections::mouseSettings,    &sections::consoleSettings,
    &sections::weaponBuying,   &sections::specialFunctions, &sections::aliasLibrary,
    &sections::clientSettings,
};

} // namespace

std::span<const ScriptSection* const> scriptSections() { return inOrder; }

} // namespace bindsmith
