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

// The menu's captions.
namespace SystemFileTexts {
inline const QString Menu = QStringLiteral("Soubor");
inline const QString Open = QStringLiteral("Otevřít zadání…");
inline const QString Save = QStringLiteral("Uložit zadání…");
inline const QString Export = QStringLiteral("Exportovat výsledky…");
inline const QString ExportReport = QStringLiteral("Exportovat zprávu (PDF)…");
inline const QString Print = QStringLiteral("Tisk…");
inline const QString Close = QStringLiteral("Zavřít");
// The letter of each caption that Alt (in the open menu, the letter alone) takes to it.
inline const QChar MenuKey = QLatin1Char('S');
inline const QChar OpenKey = QLatin1Char('O');
inline const QChar SaveKey = QLatin1Char('U');
inline const QChar ExportKey = QLatin1Char('E');
inline const QChar CloseKey = QLatin1Char('Z');
}  // namespace SystemFileTexts

// A caption with its key marked for the menu ("&Soubor"); an "&" of the caption itself is doubled.
QString WithMnemonic(const QString& caption, QChar key);
