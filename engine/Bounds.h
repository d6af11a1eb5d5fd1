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
void RequirePlotSize(SystemOutput& out, long double range, long double step);
