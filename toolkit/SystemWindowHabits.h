#pragma once
// What a desktop tool's user expects of every system window beyond its own controls: the menu
// "Úpravy" (undo and redo over the window's edit history, the clipboard, select all), F9 and
// Ctrl+Enter for "Počítej", a saved system dropped onto the window opens, and the list of the
// files opened or saved last under "Soubor".
#include <QString>

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;
struct SystemDescription;

namespace EditTexts {
// Each caption with the key that Alt (in the open menu, the letter alone) takes to it; the
// translation marks keys of its own, one per item of a menu.
inline const QString Menu = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Ú&pravy"));
// "Zpět" here is "undo"; the same word on the windows' button is "back" (see UndoSense).
inline const QString Undo = QStringLiteral("&Zpět");
inline constexpr const char* UndoSense = "undo";
inline const QString Redo = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Z&novu"));
inline const QString Copy = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Kopírovat"));
inline const QString Paste = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Vložit"));
inline const QString Clear = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "V&ymazat"));
inline const QString SelectAll = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vy&brat vše"));
}  // namespace EditTexts

namespace RecentTexts {
// The menu's captions with their keys (see EditTexts).
inline const QString Menu = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Nedávné soubory"));
inline const QString None = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Žádné nedávné soubory"));
inline const QString Forget = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Vyprázdnit seznam"));
inline const QString Gone = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Soubor %1 už neexistuje, byl odebrán ze seznamu nedávných souborů."));
}  // namespace RecentTexts

// The window's edit history (toolkit/EditHistory.h) and the menu "Úpravy" over it.
void AddEditMenu(QWidget* window, QMenuBar* bar, const SystemDescription& description);

// F9 and Ctrl+Enter press the window's compute button, as a click does (a cell being typed is
// committed first); the button's tooltip names them.
void AddComputeShortcut(QWidget* window, const SystemDescription& description);
inline const QString ComputeToolTip = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Spočítá výsledky (F9 nebo Ctrl+Enter)"));

// A ".velmora.json" dropped onto the window is handed to `open`.
void AcceptDroppedSystems(QWidget* window, std::function<void(const QString& path)> open);
// Whether a drop carries one local file that names a saved system; the file's path or nothing.
QString DroppedSystemPath(const class QMimeData* data);

// "Nedávné soubory" in the menu, filled anew whenever it opens; a file chosen is handed to
// `open`, one that has gone is dropped from the list with a message.
QMenu* AddRecentFilesMenu(QMenu* fileMenu, QWidget* window, std::function<void(const QString& path)> open);

// The window takes back its size and place when it is first shown and keeps them when hidden.
void RememberPlaceOf(QWidget* window);
