#pragma once
// The largest tables and plots the program lays out, and the refusals past them.

constexpr int kMaxStates = 101;
constexpr int kMaxTableRows = 1000;
constexpr long long kMaxPlotPoints = 1000000;

// Ends the handler with the table-size message unless 0 <= states <= 101 and 0 <= rows <= 1000.
void RequireTableSize(long long states, long long rows);

// Ends the handler with the plot-size message when a curve over `range` (the range as read, which
// may lie past the doubles) with `step` would need more than a million points.
void RequirePlotSize(long double range, long double step);
