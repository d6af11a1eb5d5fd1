/*
 * Decides whether a table or plot fits the program's limits; each Require function asks a
 * predicate and hands a failure to Refuse with the shared message.
 */
#include "engine/Bounds.h"

#include "engine/Refusal.h"
#include "engine/SharedTexts.h"
#include "numbers/PlotPass.h"

#include <algorithm>
#include <cfloat>

bool TableSizeAllowed(long long states, long long rows)
{
    return states >= 0 && states <= kMaxStates && rows >= 0 && rows <= kMaxTableRows;
}

bool PlotSizeAllowed(long double range, long double step)
{
    // A range past the doubles is certainly too long a plot: refused as one, not stored first.
    const double stored = static_cast<double>(std::min<long double>(range, DBL_MAX));
    return PlotPointCount(step, stored, kMaxPlotPoints) <= kMaxPlotPoints;
}

void RequireTableSize(SystemOutput& out, long long states, long long rows)
{
    if (!TableSizeAllowed(states, rows))
        Refuse(out, SharedTexts::TableTooLarge);
}

void RequireCountedTableSize(SystemOutput& out, long long states, long long count)
{
    // A count of -1 passes as 0 rows, while -2 stays negative and is refused. The header row or
    // index 0 is not counted against the limit, so a count of 1000 still passes.
    RequireTableSize(out, states, count == -1 ? 0 : count);
}

void RequirePlotSize(SystemOutput& out, long double range, long double step)
{
    if (!PlotSizeAllowed(range, step))
        Refuse(out, SharedTexts::PlotTooLarge);
}
