#pragma once
#include "engine/Refusal.h"

#include <QString>

#include <functional>

// Shows the window's message and ends the running handler, for windows that check their widgets
// themselves; an engine refuses through its output (engine/Refusal.h) and ends the same way.
[[noreturn]] void Refuse(const QString& message);

// Runs a click handler. A failed reading or a floating-point fault ends it where it happened
// and shows the error box; whatever the handler wrote before stays, and the program goes on.
// The curves it plotted reach the chart window when it ends, however it ends.
void RunGuarded(const std::function<void()>& handler);
