/*
 * Runs a handler's checks in table order and builds the tests they hold; a test reads its field
 * only when called, so an earlier row can guard a later one.
 */
#include "engine/Checks.h"

#include "engine/Readers.h"
#include "engine/Refusal.h"

void RequireAll(SystemOutput& out, const std::vector<Check>& checks)
{
    for (const Check& check : checks)
        if (!check.passes())
            Refuse(out, check.message);
}

std::function<bool()> IsNumberTest(const SystemInput& in, const QString& field)
{
    // The input is captured by reference and must outlive the test; the field name is copied.
    return [&in, field] { return IsNumber(in, field); };
}

std::function<bool()> PositiveTest(const SystemInput& in, const QString& field)
{
    return [&in, field] { return RealOf(in, field) > 0; };
}

std::function<bool()> NonNegativeTest(const SystemInput& in, const QString& field)
{
    return [&in, field] { return RealOf(in, field) >= 0; };
}

std::function<bool()> BelowOneTest(const SystemInput& in, const QString& field)
{
    return [&in, field] { return RealOf(in, field) < 1; };
}
