/*
 * Puts a refusal with its message behind the engine's size tests, for a window checking its own
 * widgets.
 */
#include "toolkit/Bounds.h"

#include "engine/SharedTexts.h"
#include "toolkit/GuardedHandler.h"

void RequireTableSize(long long states, long long rows)
{
    if (!TableSizeAllowed(states, rows))
        Refuse(SharedTexts::TableTooLarge);
}

void RequirePlotSize(long double range, long double step)
{
    if (!PlotSizeAllowed(range, step))
        Refuse(SharedTexts::PlotTooLarge);
}
