/*
 * Holds the Czech texts that tell the user why an input was refused or which results deserve
 * doubt. Most input fields have a pair: one text for an entry that is no number, one for a number
 * that is not positive. The last group belongs to the computation itself, where the two sum texts
 * are warnings that let the steps go on. Being inline constants, they can be included in several
 * sources without clashing definitions.
 */
#pragma once
// The messages of the parallel-series window.
namespace Texts5 {

inline constexpr char TimeNotNumber[] =
    "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!";
inline constexpr char OperationTimeNotNumber[] = "Doba provozu vyplněna nesprávně, musí být zadáno číslo!";
inline constexpr char SubsystemsNotNumber[] = "Počet řad vyplněn nesprávně, musí být zadáno číslo!";
inline constexpr char ElementsNotNumber[] = "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!";
inline constexpr char CriticalStateNotNumber[] = "Kritický stav vyplněn nesprávně, musí být zadáno číslo!";
inline constexpr char StatesNotNumber[] = "Počet stavů vyplněn nesprávně, musí být zadáno číslo!";
// One text serves both an entry that is no number and a number outside the interval, whose ends 0
// and 1 are stated as permitted.
inline constexpr char PermittedRisk[] =
    "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být "
    "zadáno s čárkou!";
inline constexpr char KindsNotNumber[] = "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!";

inline constexpr char KindsNotPositive[] = "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!";
inline constexpr char TimeNotPositive[] =
    "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!";
inline constexpr char StatesNotPositive[] = "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!";
// Riziko shows this too, for a critical state below 1, since intensities start at state 1.
inline constexpr char CriticalStateNotPositive[] = "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!";
inline constexpr char ElementsNotPositive[] = "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!";
inline constexpr char SubsystemsNotPositive[] = "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!";
inline constexpr char OperationTimeNotPositive[] = "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!";

inline constexpr char KindRowNotNumber[] = "Parametry jednotlivých řad musí být zadány pomocí čísel!";
inline constexpr char KindRowNotPositive[] =
    "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!";

inline constexpr char NoLimitCase[] = "Musí být vybrán typ systému! Nastavte počet prvků v podsystému.";
inline constexpr char RangeNotNumber[] =
    "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!";
inline constexpr char RangeNotPositive[] =
    "Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!";
inline constexpr char PlotStateNotNumber[] =
    "Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!";
// The text asks for a state from 1 to one less than the count: with 4 states that is 1 to 3.
inline constexpr char PlotStateOutside[] =
    "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!";
inline constexpr char IntensityNotNumber[] =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
inline constexpr char IntensitiesNotReady[] = "Nejdříve nastavte intenzity přechodu stejných prvků!";
inline constexpr char IntensityNotPositive[] =
    "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!";

// Shown by SpocitejQ after the fractions are stored, so it does not hold back any result.
inline constexpr char SubsystemSumDiffers[] = "Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!";
// SpocitejP shows this at most once per run, however many kinds fail to add up.
inline constexpr char ElementSumDiffers[] =
    "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!";
// Riziko shows this when the critical state is equal to or above the count of states: with 4
// states, 3 passes and 4 does not.
inline constexpr char CriticalStateUnreachable[] =
    "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!";
// Concerns the critical time alone; the risk grid is already filled and the curve still follows.
inline constexpr char CriticalTimeNotFound[] = "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!";

}  // namespace Texts5
