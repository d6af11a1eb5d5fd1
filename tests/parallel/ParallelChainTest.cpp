// The computation chain of the parallel window, driven through its widgets: the worked example
// across every result grid and curve, the limit function's choice of the dominant kind, the
// a^(u-b) table, and the shared integration against the literal per-state loop.
#include "ParallelFixture.h"
#include "support/ExactValues.h"

#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel/TForm3.h"

#include <random>

namespace {

using Rows = QList<QStringList>;

// Drives the parallel window through its widgets and compares its grids, curves and kept state
// with values worked out by hand or by a plain loop. The tests share one order: type the fields,
// lay out the tables, type intensities and counts, then compute. A value the layout step would
// refuse, such as an operation time of 0, is typed after it. Cells are addressed by column and
// then row, both from 0, while kinds and states in the form's state count from 1. Texts carry a
// decimal comma.
Rows rowsOf(const WindowDriver& window, const QString& grid)
{
    Rows rows;
    for (int row = 0; row < window.rowCount(grid); ++row)
        rows << window.row(grid, row);
    return rows;
}

TEST_F(ParallelWindowTest, WorkedExampleFillsEveryResultGrid)
{
    layOutExample();
    EXPECT_EQ(compute(), QStringList());
    // At t = 2 state 1 gives 1 - (1 - e^-0,2)^2 * (1 - e^-0,1) = 1 - 0,0329 * 0,0952 = 0,9969. The
    // exponents 2 and 1 are the counts of the two kinds.
    EXPECT_EQ(rowsOf(window, "Rn"), (Rows{{"Stav", "Čas t", "Čas t= 2"},
                                         {"0", "1", "1"},
                                         {"1", "1-{[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1}", "0,9969"},
                                         {"2", "1-{[1-exp(-0,2*t)]^2[1-exp(-0,3*t)]^1}", "0,951"}}));
    // Kind 2 has the smallest intensity, 0,05, and 1 of the 3 elements, hence the factor 1/3. The
    // last column is (t - b_n) / a_n with a_n = 1 / lambda and b_n = ln 3 / lambda: for state 1,
    // (2 - 21,972) / 20 = -0,9986. State 2 takes 0,3 from the same kind 2, although kind 1 has 0,2
    // there.
    EXPECT_EQ(rowsOf(window, "LimRn"), (Rows{{"Stav", "Čas t", "Čas t= 2", "T"},
                                            {"0", "1", "1", "2"},
                                            {"1", "1-exp(-0,333333333333333exp(-t))", "0,0441", "-0,9986"},
                                            {"2", "1-exp(-0,333333333333333exp(-t))", "0,0441", "-0,4986"}}));
    // The time in a state is the difference of neighbouring mean times, 1/0,05 - 1/0,3 = 16,667
    // for kind 2. The last state has no successor, so it keeps 1/0,3 = 3,333 whole.
    EXPECT_EQ(rowsOf(window, "MTab"), (Rows{{"", "stav 1", "stav 2"},
                                           {"1.druh prvků", "5", "5"},
                                           {"2.druh prvků", "16,6666666666667", "3,33333333333333"}}));
    EXPECT_EQ(rowsOf(window, "MSTab"), (Rows{{"1.stav", "2.stav", ""}, {"2,6879", "6,814", ""}}));
    EXPECT_EQ(rowsOf(window, "FunkceRizika"),
              (Rows{{"pro čas t", "[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1"}, {"pro čas t= 2", "0,0031"}}));
    // The search moves in tenths: the risk of state 1 is 0,0094 at 3,0 and 0,0102 at 3,1, the
    // first tenth to reach the permitted 0,01.
    EXPECT_EQ(window.text("KritCas"), "3,1");
    for (const char* control : {"Rn", "Label4", "LimRn", "Label5", "MTab", "Label15", "MSTab", "Label17", "FunkceRizika",
                                "Label19", "Label18", "KritCas"})
        EXPECT_TRUE(window.visible(control)) << control;
    EXPECT_EQ(form->State().DominantFraction, Stored(1.0L / 3));
    EXPECT_EQ(form->State().DominantKind, 2);
    // A complete chain needs the layout button again.
    EXPECT_FALSE(form->State().IntensitiesReady);
}

TEST_F(ParallelWindowTest, RiskAndCriticalTimeForEachCriticalStateAndPermittedRisk)
{
    const struct {
        const char* criticalState;
        const char* permittedRisk;
        const char* formula;
        const char* risk;
        const char* criticalTime;
    } cases[] = {
        {"1", "0,01", "[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1", "0,0031", "3,1"},
        {"2", "0,01", "[1-exp(-0,2*t)]^2[1-exp(-0,3*t)]^1", "0,049", "1,1"},
        {"1", "0,5", "[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1", "0,0031", "21"},
        {"2", "0,5", "[1-exp(-0,2*t)]^2[1-exp(-0,3*t)]^1", "0,049", "7,1"},
        // 0 is refused by the layout button but may be typed afterwards.
        {"1", "0", "[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1", "0,0031", "0,1"},
        {"2", "0", "[1-exp(-0,2*t)]^2[1-exp(-0,3*t)]^1", "0,049", "0,1"},
    };
    // Critical state and permitted risk vary independently: the risk at t = 2 depends on the state
    // alone, the critical time on both. For state 2 and 0,5 the risk is 0,498 at 7,0 and 0,507 at
    // 7,1.
    for (const auto& c : cases) {
        layOutExample({{"KritStav", c.criticalState}});
        window.type("PovoleneRiziko", c.permittedRisk);
        EXPECT_EQ(compute(), QStringList()) << c.criticalState << " " << c.permittedRisk;
        EXPECT_EQ(window.row("FunkceRizika", 0), (QStringList{"pro čas t", c.formula}));
        EXPECT_EQ(window.cell("FunkceRizika", 1, 1), c.risk);
        EXPECT_EQ(window.text("KritCas"), c.criticalTime) << c.criticalState << " " << c.permittedRisk;
    }
}

TEST_F(ParallelWindowTest, WorkedExampleCurvesOverRangeFive)
{
    // The critical state moves the risk curve to state 2, while the reliability curve stays with
    // state 1. That is why the two do not add up to 1: at time 4 they show 0,98 and 0,21.
    layOutExample({{"KritStav", "2"}});
    ASSERT_EQ(compute(), QStringList());
    // Points lie at whole times from 0 and stop before the range, so 5 gives five points and none
    // at 5 itself.
    const QList<double> times{0, 1, 2, 3, 4};
    EXPECT_EQ(xs("Series1"), times);
    EXPECT_EQ(xs("Series2"), times);
    EXPECT_EQ(xs("Series3"), times);
    EXPECT_EQ(ys("Series1"), (QList<double>{1, 1, 1, 0.99, 0.98}));
    EXPECT_EQ(ys("Series2"), (QList<double>{0.28, 0.12, 0.04, 0.02, 0.01}));
    EXPECT_EQ(ys("Series3"), (QList<double>{0, 0.01, 0.05, 0.12, 0.21}));
    EXPECT_TRUE(Form6->isVisible());
}

TEST_F(ParallelWindowTest, ReliabilityCurveRoundsToFourDecimalsFirstAndTheRiskOnlyToTwo)
{
    // One element with lambda = 2,0028: R(1) = 0,134957, whose 4 decimals 0,135 plot as 0,14, and
    // r(1) = 0,865043, which plots as 0,87 (0,86 had it been rounded to 0,865 first).
    typeExample({{"PocetPrvku", "1"}, {"PocetDruhu", "1"}, {"u", "2"}, {"CasKresli", "2"}});
    layOut();
    window.typeRows("Tab2", {{"2,0028", "1"}});
    ASSERT_EQ(compute(), QStringList());
    EXPECT_EQ(ys("Series1"), (QList<double>{1, 0.14}));
    EXPECT_EQ(ys("Series3"), (QList<double>{0, 0.87}));
}

TEST_F(ParallelWindowTest, RangesTheStepsNeverMeetEndBelowTheRange)
{
    // A range of 2,5 gives times 0, 1 and 2, and 0,4 gives time 0 alone. A whole range is left out
    // as a point too: 3 also gives 0, 1 and 2.
    for (const auto& [range, count] : QList<QPair<QString, int>>{{"2,5", 3}, {"0,4", 1}, {"3", 3}}) {
        layOutExample({{"CasKresli", range}});
        ASSERT_EQ(compute(), QStringList()) << range.toStdString();
        for (const char* series : {"Series1", "Series2", "Series3"})
            EXPECT_EQ(WindowDriver::points(series).size(), count) << range.toStdString() << " " << series;
    }
}

TEST_F(ParallelWindowTest, KindsSharingTheSmallestIntensityAreSummedAndTheLastGivesTheConstants)
{
    typeExample();
    layOut();
    window.typeRows("Tab2", {{"0,1", "0,2", "2"}, {"0,1", "0,4", "1"}});
    ASSERT_EQ(compute(), QStringList());
    // Both kinds have 0,1 in state 1, so their fractions 2/3 and 1/3 add up to 1, but one kind
    // must still supply a_n and b_n.
    EXPECT_EQ(form->State().DominantKind, 2);
    EXPECT_EQ(form->State().DominantFraction, 1.0);
    // State 1: a_n = 1 / 0,1; state 2: a_n = 1 / 0,4 and b_n = ln 3 / 0,4 from kind 2, not kind 1.
    EXPECT_EQ(window.row("LimRn", 2), (QStringList{"1", "1-exp(-1exp(-t))", "0,1266", "-0,8986"}));
    EXPECT_EQ(window.row("LimRn", 3), (QStringList{"2", "1-exp(-1exp(-t))", "0,1266", "-0,2986"}));
}

TEST_F(ParallelWindowTest, ASingleKindDominatesWithTheWholeSystem)
{
    // With one kind the count typed below must be all 3 elements, which makes the fraction 1.
    typeExample({{"PocetDruhu", "1"}});
    layOut();
    window.typeRows("Tab2", {{"0,1", "0,2", "3"}});
    ASSERT_EQ(compute(), QStringList());
    EXPECT_EQ(form->State().DominantKind, 1);
    EXPECT_EQ(window.cell("LimRn", 1, 2), "1-exp(-1exp(-t))");
}

TEST_F(ParallelWindowTest, IntensitiesEqualOnlyUpToRoundingAreNotSummed)
{
    // 1,0001^-2000 and 1,00020001^-1000 are the same number, but not once computed.
    typeExample({{"u", "2"}, {"StavKresli", "1"}});
    window.tick("VolbaIntenzit");
    layOut();
    window.typeRows("tabulka", {{"2", "1,0001", "2001"}, {"1", "1,00020001", "1001"}});
    ASSERT_EQ(compute(), QStringList());
    // The premise of the test: if the two powers came out as the same double, the kinds would be
    // summed and the factor would be 1 rather than 2/3.
    ASSERT_NE(form->State().Intensities[1][1], form->State().Intensities[2][1]);
    EXPECT_EQ(form->State().DominantKind, 1);
    EXPECT_EQ(window.cell("LimRn", 1, 2), "1-exp(-0,666666666666667exp(-t))");
}

TEST_F(ParallelWindowTest, PowerTableGivesIntensitiesFromAAndTheStatesInB)
{
    window.tick("VolbaIntenzit");
    typeExample({{"PocetDruhu", "2"}});
    layOut();
    // b is laid out as the number of states; a count of 0 passes in this table.
    window.typeRows("tabulka", {{"3", "2"}, {"0", "4"}});
    ASSERT_EQ(compute(), QStringList());
    // The untouched b is 3, so a = 2 gives 2^(1-3) = 0,25 in state 1 and 2^(2-3) = 0,5 in state 2.
    // Kind 2 with count 0 stays in the formula with exponent 0, a factor of 1.
    EXPECT_EQ(window.cell("Rn", 1, 2), "1-{[1-exp(-0,25*t)]^3[1-exp(-0,0625*t)]^0}");
    EXPECT_EQ(window.cell("Rn", 1, 3), "1-{[1-exp(-0,5*t)]^3[1-exp(-0,25*t)]^0}");
    EXPECT_EQ(window.cell("MTab", 1, 1), "2");  // 1/0,25 - 1/0,5
    EXPECT_EQ(window.cell("MTab", 2, 1), "2");
}

TEST_F(ParallelWindowTest, TimeZeroGivesFullReliabilityAndZeroRisk)
{
    layOutExample();
    window.type("cas", "0");
    ASSERT_EQ(compute(), QStringList());
    // At t = 0 each factor 1 - e^0 is 0, so the product vanishes, leaving reliability 1 and risk
    // 0.
    EXPECT_EQ(window.cell("Rn", 2, 2), "1");
    EXPECT_EQ(window.cell("Rn", 2, 3), "1");
    EXPECT_EQ(window.cell("Rn", 2, 0), "Čas t= 0");
    EXPECT_EQ(window.cell("FunkceRizika", 1, 1), "0");
}

TEST_F(ParallelWindowTest, OperationTimeZeroGivesZeroSojournTimes)
{
    layOutExample();
    window.type("DobaProvozu", "0");
    ASSERT_EQ(compute(), QStringList());
    // An interval of length 0 makes the step and both integrals 0; the computation still finishes
    // without a message.
    EXPECT_EQ(window.row("MSTab", 1), (QStringList{"0", "0", ""}));
}

TEST_F(ParallelWindowTest, MSTabKeepsTheTextOfAnEarlierLargerSystemInItsLastColumn)
{
    typeExample({{"u", "4"}});
    layOut();
    // Four states fill three columns of this grid. The three-state example then writes two, and
    // both the heading and the value of the third must survive.
    window.typeRows("Tab2", {{"0,1", "0,2", "0,3", "2"}, {"0,05", "0,3", "0,6", "1"}});
    ASSERT_EQ(compute(), QStringList());
    const QString third = window.cell("MSTab", 2, 1);
    layOutExample();
    ASSERT_EQ(compute(), QStringList());
    EXPECT_EQ(window.cell("MSTab", 2, 1), third);
    EXPECT_EQ(window.cell("MSTab", 2, 0), "3.stav");
}

// The integration evaluates each node once for all states; the literal rule evaluates the
// reliability function at every node once per state and reads the state's rounded value.
TEST_F(ParallelWindowTest, SharedIntegrationEqualsThePerStateLoopOfReliabilityCalls)
{
    // The fixed seed repeats the same draws on each run with the same standard library, so a
    // failing trial can be reproduced.
    std::mt19937 random(20240611);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int trial = 0; trial < 4; ++trial) {
        const int kinds = pick(1, 3), states = pick(2, 5), duration = pick(1, 40);
        QList<QStringList> rows;
        int elements = 0;
        for (int k = 0; k < kinds; ++k) {
            QStringList row;
            for (int s = 1; s < states; ++s)
                row << FloatToStr(pick(1, 300) / 100.0L);
            const int count = pick(1, 4);
            // The counts must add up to the typed number of elements, or the computation is
            // refused before any integration.
            elements += count;
            rows << (row << IntToStr(count));
        }
        typeExample({{"PocetPrvku", IntToStr(elements)},
                     {"PocetDruhu", IntToStr(kinds)},
                     {"u", IntToStr(states)},
                     {"DobaProvozu", IntToStr(duration)}});
        layOut();
        window.typeRows("Tab2", rows);
        ASSERT_EQ(compute(), QStringList());

        // The interval has 1000 nodes and 999 steps; nodes are numbered from 1, and index 0 is
        // unused.
        const double h = Store(Divide(duration, 999));
        std::vector<double> nodes(1001);
        nodes[1] = 0;
        // Nodes come from repeated addition, not from j * h, because the comparison below is exact
        // and the two can differ in the last bits.
        for (int j = 1; j <= 999; ++j)
            nodes[j + 1] = Store(static_cast<long double>(nodes[j]) + h);
        // The accumulated last node may miss the end of the interval by rounding, so it is
        // replaced by the exact duration.
        nodes[1000] = duration;
        // The entry after the last state stays 0, so that state's difference below is its whole
        // integral.
        std::vector<double> integral(states + 1, 0.0);
        for (int state = 1; state < states; ++state) {
            double sum = 0;
            // Trapezoidal rule: the inner nodes are added first with full weight, the two ends
            // afterwards with half. Another order of addition could round differently and break
            // the exact comparison.
            for (int j = 2; j <= 999; ++j) {
                form->SpolehlivostniFunkce(nodes[j]);
                sum = Store(sum + static_cast<long double>(form->State().StateReliability[state]));
            }
            form->SpolehlivostniFunkce(nodes[1]);
            sum = Store(sum + 0.5L * form->State().StateReliability[state]);
            form->SpolehlivostniFunkce(nodes[1000]);
            sum = Store(sum + 0.5L * form->State().StateReliability[state]);
            integral[state] = RoundTo(static_cast<long double>(h) * sum, -4);
        }
        for (int state = 1; state < states; ++state) {
            // The integrals are rounded to four decimals before they are subtracted. The state
            // keeps this difference as it is, and the cell shows it rounded once more.
            const double expected = Store(static_cast<long double>(integral[state]) - integral[state + 1]);
            EXPECT_EQ(form->State().SystemSojournTimes[state], expected) << "trial " << trial << " state " << state;
            EXPECT_EQ(window.cell("MSTab", state - 1, 1), FloatToStr(RoundTo(expected, -4)));
        }
    }
}

}  // namespace
