/*
 * Builds tests that read their field when run, not when made, so the field must outlive them.
 */
#include "toolkit/FieldChecks.h"

#include "toolkit/FieldReaders.h"
#include "toolkit/GuardedHandler.h"

void RequireAll(const std::vector<FieldCheck>& checks)
{
    // Order matters: a number test placed before a value test refuses with its own message before
    // the conversion can fail.
    for (const FieldCheck& check : checks)
        if (!check.passes())
            Refuse(check.message);
}

std::function<bool()> IsNumberTest(const QLineEdit* field)
{
    return [field] { return IsNumber(field); };
}

std::function<bool()> PositiveTest(const QLineEdit* field)
{
    return [field] { return RealOf(field) > 0; };
}

std::function<bool()> NonNegativeTest(const QLineEdit* field)
{
    return [field] { return RealOf(field) >= 0; };
}

std::function<bool()> BelowOneTest(const QLineEdit* field)
{
    return [field] { return RealOf(field) < 1; };
}
