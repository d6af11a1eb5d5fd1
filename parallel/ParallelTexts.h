#pragma once
// Every name, message and caption of the parallel window. The engine addresses controls by these
// names, and the window gives its controls the same names as objectNames.
#include <QString>

namespace ParallelNames {
inline const QString PocetPrvku = QStringLiteral("PocetPrvku");
inline const QString PocetDruhu = QStringLiteral("PocetDruhu");
inline const QString u = QStringLiteral("u");
inline const QString cas = QStringLiteral("cas");
inline const QString KritStav = QStringLiteral("KritStav");
inline const QString PovoleneRiziko = QStringLiteral("PovoleneRiziko");
inline const QString DobaProvozu = QStringLiteral("DobaProvozu");
inline const QString CasKresli = QStringLiteral("CasKresli");
inline const QString StavKresli = QStringLiteral("StavKresli");
inline const QString VolbaIntenzit = QStringLiteral("VolbaIntenzit");
inline const QString tabulka = QStringLiteral("tabulka");
inline const QString Tab2 = QStringLiteral("Tab2");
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
}  // namespace ParallelNames

namespace ParallelTexts {

// The checks of the layout button, in their order. A text that is no number and a value not
// above 0 share one message, except for the permitted risk.
inline const QString TimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString OperationTimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"));
inline const QString ElementsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"));
// Also the refusal of a computation with no kinds at all.
inline const QString KindsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString CriticalNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString StatesNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString RiskNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString RiskNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));

// The checks of "Počítej" past the plot fields, in their order.
inline const QString CellsNotNumbers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString NotLaidOut =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"));
inline const QString CountsDisagree =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"));
inline const QString IntensityNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString TimeNegative =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString RiskNegative =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString CriticalNegative =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav musí být nezáporný!"));
inline const QString OperationTimeNegative =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu musí být nezáporná!"));
inline const QString StatesNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů musí být nezáporný!"));
inline const QString KindsNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů musí být nezáporný!"));
inline const QString ElementsNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků musí být nezáporný!"));

// The risk step's message when the permitted risk is never reached.
inline const QString CriticalTimeNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"));

// The captions of the window.
inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Paralelní systém"));
inline const QString ParametersHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry systému"));
inline const QString PlotHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry pro vykreslení"));
inline const QString ElementsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků"));
inline const QString KindsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů prvků"));
inline const QString StatesLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů"));
inline const QString TimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas"));
inline const QString CriticalLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav"));
inline const QString RiskLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko"));
inline const QString OperationTimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu"));
inline const QString RangeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Rozsah časové osy"));
inline const QString PlotStateLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav systému "));
inline const QString PowerFormBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity ve tvaru a^(u-b)"));
inline const QString BackButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zpět"));
inline const QString LayOutButton =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat počet a intenzitu přechodu stejných prvků "));
inline const QString ComputeButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počítej"));
inline const QString ClearButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vymaž intenzity"));
inline const QString ReliabilityHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Spolehlivostní funkce"));
inline const QString LimitHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Limitní spolehlivostní funkce"));
inline const QString ElementTimesHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání prvku v jednotlivých stavech"));
inline const QString SystemTimesHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání systému v jednotlivých stavech"));
inline const QString RiskHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Funkce rizika"));
inline const QString CriticalTimeHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas"));

}  // namespace ParallelTexts
