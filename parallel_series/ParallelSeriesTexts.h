#pragma once
// The names, messages and captions of the parallel-series window that no other window has; those
// it shares come from engine/SharedNames.h and engine/SharedTexts.h. The engine addresses controls
// by these names, and the window gives its controls the same names as objectNames.
#include "engine/SharedNames.h"
#include "engine/SharedTexts.h"

#include <QString>

namespace ParallelSeriesNames {
using namespace SharedNames;
using namespace OperationTimeNames;
using namespace SubsystemKindsNames;
inline const QString PocetPodsystemu = QStringLiteral("PocetPodsystemu");
inline const QString PocetPrvkuVPodsystemu = QStringLiteral("PocetPrvkuVPodsystemu");
inline const QString PocetDruhuPodsystemu = QStringLiteral("PocetDruhuPodsystemu");
}  // namespace ParallelSeriesNames

namespace ParallelSeriesTexts {
using namespace SharedTexts;
using namespace OperationTimeTexts;
using namespace SubsystemKindsTexts;

// The checks of the rows of the subsystem kinds, before the intensity table is laid out.
inline const QString KindRowNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry jednotlivých řad musí být zadány pomocí čísel!"));
inline const QString KindRowNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"));

// "Počítej" before the intensity grids are laid out.
inline const QString IntensitiesNotReady =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nejdříve nastavte intenzity přechodu stejných prvků!"));

// The warnings of the steps: shown, and the computation goes on.
inline const QString SubsystemSumDiffers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!"));
inline const QString ElementSumDiffers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!"));

// The captions of the window.
inline const QString WindowTitle = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Paralelně - sériový systém systém"));
inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Paralelně - sériový systém"));
inline const QString SubsystemsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet podsystémů"));
inline const QString ElementsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v podsystému"));
inline const QString KindsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů podsystémů"));
inline const QString KindsButton =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat parametry jednotlivých podsystémů"));

}  // namespace ParallelSeriesTexts
