#pragma once
// The refusal of a critical state the risk step cannot use. It ends only the risk step: the
// message is shown and the chain goes on with the plots.
#include "engine/SystemIO.h"

// A state the system cannot reach (critical >= states) or one below `lowest` (0 where the states
// count from 0, 1 where state 0 has no risk of its own) shows its message and gives false.
bool CriticalStateAccepted(SystemOutput& out, int critical, int states, int lowest);

// Whether the risk step used the state, so the risk curve is drawn; no message.
bool CriticalStateInRange(int critical, int states, int lowest);
