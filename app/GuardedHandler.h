#pragma once
#include <QString>

#include <functional>

// Thrown by Refuse once its message has been shown: the handler ends there and nothing else is
// reported.
class HandlerRefused {};

// Shows the window's message and ends the running handler.
[[noreturn]] void Refuse(const QString& message);

// Runs a click handler. A failed reading or a floating-point fault ends it where it happened
// and shows the error box; whatever the handler wrote before stays, and the program goes on.
// The curves it plotted reach the chart window when it ends, however it ends.
void RunGuarded(const std::function<void()>& handler);
