// The check tables every engine runs, over plain data: the first failing row shows its message
// and ends the handler; a value test of a text that is no number fails with the conversion error.
#include "engine/Bounds.h"
#include "engine/Checks.h"
#include "engine/Refusal.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The rows walk down the check list: the first spoils both fields yet expects the time's message
// alone, and the fourth, "-0,5", is readable but negative, so it gets past the third check and
// stops at the fourth. "2" with "0,5" passes all five and shows nothing.
TEST(RequireAll, ShowsTheFirstFailingCheckInItsOrder)
{
    const struct {
        const char* time;
        const char* count;
        QStringList shown;
    } cases[] = {
        {"x", "x", {"time unreadable"}},
        {"0", "x", {"time not positive"}},
        {"2", "", {"count unreadable"}},
        {"2", "-0,5", {"count negative"}},
        {"2", "1", {"count not below one"}},
        {"2", "0,5", {}},
    };
    for (const auto& c : cases) {
        // A fresh IO for every row, because messages() gathers what was shown and one row's
        // message would otherwise count in the next.
        PlainSystemIO io;
        io.type("time", c.time);
        io.type("count", c.count);
        const EngineOutcome outcome = RunEngine([&] {
            // The list is built in full before RequireAll runs, so a test may read its field no
            // earlier than when it is called. If PositiveTest read "x" while being built, the
            // first row would end as Failed instead of Refused. For the same reason the number
            // check of a field stands before its value checks.
            RequireAll(io, {
                               {IsNumberTest(io, "time"), "time unreadable"},
                               {PositiveTest(io, "time"), "time not positive"},
                               {IsNumberTest(io, "count"), "count unreadable"},
                               {NonNegativeTest(io, "count"), "count negative"},
                               {BelowOneTest(io, "count"), "count not below one"},
                           });
        });
        EXPECT_EQ(io.messages(), c.shown) << c.time << " " << c.count;
        // No expected message means that the handler ran to its end.
        EXPECT_EQ(outcome.kind, c.shown.isEmpty() ? EngineOutcome::Finished : EngineOutcome::Refused) << c.time;
    }
}

// Here no IsNumberTest stands before the value test, so the conversion error leaves the handler:
// the outcome is Failed, not Refused, and the user's message is not shown.
TEST(RequireAll, AValueTestOfAnUnreadableTextIsAConversionError)
{
    PlainSystemIO io;
    io.type("time", "abc");
    const EngineOutcome outcome = RunEngine([&] { RequireAll(io, {{NonNegativeTest(io, "time"), "time negative"}}); });
    EXPECT_EQ(outcome.kind, EngineOutcome::Failed);
    EXPECT_EQ(outcome.error, "'abc' is not a valid floating point value");
    EXPECT_TRUE(io.messages().isEmpty());
}

TEST(Refuse, ShowsOnlyItsMessageAndEndsTheOperation)
{
    PlainSystemIO io;
    bool ranOn = false;
    const EngineOutcome outcome = RunEngine([&] {
        Refuse(io, "Nejdříve nastavte intenzity přechodu stejných prvků!");
        // Reached only if Refuse returned to its caller, which it must not do.
        ranOn = true;
    });
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(outcome.kind, EngineOutcome::Refused);
    EXPECT_EQ(io.messages(), QStringList{"Nejdříve nastavte intenzity přechodu stejných prvků!"});
}

// A count whose table gets one row more than the count is refused only below -1.
TEST(TableSize, LimitsOfTheTablesAndCountedTables)
{
    // The rows sit on both sides of the limits: 101 states and 1000 rows pass, 102 states or 1001
    // rows do not. A row count of -1 is refused for a plain table but passes for a counted one,
    // where -1 + 1 leaves a table of 0 rows.
    const struct {
        long long states, rows;
        bool counted, refused;
    } cases[] = {
        {101, 1000, false, false}, {102, 1, false, true},  {1, 1001, false, true}, {0, -1, false, true},
        {3, -1, true, false},      {3, -2, true, true},    {3, 1000, true, false}, {3, 1001, true, true},
    };
    for (const auto& c : cases) {
        PlainSystemIO io;
        const EngineOutcome outcome = RunEngine([&] {
            if (c.counted)
                RequireCountedTableSize(io, c.states, c.rows);
            else
                RequireTableSize(io, c.states, c.rows);
        });
        EXPECT_EQ(outcome.kind == EngineOutcome::Refused, c.refused) << c.states << " " << c.rows << " " << c.counted;
    }
}

}  // namespace
