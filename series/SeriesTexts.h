#pragma once
// The names, messages and captions of the series window that no other window has; those it shares
// come from engine/SharedNames.h and engine/SharedTexts.h. The engine addresses controls by these
// names, and the window gives its controls the same names as objectNames.
#include "engine/SharedNames.h"
#include "engine/SharedTexts.h"

#include <QString>

namespace SeriesNames {
using namespace SharedNames;
using namespace ElementKindsNames;
// The headings shown with the results: Rn, LimRn, MTab, MSTab, KritCas, FunkceRizika.
inline const QString Label11 = QStringLiteral("Label11");
inline const QString Label12 = QStringLiteral("Label12");
inline const QString Label13 = QStringLiteral("Label13");
inline const QString Label14 = QStringLiteral("Label14");
inline const QString Label15 = QStringLiteral("Label15");
inline const QString Label16 = QStringLiteral("Label16");
}  // namespace SeriesNames

namespace SeriesTexts {
using namespace SharedTexts;
using namespace ElementKindsTexts;

// The layout button's refusals of a text that is no number: the series window's own words.
inline const QString TimeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString ElementsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků zadán nesprávně, musí být zadáno kladné číslo!"));
inline const QString KindsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů zadán nesprávně, musí být zadáno kladné číslo!"));
inline const QString CriticalNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav zadán nesprávně, musí být zadáno kladné číslo!"));
inline const QString StatesNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů zadán nesprávně, musí být zadáno kladné číslo!"));
inline const QString RiskNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko zadáno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"));

// Shown for an intensity not above 0, in other words than the other windows use.
inline const QString IntensityNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzita přechodu musí být nezáporné číslo! Desetinné číslo musí být zadáno s čárkou!"));

inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Sériový systém"));
// Without the trailing space of the other windows.
inline const QString PlotStateLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav systému"));

}  // namespace SeriesTexts
