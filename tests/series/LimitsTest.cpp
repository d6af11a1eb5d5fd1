// Inputs at and past the limits, typed after the layout where no check of "Počítej" stands in
// their way: the largest 32-bit numbers, reals past the doubles, vanishing intensities and huge
// times. Every press ends with a message of the window, the error box of a number rule, or results.
#include "SeriesFixture.h"

#include "support/LimitCases.h"

#include <vector>

namespace {

// The grids the chain fills, in the order it shows them.
const QStringList kChainGrids{"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas"};

// Each case a fresh window.
const std::vector<LimitCase>& Cases()
{
    static const std::vector<LimitCase> cases = {
        // The largest and the smallest 32-bit numbers in every field read as an integer.
        {.name = "elements 2147483647", .fields = {{"PocetPrvku", "2147483647"}}, .boxes = {Msg::CountsDisagree}},
        {.name = "elements -2147483648", .fields = {{"PocetPrvku", "-2147483648"}}, .boxes = {Msg::CountsDisagree}},

        // Past the rows laid out, the cells are empty.
        {.name = "kinds 2147483647", .fields = {{"PocetDruhu", "2147483647"}}, .boxes = {Msg::CellsNotNumbers}},
        {.name = "kinds -2147483648", .fields = {{"PocetDruhu", "-2147483648"}}, .boxes = {Msg::TableTooLarge}},
        {.name = "states 2147483647", .fields = {{"u", "2147483647"}}, .boxes = {Msg::CellsNotNumbers}},
        {.name = "critical state 2147483647",
         .fields = {{"KritStav", "2147483647"}},
         .boxes = {Msg::CriticalUnreachable},
         .gridsShown = 5,
         .shown = {{"Rn", 2, 2, "0,2019"}, {"MSTab", 1, 1, "0,4167"}, {"FunkceRizika", 1, 1, ""}},
         .chainEnded = true},
        {.name = "critical state -2147483648",
         .fields = {{"KritStav", "-2147483648"}},
         .boxes = {"Kritický stav musí být nezáporný!"}},
        {.name = "a count one past 32 bits",
         .cells = {{"Tab2", 3, 1, "2147483648"}},
         .boxes = {"'2147483648' is not a valid integer value."},
         .endsInError = true},

        // Added as whole numbers the counts make 10; the negative one is no count at all.
        {.name = "counts 2147483647 and -2147483637",
         .cells = {{"Tab2", 3, 1, "2147483647"}, {"Tab2", 3, 2, "-2147483637"}},
         .boxes = {Msg::IntensityNotPositive}},

        // Reals past the doubles fault where they are stored.
        {.name = "an intensity of 1E400",
         .cells = {{"Tab2", 1, 1, "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "an intensity of 1E308 for six elements",
         .cells = {{"Tab2", 1, 1, "1E308"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a^(s-b) past the doubles",
         .powerForm = true,
         .tableRows = {{"6", "1E200", "-1"}, {"4", "2", "3"}},
         .boxes = {kOverflow},
         .endsInError = true},
        {.name = "a time of 1E400",
         .fields = {{"cas", "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 1},
        {.name = "a permitted risk of 1E400",
         .fields = {{"PovoleneRiziko", "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 1, "0,7981"}, {"KritCas", -1, 0, ""}}},

        // Every exp vanishes; the normalised time t·N·λ_d(s) is then too large for 4 decimals.
        {.name = "a time of 1E300",
         .fields = {{"cas", "1E300"}},
         .boxes = {"Invalid floating point operation."},
         .endsInError = true,
         .gridsShown = 2,
         .shown = {{"Rn", 2, 0, "Čas t= 1E300"}, {"Rn", 2, 2, "0"}, {"Rn", 2, 3, "0"}, {"LimRn", 3, 1, "1E300"}}},

        // Underflow is silent: a vanishing intensity of a kind that is not the reference computes.
        {.name = "one intensity of 1E-300",
         .cells = {{"Tab2", 2, 2, "1E-300"}},
         .gridsShown = 6,
         .shown = {{"Rn", 1, 3, "exp(-1,2*t)"},
                   {"LimRn", 1, 3, "exp(-0,6*t)"},
                   {"LimRn", 2, 3, "0,3012"},
                   {"LimRn", 3, 3, "4"},
                   {"MTab", 1, 2, "-1E300"},
                   {"MTab", 2, 2, "1E300"},
                   {"MSTab", 0, 1, "0,4167"},
                   {"KritCas", -1, 0, "0,1317"}},
         .chainEnded = true},

        // Every intensity 1E-300: the system intensities round to 0, and their mean times divide by it.
        {.name = "every intensity 1E-300",
         .cells = {{"Tab2", 1, 1, "1E-300"}, {"Tab2", 2, 1, "1E-300"}, {"Tab2", 1, 2, "1E-300"}, {"Tab2", 2, 2, "1E-300"}},
         .boxes = {"Floating point division by zero."},
         .endsInError = true,
         .gridsShown = 3,
         .shown = {{"Rn", 1, 2, "exp(-0*t)"},
                   {"Rn", 2, 2, "1"},
                   {"LimRn", 1, 2, "exp(-1*t)"},
                   {"LimRn", 2, 2, "0,1353"},
                   {"LimRn", 3, 2, "0"},
                   {"MTab", 1, 1, "0"},
                   {"MTab", 2, 1, "1E300"}}},

        // a^(s-b) = 1E300^-2 underflows to 0 in state 1 for both kinds: the reference kind's
        // normalising constant 1/(N·0) divides by zero.
        {.name = "the reference intensity underflows to 0",
         .powerForm = true,
         .tableRows = {{"6", "1E300", "3"}, {"4", "1E300", "3"}},
         .boxes = {"Floating point division by zero."},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"Rn", 1, 2, "exp(-0*t)"}, {"Rn", 2, 2, "1"}, {"Rn", 1, 3, "exp(-0*t)"}}},
    };
    return cases;
}

class SeriesLimitCases : public SeriesWindow, public testing::WithParamInterface<LimitCase> {};

TEST_P(SeriesLimitCases, EndThePressWithAMessageAFaultOrResults)
{
    const LimitCase& c = GetParam();
    if (c.powerForm) {
        layOutPowerExample();
        driver->typeRows("tabulka", c.tableRows);
    } else {
        layOutExample();
    }
    TypeLimitInputs(*driver, c);
    dirtyTheCurves();

    ExpectLimitOutcome(*driver, "Button3", kChainGrids, c);
    EXPECT_EQ(window->State().IntensitiesReady, !c.chainEnded);
    // Curves are drawn only by a chain that reached its plotting step.
    EXPECT_EQ(WindowDriver::points("Series1").size(), c.chainEnded ? 10 : 0);
    if (c.chainEnded)
        EXPECT_EQ(WindowDriver::points("Series3").size(), c.boxes.isEmpty() ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(InputsEveryWindowRefusesAlike, SeriesLimitCases, testing::ValuesIn(SharedLimitCases()),
                         LimitCaseName);
INSTANTIATE_TEST_SUITE_P(InputsPastTheLimits, SeriesLimitCases, testing::ValuesIn(Cases()), LimitCaseName);

}  // namespace
