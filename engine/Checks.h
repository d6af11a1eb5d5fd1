#pragma once
// The check tables of the handlers: rows of (test, message) run in order, the first failing row
// shows its message and ends the handler.
#include "engine/SystemIO.h"

#include <QString>

#include <functional>
#include <vector>

struct Check {
    std::function<bool()> passes;
    QString message;
};

void RequireAll(SystemOutput& out, const std::vector<Check>& checks);

// The tests the tables are made of. A value test reads the field unguarded, so a text that is no
// number fails there with the conversion error.
std::function<bool()> IsNumberTest(const SystemInput& in, const QString& field);
std::function<bool()> PositiveTest(const SystemInput& in, const QString& field);
std::function<bool()> NonNegativeTest(const SystemInput& in, const QString& field);
std::function<bool()> BelowOneTest(const SystemInput& in, const QString& field);
