// The computation chain of the series window: every result cell and curve of worked systems.
#include "SeriesFixture.h"

namespace {

using SeriesChain = SeriesWindow;

// The reliability and limit curves show 2 decimals, the risk curve 4.
constexpr int kCurveDecimals = 2;
constexpr int kRiskDecimals = 4;

// With 6 elements at 0.1 and 0.2 and 4 at 0.05 and 0.3, the system intensities are Λ(1) = 6·0.1 +
// 4·0.05 = 0.8 and Λ(2) = 6·0.2 + 4·0.3 = 2.4. The reliabilities at t = 2 are then exp(-1.6) =
// 0.2019 and exp(-4.8) = 0.0082, and the system times, the risk and the critical time below derive
// from the same two sums.
TEST_F(SeriesChain, WorkedExampleFillsEveryResultCell)
{
    layOutExample();
    dirtyTheCurves();
    EXPECT_EQ(driver->press("Button3"), QStringList());

    EXPECT_EQ(driver->rowCount("Rn"), 4);
    EXPECT_EQ(driver->row("Rn", 0), (QStringList{"Stav", "Čas t", "Čas t= 2"}));
    EXPECT_EQ(driver->row("Rn", 1), (QStringList{"0", "1", "1"}));
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-0,8*t)", "0,2019"}));
    EXPECT_EQ(driver->row("Rn", 3), (QStringList{"2", "exp(-2,4*t)", "0,0082"}));

    // The limit intensity divides Λ(s) by N·λ(s) of the reference kind, the one with the largest
    // λ(1). Kind 1 wins with 0.1 over 0.05, so L(1) = 0.8 / (10·0.1) = 0.8 and L(2) = 2.4 /
    // (10·0.2) = 1.2. T is t·N·λ(s) of that kind: 2·10·0.1 = 2, then 2·10·0.2 = 4.
    EXPECT_EQ(driver->rowCount("LimRn"), 4);
    EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 2", "T"}));
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "2"}));
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-0,8*t)", "0,2019", "2"}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "exp(-1,2*t)", "0,0907", "4"}));

    // An element time is the difference of two reciprocals: kind 2 spends 1/0.05 - 1/0.3 = 16.67
    // in state 1, and the last state keeps its whole 1/0.3 = 3.33. These cells show 15 significant
    // digits, not 4 decimals.
    EXPECT_EQ(driver->rowCount("MTab"), 3);
    EXPECT_EQ(driver->row("MTab", 0), (QStringList{"", "stav 1", "stav 2"}));
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1.druh prvků", "5", "5"}));
    EXPECT_EQ(driver->row("MTab", 2), (QStringList{"2.druh prvků", "16,6666666666667", "3,33333333333333"}));

    // The same difference taken over the system intensities: 1/0.8 - 1/2.4 = 0.8333, then 1/2.4 =
    // 0.4167. The grid is one column wider than its results, hence the blank at the end of both
    // rows.
    EXPECT_EQ(driver->rowCount("MSTab"), 2);
    EXPECT_EQ(driver->row("MSTab", 0), (QStringList{"1.stav", "2.stav", ""}));
    EXPECT_EQ(driver->row("MSTab", 1), (QStringList{"0,8333", "0,4167", ""}));

    EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"pro čas t=", "1-exp(-0,8t)"}));
    EXPECT_EQ(driver->row("FunkceRizika", 1), (QStringList{"pro čas t= 2", "0,7981"}));
    // The critical time solves 1 - exp(-Λ(1)·t) = 0.1, which gives -ln(0.9) / 0.8 = 0.1317.
    EXPECT_EQ(driver->text("KritCas"), "0,1317");

    for (const char* control : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas", "Label11", "Label12",
                                "Label13", "Label14", "Label15", "Label16"})
        EXPECT_TRUE(driver->visible(control)) << control;
    EXPECT_TRUE(Form6->isVisible());
}

TEST_F(SeriesChain, WorkedExamplePlotsTheThreeCurvesOfStateOne)
{
    layOutExample();
    EXPECT_EQ(driver->press("Button3"), QStringList());
    const QList<double> reliability{1, 0.92, 0.85, 0.79, 0.73, 0.67, 0.62, 0.57, 0.53, 0.49};
    ExpectPoints(WindowDriver::points("Series1"), reliability, kCurveDecimals);
    ExpectPoints(WindowDriver::points("Series2"), reliability, kCurveDecimals);  // L(1) = Λ(1) = 0.8
    // The risk comes from the intensity, not from the rounded first curve: at t = 0.1 it is 1 -
    // exp(-0.08) = 0.0769, where 1 - 0.92 would give 0.08.
    ExpectPoints(WindowDriver::points("Series3"),
                 {0, 0.0769, 0.1479, 0.2134, 0.2739, 0.3297, 0.3812, 0.4288, 0.4727, 0.5132}, kRiskDecimals);
}

TEST_F(SeriesChain, PlotsTheChosenStateWithTheLimitIntensityOfThatState)
{
    layOutExample();
    driver->type("StavKresli", "2");
    driver->type("CasKresli", "0,5");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // Λ(2) = 2.4, L(2) = 1.2; the risk curve stays on the critical state 1.
    ExpectPoints(WindowDriver::points("Series1"), {1, 0.79, 0.62, 0.49, 0.38}, kCurveDecimals);
    // In state 2 the two curves part, unlike in state 1: at t = 0.1 they are exp(-0.24) = 0.79 and
    // exp(-0.12) = 0.89, so swapped intensities would show.
    ExpectPoints(WindowDriver::points("Series2"), {1, 0.89, 0.79, 0.7, 0.62}, kCurveDecimals);
    ExpectPoints(WindowDriver::points("Series3"), {0, 0.0769, 0.1479, 0.2134, 0.2739}, kRiskDecimals);
}

// Points lie 0.1 apart from t = 0 and the end of the range is left out: 0,25 holds 0, 0.1 and 0.2,
// while 1 stops at 0.9. Ten steps of 0.1 summed in plain doubles reach 0.9999999999999999, still
// below 1, and would let in an eleventh point.
TEST_F(SeriesChain, EachCurveHoldsThePointsBelowTheRange)
{
    const struct {
        const char* range;
        int points;
    } cases[] = {{"1", 10}, {"0,5", 5}, {"0,7", 7}, {"0,25", 3}, {"0,05", 1}, {"1,05", 11}, {"2,5", 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        // A finished computation clears the flag of the layout, so each range needs a new one. The
        // range is typed afterwards because the example brings its own.
        layOutExample();
        driver->type("CasKresli", c.range);
        EXPECT_EQ(driver->press("Button3"), QStringList());
        for (const char* series : {"Series1", "Series2", "Series3"}) {
            const QList<QPointF> points = WindowDriver::points(series);
            ASSERT_EQ(points.size(), c.points) << series;
            EXPECT_EQ(points.first().x(), 0.0);
            EXPECT_EQ(points.last().x(), SteppedRoundedTime(c.points - 1, 0.1L));
        }
    }
}

TEST_F(SeriesChain, PowerFormWithOneKindGivesTheIntensitiesOfAPowerOfA)
{
    layOutPowerExample({{"PocetPrvku", "1"}, {"PocetDruhu", "1"}});
    driver->typeRows("tabulka", {{"1", "2"}});  // b is prefilled with 3: λ(1) = 2^-2, λ(2) = 2^-1
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-0,25*t)", "0,6065"}));
    EXPECT_EQ(driver->row("Rn", 3), (QStringList{"2", "exp(-0,5*t)", "0,3679"}));
    // One kind is its own reference: L(s) = 1 and T = t·N·λ(s).
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-1*t)", "0,1353", "0,5"}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "exp(-1*t)", "0,1353", "1"}));
    // The reciprocals are 1/0.25 = 4 and 1/0.5 = 2, which leaves 4 - 2 = 2 for state 1 and the
    // whole 2 for state 2. With a single element the system times are the same.
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1.druh prvků", "2", "2"}));
    EXPECT_EQ(driver->row("MSTab", 1), (QStringList{"2", "2", ""}));
    EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"pro čas t=", "1-exp(-0,25t)"}));
    EXPECT_EQ(driver->row("FunkceRizika", 1), (QStringList{"pro čas t= 2", "0,3935"}));
    EXPECT_EQ(driver->text("KritCas"), "0,4214");
}

TEST_F(SeriesChain, PowerFormReadsExponentsAsTypedAndIgnoresCountsAndBInItsChecks)
{
    // b = 2,5 gives λ(1) = 4^-1,5 and λ(2) = 4^-0,5 through exp and ln; a count of 0 is not refused.
    layOutPowerExample({{"PocetPrvku", "2"}});
    driver->typeRows("tabulka", {{"2", "4", "2,5"}, {"0", "3", "-1"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // The first kind alone makes up the sums: Λ(1) = 2·0.125 = 0.25 and Λ(2) = 2·0.5 = 1. The kind
    // with 0 elements adds nothing, however large its intensities.
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-0,25*t)", "0,6065"}));
    EXPECT_EQ(driver->row("Rn", 3), (QStringList{"2", "exp(-1*t)", "0,1353"}));
    // The second kind has no elements but the larger λ(1) = 9: it is the reference kind.
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-0,0139*t)", "0,9726", "36"}));
    // In state 2 the reference intensity is 3^(2+1) = 27, so L(2) = 1 / (2·27) = 0.0185 and T =
    // 2·2·27 = 108. State 1 has 0.25 / (2·9) = 0.0139 and 36 in the same way.
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "exp(-0,0185*t)", "0,9637", "108"}));
}

// Both kinds have λ(1) = 0.1, so the row of state 1 cannot tell which one was taken. State 2 can:
// 0.4 of the last kind gives L(2) = 2.8 / (10·0.4) = 0.7 and T = 8, where 0.2 of the first would
// give 1.4 and 4.
TEST_F(SeriesChain, KindsWithTheSameIntensityOutOfStateOneTakeTheLastAsReference)
{
    layOutExample();
    driver->typeRows("Tab2", {{"0,1", "0,2", "6"}, {"0,1", "0,4", "4"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-1*t)", "0,1353"}));
    EXPECT_EQ(driver->row("Rn", 3), (QStringList{"2", "exp(-2,8*t)", "0,0037"}));
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-1*t)", "0,1353", "2"}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", "exp(-0,7*t)", "0,2466", "8"}));
}

TEST_F(SeriesChain, ResultsAreRoundedToFourDecimalsButTheElementTimesAreNot)
{
    typeFields(exampleFields());
    typeFields({{"PocetPrvku", "1"}, {"PocetDruhu", "1"}, {"u", "2"}});
    EXPECT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("Tab2", {{"0,123456", "1"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // The intensity is rounded before it enters the exponent: exp(-2·0.1235) = 0.7811, whereas
    // 0.123456 would give 0.7812.
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-0,1235*t)", "0,7811"}));
    // T starts from the element intensity as typed, 2·1·0.123456 = 0.2469; the rounded 0.1235
    // would make it 0.247.
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-1*t)", "0,1353", "0,2469"}));
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1.druh prvků", "8,10005184033178"}));
    EXPECT_EQ(driver->row("MSTab", 1), (QStringList{"8,0972", ""}));  // 1/Λ with Λ already rounded
    EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"pro čas t=", "1-exp(-0,1235t)"}));
    EXPECT_EQ(driver->row("FunkceRizika", 1), (QStringList{"pro čas t= 2", "0,2189"}));
    // The critical time divides by the rounded intensity too: 0.10536 / 0.1235 = 0.8531, not the
    // 0.8534 of the typed one.
    EXPECT_EQ(driver->text("KritCas"), "0,8531");
}

TEST_F(SeriesChain, TimeIsCopiedIntoTheHeadersAsTyped)
{
    layOutExample();
    driver->type("cas", "2,50");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("Rn", 0), (QStringList{"Stav", "Čas t", "Čas t= 2,50"}));
    EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 2,50", "T"}));
    // State 0 has no intensity to scale by, and its T cell repeats the typed text with its
    // trailing zero. The T of state 2 is computed, 2.5·10·0.2, and prints as a plain 5.
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "2,50"}));
    EXPECT_EQ(driver->cell("LimRn", 3, 3), "5");
    EXPECT_EQ(driver->cell("FunkceRizika", 0, 1), "pro čas t= 2,50");
}

TEST_F(SeriesChain, TwoStatesAndResultGridsThatAreNotClearedBeforeTheyAreRefilled)
{
    typeFields(exampleFields());
    driver->type("u", "2");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("Tab2", {{"0,1", "6"}, {"0,05", "4"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->columnCount("MTab"), 2);
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1.druh prvků", "10"}));
    EXPECT_EQ(driver->row("MTab", 2), (QStringList{"2.druh prvků", "20"}));
    EXPECT_EQ(driver->row("MSTab", 0), (QStringList{"1.stav", ""}));
    EXPECT_EQ(driver->row("MSTab", 1), (QStringList{"1,25", ""}));
    EXPECT_EQ(driver->rowCount("Rn"), 3);

    // Three states, then two again: the column of state 2 keeps its text, out of sight and back.
    driver->type("u", "3");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("Tab2", exampleRows());
    EXPECT_EQ(driver->press("Button3"), QStringList());
    driver->type("u", "2");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("Tab2", {{"0,1", "6"}, {"0,05", "4"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("MSTab", 0), (QStringList{"1.stav", "2.stav"}));
    EXPECT_EQ(driver->row("MSTab", 1), (QStringList{"1,25", "0,4167"}));
    EXPECT_EQ(driver->rowCount("Rn"), 3);
    driver->type("u", "3");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    // The layout keeps what the cells held, even when a column changes its meaning. Column 2 still
    // has the count 6 of the two-state table where λ(2) = 0,2 once stood, and column 3 has the
    // count of the earlier three-state one, so intensities must be typed again after u changes.
    EXPECT_EQ(driver->row("Tab2", 1), (QStringList{"1.druh", "0,1", "6", "6"}));
}

TEST_F(SeriesChain, EachComputationNeedsTheLayoutButtonAgain)
{
    layOutExample();
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_FALSE(window->State().IntensitiesReady);
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::NotLaidOut});
    // A refused press empties the curves but leaves the grids of the last finished run as they
    // were.
    EXPECT_TRUE(curvesEmpty());
    EXPECT_EQ(driver->cell("Rn", 2, 2), "0,2019");

    // "Vymaž intenzity" does not count as a layout either.
    EXPECT_EQ(driver->press("Button4"), QStringList());
    // With valid numbers back in all the cells, the missing layout is what remains to be refused.
    driver->typeRows("Tab2", exampleRows());
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::NotLaidOut});

    EXPECT_EQ(driver->press("Button2"), QStringList());
    // One cell is enough, since the layout keeps the other typed ones: 6·0.2 + 4·0.05 = 1.4 and
    // exp(-2.8) = 0.0608.
    driver->typeCell("Tab2", 1, 1, "0,2");  // Λ(1) = 1.4
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-1,4*t)", "0,0608"}));
}

TEST_F(SeriesChain, ParametersChangedAfterTheLayoutReachTheComputationAsTyped)
{
    layOutExample();
    driver->type("cas", "0");  // the layout refuses 0, the computation takes it
    driver->type("PovoleneRiziko", "0");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // At t = 0 the reliability is exp(0) = 1 and the risk 1 - 1 = 0; a permitted risk of 0 makes
    // the critical time -ln(1) / 0.8 = 0.
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-0,8*t)", "1"}));
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 1), "0");
    EXPECT_EQ(driver->text("KritCas"), "0");
}

}  // namespace

namespace {

// The largest table allowed: 1000 kinds of one element each, every intensity 0,001.
TEST_F(SeriesWindow, TheLargestTableComputesEveryStateOfEveryKind)
{
    typeFields(exampleFields());
    typeFields({{"PocetPrvku", "1000"}, {"PocetDruhu", "1000"}, {"u", "101"}, {"KritStav", "100"}});
    EXPECT_EQ(driver->press("Button2"), QStringList());
    // 101 states are numbered 0 to 100, and state 0 has no intensity, so a row takes 100
    // intensities and then the count.
    QStringList row(100, "0,001");
    row << "1";
    driver->typeRows("Tab2", QList<QStringList>(1000, row));
    EXPECT_EQ(driver->press("Button3"), QStringList());

    EXPECT_EQ(driver->rowCount("Rn"), 102);
    EXPECT_EQ(driver->row("Rn", 101), (QStringList{"100", "exp(-1*t)", "0,1353"}));
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "exp(-1*t)", "0,1353", "2"}));
    EXPECT_EQ(driver->rowCount("MTab"), 1001);
    EXPECT_EQ(driver->columnCount("MTab"), 101);
    EXPECT_EQ(driver->cell("MTab", 100, 0), "stav 100");
    EXPECT_EQ(driver->cell("MTab", 0, 1000), "1000.druh prvků");
    // Equal neighbouring intensities cancel, 1/0.001 - 1/0.001 = 0. The whole 1/0.001 = 1000 falls
    // to state 100, which has no next state to subtract; the system times behave alike with Λ =
    // 1000·0.001 = 1.
    EXPECT_EQ(driver->cell("MTab", 99, 1000), "0");
    EXPECT_EQ(driver->cell("MTab", 100, 1000), "1000");
    EXPECT_EQ(driver->columnCount("MSTab"), 101);
    EXPECT_EQ(driver->cell("MSTab", 98, 1), "0");
    EXPECT_EQ(driver->cell("MSTab", 99, 0), "100.stav");
    EXPECT_EQ(driver->cell("MSTab", 99, 1), "1");
    EXPECT_EQ(driver->cell("MSTab", 100, 0), "");
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 0), "1-exp(-1t)");
    EXPECT_EQ(driver->text("KritCas"), "0,1054");
}

TEST_F(SeriesChain, PowerFormTakesAAndBAsTheDoublesTheWindowKeeps)
{
    // a^(s - b) with a kept as a double: a = 1,0731 held extended would end the element time of
    // kind 1 in state 1 in ...861.
    layOutPowerExample({{"PocetPrvku", "6"}, {"PocetDruhu", "3"}, {"u", "41"}});
    driver->typeRows("tabulka", {{"1", "1,0731"}, {"2", "1,1117"}, {"3", "1,0503"}});
    // b is prefilled with the number of states, so λ(1) = 1.0731^(1-41). The element time checked
    // below is 1.0731^40 - 1.0731^39, powers high enough to carry a tiny difference in a into the
    // printed digits.
    EXPECT_EQ(driver->cell("tabulka", 3, 1), "41");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->cell("MTab", 1, 1), "1,1452095917986");
}

}  // namespace
