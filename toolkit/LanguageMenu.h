#pragma once
// The language the user chooses: "Nápověda › Jazyk" in every window with a menu bar, remembered
// for the next start, and the language a start begins with.
#include "engine/Language.h"

#include <QString>

class QMenuBar;

// Adds "Jazyk" with "Čeština" and "English" to the bar's menu "Nápověda", making that menu if the
// bar has none yet.
void AddLanguageMenu(QMenuBar* bar);

// Shows every window in the language and remembers it as the user's choice.
void ChooseLanguage(Language language);

namespace LanguageMenuTexts {
// The captions with their keys (see EditTexts); each language is named in its own words,
// whichever language is shown.
inline const QString Menu = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Jazyk"));
inline const QString Czech = QStringLiteral("&Čeština");
inline const QString English = QStringLiteral("&English");
}  // namespace LanguageMenuTexts
