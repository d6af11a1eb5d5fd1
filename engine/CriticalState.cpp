/*
 * Holds a critical state to lowest <= critical < states, with messages or silently.
 */
#include "engine/CriticalState.h"

#include "engine/SharedTexts.h"

bool CriticalStateAccepted(SystemOutput& out, int critical, int states, int lowest)
{
    // If both bounds fail, as with critical 0, states 0, lowest 1, only this message appears.
    if (critical >= states) {
        out.showMessage(SharedTexts::CriticalUnreachable);
        return false;
    }
    if (critical < lowest) {
        out.showMessage(SharedTexts::CriticalNotPositive);
        return false;
    }
    return true;
}

bool CriticalStateInRange(int critical, int states, int lowest) { return critical >= lowest && critical < states; }
