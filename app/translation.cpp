#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bindsmith {
namespace {

// Where the build puts the program's .qm files: bindsmith_<language>.qm,
// compiled in.
constexpr char kProgramFolder[] = ":/i18n";

std::unique_ptr<QTranslator> loaded(const QLocale& locale, const QString& name,
                                    const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

} // namespace

Translation::Translation(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return;
        // A name Qt does not know gives the C locale: nothing to look for.
        if (locale.language() == QLocale::C)
            continue;
        m_program = loaded(locale, QStringLiteral("bindsmith"), QLatin1String(kProgramFolder));
        if (!m_program)
            continue;
        m_language = m_program->language();
        QCoreApplication::installTranslator(m_program.get());
        m_qt = loaded(locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (m_qt)
            QCoreApplication::installTranslator(m_qt.get());
        return;
    }
}

// The translators take themselves out of the application as they go.
Translation::~Translation() = default;

} // namespace bindsmith
