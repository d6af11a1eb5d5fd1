#pragma once
// The largest tables and plots the program lays out, and the refusals past them.
#include "engine/SystemIO.h"

constexpr int kMaxStates = 101;
constexpr int kMaxTableRows = 1000;
constexpr long long kMaxPlotPoints = 1000000;

// 0 <= states <= 101 and 0 <= rows <= 1000.
bool TableSizeAllowed(long long states, long long rows);

// A curve over `range` (the range as read, which may lie past the doubles) with `step` needs at
// most a million points.
bool PlotSizeAllowed(long double range, long double step);

// The two refusals: the message, then the handler ends.
void RequireTableSize(SystemOutput& out, long long states, long long rows);

// The same for a table or array of `count` + 1 rows or entries (a header row or index 0, then one
// per counted item): a count of -1 sizes it to nothing, so only a count below that is refused
// here and the window's own checks decide about -1.
void RequireCountedTableSize(SystemOutput& out, long long states, long long count);

void RequirePlotSize(SystemOutput& out, long double range, long double step);
