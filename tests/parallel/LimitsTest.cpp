// Inputs at and past the limits, typed after the layout where no check of "Počítej" stands in
// their way: the largest 32-bit numbers, reals past the doubles, vanishing intensities, huge
// times, permitted risks of 1 and more, the longest plot and the longest critical-time search.
// Every press ends with a message of the window, the error box of a number rule, or results.
#include "toolkit/TForm6.h"
#include "parallel/TForm3.h"
#include "support/LimitCases.h"

#include <QPair>
#include <QPointF>

#include <cmath>
#include <memory>

#include <vector>

namespace {

// The grids the chain fills, in the order it shows them.
const QStringList kChainGrids{"LimRn", "MTab", "MSTab", "Rn", "FunkceRizika", "KritCas"};

const QString kCountsDisagree = "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!";
const QString kCellsNotNumbers =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
const QString kNotPositive = "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!";

using Fields = QList<QPair<QString, QString>>;

// A fresh parallel window per case, with the chart window beside it.
class ParallelLimits : public ::testing::Test {
protected:
    void SetUp() override
    {
        WindowDriver::EnsureChartWindow();
        reopen();
    }
    void TearDown() override
    {
        driver.reset();
        form.reset();
    }

    void reopen()
    {
        Form6->ClearCurves();
        driver.reset();
        form = std::make_unique<TForm3>();
        driver = std::make_unique<WindowDriver>(form.get());
    }

    void typeFields(const Fields& fields)
    {
        for (const auto& [field, text] : fields)
            driver->type(field, text);
    }

    // The worked example: 3 elements, kind 1 with 2 elements and lambda = (0,1; 0,2), kind 2 with
    // 1 element and lambda = (0,05; 0,3), 3 states, t = 2, operation time 10, range 5.
    void typeExample(const Fields& changes = {})
    {
        typeFields({{"PocetPrvku", "3"},
                    {"PocetDruhu", "2"},
                    {"u", "3"},
                    {"cas", "2"},
                    {"KritStav", "1"},
                    {"PovoleneRiziko", "0,01"},
                    {"DobaProvozu", "10"},
                    {"CasKresli", "5"},
                    {"StavKresli", "1"}});
        typeFields(changes);
    }

    void layOutExample(const Fields& changes = {})
    {
        typeExample(changes);
        ASSERT_EQ(driver->press("Button2"), QStringList());
        driver->typeRows("Tab2", {{"0,1", "0,2", "2"}, {"0,05", "0,3", "1"}});
    }

    void layOutCase(const LimitCase& c)
    {
        if (c.powerForm) {
            driver->tick("VolbaIntenzit");
            typeExample();
            ASSERT_EQ(driver->press("Button2"), QStringList());
            driver->typeRows("tabulka", c.tableRows);
        } else {
            layOutExample();
        }
        TypeLimitInputs(*driver, c);
    }

    std::unique_ptr<TForm3> form;
    std::unique_ptr<WindowDriver> driver;
};

// Each case a fresh window.
const std::vector<LimitCase>& Cases()
{
    static const std::vector<LimitCase> cases = {
        // The largest and the smallest 32-bit numbers in every field read as an integer.
        {.name = "elements 2147483647", .fields = {{"PocetPrvku", "2147483647"}}, .boxes = {kCountsDisagree}},
        {.name = "elements -2147483648", .fields = {{"PocetPrvku", "-2147483648"}}, .boxes = {kCountsDisagree}},

        // Past the rows and columns laid out, the cells are empty.
        {.name = "kinds 2147483647", .fields = {{"PocetDruhu", "2147483647"}}, .boxes = {kCellsNotNumbers}},
        {.name = "kinds -2147483648", .fields = {{"PocetDruhu", "-2147483648"}}, .boxes = {kTableTooLarge}},
        {.name = "states 2147483647", .fields = {{"u", "2147483647"}}, .boxes = {kCellsNotNumbers}},
        {.name = "critical state 2147483647",
         .fields = {{"KritStav", "2147483647"}},
         .boxes = {kUnreachable},
         .gridsShown = 5,
         .shown = {{"Rn", 2, 3, "0,951"}, {"FunkceRizika", 1, 1, ""}},
         .chainEnded = true},
        {.name = "critical state -2147483648",
         .fields = {{"KritStav", "-2147483648"}},
         .boxes = {"Kritický stav musí být nezáporný!"}},

        // The nodes lie 2149633,28… apart, where R is 0: only the half of R(0) = 1 is left.
        {.name = "operation time 2147483647",
         .fields = {{"DobaProvozu", "2147483647"}},
         .gridsShown = 6,
         .shown = {{"MSTab", 0, 1, "0"}, {"MSTab", 1, 1, "1074816,6401"}, {"KritCas", -1, 0, "3,1"}},
         .chainEnded = true},
        {.name = "operation time -2147483648",
         .fields = {{"DobaProvozu", "-2147483648"}},
         .boxes = {"Doba provozu musí být nezáporná!"}},
        {.name = "operation time 1E400",
         .fields = {{"DobaProvozu", "1E400"}},
         .boxes = {"'1E400' is not a valid integer value."},
         .endsInError = true,
         .gridsShown = 2},
        {.name = "a count one past 32 bits",
         .cells = {{"Tab2", 3, 1, "2147483648"}},
         .boxes = {"'2147483648' is not a valid integer value."},
         .endsInError = true},

        // Added as whole numbers the counts make 3; the negative one is no count at all.
        {.name = "counts 2147483647 and -2147483644",
         .cells = {{"Tab2", 3, 1, "2147483647"}, {"Tab2", 3, 2, "-2147483644"}},
         .boxes = {kNotPositive}},

        // Reals past the doubles fault where they are stored.
        {.name = "an intensity of 1E400",
         .cells = {{"Tab2", 1, 1, "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a^(s-b) past the doubles",
         .powerForm = true,
         .tableRows = {{"2", "1E200", "-1"}, {"1", "2", "3"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a time of 1E400", .fields = {{"cas", "1E400"}}, .boxes = {kOverflow}, .endsInError = true},
        {.name = "a range of 1E400", .fields = {{"CasKresli", "1E400"}}, .boxes = {kPlotTooLarge}},
        {.name = "a permitted risk of 1E400",
         .fields = {{"PovoleneRiziko", "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 1, "0,0031"}, {"KritCas", -1, 0, ""}}},

        // The limit function is 0 there, and the normalised time (t − b_n)/a_n too large for 4 decimals.
        {.name = "a time of 1E300",
         .fields = {{"cas", "1E300"}},
         .boxes = {"Invalid floating point operation."},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"LimRn", 2, 0, "Čas t= 1E300"}, {"LimRn", 2, 2, "0"}, {"LimRn", 3, 1, "1E300"}}},

        // A risk of exactly 1 needs every factor to be exactly 1: 1 − exp(−0,05·τ), rounded to
        // extended precision and then to a double, is 1 once 0,05·τ ≥ 37,4295 (54·ln 2 less 2^-11),
        // first at the grid time 748,6.
        {.name = "a permitted risk of 1",
         .fields = {{"PovoleneRiziko", "1"}},
         .gridsShown = 6,
         .shown = {{"KritCas", -1, 0, "748,6"}},
         .chainEnded = true},
        {.name = "a permitted risk of 1,5",
         .fields = {{"PovoleneRiziko", "1,5"}},
         .boxes = {kNotFound},
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 1, "0,0031"}},
         .chainEnded = true},

        // Underflow is silent: with every intensity 1E-300 no factor leaves 0 within any time shown,
        // R is 1 everywhere and the risk 0, and the search ends after its hundred million steps.
        {.name = "every intensity 1E-300",
         .cells = {{"Tab2", 1, 1, "1E-300"}, {"Tab2", 2, 1, "1E-300"}, {"Tab2", 1, 2, "1E-300"}, {"Tab2", 2, 2, "1E-300"}},
         .boxes = {kNotFound},
         .gridsShown = 5,
         .shown = {{"LimRn", 1, 2, "1-exp(-1exp(-t))"},
                   {"LimRn", 2, 2, "0,1266"},
                   {"LimRn", 3, 2, "-1,0986"},
                   {"MTab", 1, 1, "0"},
                   {"MTab", 2, 1, "1E300"},
                   {"MSTab", 0, 1, "0"},
                   {"MSTab", 1, 1, "10"},
                   {"Rn", 1, 2, "1-{[1-exp(-0*t)]^2[1-exp(-0*t)]^1}"},
                   {"Rn", 2, 2, "1"},
                   {"FunkceRizika", 1, 1, "0"}},
         .chainEnded = true},
    };
    return cases;
}

class ParallelLimitCases : public ParallelLimits, public testing::WithParamInterface<LimitCase> {};

TEST_P(ParallelLimitCases, EndThePressWithAMessageAFaultOrResults)
{
    const LimitCase& c = GetParam();
    layOutCase(c);

    ExpectLimitOutcome(*driver, "Button3", kChainGrids, c);
    EXPECT_EQ(form->State().IntensitiesReady, !c.chainEnded);
    // Curves are drawn only by a chain that reached its plotting step.
    EXPECT_EQ(WindowDriver::points("Series1").size(), c.chainEnded ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(InputsEveryWindowRefusesAlike, ParallelLimitCases, testing::ValuesIn(SharedLimitCases()),
                         LimitCaseName);
INSTANTIATE_TEST_SUITE_P(InputsPastTheLimits, ParallelLimitCases, testing::ValuesIn(Cases()), LimitCaseName);

TEST_F(ParallelLimits, ThePlotMayHoldAMillionPointsAndNoMore)
{
    layOutExample({{"CasKresli", "1000001"}});
    EXPECT_EQ(PressInTime(*driver, "Button3"), QStringList{kPlotTooLarge});
    driver->type("CasKresli", "1000000");
    EXPECT_EQ(PressInTime(*driver, "Button3", 60000), QStringList());
    for (const char* series : {"Series1", "Series2", "Series3"}) {
        const QList<QPointF> points = WindowDriver::points(series);
        ASSERT_EQ(points.size(), 1000000) << series;
        EXPECT_EQ(points.last().x(), 999999.0) << series;
    }
}

// One element of one kind: the risk at τ is 1 − exp(−λ·τ), and 0,5 is reached near ln 2 / λ.
// The search walks the grid 0,1, 0,2, … for at most a hundred million steps, up to τ ≈ 10^7.
class ParallelSearch : public ParallelLimits, public testing::WithParamInterface<SearchCase> {};

TEST_P(ParallelSearch, TheCriticalTimeSearchEndsAfterAHundredMillionSteps)
{
    const SearchCase& c = GetParam();
    typeExample({{"PocetPrvku", "1"}, {"PocetDruhu", "1"}, {"u", "2"}, {"PovoleneRiziko", "0,5"}});
    ASSERT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("Tab2", {{c.intensity, "1"}});

    ExpectSearchOutcome(*driver, "Button3", c, 0.1L, false, [](double lambda, double tau) {
        return static_cast<long double>(Store(1.0L - Exp(-static_cast<long double>(lambda) * tau)));
    });
    EXPECT_FALSE(form->State().IntensitiesReady);
}

// ln 2 / λ: 9 001 908 and 11 002 331.
INSTANTIATE_TEST_SUITE_P(OneElement, ParallelSearch,
                         testing::Values(SearchCase{"7,7E-8", true}, SearchCase{"6,3E-8", false}), SearchCaseName);

// The largest table of kinds, with λ = 1 everywhere: 1000 kinds of one element in a system of two
// states, where R(t) = 1 − (1 − e^−t)^1000 and the risk reaches 0,01 at τ = 5,3829 (on the grid
// at 5,4).
TEST_F(ParallelLimits, TheLargestTableOfKindsComputesThroughTheWholeChain)
{
    typeExample({{"PocetPrvku", "1000"}, {"PocetDruhu", "1000"}, {"u", "2"}});
    ASSERT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("Tab2", QList<QStringList>(1000, {"1", "1"}));
    EXPECT_EQ(PressInTime(*driver, "Button3"), QStringList());
    QString factors;
    for (int kind = 1; kind <= 1000; ++kind)
        factors += "[1-exp(-1*t)]^1";
    EXPECT_TRUE(driver->row("Rn", 2) == (QStringList{"1", "1-{" + factors + "}", "1"}));
    EXPECT_EQ(driver->row("LimRn", 2),
              (QStringList{"1", "1-exp(-1exp(-t))", "0,1266", "-4,9078"}));  // (2 − ln 1000) / 1
    EXPECT_EQ(driver->rowCount("MTab"), 1001);
    EXPECT_EQ(driver->row("MTab", 1000), (QStringList{"1000.druh prvků", "1"}));
    EXPECT_TRUE(driver->cell("FunkceRizika", 1, 0) == factors);
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 1), "0");
    EXPECT_EQ(driver->text("KritCas"), "5,4");
}

// The most states, with λ = 1 everywhere: one element with 101 states, where R(t) = e^−t in every
// state and the risk reaches 0,01 within the first step.
TEST_F(ParallelLimits, TheMostStatesComputeThroughTheWholeChain)
{
    typeExample({{"PocetPrvku", "1"}, {"PocetDruhu", "1"}, {"u", "101"}});
    ASSERT_EQ(driver->press("Button2"), QStringList());
    QStringList row(100, "1");
    row << "1";
    driver->typeRows("Tab2", {row});
    EXPECT_EQ(PressInTime(*driver, "Button3"), QStringList());
    EXPECT_EQ(driver->rowCount("Rn"), 102);
    EXPECT_EQ(driver->row("Rn", 101), (QStringList{"100", "1-{[1-exp(-1*t)]^1}", "0,1353"}));
    EXPECT_EQ(driver->row("LimRn", 101), (QStringList{"100", "1-exp(-1exp(-t))", "0,1266", "2"}));
    EXPECT_EQ(driver->columnCount("MTab"), 101);
    EXPECT_EQ(driver->cell("MTab", 99, 1), "0");
    EXPECT_EQ(driver->cell("MTab", 100, 1), "1");
    EXPECT_EQ(driver->columnCount("MSTab"), 101);
    EXPECT_EQ(driver->cell("MSTab", 98, 1), "0");
    EXPECT_EQ(driver->cell("MSTab", 99, 0), "100.stav");
    EXPECT_EQ(driver->cell("FunkceRizika", 1, 1), "0,8647");
    EXPECT_EQ(driver->text("KritCas"), "0,1");
}

}  // namespace
