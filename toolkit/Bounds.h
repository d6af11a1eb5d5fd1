#pragma once
// The table-size and plot-size refusals for a window that checks its own widgets; the limits and
// the tests are the engine's (engine/Bounds.h).
#include "engine/Bounds.h"

void RequireTableSize(long long states, long long rows);
void RequirePlotSize(long double range, long double step);
