/*
 * Turns the texts of the --sweep and --pick options into a field with its list of values and into
 * table cells. Problems come back as Czech message texts, not exceptions, so a caller looks at the
 * error before using the rest. A sweep is split at its first equals sign, then read as a range or
 * a list; picks are also matched against the tables the window has.
 */
#include "batch/Sweep.h"

#include "numbers/NumberRules.h"

#include <QRegularExpression>

#include <cmath>

namespace {

Sweep refused(const QString& option, const QString& why)
{
    // Both texts go into one arg call, so a "%2" typed inside the option is not taken for a
    // placeholder.
    return {{}, {}, QStringLiteral("Volba --sweep %1: %2").arg(option, why)};
}

// FROM:TO:STEP, the last value the last one that does not pass TO. Each value is formed from
// FROM and its index, so no rounding gathers along the range.
QStringList rangeValues(const QString& option, const QStringList& bounds, QString& error)
{
    for (const QString& bound : bounds)
        if (!IsFloat(bound)) {
            error = refused(option, QStringLiteral("od, do a krok musí být čísla s desetinným oddělovačem „%1“.")
                                        .arg(DecimalSeparator()))
                        .error;
            return {};
        }
    const long double from = StrToFloat(bounds[0]);
    const long double to = StrToFloat(bounds[1]);
    const long double step = StrToFloat(bounds[2]);
    // A zero step becomes -1 and fails the check below instead of being divided by. A falling
    // range works with a negative step: 5:1:-2 gives 2 steps, hence 5, 3, 1.
    const long double steps = step == 0 ? -1 : (to - from) / step;
    // A hair of tolerance, so that 0,1:1:0,1 ends at 1 although 0,9 / 0,1 reads a little short.
    if (!(steps >= 0) || !std::isfinite(static_cast<double>(steps)) || steps + 1 > kMaxSweepValues) {
        error = refused(option, QStringLiteral("krok musí vést od první hodnoty k poslední v nejvýše %1 hodnotách.")
                                    .arg(kMaxSweepValues))
                    .error;
        return {};
    }
    // The cast cannot overflow, because the limit was checked on the floating value first.
    const long long count = static_cast<long long>(std::floor(steps + 1e-9L)) + 1;
    QStringList values;
    for (long long i = 0; i < count; ++i)
        values << FloatToStr(from + static_cast<long double>(i) * step);
    return values;
}

}  // namespace

Sweep ParseSweep(const QString& option)
{
    static const QRegularExpression form(QStringLiteral("^(\\w+(?:\\[\\d+,\\d+\\])?)=(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const auto match = form.match(option);
    if (!match.hasMatch())
        return refused(option, QStringLiteral("musí mít tvar POLE=OD:DO:KROK nebo POLE=A;B;C "
                                              "(nebo TABULKA[sloupec,řádek]=…)."));
    Sweep sweep{match.captured(1), {}, {}};
    const QString values = match.captured(2);
    // A colon anywhere selects the range form, so a listed value cannot contain one.
    if (values.contains(QLatin1Char(':'))) {
        const QStringList bounds = values.split(QLatin1Char(':'));
        if (bounds.size() != 3)
            return refused(option, QStringLiteral("rozsah má tvar OD:DO:KROK."));
        sweep.values = rangeValues(option, bounds, sweep.error);
        return sweep;
    }
    // Listed values stay text and empty parts are kept: "A;;C" gives three values, the middle one
    // empty.
    sweep.values = values.split(QLatin1Char(';'));
    if (sweep.values.size() > kMaxSweepValues)
        return refused(option, QStringLiteral("nejvýše %1 hodnot.").arg(kMaxSweepValues));
    return sweep;
}

// Returns an empty text on success and stops at the first bad option, leaving earlier cells in
// picks.
QString ParsePicks(const QStringList& options, const SystemDescription& window, QList<PickedCell>& picks)
{
    // Nine digits at most keep toInt within a 32-bit int.
    static const QRegularExpression cell(QStringLiteral("^(\\w+)\\[(\\d{1,9}),(\\d{1,9})\\]$"));
    QStringList grids = window.grids;
    for (const ResultTable& result : window.results)
        grids << result.grid;
    for (const QString& option : options) {
        const auto match = cell.match(option);
        if (!match.hasMatch())
            return QStringLiteral("Volba --pick %1 musí mít tvar TABULKA[sloupec,řádek].").arg(option);
        if (!grids.contains(match.captured(1)))
            return QStringLiteral("Volba --pick %1: okno nemá tabulku %2.").arg(option, match.captured(1));
        picks << PickedCell{match.captured(1), match.captured(2).toInt(), match.captured(3).toInt(), option};
    }
    return {};
}
