// The limit reliability function of both cases: LimRn and the limit curve.
#include "ParallelSeriesFixture.h"

#include "numbers/NumberRules.h"
#include "parallel_series/TForm5.h"

#include <cmath>

namespace {

const double e = std::exp(1.0);

// One subsystem kind of 4 subsystems with one element kind of 2 elements, intensity 0,5 in state 1
// and 0,8 in state 2.
SystemInputs OneKindOneElementKind(const QString& elementsAsTyped)
{
    SystemInputs in;
    in.subsystems = "4";
    in.elements = elementsAsTyped;
    in.states = "3";
    in.time = "1,50";
    in.kindRows = {{"4", "1"}};
    in.intensityRows = {{"0,5", "0,8", "2"}};
    return in;
}

TEST_F(ParallelSeriesWindow, SmallCaseOfOneKindHasTheFactorOneAndTheExponentAsTyped)
{
    for (const char* typed : {"2", " 2", "+2"}) {
        ASSERT_EQ(run(OneKindOneElementKind(typed)), QStringList()) << typed;
        EXPECT_TRUE(driver->visible("LimRn"));
        EXPECT_TRUE(driver->visible("Label5"));
        EXPECT_EQ(driver->rowCount("LimRn"), 4);
        EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 1,50", "T"}));
        EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "1,50"}));
        const QString formula = QString("exp(-1*t^") + typed + ")";
        // T = t k^(1/n) lambda(c) = 1,5 * 2 * lambda(c).
        EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", formula, Shown(std::exp(-2.25)), "1,5"}));
        EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", formula, Shown(std::exp(-2.25)), "2,4"}));
    }
    const QList<QPointF> curve = WindowDriver::points("Series2");
    ASSERT_EQ(curve.size(), 100);
    EXPECT_EQ(curve[0].y(), 1.0);
    EXPECT_EQ(FloatToStr(curve[50].y()), Shown(std::exp(-0.25)));
}

TEST_F(ParallelSeriesWindow, SmallCaseSumsTheRatiosOfTheKindsToTheDominantOne)
{
    SystemInputs in;
    in.subsystems = "2";
    in.elements = "2";
    in.kinds = "2";
    in.time = "2";
    in.kindRows = {{"1", "2"}, {"1", "1"}};
    // Kind 1: Lambda = 0,1^(1/2) * 0,4^(1/2) = 0,2; kind 2: Lambda = 0,4, the dominant one.
    in.intensityRows = {{"0,1", "1"}, {"0,4", "1"}, {"0,4", "2"}};
    ASSERT_EQ(run(in), QStringList());
    // L = (0,2 / 0,4)^2 / 2 + 1 / 2 = 0,625; T = t * 2^(1/2) * 0,4.
    EXPECT_EQ(driver->row("LimRn", 2),
              (QStringList{"1", "exp(-0,625*t^2)", Shown(std::exp(-0.625 * 4)), Shown(2 * std::sqrt(2.0) * 0.4)}));
}

// Two subsystem kinds whose largest state-1 intensities are equal: kind 1 of 3 subsystems with the
// intensities (0,2; 0,9) and (0,4; 0,1), kind 2 of 2 subsystems with (0,4; x).
SystemInputs TwoEqualKinds(const QString& kind2State2)
{
    SystemInputs in;
    in.subsystems = "5";
    in.elements = "2";
    in.kinds = "2";
    in.states = "3";
    in.time = "1";
    in.kindRows = {{"3", "2"}, {"2", "1"}};
    in.intensityRows = {{"0,2", "0,9", "1"}, {"0,4", "0,1", "1"}, {"0,4", kind2State2, "2"}};
    in.small = false;
    in.large = true;
    in.plotState = "2";
    return in;
}

TEST_F(ParallelSeriesWindow, LargeCaseTakesAllKindsDominantInStateOneAndTheLastAsReference)
{
    ASSERT_EQ(run(TwoEqualKinds("0,3")), QStringList());
    const QString formula = "[1-exp(-exp(-t))]^3[1-exp(-exp(-t))]^2";
    const double value = std::pow(1 - std::exp(-std::exp(-1.0)), 5);
    EXPECT_EQ(driver->row("LimRn", 0), (QStringList{"Stav", "Čas t", "Čas t= 1", "T"}));
    EXPECT_EQ(driver->row("LimRn", 1), (QStringList{"0", "1", "1", "1"}));
    // T = Lambda_i*(c) t - ln n, with i* the second kind: 0,4 - ln 2 and 0,3 - ln 2.
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", formula, Shown(value), Shown(0.4 - std::log(2.0))}));
    EXPECT_EQ(driver->row("LimRn", 3), (QStringList{"2", formula, Shown(value), Shown(0.3 - std::log(2.0))}));
    // The curve of state 2 takes only the kinds dominant there: kind 1 keeps its element kind of
    // state 1 (0,1 in state 2), which differs from 0,3.
    EXPECT_EQ(FloatToStr(WindowDriver::points("Series2").front().y()), Shown(std::pow(1 - 1 / e, 2)));
}

TEST_F(ParallelSeriesWindow, LargeCaseKeepsTheElementKindChosenInStateOneForTheOtherStates)
{
    // Kind 1 stands for its element kind of intensity 0,4 in state 1, so 0,1 in state 2, equal to
    // kind 2; its larger intensity 0,9 of state 2 plays no part.
    ASSERT_EQ(run(TwoEqualKinds("0,1")), QStringList());
    EXPECT_EQ(FloatToStr(WindowDriver::points("Series2").front().y()), Shown(std::pow(1 - 1 / e, 5)));
    EXPECT_EQ(driver->cell("LimRn", 3, 3), Shown(0.1 - std::log(2.0)));
}

TEST_F(ParallelSeriesWindow, LargeCaseValueAtTimeZeroIsTheProductOverTheDominantKinds)
{
    SystemInputs in = TwoEqualKinds("0,3");
    in.states = "2";
    in.plotState = "1";
    in.intensityRows = {{"0,2", "1"}, {"0,4", "1"}, {"0,4", "2"}};
    layOut(in);
    driver->type("cas", "0");  // not checked again by "Počítej"
    ASSERT_EQ(compute(), QStringList());
    const QString atZero = Shown(std::pow(1 - 1 / e, 5));
    EXPECT_EQ(driver->row("LimRn", 2), (QStringList{"1", "[1-exp(-exp(-t))]^3[1-exp(-exp(-t))]^2", atZero,
                                                    Shown(-std::log(2.0))}));
    EXPECT_EQ(FloatToStr(WindowDriver::points("Series2").front().y()), atZero);
}

TEST_F(ParallelSeriesWindow, LargeCaseComparesIntensitiesExactly)
{
    SystemInputs in = TwoEqualKinds("0,3");
    in.states = "2";
    in.plotState = "1";
    // 0,40000000000000008 reads as the double next above 0,4: both are written 0,4, yet only the
    // larger kind is dominant.
    in.intensityRows = {{"0,2", "1"}, {"0,4", "1"}, {"0,40000000000000008", "2"}};
    ASSERT_EQ(run(in), QStringList());
    EXPECT_EQ(driver->cell("LimRn", 1, 2), "[1-exp(-exp(-t))]^2");
    EXPECT_EQ(driver->cell("Rn", 1, 2), "[1-(1-exp(-0,2*t))^1(1-exp(-0,4*t))^1]^3[1-(1-exp(-0,4*t))^2]^2");
}

}  // namespace
