/*
 * Takes reciprocals of the intensities for the subset times, then differences of neighbouring
 * subset times for the single states.
 */
#include "engine/SojournTimes.h"

#include "numbers/NumberRules.h"

RealArray MeanTimesInSubsets(const RealArray& intensities, int lastState)
{
    // The extra last place stays 0 for TimesInStates to subtract: subset times 5, 2, 0 give state
    // times 3 and 2.
    RealArray times(lastState + 2, 0.0);
    for (int state = 1; state <= lastState; ++state)
        times[state] = Store(Divide(1.0L, ValueAt(intensities, state)));
    return times;
}

RealArray RoundedMeanTimesInSubsets(const RealArray& intensities, int lastState)
{
    RealArray times(lastState + 2, 0.0);
    for (int state = 1; state <= lastState; ++state)
        times[state] = RoundTo(Divide(1.0L, ValueAt(intensities, state)), -4);
    return times;
}

RealArray TimesInStates(const RealArray& subsetTimes, int lastState)
{
    RealArray times(lastState + 1, 0.0);
    // Reads subsetTimes up to place lastState + 1, so a shorter array must not be passed.
    for (int state = 1; state <= lastState; ++state)
        times[state] = Store(static_cast<long double>(subsetTimes[state]) - subsetTimes[state + 1]);
    return times;
}
