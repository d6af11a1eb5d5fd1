/*
 * Sends each request for help through one stored function: the actions made here carry a page name
 * to OpenHelp, which passes it to the viewer that SetHelpViewer stored. Until a viewer is set, a
 * request does nothing.
 */
#include "toolkit/HelpPages.h"

#include "engine/Language.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>
#include <QtGlobal>

namespace {

HelpViewer& Viewer()
{
    // Built at the first call, so it exists whenever a viewer is registered.
    static HelpViewer viewer;
    return viewer;
}

QAction* PageAction(QWidget* window, const QString& page)
{
    auto* action = new QAction(HelpTexts::WindowPage, window);
    action->setObjectName(QStringLiteral("HelpPageAction"));
    action->setShortcut(QKeySequence::HelpContents);
    action->setShortcutContext(Qt::WindowShortcut);
    // The page is captured by value because the action outlives this call; the window owns the
    // action.
    QObject::connect(action, &QAction::triggered, window, [page] { OpenHelp(page); });
    return action;
}

}  // namespace

void SetHelpViewer(HelpViewer viewer) { Viewer() = std::move(viewer); }

void OpenHelp(const QString& page)
{
    if (Viewer())
        Viewer()(page);
}

// Use this or AddHelpMenu for a window, not both: two actions with the same shortcut in one window
// are ambiguous to Qt, and neither is triggered.
void AddHelpKey(QWidget* window, const QString& page) { window->addAction(PageAction(window, page)); }

void AddHelpMenu(QWidget* window, QMenuBar* bar, const QString& page)
{
    QMenu* menu = bar->addMenu(HelpTexts::Menu);
    menu->setObjectName(QStringLiteral("HelpMenu"));
    menu->addAction(PageAction(window, page));
    menu->addAction(HelpTexts::ContentsKeyed, window, [] { OpenHelp(QStringLiteral("index.html")); });
    menu->addSeparator();
    menu->addAction(HelpTexts::AboutKeyed, window, [window] { ShowAbout(window); });
}

QString AboutText()
{
    // Translated gets the text with %1 and %2 still in it; the versions are filled in afterwards,
    // whatever the language.
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "<h3>Velmora %1</h3>"
               "<p>Kalkulačka spolehlivosti vícestavových systémů: sériových, paralelních, "
               "sériově-paralelních a paralelně-sériových.</p>"
               "<p>Licence: MIT.</p>"
               "<p>Postaveno na knihovnách Qt %2 (Qt Widgets, Qt Charts, Qt SVG) pod licencí LGPL 3 "
               "a na standardní knihovně C++.</p>")))
        .arg(QStringLiteral(VELMORA_VERSION), QString::fromLatin1(qVersion()));
}

void ShowAbout(QWidget* parent) { QMessageBox::about(parent, Translated(HelpTexts::About), AboutText()); }
