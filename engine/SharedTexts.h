#pragma once
// The texts that more than one system window shows, each written here once. A window's texts
// header reaches the groups it shows with a using-directive, so that `SeriesTexts::BackButton`
// and `ParallelTexts::BackButton` are the one text below.
#include <QString>

// Every system window.
namespace SharedTexts {

inline const QString TableTooLarge =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky."));
inline const QString PlotTooLarge =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."));

inline const QString RangeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString RangeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString PlotStateNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"));
inline const QString PlotStateOutside =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"));

inline const QString CriticalUnreachable =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"));
inline const QString CriticalNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString TimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString StatesNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString CellsNotNumbers =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"));

// A long computation the user stopped with "Zrušit".
inline const QString Cancelled = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Výpočet byl přerušen."));

// The steps a long computation names while it runs.
inline const QString SojournStep =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "střední doby pobytu systému ve stavech"));
inline const QString CurveStep = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "křivky grafu"));
inline const QString CriticalTimeStep = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "kritický čas"));

// The captions, in the order the windows show them. "Počet prvků" also heads the count column of
// the series-parallel grids.
inline const QString ParametersHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry systému"));
inline const QString ElementCount = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků"));
inline const QString StatesLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů"));
inline const QString TimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas"));
inline const QString CriticalLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav"));
inline const QString RiskLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko"));
inline const QString PowerFormBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity ve tvaru a^(u-b)"));
inline const QString ClearButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vymaž intenzity"));
inline const QString PlotHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadejte parametry pro vykreslení"));
inline const QString RangeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Rozsah časové osy"));
inline const QString ComputeButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počítej"));
inline const QString BackButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zpět"));
inline const QString ReliabilityHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Spolehlivostní funkce"));
inline const QString LimitHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Limitní spolehlivostní funkce"));
inline const QString ElementTimesHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání prvku v jednotlivých stavech"));
inline const QString SystemTimesHeading =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání systému v jednotlivých stavech"));
inline const QString CriticalTimeHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas"));
// Also the heading of the risk chart.
inline const QString RiskHeading = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Funkce rizika"));

}  // namespace SharedTexts

// The series and the parallel window, whose elements are counted by kind and laid out by one
// button.
namespace ElementKindsTexts {

inline const QString ElementsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"));
// The parallel window also refuses a computation with no kinds at all with it.
inline const QString KindsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString RiskNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"));

inline const QString NotLaidOut =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"));
inline const QString CountsDisagree =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"));
inline const QString TimeNegative =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString RiskNegative =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString CriticalNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav musí být nezáporný!"));
inline const QString StatesNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů musí být nezáporný!"));
inline const QString KindsNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů musí být nezáporný!"));
inline const QString ElementsNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků musí být nezáporný!"));

inline const QString KindsLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů prvků"));
inline const QString LayOutButton =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat počet a intenzitu přechodu stejných prvků "));

}  // namespace ElementKindsTexts

// The parallel, series-parallel and parallel-series windows, which ask for an operation time and
// may not find the critical time.
namespace OperationTimeTexts {

inline const QString OperationTimeNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"));
// The series-parallel window shows it for a risk that is no number, not above 0 or not below 1.
inline const QString RiskNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString IntensityNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"));
// The risk step's message when the permitted risk is never reached.
inline const QString CriticalTimeNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"));

inline const QString OperationTimeLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu"));
inline const QString PlotStateLabel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav systému "));

}  // namespace OperationTimeTexts

// The series-parallel and parallel-series windows, built of rows (subsystems) counted by kind,
// whose first button checks that each field is a number before it checks that it is positive.
namespace SubsystemKindsTexts {

inline const QString TimeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"));
inline const QString OperationTimeNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu vyplněna nesprávně, musí být zadáno číslo!"));
inline const QString RowsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString ElementsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString CriticalNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kritický stav vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString StatesNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet stavů vyplněn nesprávně, musí být zadáno číslo!"));
inline const QString KindsNotNumber =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"));

inline const QString KindsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString ElementsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"));
inline const QString RowsNotPositive =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"));

// "Počítej" with neither limit case chosen.
inline const QString NoSystemType =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Musí být vybrán typ systému! Nastavte počet prvků v podsystému."));

inline const QString SmallSeriesBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Malý počet prvků v podsystémech"));
inline const QString LargeSeriesBox = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Velký počet prvků v podsystémech"));
inline const QString IntensitiesButton = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadat intenzity přechodu"));

}  // namespace SubsystemKindsTexts
