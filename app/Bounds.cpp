#include "app/Bounds.h"

#include "app/GuardedHandler.h"
#include "numbers/PlotPass.h"

#include <QString>

void RequireTableSize(long long states, long long rows)
{
    if (states < 0 || states > kMaxStates || rows < 0 || rows > kMaxTableRows)
        Refuse(QStringLiteral("Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky."));
}

void RequirePlotSize(double range, long double step)
{
    if (PlotPointCount(step, range, kMaxPlotPoints) > kMaxPlotPoints)
        Refuse(QStringLiteral("Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."));
}
