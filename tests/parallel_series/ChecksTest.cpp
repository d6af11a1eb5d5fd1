// What "Počítej" checks before it computes, in its order, and the runs that warn or fail on the
// way through the computation.
#include "ParallelSeriesFixture.h"

#include "parallel_series/TForm5.h"
#include "support/WindowMessages.h"

namespace {

const QString TableTooLarge = kTableTooLarge;

// One window goes through all the steps and the changes add up, so the order of the entries is
// part of the test. The first run matters twice: it supplies curves that must vanish and it uses
// up the layout, so the missing layout can turn up later in the sequence.
TEST_F(ParallelSeriesWindow, ComputeChecksRunInTheirOrderAndClearTheCurvesFirst)
{
    SystemInputs in;
    ASSERT_EQ(run(in), QStringList());
    ASSERT_FALSE(WindowDriver::points("Series1").isEmpty());

    // Each step puts one input wrong and the previous one right, so every check shows up in turn;
    // the inputs of the later checks stay wrong all along.
    const struct {
        std::function<void(WindowDriver&)> change;
        QString message;
    } steps[] = {
        {[](WindowDriver& d) {
             // The plot range, the plot state and one intensity are spoiled here together and
             // repaired one at a time further down. With neither system type ticked, the choice of
             // type must answer first.
             d.tick("MalaSerie", false);
             d.type("CasKresli", "x");
             d.type("StavKresli", "x");
             d.typeCell("Tab2Intenzity", 1, 2, "x");
         },
         "Musí být vybrán typ systému! Nastavte počet prvků v podsystému."},
        {[](WindowDriver& d) {
             // Both types ticked are refused just like none: exactly one has to be chosen.
             d.tick("MalaSerie");
             d.tick("VelkaSerie");
         },
         "Musí být vybrán typ systému! Nastavte počet prvků v podsystému."},
        {[](WindowDriver& d) { d.tick("MalaSerie", false); },
         "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {[](WindowDriver& d) { d.type("CasKresli", "0"); },
         "Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s "
         "čárkou!"},
        {[](WindowDriver& d) { d.type("CasKresli", "10000,01"); },
         "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."},
        {[](WindowDriver& d) { d.type("CasKresli", "10000"); },
         "Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"},
        {[](WindowDriver& d) { d.type("StavKresli", "0"); },
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {[](WindowDriver& d) { d.type("StavKresli", "2"); },
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {[](WindowDriver& d) {
             // With 2 states, 1 is the only plot state that passes. Both plot fields are now
             // right, so the "x" typed in the first step is reached at last.
             d.type("StavKresli", "1");
             d.type("CasKresli", "1");
         },
         "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"},
        // The number of elements is part of the state-by-state table and checked with it.
        {[](WindowDriver& d) {
             // The intensity is repaired and the element count set to 0. The missing layout is
             // reported before that 0, so the cells are read as numbers first, then the flag is
             // checked, then the signs. Button3 in the next step keeps the typed cells, and so the
             // 0 shows up.
             d.typeCell("Tab2Intenzity", 1, 2, "0,25");
             d.typeCell("Tab2Intenzity", 2, 2, "0");
         },
         kNotLaidOutParallelSeries},
        {[](WindowDriver& d) { d.press("Button3"); },
         "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"},
        {[](WindowDriver& d) {
             d.typeCell("Tab2Intenzity", 2, 2, "1");
             d.type("PocetDruhuPodsystemu", "0");
         },
         "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {[](WindowDriver& d) {
             d.type("PocetDruhuPodsystemu", "1");
             // The table was laid out for 2 states, so with 102 the check looks for cells that
             // were not filled and reports them before the limit on the size is reached.
             d.type("u", "102");
             d.type("StavKresli", "1");
         },
         "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"},
    };
    for (const auto& step : steps) {
        step.change(*driver);
        EXPECT_EQ(compute(), QStringList{step.message});
        // The curves go before the first check, so they must be gone whichever check refuses the
        // press.
        EXPECT_TRUE(WindowDriver::points("Series1").isEmpty());
        EXPECT_TRUE(WindowDriver::points("Series2").isEmpty());
    }
    // The results of the first run stay.
    EXPECT_EQ(driver->cell("Rn", 1, 2), "[1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3");
}

// The power form is used because its number of columns doesn't depend on the states. 102 states
// then leave no unfilled cells, and the size limit itself can answer.
TEST_F(ParallelSeriesWindow, NumbersOfStatesAndRowsPastTheLargestTableAreRefusedBeforeComputing)
{
    SystemInputs in;
    in.powerForm = true;
    in.intensityRows = {{"2", "", "2"}, {"4", "", "1"}};
    layOut(in);
    driver->type("u", "102");
    EXPECT_EQ(compute(), QStringList{TableTooLarge});
    EXPECT_FALSE(driver->visible("Rn"));
    EXPECT_FALSE(driver->visible("LimRn"));

    driver->type("u", "2");
    // Column 2 of tabulkaRady holds the number of element kinds of a subsystem kind. A negative
    // number there, or of subsystem kinds, is refused with the same text as one that is too large.
    driver->typeCell("tabulkaRady", 2, 1, "-1");
    EXPECT_EQ(compute(), QStringList{TableTooLarge});
    driver->typeCell("tabulkaRady", 2, 1, "2");
    driver->type("PocetDruhuPodsystemu", "-1");
    EXPECT_EQ(compute(), QStringList{TableTooLarge});
    driver->type("PocetDruhuPodsystemu", "1");
    // The three refusals left the layout flag set, so correcting the fields is enough to compute.
    EXPECT_EQ(compute(), QStringList());
    EXPECT_TRUE(driver->visible("Rn"));
}

// Sums that disagree are reported and the computation still runs to its end, which clears the
// flag. Both subsystem kinds have 2 elements where 3 are asked for, but the text about elements
// appears once.
TEST_F(ParallelSeriesWindow, SumWarningsLetTheComputationGoOn)
{
    SystemInputs in;
    in.subsystems = "4";  // the kinds hold 2 + 1 subsystems
    in.kinds = "2";
    in.kindRows = {{"2", "2"}, {"1", "1"}};
    in.intensityRows = {{"0,5", "1"}, {"0,25", "1"}, {"0,4", "2"}};  // 2, 2 and 3 elements
    EXPECT_EQ(run(in), (QStringList{"Součet podsystémů jednotlivých druhů neodpovídá celkovému počtu podsystémů!",
                                    "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v podsystému!"}));
    for (const char* grid : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas"})
        EXPECT_TRUE(driver->visible(grid)) << grid;
    // The fractions stay as computed: 2 of 4 subsystems and 1 of 3 elements.
    EXPECT_EQ(driver->cell("Rn", 1, 2), "[1-(1-exp(-0,5*t))^1(1-exp(-0,25*t))^1]^2[1-(1-exp(-0,4*t))^2]^1");
    EXPECT_FALSE(window->State().IntensitiesReady);

    // Now 2 + 1 subsystems make 3, and the elements make 1 + 2 = 3 and 3, so neither warning
    // appears.
    in.subsystems = "3";
    in.intensityRows = {{"0,5", "1"}, {"0,25", "2"}, {"0,4", "3"}};
    EXPECT_EQ(run(in), QStringList());
}

// These inputs pass the button's checks and fail when a step reads or divides them. The grids
// shown and hidden mark how far the computation got: the plot state is needed right after LimRn,
// the operation time after MTab, the critical state only for KritCas. "2,0" is refused too, since
// a whole number may not have a decimal part even if it is zero.
TEST_F(ParallelSeriesWindow, FailuresInsideTheComputationEndItWhereTheyHappen)
{
    const struct {
        std::function<void(WindowDriver&)> change;
        QString box;
        QStringList shown;  // the grids filled before the failure
        QStringList hidden;
    } cases[] = {
        {[](WindowDriver& d) { d.type("PocetPodsystemu", "0"); }, "Floating point division by zero.", {}, {"Rn", "LimRn"}},
        {[](WindowDriver& d) { d.type("PocetPrvkuVPodsystemu", "0"); }, "Floating point division by zero.", {},
         {"LimRn"}},
        {[](WindowDriver& d) { d.typeCell("Tab2Intenzity", 2, 1, "1,5"); }, "'1,5' is not a valid integer value.", {},
         {"LimRn"}},
        {[](WindowDriver& d) { d.typeCell("tabulkaRady", 2, 1, "2,0"); }, "'2,0' is not a valid integer value.", {},
         {"LimRn"}},
        {[](WindowDriver& d) {
             d.type("u", "3");
             // A third state adds a transition column, so the table is laid out again before its
             // rows of two intensities and a count are typed.
             d.press("Button3");
             d.typeRows("Tab2Intenzity", {{"0,5", "0,6", "2"}, {"0,25", "0,3", "1"}});
             d.type("StavKresli", "1,5");
         },
         "'1,5' is not a valid integer value.",
         {"LimRn"},
         {"MTab", "Rn"}},
        {[](WindowDriver& d) { d.type("KritStav", "1,5"); }, "'1,5' is not a valid integer value.",
         {"LimRn", "MTab", "MSTab", "Rn", "FunkceRizika", "Label18"}, {"KritCas"}},
        {[](WindowDriver& d) { d.type("DobaProvozu", "2,5x"); }, "'2,5x' is not a valid floating point value.",
         {"LimRn", "MTab"}, {"MSTab"}},
    };
    for (const auto& c : cases) {
        // Each case needs a new window, because grids shown by the case before would break the
        // list of hidden ones. The test framework's own TearDown then removes the last window.
        TearDown();
        SetUp();
        SystemInputs in;
        layOut(in);
        c.change(*driver);
        EXPECT_EQ(compute(), QStringList{c.box});
        EXPECT_TRUE(lastWasError());
        for (const QString& grid : c.shown)
            EXPECT_TRUE(driver->visible(grid)) << c.box.toStdString() << ' ' << grid.toStdString();
        for (const QString& grid : c.hidden)
            EXPECT_FALSE(driver->visible(grid)) << c.box.toStdString() << ' ' << grid.toStdString();
        // An error on the way keeps the flag set, so the user can correct the field and press
        // again without a new layout.
        EXPECT_TRUE(window->State().IntensitiesReady);
    }
}

// A finished computation uses up the layout. The refused second press clears the curves but leaves
// the grids, and pressing Button3 alone is enough to go on because it keeps the typed cells.
TEST_F(ParallelSeriesWindow, ASecondComputationNeedsTheIntensityLayoutAgain)
{
    SystemInputs in;
    ASSERT_EQ(run(in), QStringList());
    const QStringList results = driver->row("Rn", 2);
    EXPECT_EQ(compute(), QStringList{kNotLaidOutParallelSeries});
    EXPECT_TRUE(WindowDriver::points("Series1").isEmpty());
    EXPECT_EQ(driver->row("Rn", 2), results);
    driver->press("Button3");
    EXPECT_EQ(compute(), QStringList());
}

// The tick alone decides which table is read. The layout filled the state-by-state table, so the
// other one is still empty, and its cells are reported although the flag is set.
TEST_F(ParallelSeriesWindow, TheOtherIntensityTableIsReadWhenTheChoiceChanges)
{
    SystemInputs in;
    layOut(in);
    driver->tick("VolbaIntenzit");
    EXPECT_EQ(compute(), QStringList{"Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo "
                                     "musí být zadáno s čárkou!"});
}

}  // namespace
