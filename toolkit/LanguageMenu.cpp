/*
 * Builds the language choice inside the help menu and carries it out. A click goes to
 * ChooseLanguage, which stores the choice and switches only if the language differs; the check
 * marks are set again from the current language each time the menu opens.
 */
#include "toolkit/LanguageMenu.h"

#include "toolkit/HelpPages.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Looks for the menu by object name or by its Czech caption. AddHelpMenu adds a menu without
// looking for one, so on a bar that gets both it has to be called first, or there would be two.
QMenu* helpMenu(QMenuBar* bar)
{
    const auto actions = bar->actions();
    for (QAction* action : actions)
        if (action->menu() && (action->menu()->objectName() == QLatin1String("HelpMenu") ||
                               action->menu()->title() == HelpTexts::Menu))
            return action->menu();
    QMenu* menu = bar->addMenu(HelpTexts::Menu);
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
        // setChecked does not emit triggered, so setting the marks never calls ChooseLanguage.
        for (QAction* action : actions)
            action->setChecked(action->objectName() == QStringLiteral("Language_") + LanguageCode(CurrentLanguage()));
    });
}

void ChooseLanguage(Language language)
{
    // Stored even when the language is already shown, so picking it still counts as a choice for
    // the next start.
    RememberLanguage(language);
    if (language != CurrentLanguage())
        SetLanguage(language);
}
