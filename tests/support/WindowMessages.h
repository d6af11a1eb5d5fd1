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
inline const QString kPlotTooLarge = QStringLiteral("Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů.");
inline const QString kNotFound = QStringLiteral("Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!");
inline const QString kCriticalNotPositive = QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
inline const QString kCancelled = QStringLiteral("Výpočet byl přerušen.");
inline const QString kPlotStateOutside = QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!");
inline const QString kUnreachable = QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!");

// "Počítej" pressed before the layout button, as each window words it.
inline const QString kNotLaidOutSeries = QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !");
inline const QString kNotLaidOutParallel = kNotLaidOutSeries;
inline const QString kNotLaidOutSeriesParallel = QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků !");
inline const QString kNotLaidOutParallelSeries = QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků!");

// The texts of the number rules' error box.
inline const QString kOverflow = QStringLiteral("Floating point overflow.");
inline const QString kInvalid = QStringLiteral("Invalid floating point operation.");
inline const QString kDivision = QStringLiteral("Floating point division by zero.");

namespace WindowMessages {

namespace detail {

inline const QStringList& seriesOwn()
{
    static const QStringList texts = {
        QStringLiteral("Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Počet prvků zadán nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet druhů zadán nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Kritický stav zadán nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet stavů zadán nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Povolené riziko zadáno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"),
        QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"),
        QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"),
        QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"),
        QStringLiteral("Intenzita přechodu musí být nezáporné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Kritický stav musí být nezáporný!"),
        QStringLiteral("Počet stavů musí být nezáporný!"),
        QStringLiteral("Počet druhů musí být nezáporný!"),
        QStringLiteral("Počet prvků musí být nezáporný!"),
        QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"),
    };
    return texts;
}

inline const QStringList& parallelOwn()
{
    static const QStringList texts = {
        QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"),
        QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"),
        QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"),
        QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"),
        QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Kritický stav musí být nezáporný!"),
        QStringLiteral("Doba provozu musí být nezáporná!"),
        QStringLiteral("Počet stavů musí být nezáporný!"),
        QStringLiteral("Počet druhů musí být nezáporný!"),
        QStringLiteral("Počet prvků musí být nezáporný!"),
        QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"),
    };
    return texts;
}

inline const QStringList& seriesParallelOwn()
{
    static const QStringList texts = {
        QStringLiteral("Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!"),
        QStringLiteral("Musí být vybrán typ systému! Nastavte počet prvků v podsystému."),
        QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"),
        QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"),
        QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků !"),
        QStringLiteral("Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!"),
        QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!"),
        QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"),
    };
    return texts;
}

inline const QStringList& parallelSeriesOwn()
{
    static const QStringList texts = {
        QStringLiteral("Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"),
        QStringLiteral("Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"),
        QStringLiteral("Parametry jednotlivých řad musí být zadány pomocí čísel!"),
        QStringLiteral("Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"),
        QStringLiteral("Musí být vybrán typ systému! Nastavte počet prvků v podsystému."),
        QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"),
        QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"),
        QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Nejdříve nastavte intenzity přechodu stejných prvků!"),
        QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"),
        QStringLiteral("Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!"),
        QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!"),
        QStringLiteral("Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"),
    };
    return texts;
}

inline QStringList withShared(QStringList own)
{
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
    static const QStringList series = detail::withShared(detail::seriesOwn());
    static const QStringList parallel = detail::withShared(detail::parallelOwn());
    static const QStringList seriesParallel = detail::withShared(detail::seriesParallelOwn());
    static const QStringList parallelSeries = detail::withShared(detail::parallelSeriesOwn());
    static const QStringList none;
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
    if (text == kOverflow || text == kInvalid || text == kDivision)
        return true;
    static const QRegularExpression conversion(
        QStringLiteral("^'(.*)' is not a valid (floating point|integer) value\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = conversion.match(text);
    if (!match.hasMatch())
        return false;
    if (quoted)
        *quoted = match.captured(1);
    return true;
}

}  // namespace WindowMessages
