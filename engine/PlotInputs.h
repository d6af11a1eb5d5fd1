#pragma once
// The checks of the plot fields that every "Počítej" runs in the same order: the range
// (CasKresli) is a positive number, its curves fit the plot, and the plotted state (StavKresli)
// is a number above 0 and below the number of states.
#include "engine/SystemIO.h"

#include <functional>

// `finestStep` is the step of the window's finest curve; `stateCount` reads the number of states
// the way the window reads it, and only once the plotted state has passed as a number.
void RequirePlotInputs(const SystemInput& in, SystemOutput& out, long double finestStep,
                       const std::function<int()>& stateCount);
