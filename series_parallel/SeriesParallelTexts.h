#pragma once
// The names, messages and captions of the series-parallel window that no other window has; those
// it shares come from engine/SharedNames.h and engine/SharedTexts.h. The engine addresses controls
// by these names, and the window gives its controls the same names as objectNames.
#include "engine/SharedNames.h"
#include "engine/SharedTexts.h"

#include <QString>

namespace SeriesParallelNames {
using namespace SharedNames;
using namespace OperationTimeNames;
using namespace SubsystemKindsNames;
inline const QString PocetRad = QStringLiteral("PocetRad");
inline const QString PocetPrvkuVRade = QStringLiteral("PocetPrvkuVRade");
inline const QString PocetDruhuRad = QStringLiteral("PocetDruhuRad");
}  // namespace SeriesParallelNames

namespace SeriesParallelTexts {
using namespace SharedTexts;
using namespace OperationTimeTexts;
using namespace SubsystemKindsTexts;

// "Zadat intenzity přechodu".
inline const QString RowKindsWrong =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!"));

// The checks of "Počítej" that are this window's own.
inline const QString NotLaidOut =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nejdříve nastavte intenzity přechodu stejných prvků !"));
inline const QString RowsDisagree =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!"));

// A warning that lets the chain go on.
inline const QString ElementsDisagree =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!"));

// The captions of the window.
inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Sériově - paralelní systém"));
inline const QString RowsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad"));
inline const QString ElementsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě"));
inline const QString KindsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad"));
inline const QString RowKindsButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat parametry jednotlivých řad"));

// The headers of the grids; the count column is headed by SharedTexts::ElementCount.
inline const QString RowKindHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Druh řady"));
inline const QString RowsOfKindHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad daného druhu"));
inline const QString ElementKindsHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů prvků v řadě"));

}  // namespace SeriesParallelTexts
