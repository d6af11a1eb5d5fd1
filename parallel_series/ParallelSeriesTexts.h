#pragma once
// Every name, message and caption of the parallel-series window. The engine addresses controls
// by these names, and the window gives its controls the same names as objectNames.
#include <QString>

namespace ParallelSeriesNames {
inline const QString PocetPodsystemu = QStringLiteral("PocetPodsystemu");
inline const QString PocetPrvkuVPodsystemu = QStringLiteral("PocetPrvkuVPodsystemu");
inline const QString u = QStringLiteral("u");
inline const QString cas = QStringLiteral("cas");
inline const QString KritStav = QStringLiteral("KritStav");
inline const QString PovoleneRiziko = QStringLiteral("PovoleneRiziko");
inline const QString DobaProvozu = QStringLiteral("DobaProvozu");
inline const QString PocetDruhuPodsystemu = QStringLiteral("PocetDruhuPodsystemu");
inline const QString MalaSerie = QStringLiteral("MalaSerie");
inline const QString VelkaSerie = QStringLiteral("VelkaSerie");
inline const QString VolbaIntenzit = QStringLiteral("VolbaIntenzit");
inline const QString tabulkaRady = QStringLiteral("tabulkaRady");
inline const QString TabIntenzity = QStringLiteral("TabIntenzity");
inline const QString Tab2Intenzity = QStringLiteral("Tab2Intenzity");
inline const QString CasKresli = QStringLiteral("CasKresli");
inline const QString StavKresli = QStringLiteral("StavKresli");
inline const QString Rn = QStringLiteral("Rn");
inline const QString LimRn = QStringLiteral("LimRn");
inline const QString MTab = QStringLiteral("MTab");
inline const QString MSTab = QStringLiteral("MSTab");
inline const QString FunkceRizika = QStringLiteral("FunkceRizika");
inline const QString KritCas = QStringLiteral("KritCas");
// The headings shown with the results: Rn, LimRn, MTab, MSTab, FunkceRizika, KritCas.
inline const QString Label4 = QStringLiteral("Label4");
inline const QString Label5 = QStringLiteral("Label5");
inline const QString Label15 = QStringLiteral("Label15");
inline const QString Label17 = QStringLiteral("Label17");
inline const QString Label19 = QStringLiteral("Label19");
inline const QString Label18 = QStringLiteral("Label18");
}  // namespace ParallelSeriesNames

namespace ParallelSeriesTexts {

// The checks of "Zadat parametry jednotlivých podsystémů": first that each field is a number,
// then that it is positive.
inline const QString TimeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString OperationTimeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno číslo!"));
inline const QString SubsystemsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString ElementsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString CriticalStateNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString StatesNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString PermittedRisk =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být "
    "zadáno s čárkou!"));
inline const QString KindsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"));

inline const QString KindsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString TimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString StatesNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString CriticalStateNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString ElementsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString SubsystemsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString OperationTimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"));

// The checks of the rows of the subsystem kinds, before the intensity table is laid out.
inline const QString KindRowNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry jednotlivých řad musí být zadány pomocí čísel!"));
inline const QString KindRowNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"));

// The checks of "Počítej" besides those of the plot fields.
inline const QString NoLimitCase =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Musí být vybrán typ systému! Nastavte počet prvků v podsystému."));
inline const QString IntensityNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString IntensitiesNotReady =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nejdříve nastavte intenzity přechodu stejných prvků!"));
inline const QString IntensityNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"));

// The warnings of the steps: shown, and the computation goes on.
inline const QString SubsystemSumDiffers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!"));
inline const QString ElementSumDiffers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!"));
inline const QString CriticalTimeNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"));

// The captions of the window.
inline const QString WindowTitle = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Paralelně - sériový systém systém"));
inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Paralelně - sériový systém"));
inline const QString ParametersHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry systému"));
inline const QString PlotHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry pro vykreslení"));
inline const QString SubsystemsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet podsystémů"));
inline const QString ElementsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v podsystému"));
inline const QString StatesLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů"));
inline const QString TimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas"));
inline const QString CriticalLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav"));
inline const QString RiskLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko"));
inline const QString OperationTimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu"));
inline const QString KindsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů podsystémů"));
inline const QString SmallCaseBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Malý počet prvků v podsystémech"));
inline const QString LargeCaseBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Velký počet prvků v podsystémech"));
inline const QString PowerFormBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity ve tvaru a^(u-b)"));
inline const QString KindsButton =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat parametry jednotlivých podsystémů"));
inline const QString IntensitiesButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity přechodu"));
inline const QString ClearButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vymaž intenzity"));
inline const QString RangeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Rozsah časové osy"));
inline const QString PlotStateLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav systému "));
inline const QString ComputeButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počítej"));
inline const QString BackButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zpět"));
inline const QString ReliabilityHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Spolehlivostní funkce"));
inline const QString LimitHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Limitní spolehlivostní funkce"));
inline const QString ElementTimesHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání prvku v jednotlivých stavech"));
inline const QString SystemTimesHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání systému v jednotlivých stavech"));
inline const QString RiskHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Funkce rizika"));
inline const QString CriticalTimeHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas"));

}  // namespace ParallelSeriesTexts
