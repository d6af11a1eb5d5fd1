// Failures that end "Počítej" part way: unguarded readings, floating-point faults and the
// refusals of the risk step. What was filled stays, and the layout flag stays set.
#include "SeriesFixture.h"

#include "toolkit/GuardedHandler.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

using SeriesFailures = SeriesWindow;

// In the order the chain shows them, so a single count tells how far it got. KritCas is a text
// field and not a grid, but it is shown last and takes the sixth place.
const QStringList kChainGrids{"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas"};

// One way to break the worked example and what must be seen afterwards. An empty `fields` means
// the fault goes into a cell of Tab2 instead of a field.
struct Failure {
    const char* name;
    FieldTexts fields;
    QString box;
    int gridsFilled;  // how many of kChainGrids the chain showed before it ended
};

// Checks both sides of the count: with 5, the risk grid and all before it must be visible and
// KritCas must still be hidden.
void ExpectGridsShown(const WindowDriver& driver, int count)
{
    for (int i = 0; i < kChainGrids.size(); ++i)
        EXPECT_EQ(driver.visible(kChainGrids[i]), i < count) << kChainGrids[i].toStdString();
}

TEST_F(SeriesFailures, UnguardedReadingsEndTheHandlerWithTheConversionError)
{
    // The first five texts stop the chain before its first grid. The critical state is read after
    // the risk grid is shown, hence 5, and the plotted state after KritCas is shown, hence 6.
    const Failure failures[] = {
        {"a count of 2,5", {}, "'2,5' is not a valid integer value.", 0},
        {"elements of 10,5", {{"PocetPrvku", "10,5"}}, "'10,5' is not a valid integer value.", 0},
        {"states of 3,0", {{"u", "3,0"}}, "'3,0' is not a valid integer value.", 0},
        {"time emptied", {{"cas", ""}}, "'' is not a valid floating point value.", 0},
        {"permitted risk emptied", {{"PovoleneRiziko", ""}}, "'' is not a valid floating point value.", 0},
        {"critical state of 1,5", {{"KritStav", "1,5"}}, "'1,5' is not a valid integer value.", 5},
        {"plotted state of 1,5", {{"StavKresli", "1,5"}}, "'1,5' is not a valid integer value.", 6},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // A new window for each case, because grids shown by the previous case would stay visible
        // and spoil the count.
        reopen();
        layOutExample();
        // The indices are column, then row: column 3 of row 1 is the count of the first kind, so
        // its 6 becomes 2,5.
        if (failure.fields.isEmpty())
            driver->typeCell("Tab2", 3, 1, "2,5");
        // Typed after the layout, since the layout button has checks of its own that would refuse
        // an emptied time before the chain could be tried.
        typeFields(failure.fields);
        dirtyTheCurves();
        EXPECT_EQ(driver->press("Button3"), QStringList{failure.box});
        EXPECT_TRUE(lastBoxCritical());
        ExpectGridsShown(*driver, failure.gridsFilled);
        EXPECT_TRUE(curvesEmpty());
        // 0,4167 is 1 / 2,4 to four decimals, the system's mean time in state 2. It stays in the
        // grid although a later step failed.
        if (failure.gridsFilled > 0)
            EXPECT_EQ(driver->cell("MSTab", 1, 1), "0,4167");
        // The flag falls only when the chain reaches its end, so the second press below needs no
        // new layout.
        EXPECT_TRUE(window->State().IntensitiesReady);

        // Put right, the same layout computes.
        typeFields(exampleFields());
        driver->typeRows("Tab2", exampleRows());
        EXPECT_EQ(driver->press("Button3"), QStringList());
        EXPECT_EQ(driver->text("KritCas"), "0,1317");
    }
}

TEST_F(SeriesFailures, FloatingPointFaultsEndTheChainWhereTheyHappen)
{
    // The critical time is -ln(1 - risk) / intensity. Risk 1 takes ln 0 and risk 1,5 takes
    // ln(-0,5). Critical state 0 has intensity 0, which gives 0,1054 / 0, and with risk 0 as well
    // it gives 0 / 0; that is why the two messages differ. The risk grid is filled before this
    // division, so its header and row survive the fault.
    const struct {
        const char* name;
        FieldTexts fields;
        QString box;
        int gridsFilled;
        QStringList riskHeader, riskRow;
    } faults[] = {
        {"no elements", {{"PocetPrvku", "0"}}, "Floating point division by zero.", 0, {"", ""}, {"", ""}},
        {"a risk of 1",
         {{"PovoleneRiziko", "1"}},
         "Floating point division by zero.",
         5,
         {"pro čas t=", "1-exp(-0,8t)"},
         {"pro čas t= 2", "0,7981"}},
        {"a risk of 1,5",
         {{"PovoleneRiziko", "1,5"}},
         "Invalid floating point operation.",
         5,
         {"pro čas t=", "1-exp(-0,8t)"},
         {"pro čas t= 2", "0,7981"}},
        {"critical state 0",
         {{"KritStav", "0"}},
         "Floating point division by zero.",
         5,
         {"pro čas t=", "1-exp(-0t)"},
         {"pro čas t= 2", "0"}},
        {"critical state 0, no risk permitted",
         {{"KritStav", "0"}, {"PovoleneRiziko", "0"}},
         "Invalid floating point operation.",
         5,
         {"pro čas t=", "1-exp(-0t)"},
         {"pro čas t= 2", "0"}},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        reopen();
        layOutExample();
        typeFields(fault.fields);
        dirtyTheCurves();
        EXPECT_EQ(driver->press("Button3"), QStringList{fault.box});
        EXPECT_TRUE(lastBoxCritical());
        ExpectGridsShown(*driver, fault.gridsFilled);
        EXPECT_EQ(driver->row("FunkceRizika", 0), fault.riskHeader);
        EXPECT_EQ(driver->row("FunkceRizika", 1), fault.riskRow);
        // The fault comes before the result is written, so the field is still empty as well as
        // hidden.
        EXPECT_EQ(driver->text("KritCas"), "");
        EXPECT_TRUE(curvesEmpty());
        EXPECT_TRUE(window->State().IntensitiesReady);

        // Only fields were changed here, so the table needs no retyping.
        typeFields(exampleFields());
        EXPECT_EQ(driver->press("Button3"), QStringList());
        EXPECT_EQ(driver->text("KritCas"), "0,1317");
    }
}

TEST_F(SeriesFailures, ACriticalStateTheSystemCannotReachEndsOnlyTheRiskStep)
{
    layOutExample();
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // The finished run lowered the flag, so the table must be laid out again before another run.
    EXPECT_EQ(driver->press("Button2"), QStringList());
    driver->type("KritStav", "3");
    // Risk 0,5 would give 0,6931 / 0,8 = 0,8664, so an unchanged 0,1317 below proves that the
    // critical time was not computed again.
    driver->type("PovoleneRiziko", "0,5");
    // With u = 3 the states are 0 to 2, so 3 is the lowest state out of reach. The refusal is an
    // ordinary message and the plotting step still runs.
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::CriticalUnreachable});
    EXPECT_FALSE(lastBoxCritical());
    EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"pro čas t=", "1-exp(-0,8t)"}));
    EXPECT_EQ(driver->row("FunkceRizika", 1), (QStringList{"pro čas t= 2", "0,7981"}));
    EXPECT_EQ(driver->text("KritCas"), "0,1317");
    // Ten points, one for each step of 0,1 up to the plotted time 1. Only the risk curve, Series3,
    // is missing.
    EXPECT_EQ(WindowDriver::points("Series1").size(), 10);
    EXPECT_EQ(WindowDriver::points("Series2").size(), 10);
    EXPECT_TRUE(WindowDriver::points("Series3").isEmpty());
    EXPECT_FALSE(window->State().IntensitiesReady);  // the chain ran to its end
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::NotLaidOut});
}

TEST_F(SeriesFailures, AnUnreachableCriticalStateOnAFreshWindowShowsTheEmptyRiskGrid)
{
    layOutExample();
    driver->type("KritStav", "5");
    // The grid and its labels are shown before the critical state is checked, but the texts are
    // written after it. KritCas is shown later still, so it stays hidden here.
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::CriticalUnreachable});
    EXPECT_TRUE(driver->visible("FunkceRizika"));
    EXPECT_TRUE(driver->visible("Label15"));
    EXPECT_TRUE(driver->visible("Label16"));
    EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"", ""}));
    EXPECT_FALSE(driver->visible("KritCas"));
    // exp(-2,4 × 2) = 0,0082, the reliability for state 2: the steps before the risk step are
    // complete.
    EXPECT_EQ(driver->cell("Rn", 2, 3), "0,0082");
}

// No check of "Počítej" lets a negative critical state through; run on its own, the risk step
// refuses it as it refuses a state that is too high, and the plotting step draws no risk curve.
TEST_F(SeriesFailures, TheRiskStepOnItsOwnRefusesACriticalStateBelowZero)
{
    layOutExample();
    EXPECT_EQ(driver->press("Button3"), QStringList());
    driver->type("KritStav", "-1");
    // Removes the points of the full run, so those counted below come from Kresli alone.
    Form6->ClearCurves();
    // Both steps run in one guarded call: Riziko must return after its message and not throw, or
    // Kresli would not be reached.
    RunGuarded([this] {
        window->Riziko();
        window->Kresli();
    });
    // The driver answers every box while it lives.
    ASSERT_EQ(driver->lastBoxes().size(), 1);
    EXPECT_EQ(driver->lastBoxes()[0].text, Msg::CriticalNotPositive);
    EXPECT_FALSE(driver->lastBoxes()[0].critical);
    EXPECT_EQ(driver->text("KritCas"), "0,1317");
    EXPECT_EQ(WindowDriver::points("Series1").size(), 10);
    EXPECT_TRUE(WindowDriver::points("Series3").isEmpty());
}

// One state has no transitions: the chain runs over no states at all, refuses the critical
// state 1 and ends where the plotted state 0,5 is read as an integer.
TEST_F(SeriesFailures, ASystemOfOneStateComputesNothingAndStopsAtThePlottedState)
{
    typeFields(exampleFields());
    // State 0 is the only one left, so the critical state 1 of the example is already too high.
    typeFields({{"u", "1"}, {"StavKresli", "0,5"}});
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_EQ(driver->row("Tab2", 0), (QStringList{"", "Počet prvků"}));
    // Without transition columns a row holds nothing but its count.
    driver->typeRows("Tab2", {{"6"}, {"4"}});
    // The refusal lets the chain go on to the plotting step, and there the conversion error ends
    // it. The order of the boxes shows this.
    EXPECT_EQ(driver->press("Button3"), (QStringList{Msg::CriticalUnreachable, "'0,5' is not a valid integer value."}));
    EXPECT_EQ(driver->rowCount("Rn"), 2);
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "2"}));
    EXPECT_EQ(driver->columnCount("MTab"), 1);
    EXPECT_EQ(driver->columnCount("MSTab"), 1);
    EXPECT_TRUE(curvesEmpty());
}

TEST_F(SeriesFailures, APlotOfAMillionPointsIsDrawnAndOneMoreIsRefused)
{
    layOutExample();
    // One step of 0,1 past 100000 makes 1000001 points. The refusal leaves the flag set, so the
    // next press computes without a new layout.
    driver->type("CasKresli", "100000,1");
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::PlotTooLarge});
    driver->type("CasKresli", "100000");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // The time is only printed; no limit is asserted, as it depends on the machine.
    std::printf("[ measured ] three curves of a million points in %lld ms\n",
                static_cast<long long>(timer.elapsed()));
    for (const char* series : {"Series1", "Series2", "Series3"}) {
        const QList<QPointF> points = WindowDriver::points(series);
        // Must end the test on a wrong size, because last() may not be called on an empty list.
        ASSERT_EQ(points.size(), 1000000) << series;
        EXPECT_EQ(points.last().x(), SteppedRoundedTime(999999, 0.1L));
    }
}

TEST_F(SeriesFailures, ARangeTooLargeForADoubleIsAPlotTooLarge)
{
    layOutExample();
    // The largest double is about 1,8E308. The text still counts as a number, so the answer is the
    // plot message and not a conversion error.
    driver->type("CasKresli", "1E400");
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::PlotTooLarge});
}

}  // namespace
