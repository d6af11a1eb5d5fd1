#pragma once
// Every name, message and caption of the series-parallel window. The engine addresses controls
// by these names, and the window gives its controls the same names as objectNames.
#include <QString>

namespace SeriesParallelNames {
inline const QString PocetRad = QStringLiteral("PocetRad");
inline const QString PocetPrvkuVRade = QStringLiteral("PocetPrvkuVRade");
inline const QString u = QStringLiteral("u");
inline const QString cas = QStringLiteral("cas");
inline const QString KritStav = QStringLiteral("KritStav");
inline const QString PovoleneRiziko = QStringLiteral("PovoleneRiziko");
inline const QString DobaProvozu = QStringLiteral("DobaProvozu");
inline const QString PocetDruhuRad = QStringLiteral("PocetDruhuRad");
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
}  // namespace SeriesParallelNames

namespace SeriesParallelTexts {

// The checks of "Zadat parametry jednotlivých řad", in their order.
inline const QString TimeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString OperationNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno číslo!"));
inline const QString RowsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString ElementsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString CriticalNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString StatesNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno číslo!"));
// Not a number, not positive and not below 1 alike.
inline const QString RiskWrong =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString KindsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString KindsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString TimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString StatesNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString CriticalNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString ElementsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString RowsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString OperationNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"));

// "Zadat intenzity přechodu".
inline const QString RowKindsWrong =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!"));

// The checks of "Počítej" past the plot fields, in their order.
inline const QString NoSystemType =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Musí být vybrán typ systému! Nastavte počet prvků v podsystému."));
inline const QString CellsNotNumbers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString NotLaidOut =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nejdříve nastavte intenzity přechodu stejných prvků !"));
inline const QString RowsDisagree =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!"));
inline const QString IntensityNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"));

// The warnings that let the chain go on.
inline const QString ElementsDisagree =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!"));
inline const QString CriticalTimeNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"));

// The captions of the window.
inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Sériově - paralelní systém"));
inline const QString ParametersHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry systému"));
inline const QString RowsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad"));
inline const QString ElementsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě"));
inline const QString StatesLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů"));
inline const QString TimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas"));
inline const QString CriticalLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav"));
inline const QString RiskLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko"));
inline const QString OperationLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu"));
inline const QString KindsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad"));
inline const QString SmallSeriesBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Malý počet prvků v podsystémech"));
inline const QString LargeSeriesBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Velký počet prvků v podsystémech"));
inline const QString PowerFormBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity ve tvaru a^(u-b)"));
inline const QString RowKindsButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat parametry jednotlivých řad"));
inline const QString IntensitiesButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity přechodu"));
inline const QString ClearButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vymaž intenzity"));
inline const QString PlotHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry pro vykreslení"));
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

// The headers of the grids.
inline const QString RowKindHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Druh řady"));
inline const QString RowsOfKindHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad daného druhu"));
inline const QString ElementKindsHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů prvků v řadě"));
inline const QString ElementCountHeader = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků"));

}  // namespace SeriesParallelTexts
