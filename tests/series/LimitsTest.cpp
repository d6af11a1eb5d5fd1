// Inputs at and past the limits, typed after the layout where no check of "Počítej" stands in
// their way: the largest 32-bit numbers, reals past the doubles, vanishing intensities and huge
// times. Every press ends with a message of the window, the error box of a number rule, or results.
#include "SeriesFixture.h"

#include "support/LimitCases.h"

namespace {

using SeriesLimits = SeriesWindow;

// The grids the chain fills, in the order it shows them.
const QStringList kChainGrids{"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas"};


struct LimitCase {
    const char* name;
    FieldTexts fields;             // typed after the layout of the example
    QList<TypedCell> cells;        // typed into Tab2 after the layout
    QList<QStringList> powerRows;  // when given, the example is laid out in the a^(u-b) form instead
    QStringList boxes;             // every box of the press, in order
    bool endsInError;              // the last box is the error box
    int gridsShown;                // how many of kChainGrids the press left visible
    QList<ShownText> shown;
    bool chainEnded;  // the chain ran to its end and cleared the layout flag
};

TEST_F(SeriesLimits, InputsPastTheLimitsEndThePressWithAMessageAFaultOrResults)
{
    const LimitCase cases[] = {
        // The largest and the smallest 32-bit numbers in every field read as an integer.
        {"elements 2147483647", {{"PocetPrvku", "2147483647"}}, {}, {}, {Msg::CountsDisagree}, false, 0, {}, false},
        {"elements -2147483648", {{"PocetPrvku", "-2147483648"}}, {}, {}, {Msg::CountsDisagree}, false, 0, {}, false},
        // Past the rows laid out, the cells are empty.
        {"kinds 2147483647", {{"PocetDruhu", "2147483647"}}, {}, {}, {Msg::CellsNotNumbers}, false, 0, {}, false},
        {"kinds -2147483648", {{"PocetDruhu", "-2147483648"}}, {}, {}, {Msg::TableTooLarge}, false, 0, {}, false},
        {"states 2147483647", {{"u", "2147483647"}}, {}, {}, {Msg::CellsNotNumbers}, false, 0, {}, false},
        {"states -2147483648", {{"u", "-2147483648"}}, {}, {}, {kPlotStateOutside}, false, 0, {}, false},
        {"critical state 2147483647",
         {{"KritStav", "2147483647"}},
         {},
         {},
         {Msg::CriticalUnreachable},
         false,
         5,
         {{"Rn", 2, 2, "0,2019"}, {"MSTab", 1, 1, "0,4167"}, {"FunkceRizika", 1, 1, ""}},
         true},
        {"critical state -2147483648",
         {{"KritStav", "-2147483648"}},
         {},
         {},
         {"Kritický stav musí být nezáporný!"},
         false,
         0,
         {},
         false},
        {"plotted state 2147483647", {{"StavKresli", "2147483647"}}, {}, {}, {kPlotStateOutside}, false, 0, {}, false},
        {"plotted state -2147483648",
         {{"StavKresli", "-2147483648"}},
         {},
         {},
         {kPlotStateOutside},
         false,
         0,
         {},
         false},
        {"a count one past 32 bits",
         {},
         {{"Tab2", 3, 1, "2147483648"}},
         {},
         {"'2147483648' is not a valid integer value."},
         true,
         0,
         {},
         false},
        // Added as whole numbers the counts make 10; the negative one is no count at all.
        {"counts 2147483647 and -2147483637",
         {},
         {{"Tab2", 3, 1, "2147483647"}, {"Tab2", 3, 2, "-2147483637"}},
         {},
         {Msg::IntensityNotPositive},
         false,
         0,
         {},
         false},

        // Reals past the doubles fault where they are stored.
        {"an intensity of 1E400", {}, {{"Tab2", 1, 1, "1E400"}}, {}, {kOverflow}, true, 0, {}, false},
        {"an intensity of 1E308 for six elements", {}, {{"Tab2", 1, 1, "1E308"}}, {}, {kOverflow}, true, 0, {}, false},
        {"a^(s-b) past the doubles", {}, {}, {{"6", "1E200", "-1"}, {"4", "2", "3"}}, {kOverflow}, true, 0, {}, false},
        {"a time of 1E400", {{"cas", "1E400"}}, {}, {}, {kOverflow}, true, 1, {}, false},
        {"a permitted risk of 1E400",
         {{"PovoleneRiziko", "1E400"}},
         {},
         {},
         {kOverflow},
         true,
         5,
         {{"FunkceRizika", 1, 1, "0,7981"}, {"KritCas", -1, 0, ""}},
         false},
        // Every exp vanishes; the normalised time t·N·λ_d(s) is then too large for 4 decimals.
        {"a time of 1E300",
         {{"cas", "1E300"}},
         {},
         {},
         {"Invalid floating point operation."},
         true,
         2,
         {{"Rn", 2, 0, "Čas t= 1E300"}, {"Rn", 2, 2, "0"}, {"Rn", 2, 3, "0"}, {"LimRn", 3, 1, "1E300"}},
         false},

        // Underflow is silent: a vanishing intensity of a kind that is not the reference computes.
        {"one intensity of 1E-300",
         {},
         {{"Tab2", 2, 2, "1E-300"}},
         {},
         {},
         false,
         6,
         {{"Rn", 1, 3, "exp(-1,2*t)"},
          {"LimRn", 1, 3, "exp(-0,6*t)"},
          {"LimRn", 2, 3, "0,3012"},
          {"LimRn", 3, 3, "4"},
          {"MTab", 1, 2, "-1E300"},
          {"MTab", 2, 2, "1E300"},
          {"MSTab", 0, 1, "0,4167"},
          {"KritCas", -1, 0, "0,1317"}},
         true},
        // Every intensity 1E-300: the system intensities round to 0, and their mean times divide by it.
        {"every intensity 1E-300",
         {},
         {{"Tab2", 1, 1, "1E-300"}, {"Tab2", 2, 1, "1E-300"}, {"Tab2", 1, 2, "1E-300"}, {"Tab2", 2, 2, "1E-300"}},
         {},
         {"Floating point division by zero."},
         true,
         3,
         {{"Rn", 1, 2, "exp(-0*t)"},
          {"Rn", 2, 2, "1"},
          {"LimRn", 1, 2, "exp(-1*t)"},
          {"LimRn", 2, 2, "0,1353"},
          {"LimRn", 3, 2, "0"},
          {"MTab", 1, 1, "0"},
          {"MTab", 2, 1, "1E300"}},
         false},
        // a^(s-b) = 1E300^-2 underflows to 0 in state 1 for both kinds: the reference kind's
        // normalising constant 1/(N·0) divides by zero.
        {"the reference intensity underflows to 0",
         {},
         {},
         {{"6", "1E300", "3"}, {"4", "1E300", "3"}},
         {"Floating point division by zero."},
         true,
         1,
         {{"Rn", 1, 2, "exp(-0*t)"}, {"Rn", 2, 2, "1"}, {"Rn", 1, 3, "exp(-0*t)"}},
         false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        if (c.powerRows.isEmpty()) {
            layOutExample();
        } else {
            layOutPowerExample();
            driver->typeRows("tabulka", c.powerRows);
        }
        typeFields(c.fields);
        TypeCells(*driver, c.cells);
        dirtyTheCurves();

        ExpectPressOutcome(*driver, "Button3", c.boxes, c.endsInError, kChainGrids, c.gridsShown, c.shown);
        EXPECT_EQ(window->State().IntensitiesReady, !c.chainEnded);
        // Curves are drawn only by a chain that reached its plotting step.
        EXPECT_EQ(WindowDriver::points("Series1").size(), c.chainEnded ? 10 : 0);
        if (c.chainEnded)
            EXPECT_EQ(WindowDriver::points("Series3").size(), c.boxes.isEmpty() ? 10 : 0);
    }
}

}  // namespace
