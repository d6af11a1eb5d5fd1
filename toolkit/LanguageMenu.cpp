#include "toolkit/LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace {

const QString kSettingsKey = QStringLiteral("language");

// The program's own settings file, whatever the application object is called.
const QString kSettingsName = QStringLiteral("velmora");

QMenu* helpMenu(QMenuBar* bar)
{
    const auto actions = bar->actions();
    for (QAction* action : actions)
        if (action->menu() && action->menu()->objectName() == QLatin1String("HelpMenu"))
            return action->menu();
    QMenu* menu = bar->addMenu(LanguageMenuTexts::Help);
    menu->setObjectName(QStringLiteral("HelpMenu"));
    return menu;
}

}  // namespace

void AddLanguageMenu(QMenuBar* bar)
{
    QMenu* menu = helpMenu(bar)->addMenu(LanguageMenuTexts::Menu);
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    const std::pair<QString, Language> choices[] = {{LanguageMenuTexts::Czech, Language::Czech},
                                                    {LanguageMenuTexts::English, Language::English}};
    for (const auto& [name, language] : choices) {
        QAction* action = menu->addAction(name, menu, [language = language] { ChooseLanguage(language); });
        action->setObjectName(QStringLiteral("Language_") + LanguageCode(language));
        action->setCheckable(true);
        action->setActionGroup(group);
    }
    // Another window may have changed the language since: the marks follow it when the menu opens.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        const auto actions = menu->actions();
        for (QAction* action : actions)
            action->setChecked(action->objectName() == QStringLiteral("Language_") + LanguageCode(CurrentLanguage()));
    });
}

void ChooseLanguage(Language language)
{
    QSettings(kSettingsName, kSettingsName).setValue(kSettingsKey, LanguageCode(language));
    if (language != CurrentLanguage())
        SetLanguage(language);
}

std::optional<Language> RememberedLanguage()
{
    return LanguageOfCode(QSettings(kSettingsName, kSettingsName).value(kSettingsKey).toString());
}

Language StartLanguage(const QStringList& arguments, QString* error)
{
    for (int i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size())
            code = arguments[++i];
        else if (arguments[i].startsWith(QLatin1String("--language=")))
            code = arguments[i].section(QLatin1Char('='), 1);
        else if (arguments[i] == QLatin1String("--language"))
            code = QString();
        else
            continue;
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
