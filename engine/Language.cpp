/*
 * Keeps one language for the whole process and swaps the Qt translators that belong to it.
 * SetLanguage drops both old translators, records the language and loads the one the new language
 * needs; Translated consults the recorded language at each call. StartLanguage only picks a
 * language from the arguments, the stored setting or the system locale, and its result takes
 * effect through SetLanguage.
 */
#include "engine/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace {

Language current = Language::Czech;

const QString kSettingsKey = QStringLiteral("language");
// The program's own settings file, whatever the application object is called.
const QString kSettingsName = QStringLiteral("velmora");

// The translators installed for the current language; replaced together at each change.
std::unique_ptr<QTranslator>& programTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void removeTranslator(std::unique_ptr<QTranslator>& translator)
{
    // The application holds a bare pointer to an installed translator, so it is taken out there
    // before the object is destroyed. An empty slot is left alone, as at the first SetLanguage.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// The translation lives in the program itself, so a test and an installed program find it alike.
std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // A failed load installs nothing and leaves the slot empty. After a successful one the caller
    // must keep the returned pointer, since installing does not pass ownership.
    if (!translator->load(name, folder))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

Language LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::English ? Language::English : Language::Czech;
}

std::optional<Language> LanguageOfCode(const QString& code)
{
    if (code == QLatin1String("cs"))
        return Language::Czech;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("cs");
}

void SetLanguage(Language language)
{
    Q_INIT_RESOURCE(velmora_translations);
    removeTranslator(programTexts());
    removeTranslator(qtTexts());
    // Recorded before anything is installed: installing sends QEvent::LanguageChange, and a
    // handler that calls Translated must already find the new language.
    current = language;
    // Qt speaks English by itself; its Czech comes with Qt's translations where they are installed.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::English)
        programTexts() = loaded(QStringLiteral("velmora_en"), QStringLiteral(":/i18n"));
    else
        qtTexts() = loaded(QStringLiteral("qtbase_cs"), qtFolder);
    // A change to Czech installs no translation of the program's own; the windows still learn of it.
    if (!programTexts() && QCoreApplication::instance()) {
        // Reached also when the English texts fail to load, as the slot is empty then too.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

Language CurrentLanguage() { return current; }

void RememberLanguage(Language language)
{
    QSettings(kSettingsName, kSettingsName).setValue(kSettingsKey, LanguageCode(language));
}

std::optional<Language> RememberedLanguage()
{
    // A setting never written reads as an empty text, which is no language code, so the result is
    // empty.
    return LanguageOfCode(QSettings(kSettingsName, kSettingsName).value(kSettingsKey).toString());
}

Language StartLanguage(const QStringList& arguments, QString* error)
{
    for (int i = 1; i < arguments.size(); ++i) {
        QString code;
        // Both "--language en" and "--language=en" are taken. A last "--language" with nothing
        // after it gives an empty code and so ends in the error below.
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size())
            code = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("--language=")))
            code = arguments[i].section(QLatin1Char('='), 1);
        else if (arguments[i] == QLatin1String("--language"))
            code = QString();
        else
            continue;
        // The first --language decides: later ones are not read, and an unknown code gives Czech
        // without a look at the stored choice.
        if (const std::optional<Language> named = LanguageOfCode(code))
            return *named;
        if (error)
            *error = QStringLiteral("Neznámý jazyk „%1“, lze cs nebo en. / Unknown language \"%1\": cs or en.").arg(code);
        return Language::Czech;
    }
    if (const std::optional<Language> remembered = RememberedLanguage())
        return *remembered;
    return LanguageOfLocale(QLocale::system());
}

QString Translated(const QString& czech) { return Translated(czech, nullptr); }

QString Translated(const QString& czech, const char* sense)
{
    if (current == Language::Czech || czech.isEmpty())
        return czech;
    return QCoreApplication::translate(kTextContext, czech.toUtf8().constData(), sense);
}
