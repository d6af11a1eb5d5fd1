// "Počítej": its checks in their order, the bounds, the warnings that let the chain go on and the
// failures that end it where they happen.
#include "SeriesParallelFixture.h"

#include "support/WindowMessages.h"
#include "toolkit/TForm6.h"

#include <functional>
#include <vector>

namespace {

// The expected box texts are compared whole, in a list of all the boxes that one press raised, so
// a changed letter or one extra box fails a test.
const QString kNotNumbers =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
const QString kNotReady = kNotLaidOutSeriesParallel;
const QString kRowSum = "Součet řad jednotlivých druhů neodpovídá celkovému počtu řad!";
const QString kElementSum = "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v řadě!";
const QString kNoKinds = "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!";

// Two row kinds, three element kinds, three states: the checks have something to look at.
System twoKinds()
{
    System system;
    system.parameters.kinds = "2";
    // Each entry is a row kind: its number of rows, then its number of element kinds. 2 + 1 makes
    // 3 rows, and 2 + 1 element kinds give the three pair rows below.
    system.rowKinds = {{"2", "2"}, {"1", "1"}};
    // Each pair row holds the intensities from state 1 to 0 and from 2 to 1, then the element
    // count. Kind 1 counts 1 + 1 and kind 2 counts 2, so both kinds make a row of 2 elements.
    system.intensities = {{"0,3", "0,5", "1"}, {"0,2", "0,4", "1"}, {"0,1", "0,6", "2"}};
    return system;
}

// True only when all three series are empty. The order test asks this after a healthy computation
// has already run, so curves left over from that run would fail it as well as newly drawn ones.
bool noCurves()
{
    return WindowDriver::points("Series1").isEmpty() && WindowDriver::points("Series2").isEmpty() &&
           WindowDriver::points("Series3").isEmpty();
}

// Case c breaks check c together with every later one, so getting only the message of c proves
// that it is tested before all the others. The table's order is therefore part of the test: a new
// check belongs at its place in the chain, and the index used for the flag below moves with it.
TEST_F(SeriesParallelTest, PocitejChecksInItsOrderAndComputesNothingOnAFailure)
{
    const struct {
        // The breaking gets the running test as its argument and reads the driver or window when
        // it is called, not when the table is built.
        std::function<void(SeriesParallelTest&)> breakIt;
        QString message;
    } checks[] = {
        {[](SeriesParallelTest& t) { t.driver->tick("VelkaSerie", false); },
         "Musí být vybrán typ systému! Nastavte počet prvků v podsystému."},
        {[](SeriesParallelTest& t) { t.driver->typeCell("tabulkaRady", 2, 2, "1,5"); },
         "'1,5' is not a valid integer value."},
        {[](SeriesParallelTest& t) { t.driver->type("CasKresli", "1.5"); },
         "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {[](SeriesParallelTest& t) { t.driver->type("CasKresli", "0"); },
         "Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {[](SeriesParallelTest& t) { t.driver->type("CasKresli", "20000"); },
         "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."},
        {[](SeriesParallelTest& t) { t.driver->type("StavKresli", ""); },
         "Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"},
        {[](SeriesParallelTest& t) { t.driver->type("StavKresli", "3"); },
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {[](SeriesParallelTest& t) { t.driver->typeCell("Tab2Intenzity", 3, 3, "2.0"); }, kNotNumbers},
        {[](SeriesParallelTest& t) { t.window->SetIntensitiesReady(false); }, kNotReady},
        {[](SeriesParallelTest& t) { t.driver->type("PocetRad", "4"); }, kRowSum},
        {[](SeriesParallelTest& t) { t.driver->typeCell("Tab2Intenzity", 3, 3, "0"); },
         "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"},
    };
    const int count = int(std::size(checks));
    for (int c = 0; c < count; ++c) {
        // The layout is repeated for each case, because the breakings of the previous case are
        // still in the fields, the tables and the flag.
        layOut(twoKinds());
        ASSERT_EQ(driver->press("Button5"), QStringList()) << "the healthy system, before check " << c;
        // The healthy computation has cleared the flag, so the intensity layout is needed again;
        // otherwise every case would start with the flag check already broken.
        ASSERT_EQ(driver->press("Button3"), QStringList());
        driver->type("cas", "2");  // a computation would write the new time into the headers
        // Running from the last case down to c lets the earliest breaking win where several write
        // the same place. For c = 2 the plot range becomes 20000, then 0, then 1.5, and the
        // message for 1.5 is the one expected.
        for (int later = count - 1; later >= c; --later)
            checks[later].breakIt(*this);
        EXPECT_EQ(driver->press("Button5"), QStringList{checks[c].message}) << "check " << c;
        EXPECT_TRUE(noCurves()) << "check " << c;
        // The header still shows time 1 of the healthy run, although 2 has been typed since: the
        // refused press has not reached the point where headers are written.
        EXPECT_EQ(driver->cell("Rn", 2, 0), "Čas t= 1") << "check " << c;
        EXPECT_EQ(driver->cell("LimRn", 2, 0), "Čas t= 1") << "check " << c;
        // The flag keeps its value; every case from that of the flag on has cleared it.
        EXPECT_EQ(window->State().IntensitiesReady, c > 8) << "check " << c;
    }
}

// A computation that runs to its end uses up the flag, and only another press of Button3 brings it
// back. The tests that compute twice in one window depend on this.
TEST_F(SeriesParallelTest, ComputingTwiceNeedsTheIntensityLayoutAgain)
{
    EXPECT_EQ(compute(twoKinds()), QStringList());
    EXPECT_FALSE(window->State().IntensitiesReady);
    EXPECT_EQ(driver->press("Button5"), QStringList{kNotReady});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->press("Button5"), QStringList());
}

TEST_F(SeriesParallelTest, ThePlotMayHoldAMillionPointsOfItsFinestCurve)
{
    System system;
    // 10000 gives exactly 1000000 points below, a step of 0,01, so this range is a single step too
    // long.
    system.plotRange = "10000,01";
    EXPECT_EQ(compute(system), QStringList{"Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."});
    driver->type("CasKresli", "1E400");  // past the range of a double
    // No new layout is needed between these presses, since a refused computation keeps the flag.
    EXPECT_EQ(driver->press("Button5"), QStringList{"Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."});
    driver->type("CasKresli", "10000");
    EXPECT_EQ(driver->press("Button5"), QStringList());
    EXPECT_EQ(WindowDriver::points("Series1").size(), 1000000);
    // The third curve has a step ten times as coarse, 0,1 over the same range, so the first one
    // decides the limit.
    EXPECT_EQ(WindowDriver::points("Series3").size(), 100000);
}

// With no kinds the sum of rows is empty, that is 0. It misses the typed number of rows first;
// once that number is 0 as well, the sums agree and the refusal of the count itself can be seen.
TEST_F(SeriesParallelTest, NoKindsAtAllIsRefusedAfterTheWindowsOwnChecks)
{
    layOut(System());
    driver->type("PocetDruhuRad", "0");
    EXPECT_EQ(driver->press("Button5"), QStringList{kRowSum});
    driver->type("PocetRad", "0");
    EXPECT_EQ(driver->press("Button5"), QStringList{kNoKinds});
    EXPECT_FALSE(driver->visible("Rn"));
    EXPECT_FALSE(driver->visible("LimRn"));
    // Its own checks come first: here the state to plot.
    driver->type("StavKresli", "0");
    EXPECT_EQ(driver->press("Button5"),
              QStringList{"Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"});
    // A negative count of kinds cannot size the tables.
    driver->type("StavKresli", "1");
    driver->type("PocetDruhuRad", "-1");
    // The number of rows is still 0 here, so the empty sum matches again and the chain gets as far
    // as the table bounds.
    EXPECT_EQ(driver->press("Button5"),
              QStringList{"Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky."});

    // Nor can a negative count of element kinds, which would put pair rows past the table.
    SetUp();
    // Starting again from the fixture's set-up drops the zero and negative entries typed above.
    layOut(twoKinds());
    driver->typeCell("tabulkaRady", 2, 2, "-1");
    EXPECT_EQ(driver->press("Button5"),
              QStringList{"Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky."});
    EXPECT_FALSE(driver->visible("LimRn"));
}

// A state to plot must be above 0 and below the number of states. With one state no whole number
// satisfies both, so each of the values is refused with the same message.
TEST_F(SeriesParallelTest, WithOneStateNoWholeStateCanBePlotted)
{
    System system;
    system.parameters.states = "1";
    // One state leaves no transition column, so the only entry of the pair row is its element
    // count.
    system.intensities = {{"2"}};
    layOut(system);
    EXPECT_EQ(driver->row("Tab2Intenzity", 0), (QStringList{"", "Počet prvků"}));
    for (const char* state : {"1", "0", "-1", "2"}) {
        driver->type("StavKresli", state);
        EXPECT_EQ(driver->press("Button5"),
                  QStringList{"Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"})
            << state;
    }
}

TEST_F(SeriesParallelTest, ElementCountsThatMissTheRowLengthWarnOnceAndTheChainGoesOn)
{
    System system = twoKinds();
    system.parameters.elements = "3";  // kind 1 has 1 + 1, kind 2 has 2 elements: neither adds up to 3
    EXPECT_EQ(compute(system), QStringList{kElementSum});
    // The box is a warning and not an error, which is how the tests tell a chain that went on from
    // one that was ended by an exception.
    EXPECT_FALSE(driver->lastBoxes().value(0).critical);
    EXPECT_EQ(window->State().ElementTotal, 2);  // the first kind compared, then no more
    for (const char* grid : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika"})
        EXPECT_TRUE(driver->visible(grid)) << grid;
    // The flag is cleared as after a computation without boxes, so the warned chain did run to its
    // end.
    EXPECT_FALSE(window->State().IntensitiesReady);
    // The fractions stay as computed: l·λ̄ of kind 1 in state 1 is 3·(0,3/3 + 0,2/3) = 0,5.
    EXPECT_EQ(driver->cell("Rn", 1, 2), "1-{[1-exp(-0,5*t)]^2[1-exp(-0,2*t)]^1}");
}

// With three states, 3 and 7 are too high to be reached, while 0 and -2 are not positive. Both
// groups lose only the risk values, the critical time and the third curve; everything else is
// shown and the flag is used up.
TEST_F(SeriesParallelTest, AnUnreachableCriticalStateSkipsOnlyTheRisk)
{
    const struct {
        QString critical;
        QString message;
    } cases[] = {
        {"3", kUnreachable},
        {"7", kUnreachable},
        {"0", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"-2", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
    };
    for (const auto& c : cases) {
        SetUp();
        layOut(twoKinds());
        driver->type("KritStav", c.critical);  // typed after the layout, which tested it
        EXPECT_EQ(driver->press("Button5"), QStringList{c.message}) << c.critical.toStdString();
        for (const char* grid : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "Label19", "Label18"})
            EXPECT_TRUE(driver->visible(grid)) << grid;
        // The risk table itself is visible, but its value cells stay empty.
        EXPECT_EQ(driver->cell("FunkceRizika", 1, 1), "");
        EXPECT_FALSE(driver->visible("KritCas"));
        EXPECT_EQ(WindowDriver::points("Series1").size(), 100);
        EXPECT_EQ(WindowDriver::points("Series2").size(), 100);
        EXPECT_TRUE(WindowDriver::points("Series3").isEmpty());
        EXPECT_FALSE(window->State().IntensitiesReady);
        EXPECT_TRUE(Form6->isVisible());
    }
}

// The search for the critical time comes up empty, yet the chain ends normally: the risk curve is
// drawn, the flag is cleared, and the field keeps the text of the previous computation.
TEST_F(SeriesParallelTest, ARiskThatIsNeverReachedLeavesTheCriticalTimeAsItWas)
{
    layOut(twoKinds());
    ASSERT_EQ(driver->press("Button5"), QStringList());
    const QString before = driver->text("KritCas");
    ASSERT_NE(before, "");
    ASSERT_EQ(driver->press("Button3"), QStringList());
    driver->type("PovoleneRiziko", "1,5");  // past what a risk can reach, typed after the layout
    EXPECT_EQ(driver->press("Button5"), QStringList{"Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"});
    EXPECT_EQ(driver->text("KritCas"), before);
    EXPECT_EQ(WindowDriver::points("Series3").size(), 10);
    EXPECT_FALSE(window->State().IntensitiesReady);
}

// These fractions pass the tests for number and range, and then raise an exception where a whole
// number is read. What is already shown or drawn at that moment tells how far the chain had come.
TEST_F(SeriesParallelTest, UnguardedWholeNumbersFailWhereTheyAreRead)
{
    const struct {
        bool smallSeries;
        std::function<void(SeriesParallelTest&)> change;
        QString box;
        // Grids missing from this list are expected to be hidden, so the loop tests both sides.
        QStringList filled;  // the grids shown when the chain stopped
        int limitPoints;
        int reliabilityPoints;
    } cases[] = {
        // The limit curve of the large case reads the state to plot first.
        {false, [](SeriesParallelTest& t) { t.driver->type("StavKresli", "1,5"); }, "'1,5' is not a valid integer value.",
         {"LimRn"}, 0, 0},
        {true, [](SeriesParallelTest& t) { t.driver->type("StavKresli", "1,5"); }, "'1,5' is not a valid integer value.",
         {"LimRn", "MTab", "MSTab", "Rn"}, 100, 0},
        {true, [](SeriesParallelTest& t) { t.driver->typeCell("Tab2Intenzity", 3, 2, "1,5"); },
         "'1,5' is not a valid integer value.", {}, 0, 0},
        {true, [](SeriesParallelTest& t) { t.driver->type("PocetPrvkuVRade", "2,5"); },
         "'2,5' is not a valid integer value.", {}, 0, 0},
        {true, [](SeriesParallelTest& t) { t.driver->type("KritStav", "1,5"); }, "'1,5' is not a valid integer value.",
         {"LimRn", "MTab", "MSTab", "Rn"}, 100, 100},
    };
    for (const auto& c : cases) {
        // A fresh start is needed, as grids and curves from the case before would be counted as
        // this one's progress.
        SetUp();
        System system = twoKinds();
        system.smallSeries = c.smallSeries;
        layOut(system);
        c.change(*this);
        EXPECT_EQ(driver->press("Button5"), QStringList{c.box});
        EXPECT_TRUE(driver->lastBoxes().value(0).critical);
        for (const char* grid : {"Rn", "LimRn", "MTab", "MSTab"})
            EXPECT_EQ(driver->visible(grid), c.filled.contains(grid)) << grid << " with " << c.box.toStdString();
        EXPECT_EQ(WindowDriver::points("Series2").size(), c.limitPoints);
        EXPECT_EQ(WindowDriver::points("Series1").size(), c.reliabilityPoints);
        EXPECT_TRUE(WindowDriver::points("Series3").isEmpty());
        // A chain ended by an exception leaves the flag on, unlike one that only warned.
        EXPECT_TRUE(window->State().IntensitiesReady);
        EXPECT_FALSE(driver->visible("KritCas"));
    }
}

TEST_F(SeriesParallelTest, FloatingPointFaultsEndTheChain)
{
    const struct {
        std::function<void(SeriesParallelTest&)> change;
        QStringList boxes;
    } cases[] = {
        // 0 rows of 0: a fraction 0/0.
        {[](SeriesParallelTest& t) {
             // One kind with 0 rows adds up to a total of 0, so the row sum is accepted and the
             // division is reached.
             t.driver->type("PocetRad", "0");
             t.driver->typeCell("tabulkaRady", 1, 1, "0");
             t.driver->type("PocetDruhuRad", "1");
         },
         {"Invalid floating point operation."}},
        {[](SeriesParallelTest& t) { t.driver->type("PocetPrvkuVRade", "0"); }, {"Floating point division by zero."}},
    };
    for (const auto& c : cases) {
        SetUp();
        layOut(twoKinds());
        c.change(*this);
        // There is no warning about the element sum in the list: the fraction fails before the
        // sums are compared.
        EXPECT_EQ(driver->press("Button5"), c.boxes);
        EXPECT_TRUE(driver->lastBoxes().value(0).critical);
        EXPECT_FALSE(driver->visible("LimRn"));
        EXPECT_TRUE(window->State().IntensitiesReady);
    }
}

TEST_F(SeriesParallelTest, AReferenceKindWithoutElementsIsADivisionByZeroInTheLimitFunction)
{
    // In the power form the element counts are not tested for sign: kind 2 counts none.
    System system = twoKinds();
    system.powerForm = true;
    // Columns are a, b and the element count. Kind 1 has 1 + 1 elements, while kind 2 has 0
    // instead of 2, which brings the warning before the division fails.
    system.intensities = {{"2", "3", "1"}, {"3", "3", "1"}, {"2", "3", "0"}};
    EXPECT_EQ(compute(system), (QStringList{kElementSum, "Floating point division by zero."}));
    EXPECT_FALSE(driver->lastBoxes().value(0).critical);
    EXPECT_TRUE(driver->lastBoxes().value(1).critical);
    // The limit table is shown before its cells are filled, so it stays visible with an empty cell
    // for state 1.
    EXPECT_TRUE(driver->visible("LimRn"));
    EXPECT_EQ(driver->cell("LimRn", 1, 2), "");
    EXPECT_FALSE(driver->visible("Rn"));
    EXPECT_TRUE(window->State().IntensitiesReady);
}

}  // namespace
