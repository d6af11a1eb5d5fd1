#pragma once
#include "engine/Refusal.h"

#include <QString>

#include <functional>

// Runs a click handler. An engine's refusal (engine/Refusal.h) has shown its message already and
// just ends it. A failed reading or a floating-point fault ends it where it happened
// and shows the error box; whatever the handler wrote before stays, and the program goes on.
// The curves it plotted reach the chart window when it ends, however it ends.
void RunGuarded(const std::function<void()>& handler);
