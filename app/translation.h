#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace bindsmith {

// The program's texts in the player's language, and Qt's own (the stock
// buttons, the file dialogs, the editors' context menus), installed into the
// application for as long as this lives. Windows look their texts up as they
// are built, so it comes before them.
//
// The program is written in English: an English or unknown language, or
// none, installs nothing, and every text stays as the program has it.
class Translation final {
public:
    // Takes the first of `uiLanguages` (most wanted first, as
    // QLocale::uiLanguages() gives them, "ru-RU" or "ru") that the program
    // has a translation for. English ends the search: a player who puts it
    // before a language the program speaks gets the program's own texts.
    explicit Translation(const QStringList& uiLanguages);
    ~Translation();

    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // The language taken, as its translation file names it ("ru"); empty
    // when the program shows its English texts.
    QString language() const { return m_language; }

private:
    QString m_language;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace bindsmith
