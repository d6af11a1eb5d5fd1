#pragma once
// Whether the system of a window changed since it was opened or saved. The window's title shows
// the file it was opened from or saved to and, while there are changes, a mark ("*"); before the
// program ends or another system is opened over them, the user is asked whether to keep them.
#include "engine/SystemDescription.h"

#include <QString>

class QWidget;

// Watches every field, check box and input grid the description names.
void TrackSystemChanges(QWidget* window, const SystemDescription& description);

// The window now holds what the file holds (it was just opened from it or saved to it).
void SystemMatchesFile(QWidget* window, const QString& path);

bool SystemChanged(const QWidget* window);

// The window's own caption ("Sériový systém"), without the file and the change mark of its title.
QString SystemCaption(const QWidget* window);

// "Uložit / Zahodit / Zrušit" for a window whose changes would be lost: true when the caller may
// go on (the changes were saved, or dropped, or there were none), false when the user cancelled.
bool MayLoseSystem(QWidget* window);

namespace SystemChangeTexts {
inline const QString Mark = QStringLiteral("*");
inline const QString Separator = QStringLiteral(" – ");
inline const QString Question = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadání v okně „%1“ se změnilo. Uložit změny?"));
// Alt+U saves, Alt+Z drops the changes, Escape cancels.
inline const QString Save = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Uložit"));
inline const QString Discard = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "&Zahodit"));
}  // namespace SystemChangeTexts
