#pragma once
// The messages every system window shows in the same words.
#include <QString>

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

// A long computation the user stopped with "Zrušit".
inline const QString Cancelled = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Výpočet byl přerušen."));

// The steps a long computation names while it runs.
inline const QString SojournStep =
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "střední doby pobytu systému ve stavech"));
inline const QString CurveStep = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "křivky grafu"));
inline const QString CriticalTimeStep = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "kritický čas"));

}  // namespace SharedTexts
