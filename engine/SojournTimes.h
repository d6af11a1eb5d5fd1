#pragma once
// Mean sojourn times from the intensities of leaving each state subset: the mean time in the
// subset {s, …, z} is 1/λ(s), and the time in state s alone is what {s, …} holds beyond {s+1, …}.
#include "numbers/ModuleArrays.h"

// v(s) = 1/λ(s) for s = 1 … z and v(z + 1) = 0 (places 1 … z + 1).
RealArray MeanTimesInSubsets(const RealArray& intensities, int lastState);

// The same times rounded to 4 decimals, as the system's times are.
RealArray RoundedMeanTimesInSubsets(const RealArray& intensities, int lastState);

// The time spent in each state: v(s) − v(s + 1) for s = 1 … z (place 0 unused).
RealArray TimesInStates(const RealArray& subsetTimes, int lastState);
