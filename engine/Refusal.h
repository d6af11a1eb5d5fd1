#pragma once
// A failed check: the step shows its message and the whole handler ends there. Whoever runs the
// handler catches HandlerRefused and reports nothing more.
#include "engine/SystemIO.h"

#include <QString>

class HandlerRefused {};

[[noreturn]] void Refuse(SystemOutput& out, const QString& message);
