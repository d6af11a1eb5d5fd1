#pragma once
// The way from any window to the program's help: F1 opens the window's own page, the menu
// "Nápověda" opens it too, the contents and "O programu". The help window itself is the shell's
// (it draws the structures as the main window does); it registers itself here at start-up.
#include <QString>

#include <functional>

class QMenuBar;
class QWidget;

namespace HelpTexts {
inline const QString Contents = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Obsah nápovědy"));
inline const QString About = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "O programu"));
// The captions as the menu shows them, with their keys (see EditTexts).
inline const QString Menu = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Nápověda"));
inline const QString WindowPage = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Nápověda k tomuto oknu"));
inline const QString ContentsKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Obsah nápovědy"));
inline const QString AboutKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "O &programu"));
}  // namespace HelpTexts

// Shows a page of the help ("series.html", "tables.html#paste", …).
using HelpViewer = std::function<void(const QString& page)>;
void SetHelpViewer(HelpViewer viewer);
void OpenHelp(const QString& page);

// F1 anywhere in the window opens its page.
void AddHelpKey(QWidget* window, const QString& page);
// The menu "Nápověda" of a window with a menu bar; F1 with it.
void AddHelpMenu(QWidget* window, QMenuBar* bar, const QString& page);

// The program's name and version, its licence and the libraries it is built on.
QString AboutText();
void ShowAbout(QWidget* parent);
