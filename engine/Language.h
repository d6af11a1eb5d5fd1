#pragma once
// The language the program speaks. Every text is written in Czech in the code and is the source
// text of its English translation: a text is marked with QT_TRANSLATE_NOOP in the context
// "Velmora" where it is written and translated where it is shown, so in Czech the program shows
// exactly what the code says. Numbers and formula texts are the same in both languages, and the
// decimal separator follows the regional settings whatever the language.
#include <QLocale>
#include <QString>

#include <optional>

// Every text is marked in the one context "Velmora" (lupdate reads the name as written, so it is
// spelt out at each mark): a text said the same in two windows is translated once.
inline constexpr const char* kTextContext = "Velmora";

enum class Language { Czech, English };

// English where the regional settings' language is English, Czech under any other (C included).
Language LanguageOfLocale(const QLocale& locale);

// "cs" and "en", as --language takes them and the settings keep them; nothing for another text.
std::optional<Language> LanguageOfCode(const QString& code);
QString LanguageCode(Language language);

// Installs the program's translation and Qt's own (its dialogs and buttons) for the language on
// the running application, which sends every window QEvent::LanguageChange. Czech is the texts
// as written; it needs no translation of the program's own.
void SetLanguage(Language language);
Language CurrentLanguage();

// The user's choice, kept in the program's settings for the next start.
void RememberLanguage(Language language);
std::optional<Language> RememberedLanguage();

// The language of a start: the one the arguments name (--language cs|en), else the one the user
// chose last, else the regional settings' one. `error` says what is wrong with the arguments.
Language StartLanguage(const QStringList& arguments, QString* error);

// A text as the chosen language shows it: the text itself in Czech or where it has no
// translation (a number, a formula, what the user typed).
QString Translated(const QString& czech);
// The same for a Czech text that means two things ("Zpět": back, and undo), told apart by the
// sense it is marked with (QT_TRANSLATE_NOOP3).
QString Translated(const QString& czech, const char* sense);

// A label the program writes into a grid, translated: a whole text, or one composed of numbers
// and a typed time ("z 1do 0", "1.druh prvků", "Čas t= 0,5").
QString TranslatedLabel(const QString& czech);
