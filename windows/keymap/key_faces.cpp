/*
 * Works out what each key of the map shows from the bindings and hints of a script. keyFaces()
 * runs faceOf() over mapKeys() in order, so a face and its key share an index. faceOf() settles
 * which of the key's two names is bound, takes the words from commandCaption(), and then lets the
 * hints gathered by troubleOf() override the state. Control names stay raw while they are compared
 * and stored; the caller's ControlNamer is applied only to text for the player.
 */
#include "key_faces.h"

#include "command_words.h"
#include "keyboard_layout.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

namespace bindsmith::keymap {
namespace {

// The texts are marked for translation in the map's context.
QString translated(const char* text) { return QCoreApplication::translate("KeyboardMap", text); }

// The key boxes whose choice of this key goes wrong, split by why.
struct KeyTrouble {
    QStringList clashing;   // control names
    QStringList overridden; // control names
};

// Goes by the one name the binding was found under, so hints for the key's other name are not
// counted. A hint with both faults puts its control in both lists.
KeyTrouble troubleOf(const ScriptKeys& keys, std::string_view name)
{
    KeyTrouble trouble;
    for (const KeyHint& hint : keys.hints) {
        if (hint.unknownKey || hint.key != name)
            continue;
        if (!hint.clashesWith.empty())
            trouble.clashing << QString::fromUtf8(hint.control);
        if (!hint.overriddenBy.empty())
            trouble.overridden << QString::fromUtf8(hint.control);
    }
    return trouble;
}

QString namesOf(const QStringList& controls, const ControlNamer& nameOf)
{
    QStringList names;
    for (const QString& control : controls)
        names << nameOf(control.toStdString());
    return names.join(QStringLiteral(", "));
}

KeyFace faceOf(const MapKey& key, const ScriptKeys& keys, const ControlNamer& nameOf)
{
    KeyFace face;
    const QString cap = shownCap(key);
    if (key.name.empty()) {
        face.state = KeyState::Unnamed;
        face.details
            = translated(QT_TRANSLATE_NOOP("KeyboardMap", "%1: the game has no name for this key."))
                  .arg(cap);
        return face;
    }
    std::string_view name = key.name;
    const KeyBinding* binding = keys.bindingOf(name);
    // The alias counts only when the main name is not bound and the alias is. If both are bound
    // the main name wins; if neither is, `name` stays the main one for the title.
    if (!binding && !key.alias.empty() && keys.bindingOf(key.alias)) {
        name = key.alias;
        binding = keys.bindingOf(name);
    }
    // The game's name is added only where it differs from the cap by more than letter case: cap
    // "A" with name "a" gives "A", cap "Esc" with name "ESCAPE" gives "Esc (ESCAPE)".
    const QString title = cap.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0
                              ? cap
                              : QStringLiteral("%1 (%2)").arg(cap, QString::fromUtf8(name));
    if (!binding) {
        face.details = translated(QT_TRANSLATE_NOOP("KeyboardMap", "%1: not bound.")).arg(title);
        return face;
    }

    CommandCaption caption = commandCaption(binding->command);
    face.action = std::move(caption.word);
    face.shortAction = std::move(caption.shortWord);
    face.control = QString::fromUtf8(binding->control);
    QStringList details{title + QStringLiteral(": ") + QString::fromUtf8(binding->command)};
    // An empty control name is the sign that no box on the pages stands behind the binding.
    if (binding->control.empty()) {
        face.state = KeyState::Fixed;
        details << translated(QT_TRANSLATE_NOOP("KeyboardMap", "Bound by the script's own lines."));
    } else {
        face.state = KeyState::Chosen;
        details << translated(QT_TRANSLATE_NOOP("KeyboardMap", "Set by %1."))
                       .arg(nameOf(binding->control));
    }

    KeyTrouble trouble = troubleOf(keys, name);
    // The binding's own control has just been named as the one that set the key, so it must not be
    // listed again as a rival. If it was the only entry, no clash is reported.
    trouble.clashing.removeAll(face.control);
    if (!trouble.clashing.isEmpty()) {
        details << translated(
                       QT_TRANSLATE_NOOP("KeyboardMap",
                                         "Also chosen for %1: only the last bind of a key counts."))
                       .arg(namesOf(trouble.clashing, nameOf));
    }
    if (!trouble.overridden.isEmpty()) {
        details << translated(QT_TRANSLATE_NOOP(
                                  "KeyboardMap",
                                  "Chosen for %1, but a later line of the script takes the key."))
                       .arg(namesOf(trouble.overridden, nameOf));
        // A key bound by a fixed line has no control yet, so a click leads to the first box that
        // lost the key.
        if (face.control.isEmpty())
            face.control = trouble.overridden.front();
    }
    // Comes after the state was set above, because trouble outranks both Chosen and Fixed.
    if (!trouble.clashing.isEmpty() || !trouble.overridden.isEmpty())
        face.state = KeyState::Warning;
    face.details = details.join(u'\n');
    return face;
}

} // namespace

std::vector<KeyFace> keyFaces(const ScriptKeys& keys, const ControlNamer& nameOf)
{
    std::vector<KeyFace> faces;
    faces.reserve(mapKeys().size());
    for (const MapKey& key : mapKeys())
        faces.push_back(faceOf(key, keys, nameOf));
    return faces;
}

} // namespace bindsmith::keymap
