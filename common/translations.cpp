/*
 * Picks, remembers and installs the language the suite's programs speak. chosenLanguage reads the
 * shared settings first and the environment after; rememberLanguage writes the settings.
 * useLanguage removes the installed translators before it loads new ones. It also gives the
 * Qt-free computations a callback into the suite's translator, so the translators held at file
 * scope must outlive every translation made through that callback. Qt's own translation is loaded
 * only when an application object exists.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace form {
namespace {

// Every program of the suite reads the one choice.
QSettings choices() { return QSettings(QStringLiteral("ba.razvojnitim"), QStringLiteral("jezik")); }
const QString languageKey = QStringLiteral("language");

// Held here so that the installed translators, and the raw pointer the callback captures, stay
// valid until the next useLanguage replaces them.
std::unique_ptr<QTranslator> suite, qt;

} // namespace

language::Language chosenLanguage()
{
    if (const auto remembered = language::fromCode(choices().value(languageKey).toString().toStdString()))
        return *remembered;
    for (const char* variable : {"LANGUAGE", "LANG"})
        if (const auto desktop = language::firstKnown(qEnvironmentVariable(variable).toStdString()))
            return *desktop;
    return language::Language::bs;
}

void rememberLanguage(language::Language chosen)
{
    QSettings settings = choices();
    settings.setValue(languageKey, QString::fromLatin1(language::code(chosen)));
}

void useLanguage(language::Language chosen)
{
    // Removed from Qt before the reset below, so that Qt never keeps a pointer to a deleted
    // translator.
    for (auto* installed : {suite.get(), qt.get()})
        if (installed && QCoreApplication::instance())
            QCoreApplication::removeTranslator(installed);
    suite.reset();
    qt.reset();
    // Cleared whatever the new choice is, since the old callback captured the translator that was
    // just reset.
    language::installTranslation({});
    language::setCurrent(chosen);
    if (chosen == language::Language::bs)
        return;

    const QString code = QString::fromLatin1(language::code(chosen));
    suite = std::make_unique<QTranslator>();
    if (!suite->load(QStringLiteral(":/i18n/suite_") + code))
        return; // a build without that language shows the source texts
    // The computations' texts are asked of the suite's translation itself: the command line
    // translates without an application object.
    language::installTranslation([translator = suite.get()](const char* context, const char* source) {
        const QString found = translator->translate(context, source);
        // QTranslator gives an empty string for a text it has no translation of, so the source
        // text is used then.
        return found.isEmpty() ? std::string(source) : found.toStdString();
    });
    if (QCoreApplication::instance()) {
        QCoreApplication::installTranslator(suite.get());
        // Qt's own dialogs (files, printing) where Debian's Qt translations are installed.
        qt = std::make_unique<QTranslator>();
        // Looked up in Qt's installed translations directory; when nothing loads, the translator
        // is dropped rather than installed empty.
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.get());
        else
            qt.reset();
    }
}

QString languageName(language::Language language)
{
    switch (language) {
    case language::Language::hr:
        return QStringLiteral("Hrvatski");
    case language::Language::sr:
        return QStringLiteral("Српски");
    case language::Language::en:
        return QStringLiteral("English");
    case language::Language::bs:
        break;
    }
    // Bosnian breaks out of the switch to reach this return, and so does any value outside the
    // enumerators.
    return QStringLiteral("Bosanski");
}

} // namespace form
