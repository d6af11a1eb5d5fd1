/*
 * Holds the Czech texts of four system windows as constants and answers two questions about a
 * shown text: whether it belongs to a given window, and whether it comes from the error box. Of
 * returns one list per window, made of the constants in that window's namespace plus the common
 * texts it lacks. IsRuleErrorText covers the error box with exact comparisons and one pattern.
 * Texts are compared whole, so a changed space or full stop makes a different text.
 */
#pragma once
// Every text a system window may show with ShowMessage, per window, written once for the window
// tests and the window fuzzers. The critical error box is not among them: its texts come from the
// number rules (see IsRuleErrorText).
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Texts every window shows the same way: the limits of tables and plots, the critical-time search
// that gives up, a critical state below the lowest one and a computation the user cancelled.
inline const QString kTableTooLarge = QStringLiteral("Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky.");
// The limit is written into the text, as 101 states and 1000 rows are in kTableTooLarge.
// ComputeRandomGroupSystem types the same 101 and 1000 for its largest tables.
inline const QString kPlotTooLarge = QStringLiteral("Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů.");
// Says that the critical time was not found because the permitted risk was not reached. No window
// namespace has a constant for it, so it enters the lists through withShared alone.
inline const QString kNotFound = QStringLiteral("Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!");
// CriticalNotPositive in each of the four namespaces has this same text, so withShared finds it
// present and adds nothing.
inline const QString kCriticalNotPositive = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
// Says that the computation was interrupted. It counts as a window text, and IsRuleErrorText
// returns false for it.
inline const QString kCancelled = QStringLiteral("Výpočet byl přerušen.");
// Each namespace repeats this text as PlotStateOutside, and that copy puts it into the lists,
// since withShared does not name this constant. A new wording has to be made in all these places.
inline const QString kPlotStateOutside = QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!");
// Enters the lists as CriticalUnreachable of each namespace, not through withShared. The text
// wants a critical state below the number of states: with 5 states, 4 is the highest that fits.
inline const QString kUnreachable = QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");

// "Počítej" pressed before the layout button, as each window words it.
inline const QString kNotLaidOutSeries = QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !");
// Copied from the constant above, so it has to stay below it: the constants are initialised in the
// order of their definitions.
inline const QString kNotLaidOutParallel = kNotLaidOutSeries;
// The space before the exclamation mark belongs to the text and is all that separates it from the
// next constant.
inline const QString kNotLaidOutSeriesParallel = QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků !");
inline const QString kNotLaidOutParallelSeries = QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků!");

// The texts of the number rules' error box.
inline const QString kOverflow = QStringLiteral("Floating point overflow.");
// The three fault texts end in a full stop, and IsRuleErrorText compares them exactly. They are in
// none of the lists that Of returns.
inline const QString kInvalid = QStringLiteral("Invalid floating point operation.");
inline const QString kDivision = QStringLiteral("Floating point division by zero.");

// The steps the progress dialog names under its "Probíhá výpočet…" line; the wording is the
// windows' own choice, pinned here so that a change to it is seen.
inline const QString kComputing = QStringLiteral("Probíhá výpočet…");
// Names the mean times the system stays in its states. The progress texts are in none of the lists
// of Of either, and kComputing ends in the single ellipsis character, not in three dots.
inline const QString kSojournStep = QStringLiteral("střední doby pobytu systému ve stavech");
inline const QString kCurveStep = QStringLiteral("křivky grafu");

namespace WindowMessages {

// Each window's own texts by what they refuse, in the order the window checks them.
namespace Series {
// For time, elements, kinds, critical state and states, the NotNumber and NotPositive texts of
// this window differ in one word, "zadán" against "vyplněn". Both ask for a positive number, so
// that word alone tells a test which of the two was shown.
inline const QString TimeNotNumber = QStringLiteral("Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString TimeNotPositive = QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString ElementsNotNumber = QStringLiteral("Počet prvků zadán nesprávně, musí být zadáno kladné číslo!");
inline const QString ElementsNotPositive = QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString KindsNotNumber = QStringLiteral("Počet druhů zadán nesprávně, musí být zadáno kladné číslo!");
inline const QString KindsNotPositive = QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString CriticalNotNumber = QStringLiteral("Kritický stav zadán nesprávně, musí být zadáno kladné číslo!");
inline const QString CriticalNotPositive = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString StatesNotNumber = QStringLiteral("Počet stavů zadán nesprávně, musí být zadáno kladné číslo!");
inline const QString StatesNotPositive = QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!");
// The two risk texts differ in more than the verb: this one asks for a number from <0,1>, the next
// for a positive number.
inline const QString RiskNotNumber = QStringLiteral("Povolené riziko zadáno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RiskNotPositive = QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
// The two range texts, the two plot state texts and CellsNotNumbers are worded alike in all four
// namespaces, so they do not tell which window showed them.
inline const QString RangeNotNumber = QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RangeNotPositive = QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString PlotStateNotNumber = QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!");
inline const QString PlotStateOutside = QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!");
inline const QString CellsNotNumbers = QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!");
// Quotes the caption of the layout button, so a renamed button would need a new text here, in
// Parallel and in kNotLaidOutSeries.
inline const QString NotLaidOut = QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !");
// Describes a sum that misses the total, such as kinds of 2 and 3 elements in a system said to
// have 6.
inline const QString CountsDisagree = QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!");
// The wording here asks for a number that is not negative, so it admits 0; the other three windows
// ask for a number greater than 0.
inline const QString IntensityNotPositive = QStringLiteral("Intenzita přechodu musí být nezáporné číslo! Desetinné číslo musí být zadáno s čárkou!");
// The Negative texts ask for a value that is not below 0, where the NotPositive ones ask for a
// positive number. Only Series and Parallel have such texts.
inline const QString TimeNegative = QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RiskNegative = QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!");
inline const QString CriticalNegative = QStringLiteral("Kritický stav musí být nezáporný!");
inline const QString StatesNegative = QStringLiteral("Počet stavů musí být nezáporný!");
inline const QString KindsNegative = QStringLiteral("Počet druhů musí být nezáporný!");
inline const QString ElementsNegative = QStringLiteral("Počet prvků musí být nezáporný!");
inline const QString CriticalUnreachable = QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");
}  // namespace Series

namespace Parallel {
// Time, elements, kinds, critical state and states have no NotNumber text in this namespace,
// unlike in Series. Those that remain are for the risk, the time range, the plot state and the
// cells.
inline const QString TimeNotPositive = QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
// The operation time has no text in Series. The two windows of groups word this refusal the same
// way under the name OperationNotPositive.
inline const QString OperationTimeNotPositive = QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!");
inline const QString ElementsNotPositive = QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString KindsNotPositive = QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString CriticalNotPositive = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString StatesNotPositive = QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!");
// Uses "vyplněno" where the Series text has "zadáno", so the two constants cannot stand in for
// each other. RiskWrong of the two windows of groups equals this one.
inline const QString RiskNotNumber = QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RiskNotPositive = QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RangeNotNumber = QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RangeNotPositive = QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString PlotStateNotNumber = QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!");
inline const QString PlotStateOutside = QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!");
inline const QString CellsNotNumbers = QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!");
inline const QString NotLaidOut = QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !");
inline const QString CountsDisagree = QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!");
// Asks for more than 0, so it differs from the Series constant of the same name.
inline const QString IntensityNotPositive = QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!");
inline const QString TimeNegative = QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RiskNegative = QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!");
inline const QString CriticalNegative = QStringLiteral("Kritický stav musí být nezáporný!");
inline const QString OperationTimeNegative = QStringLiteral("Doba provozu musí být nezáporná!");
inline const QString StatesNegative = QStringLiteral("Počet stavů musí být nezáporný!");
inline const QString KindsNegative = QStringLiteral("Počet druhů musí být nezáporný!");
inline const QString ElementsNegative = QStringLiteral("Počet prvků musí být nezáporný!");
inline const QString CriticalUnreachable = QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");
}  // namespace Parallel

namespace SeriesParallel {
// Here the NotNumber texts ask for "číslo" and the NotPositive ones for "kladné číslo", with the
// same verb in both. That differs from Series, where the verb makes the difference.
inline const QString TimeNotNumber = QStringLiteral("Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString OperationNotNumber = QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno číslo!");
inline const QString RowsNotNumber = QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno číslo!");
inline const QString ElementsNotNumber = QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!");
inline const QString CriticalNotNumber = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno číslo!");
inline const QString StatesNotNumber = QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno číslo!");
// The one text for the risk in this namespace; there is no separate one for a value that is not
// positive.
inline const QString RiskWrong = QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!");
inline const QString KindsNotNumber = QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!");
inline const QString KindsNotPositive = QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString TimeNotPositive = QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString StatesNotPositive = QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString CriticalNotPositive = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString ElementsNotPositive = QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString RowsNotPositive = QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString OperationNotPositive = QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!");
// One text asks for whole positive numbers in the table of row kinds, where ParallelSeries has two
// texts for its table.
inline const QString RowKindsWrong = QStringLiteral("Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!");
// Says that a system type has to be chosen and points to the number of elements in a subsystem.
inline const QString NoSystemType = QStringLiteral("Musí být vybrán typ systému! Nastavte počet prvků v podsystému.");
inline const QString RangeNotNumber = QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RangeNotPositive = QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString PlotStateNotNumber = QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!");
inline const QString PlotStateOutside = QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!");
inline const QString CellsNotNumbers = QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!");
inline const QString NotLaidOut = QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků !");
// The sum over the kinds is compared with the total number of rows: kinds of 2 and 3 rows need a
// total of 5. ElementsDisagree below is about the elements inside one row instead.
inline const QString RowsDisagree = QStringLiteral("Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!");
inline const QString IntensityNotPositive = QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!");
inline const QString ElementsDisagree = QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!");
inline const QString CriticalUnreachable = QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");
}  // namespace SeriesParallel

namespace ParallelSeries {
inline const QString TimeNotNumber = QStringLiteral("Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString OperationNotNumber = QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno číslo!");
// The text speaks of "řad" although the name says subsystems, and it equals RowsNotNumber of
// SeriesParallel. SubsystemsNotPositive equals RowsNotPositive in the same way.
inline const QString SubsystemsNotNumber = QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno číslo!");
inline const QString ElementsNotNumber = QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!");
inline const QString CriticalNotNumber = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno číslo!");
inline const QString StatesNotNumber = QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno číslo!");
inline const QString RiskWrong = QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!");
inline const QString KindsNotNumber = QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!");
inline const QString KindsNotPositive = QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString TimeNotPositive = QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString StatesNotPositive = QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString CriticalNotPositive = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString ElementsNotPositive = QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString SubsystemsNotPositive = QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString OperationNotPositive = QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!");
// The first of two texts for the table of kinds: this one speaks of rows and asks for numbers, the
// next speaks of subsystems and asks for whole positive numbers.
inline const QString KindRowNotNumber = QStringLiteral("Parametry jednotlivých řad musí být zadány pomocí čísel!");
inline const QString KindRowNotPositive = QStringLiteral("Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!");
// Has the same text as NoSystemType of SeriesParallel under another name.
inline const QString NoLimitCase = QStringLiteral("Musí být vybrán typ systému! Nastavte počet prvků v podsystému.");
inline const QString RangeNotNumber = QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString RangeNotPositive = QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!");
inline const QString PlotStateNotNumber = QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!");
inline const QString PlotStateOutside = QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!");
inline const QString CellsNotNumbers = QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!");
// No space stands before the exclamation mark here, unlike in the other three windows.
inline const QString NotLaidOut = QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků!");
inline const QString IntensityNotPositive = QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!");
// This sum and the next speak of subsystems, where SeriesParallel speaks of rows, so the texts of
// the two windows differ although the rules are alike.
inline const QString SubsystemSumDiffers = QStringLiteral("Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!");
inline const QString ElementSumDiffers = QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!");
inline const QString CriticalUnreachable = QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");
}  // namespace ParallelSeries

namespace detail {

// The four lists of this kind are written out by hand. A constant added to a namespace stays
// unknown to Of until it is added to its list too.
inline const QStringList& seriesOwn()
{
    using namespace Series;
    // The using-directive selects this window's constants, since the namespaces share names such
    // as CriticalNotPositive. All 27 constants of Series are listed, and the list is built once,
    // on the first call.
    static const QStringList texts = {
        TimeNotNumber, TimeNotPositive, ElementsNotNumber, ElementsNotPositive, KindsNotNumber, KindsNotPositive,
        CriticalNotNumber, CriticalNotPositive, StatesNotNumber, StatesNotPositive, RiskNotNumber, RiskNotPositive,
        RangeNotNumber, RangeNotPositive, PlotStateNotNumber, PlotStateOutside, CellsNotNumbers, NotLaidOut,
        CountsDisagree, IntensityNotPositive, TimeNegative, RiskNegative, CriticalNegative, StatesNegative,
        KindsNegative, ElementsNegative, CriticalUnreachable,
    };
    return texts;
}

inline const QStringList& parallelOwn()
{
    using namespace Parallel;
    // Holds all 24 constants of Parallel. The intensity text comes first here though it is defined
    // later; withShared tests membership alone, so the order does not change which texts are
    // known.
    static const QStringList texts = {
        IntensityNotPositive, TimeNotPositive, OperationTimeNotPositive, ElementsNotPositive, KindsNotPositive,
        CriticalNotPositive, StatesNotPositive, RiskNotNumber, RiskNotPositive, RangeNotNumber, RangeNotPositive,
        PlotStateNotNumber, PlotStateOutside, CellsNotNumbers, NotLaidOut, CountsDisagree, TimeNegative,
        RiskNegative, CriticalNegative, OperationTimeNegative, StatesNegative, KindsNegative, ElementsNegative,
        CriticalUnreachable,
    };
    return texts;
}

inline const QStringList& seriesParallelOwn()
{
    using namespace SeriesParallel;
    // Holds all 27 constants of SeriesParallel.
    static const QStringList texts = {
        TimeNotNumber, OperationNotNumber, RowsNotNumber, ElementsNotNumber, CriticalNotNumber, StatesNotNumber,
        RiskWrong, KindsNotNumber, KindsNotPositive, TimeNotPositive, StatesNotPositive, CriticalNotPositive,
        ElementsNotPositive, RowsNotPositive, OperationNotPositive, RowKindsWrong, NoSystemType, RangeNotNumber,
        RangeNotPositive, PlotStateNotNumber, PlotStateOutside, CellsNotNumbers, NotLaidOut, RowsDisagree,
        IntensityNotPositive, ElementsDisagree, CriticalUnreachable,
    };
    return texts;
}

inline const QStringList& parallelSeriesOwn()
{
    using namespace ParallelSeries;
    // Holds all 28 constants of ParallelSeries, one more than SeriesParallel because its table of
    // kinds has two texts.
    static const QStringList texts = {
        TimeNotNumber, OperationNotNumber, SubsystemsNotNumber, ElementsNotNumber, CriticalNotNumber,
        StatesNotNumber, RiskWrong, KindsNotNumber, KindsNotPositive, TimeNotPositive, StatesNotPositive,
        CriticalNotPositive, ElementsNotPositive, SubsystemsNotPositive, OperationNotPositive, KindRowNotNumber,
        KindRowNotPositive, NoLimitCase, RangeNotNumber, RangeNotPositive, PlotStateNotNumber, PlotStateOutside,
        CellsNotNumbers, NotLaidOut, IntensityNotPositive, SubsystemSumDiffers, ElementSumDiffers,
        CriticalUnreachable,
    };
    return texts;
}

// Adds the common texts to a window's own list without making duplicates. The list is taken by
// value, so the static list it was copied from stays as it was.
inline QStringList withShared(QStringList own)
{
    // Four of the five texts are added for each window at present, since kCriticalNotPositive is
    // already in each own list. The 27 texts of Series become 31, and the 24 of Parallel become
    // 28.
    for (const QString& shared : {kTableTooLarge, kPlotTooLarge, kNotFound, kCriticalNotPositive, kCancelled})
        if (!own.contains(shared))
            own << shared;
    return own;
}

}  // namespace detail

// The window's ShowMessage texts; the window is named "series", "parallel", "series_parallel" or
// "parallel_series". An unknown name has none.
inline const QStringList& Of(const QString& window)
{
    // The four full lists are built together on the first call, whatever name is asked for, and
    // live until the program ends, so a caller may keep the returned reference.
    static const QStringList series = detail::withShared(detail::seriesOwn());
    static const QStringList parallel = detail::withShared(detail::parallelOwn());
    static const QStringList seriesParallel = detail::withShared(detail::seriesParallelOwn());
    static const QStringList parallelSeries = detail::withShared(detail::parallelSeriesOwn());
    // Gives an unknown name something lasting to refer to. A mistyped window name is not reported;
    // it shows only as an empty list.
    static const QStringList none;
    // The names are compared exactly, with case and underscore: "Series" or "series-parallel" ends
    // at the empty list.
    if (window == QLatin1String("series"))
        return series;
    if (window == QLatin1String("parallel"))
        return parallel;
    if (window == QLatin1String("series_parallel"))
        return seriesParallel;
    if (window == QLatin1String("parallel_series"))
        return parallelSeries;
    return none;
}

// Whether `text` is a text of the error box: a floating-point fault, or a conversion error that
// quotes a text (the quoted text is returned through `quoted`).
inline bool IsRuleErrorText(const QString& text, QString* quoted = nullptr)
{
    // A fault text quotes nothing, so `quoted` keeps whatever it held before the call.
    if (text == kOverflow || text == kInvalid || text == kDivision)
        return true;
    // The pattern spans the whole text, and the greedy group runs to the last quote that fits, so
    // a quoted text may hold quotes itself: "'1'2' is not a valid integer value." gives 1'2. The
    // option lets the quoted text contain line breaks, and an empty quoted text matches as well.
    static const QRegularExpression conversion(
        QStringLiteral("^'(.*)' is not a valid (floating point|integer) value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = conversion.match(text);
    if (!match.hasMatch())
        return false;
    // Group 1 is the text between the quotes; group 2 is the kind of number and is not handed
    // back. For "'abc' is not a valid integer value." the caller gets abc. When nothing matched,
    // `quoted` is left untouched.
    if (quoted)
        *quoted = match.captured(1);
    return true;
}

}  // namespace WindowMessages
