#include "app/Bounds.h"

#include "app/GuardedHandler.h"
#include "numbers/PlotPass.h"

#include <QString>

#include <algorithm>
#include <cfloat>

void RequireTableSize(long long states, long long rows)
{
    if (states < 0 || states > kMaxStates || rows < 0 || rows > kMaxTableRows)
        Refuse(QStringLiteral("Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky."));
}

void RequireCountedTableSize(long long states, long long count)
{
    RequireTableSize(states, count == -1 ? 0 : count);
}

void RequirePlotSize(long double range, long double step)
{
    // A range past the doubles is certainly too long a plot: refused as one, not stored first.
    const double stored = static_cast<double>(std::min<long double>(range, DBL_MAX));
    if (PlotPointCount(step, stored, kMaxPlotPoints) > kMaxPlotPoints)
        Refuse(QStringLiteral("Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."));
}
