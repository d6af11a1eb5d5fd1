#pragma once
// A failed check: the step shows its message and the whole handler ends there. Whoever runs the
// handler catches HandlerRefused and reports nothing more.
#include "engine/SystemIO.h"

#include <QString>

class HandlerRefused {};

[[noreturn]] void Refuse(SystemOutput& out, const QString& message);

// A failed check of one cell: after the message the output is pointed at that cell.
[[noreturn]] void RefuseCell(SystemOutput& out, const QString& message, const QString& grid, int column, int row);
