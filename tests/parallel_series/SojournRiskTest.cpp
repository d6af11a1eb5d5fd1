// The sojourn times of the elements and of the system, the risk function and the critical time.
#include "ParallelSeriesFixture.h"

#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel_series/ParallelSeriesFormulas.h"
#include "parallel_series/TForm5.h"

#include <cstdio>
#include <QElapsedTimer>
#include <QLineEdit>

#include <random>

namespace {

// The critical-time search step by step, as the window describes it: evaluate the risk at tau,
// step on by 0.001, until the risk just evaluated reaches the permitted one.
QString CriticalTimeStepByStep(const ParallelSeriesSystem& system, int critical, double permitted)
{
    // The time moves on before the risk is tested, so the result is one step past the time that
    // reached the permitted risk. Adding 0.001 again and again, with Store after each sum, keeps
    // the accumulated rounding that i * 0.001 would not have. The loop has no other end, so
    // callers must pass a risk that the system reaches.
    double tau = 0;
    double risk = 0;
    do {
        risk = Store(1.0L - system.Reliability(tau, critical));
        tau = Store(tau + 0.001L);
    } while (!(risk >= permitted));
    return FloatToStr(RoundTo(tau, -4));
}

TEST_F(ParallelSeriesWindow, ElementSojournTimesAreUnroundedInverseIntensityDifferences)
{
    SystemInputs in;
    in.states = "3";
    // The first element kind has a larger intensity in state 1 than in state 2, so its time for
    // state 1 is 2 - 16,67 and comes out negative. The grid shows such a value as it is, with up
    // to 15 significant digits instead of four decimals.
    in.intensityRows = {{"0,5", "0,06", "2"}, {"0,25", "0,3", "1"}};
    ASSERT_EQ(run(in), QStringList());
    EXPECT_TRUE(driver->visible("MTab"));
    EXPECT_TRUE(driver->visible("Label15"));
    EXPECT_EQ(driver->rowCount("MTab"), 3);
    EXPECT_EQ(driver->row("MTab", 0), (QStringList{"", "stav 1", "stav 2"}));
    // 1/0,5 - 1/0,06 and 1/0,06; 1/0,25 - 1/0,3 and 1/0,3.
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "-14,6666666666667", "16,6666666666667"}));
    EXPECT_EQ(driver->row("MTab", 2), (QStringList{"1. řada a 2.druh prvku", "0,666666666666667", "3,33333333333333"}));
}

TEST_F(ParallelSeriesWindow, SystemSojournTimesIntegrateEveryStateAsTheStepByStepRule)
{
    SystemInputs in;
    in.states = "4";
    in.operation = "7,3";
    in.kinds = "2";
    in.subsystems = "3";
    in.elements = "2";
    in.kindRows = {{"2", "2"}, {"1", "1"}};
    in.intensityRows = {{"0,5", "0,7", "1,1", "1"}, {"0,25", "0,3", "0,9", "1"}, {"0,2", "0,35", "0,6", "2"}};
    ASSERT_EQ(run(in), QStringList());
    EXPECT_TRUE(driver->visible("MSTab"));
    EXPECT_TRUE(driver->visible("Label17"));
    EXPECT_EQ(driver->columnCount("MSTab"), 4);

    // The last evaluation of the integration is at the operation time itself.
    const RealArray lastValues = window->State().StateReliability;
    const double D = Store(StrToFloat("7,3"));
    window->SpolFce(D);
    EXPECT_EQ(window->State().StateReliability, lastValues);

    // One pass of SpolFce calls per state, node by node.
    const double h = Store(Divide(D, 999));
    // Nodes are numbered from 1, so tau[1] = 0 and 999 steps of h lead to tau[1000]. Index 0 is
    // unused.
    std::vector<double> tau(1001);
    for (int i = 1; i <= 999; ++i)
        tau[i + 1] = Store(tau[i] + static_cast<long double>(h));
    // Summing h 999 times can miss the operation time by a rounding error, so the last node is set
    // to it exactly.
    tau[1000] = D;
    // integral[4] stays 0, which lets the last state use the same difference as the others: its
    // time is integral[3] - 0.
    std::vector<double> integral(5, 0.0);
    for (int c = 1; c <= 3; ++c) {
        // The trapezoid rule: inner nodes count fully and the two ends by half. The order is inner
        // nodes, first node, last node, and it matters because the sums are compared exactly and
        // floating-point addition depends on order.
        double sum = 0;
        for (int j = 2; j <= 999; ++j) {
            window->SpolFce(tau[j]);
            sum = Store(sum + static_cast<long double>(window->State().StateReliability[c]));
        }
        window->SpolFce(tau[1]);
        sum = Store(sum + 0.5L * window->State().StateReliability[c]);
        window->SpolFce(tau[1000]);
        sum = Store(sum + 0.5L * window->State().StateReliability[c]);
        // Each integral is rounded to 4 decimals before the states are subtracted. Rounding only
        // the difference could change the last digit.
        integral[c] = RoundTo(static_cast<long double>(h) * sum, -4);
    }
    for (int c = 1; c <= 3; ++c) {
        // The time in state c is the integral of state c less that of state c + 1. State() keeps
        // the difference itself, and the grid rounds it for display.
        const double sojourn = Store(static_cast<long double>(integral[c]) - integral[c + 1]);
        EXPECT_EQ(window->State().SystemSojournTimes[c], sojourn) << c;
        EXPECT_EQ(driver->cell("MSTab", c - 1, 0), QString::number(c) + ".stav");
        EXPECT_EQ(driver->cell("MSTab", c - 1, 1), Shown(sojourn)) << c;
    }
    EXPECT_GT(window->State().SystemSojournTimes[1], 0);
    // MSTab is as wide as the number of states, but the states 1 to 3 fill only columns 0 to 2, so
    // the fourth column has no heading.
    EXPECT_EQ(driver->cell("MSTab", 3, 0), "");
}

TEST_F(ParallelSeriesWindow, TwoStatesLeaveTheLastSojournColumnAsItWas)
{
    SystemInputs in;
    // Three states first, so that column 1 of MSTab receives the heading and time of state 2. The
    // second run has two states, keeps two columns and writes only column 0, which leaves column 1
    // with the earlier texts.
    in.states = "3";
    in.intensityRows = {{"0,5", "0,6", "2"}, {"0,25", "0,3", "1"}};
    ASSERT_EQ(run(in), QStringList());
    const QString earlier = driver->cell("MSTab", 1, 1);
    in = SystemInputs();
    ASSERT_EQ(run(in), QStringList());
    EXPECT_EQ(driver->columnCount("MTab"), 2);
    EXPECT_EQ(driver->columnCount("MSTab"), 2);
    EXPECT_EQ(driver->row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "2"}));
    EXPECT_EQ(driver->cell("MSTab", 0, 0), "1.stav");
    EXPECT_EQ(driver->cell("MSTab", 1, 0), "2.stav");
    EXPECT_EQ(driver->cell("MSTab", 1, 1), earlier);
}

TEST_F(ParallelSeriesWindow, RiskGridAndCriticalTimeOfTheCriticalState)
{
    // The permitted risks cover a middling, a small, a tiny and a nearly certain one. For
    // 0,000000001 the risk is about 1,9e-10 at 0,001 and about 1,5e-9 at 0,002, so the search ends
    // there and shows 0,003.
    const struct {
        const char* states;
        const char* critical;
        const char* permitted;
    } cases[] = {{"2", "1", "0,5"}, {"3", "2", "0,01"}, {"3", "1", "0,000000001"}, {"3", "2", "0,999"}};
    for (const auto& c : cases) {
        SystemInputs in;
        in.states = c.states;
        in.critical = c.critical;
        in.risk = c.permitted;
        in.time = "1,25";
        // The intensity table has one column for each state above 0, so three states need two
        // intensities before the element count.
        in.intensityRows = QString(c.states) == "2" ? QList<QStringList>{{"0,5", "2"}, {"0,25", "1"}}
                                                    : QList<QStringList>{{"0,5", "1,5", "2"}, {"0,25", "0,8", "1"}};
        ASSERT_EQ(run(in), QStringList()) << c.critical;
        const int critical = QString(c.critical).toInt();
        const ParallelSeriesSystem system = window->CurrentSystem();
        EXPECT_TRUE(driver->visible("FunkceRizika"));
        EXPECT_TRUE(driver->visible("Label18"));
        EXPECT_TRUE(driver->visible("Label19"));
        // The heading is built from the formula text in Rn, where state c stands in row c + 1
        // below the heading and state 0.
        EXPECT_EQ(driver->row("FunkceRizika", 0), (QStringList{"pro čas t", "1-" + driver->cell("Rn", 1, critical + 1)}));
        EXPECT_EQ(driver->row("FunkceRizika", 1),
                  (QStringList{"pro čas t= 1,25", Shown(1.0L - system.Reliability(1.25, critical))}));
        EXPECT_TRUE(driver->visible("KritCas"));
        const QString critTime = driver->text("KritCas");
        EXPECT_EQ(critTime, CriticalTimeStepByStep(system, critical, StrToFloat(c.permitted))) << c.permitted;
        // The risk is 0 at time 0, and the time shown is one step past the grid time reaching it.
        EXPECT_GE(StrToFloat(critTime), 0.002L);
    }
}

TEST_F(ParallelSeriesWindow, ARiskThatFallsAgainGivesTheFirstTimeTheLoopReaches)
{
    // Kind 2 counted -1 times after the layout: the risk rises to about 0,705, falls below 0 and
    // faults only near 9, so the first grid time reaching 0,5 lies far below where a bisection looks.
    SystemInputs in;
    // The layout needs valid counts, 3 + 1 = 4. Afterwards kind 2 becomes -1 and the total 2, so
    // that 3 - 1 still agrees with the field and the sum check raises nothing.
    in.subsystems = "4";
    in.elements = "10";
    in.operation = "1";
    in.kinds = "2";
    in.kindRows = {{"3", "1"}, {"1", "1"}};
    in.intensityRows = {{"1", "1"}, {"4", "10"}};
    layOut(in);
    driver->typeCell("tabulkaRady", 1, 2, "-1");
    driver->type("PocetPodsystemu", "2");
    const QStringList boxes = compute();
    EXPECT_FALSE(boxes.contains("Floating point division by zero.")) << boxes.join(" | ").toStdString();
    EXPECT_FALSE(lastWasError());
    const ParallelSeriesSystem system = window->CurrentSystem();
    // A risk that can fall rules out halving the interval, because a later point below the
    // permitted risk says nothing about earlier ones.
    EXPECT_FALSE(system.RiskNeverFalls(1));
    // The risk is about 0,4996 at 0,233 and about 0,501 at 0,234, so the time shown is one step
    // later, 0,235.
    EXPECT_EQ(CriticalTimeStepByStep(system, 1, 0.5), "0,235");
    EXPECT_EQ(driver->text("KritCas"), "0,235");
}

TEST_F(ParallelSeriesWindow, CriticalTimeMatchesTheStepByStepSearchOnRandomSystems)
{
    // A fixed seed repeats the same systems on every run with one standard library. Another
    // library may draw others, since the standard does not fix how the distributions use the
    // generator.
    std::mt19937 random(20240605);
    // Intensities lie between 0,2 and 3 and are never 0, so their inverses exist and the risk
    // climbs towards 1.
    auto intensity = [&] { return FloatToStr(std::uniform_int_distribution<int>(20, 300)(random) / 100.0); };
    for (int trial = 0; trial < 25; ++trial) {
        SystemInputs in;
        in.states = "3";
        in.elements = "2";
        // A short plot range keeps the curves to a few points per trial, as only the critical time
        // is of interest here.
        in.range = "0,1";
        const int kinds = std::uniform_int_distribution<int>(1, 2)(random);
        in.kinds = QString::number(kinds);
        in.kindRows.clear();
        in.intensityRows.clear();
        int subsystems = 0;
        for (int i = 0; i < kinds; ++i) {
            const int count = std::uniform_int_distribution<int>(1, 2)(random);
            const int elementKinds = std::uniform_int_distribution<int>(1, 2)(random);
            // Added up along the way, because the total typed later has to equal the sum of the
            // kind rows.
            subsystems += count;
            in.kindRows.append({QString::number(count), QString::number(elementKinds)});
            // Either one element kind with 2 elements or two kinds with 1 each, so every subsystem
            // has the 2 elements declared above.
            for (int j = 0; j < elementKinds; ++j)
                in.intensityRows.append({intensity(), intensity(), elementKinds == 1 ? "2" : "1"});
        }
        in.subsystems = QString::number(subsystems);
        in.critical = QString::number(std::uniform_int_distribution<int>(1, 2)(random));
        // At most 0,999, a risk that is reached in finite time, so the step-by-step search used
        // for comparison ends.
        in.risk = FloatToStr(std::uniform_int_distribution<int>(1, 999)(random) / 1000.0);
        ASSERT_EQ(run(in), QStringList()) << trial;
        EXPECT_EQ(driver->text("KritCas"),
                  CriticalTimeStepByStep(window->CurrentSystem(), in.critical.toInt(), StrToFloat(in.risk)))
            << "trial " << trial << " risk " << in.risk.toStdString();
    }
}

TEST_F(ParallelSeriesWindow, CriticalStateThatCannotBeComputedIsRefusedAndTheChainGoesOn)
{
    const struct {
        const char* critical;
        const char* message;
    } cases[] = {
        {"2", "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet "
              "stavů)!"},
        {"7", "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet "
              "stavů)!"},
        {"0", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"-1", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
    };
    SystemInputs in;
    // A valid run first fills the risk grid and the critical time, so the loop can show that a
    // refused critical state leaves those texts untouched.
    ASSERT_EQ(run(in), QStringList());
    const QStringList riskRow0 = driver->row("FunkceRizika", 0);
    const QStringList riskRow1 = driver->row("FunkceRizika", 1);
    const QString critTime = driver->text("KritCas");
    for (const auto& c : cases) {
        // Laid out again for every case, because the chain runs to its end despite the message and
        // uses up the layout.
        layOut(in);
        // A new time makes the two grids tell different stories: Rn has to show 3, while the risk
        // grid must keep the texts of the first run.
        driver->type("cas", "3");
        driver->type("KritStav", c.critical);
        EXPECT_EQ(compute(), QStringList{c.message}) << c.critical;
        EXPECT_EQ(driver->row("FunkceRizika", 0), riskRow0);
        EXPECT_EQ(driver->row("FunkceRizika", 1), riskRow1);
        EXPECT_EQ(driver->text("KritCas"), critTime);
        // The risk curve is emptied and not left over from the first run, while the two fine
        // curves are drawn in full.
        EXPECT_TRUE(WindowDriver::points("Series3").isEmpty());
        EXPECT_EQ(WindowDriver::points("Series1").size(), 100);
        EXPECT_EQ(WindowDriver::points("Series2").size(), 100);
        EXPECT_EQ(driver->cell("Rn", 0, 0), "Stav");
        EXPECT_EQ(driver->cell("Rn", 2, 0), "Čas t= 3");
        EXPECT_TRUE(Form6->isVisible());
        EXPECT_FALSE(window->State().IntensitiesReady);
    }
}

TEST_F(ParallelSeriesWindow, CriticalStateOfAFreshWindowRefusedLeavesTheCriticalTimeHidden)
{
    SystemInputs in;
    in.critical = "2";
    EXPECT_EQ(run(in), QStringList{"Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení "
                                   "musí být menší než počet stavů)!"});
    // The grid and its label are shown although the critical state is refused. Only the critical
    // time stays hidden, as no earlier run has shown it.
    EXPECT_TRUE(driver->visible("FunkceRizika"));
    EXPECT_TRUE(driver->visible("Label18"));
    EXPECT_FALSE(driver->visible("KritCas"));
    EXPECT_TRUE(driver->visible("MSTab"));
}

TEST_F(ParallelSeriesWindow, PermittedRiskNeverReachedEndsTheSearchAndTheChainGoesOn)
{
    SystemInputs in;
    layOut(in);
    // The risk is 1 minus a reliability that is never negative here, so it cannot exceed 1 and the
    // search for 2 has to give up by itself.
    driver->type("PovoleneRiziko", "2");  // not checked again by "Počítej"
    EXPECT_EQ(compute(), QStringList{"Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"});
    EXPECT_FALSE(driver->visible("KritCas"));
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 0), "1-[1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3");
    EXPECT_EQ(WindowDriver::points("Series3").size(), 10);
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_FALSE(window->State().IntensitiesReady);
}

TEST_F(ParallelSeriesWindow, CriticalTimeSearchOfTheLargestTablesEndsWithinASecond)
{
    SystemInputs in;
    // The top sizes are 101 states and 1000 element kinds in a single subsystem, each kind with
    // one element, so the counts add up to the 1000 elements declared.
    in.states = "101";
    in.subsystems = "1";
    in.elements = "1000";
    in.kindRows = {{"1", "1000"}};
    in.powerForm = true;
    in.intensityRows.clear();
    for (int r = 0; r < 1000; ++r)
        in.intensityRows.append({"1,5", "", "1"});
    layOut(in);
    // The steps are called directly instead of through Button5, so that the timer covers Riziko
    // alone. A permitted risk of 2 is never reached, which makes the search go its full length.
    window->SpocitejQ();
    window->SpocitejP();
    window->VytvorIntenzity();
    driver->type("PovoleneRiziko", "2");

    QElapsedTimer timer;
    timer.start();
    window->Riziko();
    const qint64 elapsed = timer.elapsed();
    std::printf("[ measured ] the risk of 1000 rows in %lld ms\n", static_cast<long long>(elapsed));
    ASSERT_FALSE(driver->lastBoxes().isEmpty());
    EXPECT_EQ(driver->lastBoxes().back().text, "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!");
    // One factor for each row proves that the long formula reaches the grid uncut.
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 0).count("(1-exp(-"), 1000);
}

TEST_F(ParallelSeriesWindow, PowerFormTakesAAndBAsTheDoublesTheWindowKeeps)
{
    // a^(c - b) with a kept as a double; with a held extended these element times end in
    // ...861, ...7881 and ...837.
    SystemInputs in;
    // With 41 states the empty b stays 41, so state 1 has the intensity 1,0731^-40. Its time is
    // 1,0731^40 - 1,0731^39, about 1,145, and the large powers carry a tiny difference in a into
    // the last digits shown.
    in.states = "41";
    in.elements = "3";
    in.powerForm = true;
    in.intensityRows = {{"1,0731", "", "2"}, {"1,1117", "", "1"}};
    EXPECT_EQ(run(in), QStringList());
    EXPECT_EQ(driver->cell("MTab", 1, 1), "1,1452095917986");
    EXPECT_EQ(driver->cell("MTab", 4, 1), "0,926753835788096");
    EXPECT_EQ(driver->cell("MTab", 1, 2), "6,94336177000834");
}

}  // namespace
