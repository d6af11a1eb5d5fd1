#pragma once
// The menu "Soubor" of a system window: open and save the system as the window holds it
// (".velmora.json"; the window is a SavedModuleState) and export the result tables the window shows into a CSV file. The menu asks for the file
// with a dialog; the handlers below take the path, so they run without one.
#include "engine/SystemDescription.h"

#include <QString>

class QWidget;

// Puts the menu bar on the window's layout; call once the window has its layout.
void AddSystemFileMenu(QWidget* window, const SystemDescription& description);

// The window keeps the path of the system file it last opened or saved under this property.
inline const char* const kSystemFileProperty = "velmoraSystemFile";

// Each returns whether it did its work; whatever went wrong was shown with ShowMessage.
bool OpenSystemFile(QWidget* window, const SystemDescription& description, const QString& path);
bool SaveSystemFile(QWidget* window, const SystemDescription& description, const QString& path);
bool ExportResultsFile(QWidget* window, const SystemDescription& description, const QString& path);
// Asks where to save with a dialog, then saves there; false when the user cancelled or it failed.
bool SaveSystemAs(QWidget* window, const SystemDescription& description);
// The result grids, their captions, the critical time and the chart as a fresh window shows them:
// an opened system starts with no results of the one before.
void EmptyResults(QWidget* window, const SystemDescription& description);

// The titles of the menu's dialogs.
namespace SystemFileTexts {
inline const QString Open = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Otevřít zadání…"));
inline const QString Save = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Uložit zadání…"));
inline const QString Export = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Exportovat výsledky…"));
inline const QString ExportReport = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Exportovat zprávu (PDF)…"));
// The captions as the menu shows them, each with the key that Alt (in the open menu, the letter
// alone) takes to it; the translation marks keys of its own, one per item of a menu.
inline const QString MenuKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Soubor"));
inline const QString OpenKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Otevřít zadání…"));
inline const QString SaveKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Uložit zadání…"));
inline const QString ExportKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Exportovat výsledky…"));
inline const QString ExportReportKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Ex&portovat zprávu (PDF)…"));
inline const QString PrintKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Tisk…"));
inline const QString CloseKeyed = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Zavřít"));
}  // namespace SystemFileTexts
