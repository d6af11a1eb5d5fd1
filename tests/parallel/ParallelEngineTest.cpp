// The parallel engine without a window: the buttons and steps over plain data. The worked
// example: 3 elements, kind 1 with 2 elements and lambda = (0,1; 0,2), kind 2 with 1 element and
// lambda = (0,05; 0,3), 3 states, t = 2, operation time 10, range 5.
#include "parallel/ParallelEngine.h"
#include "support/ExactValues.h"
#include "support/WindowMessages.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Fields = QList<std::pair<QString, QString>>;
using Rows = QList<QStringList>;

// Runs the parallel engine's steps on in-memory fields and grids, so that results, messages and
// the way a press ends can be checked without widgets. Each call builds a fresh engine over the
// same inputs and state, and what the layout step leaves there is what a later compute step works
// from. A press ends as finished, refused or failed. A test that tries several cases starts each
// with new inputs, and usually with a new state, because texts, messages and flags would otherwise
// carry over.
class ParallelEngineTest : public testing::Test {
protected:
    // The engine is a temporary made for one call. Whatever must survive from one step to the next
    // therefore lives in the two members of the fixture, and the same object serves as both of the
    // engine's first two arguments.
    ParallelEngine engine() { return ParallelEngine(io, io, state); }

    void typeFields(const Fields& fields)
    {
        for (const auto& [field, text] : fields)
            io.type(field, text);
    }

    void typeExample(const Fields& changes = {})
    {
        // These values pass the layout checks, and the counts typed later, 2 and 1, add up to the
        // 3 elements. A changed value is typed over the example's, so the last text given for a
        // field wins.
        typeFields({{"PocetPrvku", "3"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
                    {"PovoleneRiziko", "0,01"}, {"DobaProvozu", "10"}, {"CasKresli", "5"}, {"StavKresli", "1"}});
        typeFields(changes);
    }

    // The example laid out with its intensities typed in, then `changes` typed over the fields.
    void layOutExample(const Fields& changes = {})
    {
        typeExample();
        // A failed assertion here leaves this helper but not the calling test, which goes on with
        // an incomplete layout.
        ASSERT_EQ(layOut().kind, EngineOutcome::Finished);
        io.typeRows("Tab2", {{"0,1", "0,2", "2"}, {"0,05", "0,3", "1"}});
        // The changes come after the layout step so that they meet the checks of the compute step.
        // Typed earlier, a value such as an operation time of 0 would already be refused there.
        typeFields(changes);
    }

    EngineOutcome layOut()
    {
        // A refusal or an error of the number rules comes back as the outcome's kind, so a test
        // can compare it like any other value.
        return RunEngine([this] { engine().LayOutTable(); });
    }
    EngineOutcome compute()
    {
        return RunEngine([this] { engine().Compute(); });
    }

    // The texts of a grid's rows 0 … rows − 1 in the columns 0 … columns − 1, whatever size the
    // engine gave it.
    Rows rowsOf(const QString& grid, int columns, int rows) const
    {
        // Cells are read one by one, so the caller's bounds decide what is compared and rows or
        // columns beyond them go unnoticed.
        Rows texts;
        for (int row = 0; row < rows; ++row) {
            QStringList line;
            for (int column = 0; column < columns; ++column)
                line << io.cellText(grid, column, row);
            texts << line;
        }
        return texts;
    }

    static QList<double> ys(const QList<QPointF>& points)
    {
        // The x values are dropped, so a comparison through this helper covers the heights and the
        // number of points but not their times.
        QList<double> values;
        for (const QPointF& point : points)
            values << point.y();
        return values;
    }

    PlainSystemIO io;
    ParallelState state;
};

TEST_F(ParallelEngineTest, WorkedExampleFillsEveryResultAndCurve)
{
    layOutExample({{"KritStav", "2"}});
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    EXPECT_TRUE(io.messages().isEmpty());
    // State 2 at t = 2: 1 - (1 - e^-0,4)^2 * (1 - e^-0,6) = 1 - 0,1087 * 0,4512 = 0,951. The risk
    // grid below shows the same product, 0,049, because the critical state is 2 here.
    EXPECT_EQ(rowsOf("Rn", 3, 4), (Rows{{"Stav", "Čas t", "Čas t= 2"},
                                       {"0", "1", "1"},
                                       {"1", "1-{[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1}", "0,9969"},
                                       {"2", "1-{[1-exp(-0,2*t)]^2[1-exp(-0,3*t)]^1}", "0,951"}}));
    EXPECT_EQ(rowsOf("LimRn", 4, 4), (Rows{{"Stav", "Čas t", "Čas t= 2", "T"},
                                          {"0", "1", "1", "2"},
                                          {"1", "1-exp(-0,333333333333333exp(-t))", "0,0441", "-0,9986"},
                                          {"2", "1-exp(-0,333333333333333exp(-t))", "0,0441", "-0,4986"}}));
    EXPECT_EQ(io.row("MTab", 0), (QStringList{"", "stav 1", "stav 2"}));
    EXPECT_EQ(io.row("MTab", 2), (QStringList{"2.druh prvků", "16,6666666666667", "3,33333333333333"}));
    // The last state's time is its whole integral over 0 to 10, and state 1 gets the rest: 2,6879
    // + 6,814 = 9,5019 is the integral of the reliability for state 1.
    EXPECT_EQ(rowsOf("MSTab", 2, 2), (Rows{{"1.stav", "2.stav"}, {"2,6879", "6,814"}}));
    EXPECT_EQ(rowsOf("FunkceRizika", 2, 2),
              (Rows{{"pro čas t", "[1-exp(-0,2*t)]^2[1-exp(-0,3*t)]^1"}, {"pro čas t= 2", "0,049"}}));
    // The risk of state 2 is 0,0085 at 1,0 and 0,0110 at 1,1, the first tenth to reach 0,01.
    EXPECT_EQ(io.fieldText("KritCas"), "1,1");
    for (const char* control : {"Rn", "Label4", "LimRn", "Label5", "MTab", "Label15", "MSTab", "Label17",
                                "FunkceRizika", "Label19", "Label18", "KritCas"})
        EXPECT_TRUE(io.visible(control)) << control;
    EXPECT_TRUE(io.chartShown());
    // Curve 1 follows the plot state 1, curve 2 the limit function and curve 3 the critical state
    // 2.
    EXPECT_EQ(ys(io.points(1)), (QList<double>{1, 1, 1, 0.99, 0.98}));
    EXPECT_EQ(ys(io.points(2)), (QList<double>{0.28, 0.12, 0.04, 0.02, 0.01}));
    EXPECT_EQ(ys(io.points(3)), (QList<double>{0, 0.01, 0.05, 0.12, 0.21}));
    // Kind 2 dominates through its 0,05 in state 1, and its fraction is its 1 element out of 3.
    EXPECT_EQ(state.DominantKind, 2);
    EXPECT_EQ(state.DominantFraction, Stored(1.0L / 3));
    EXPECT_EQ(state.KindFractions[1], Stored(2.0L / 3));
    EXPECT_EQ(state.KindCountSum, 3);
    // The chain ends with the reliability at t, after the integration's nodes.
    EXPECT_EQ(state.StateReliability[2], FourDecimals(9510));
    EXPECT_FALSE(state.IntensitiesReady);
}

// Each row types one or more fields over a laid-out example; the press ends as the row says, with
// its message (or an error of the number rules and no message), and only a chain that ran to its
// end clears the flag.
TEST_F(ParallelEngineTest, FailurePointsOfPocitej)
{
    const struct {
        const char* name;
        Fields fields;
        // The kind and the message are independent: a press may finish and still report something,
        // as with a critical state that cannot be reached or a permitted risk above 1.
        EngineOutcome::Kind kind;
        QString message;
    } cases[] = {
        {"range no number", {{"CasKresli", "x"}}, EngineOutcome::Refused,
         "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"range too large", {{"CasKresli", "1000000,5"}}, EngineOutcome::Refused,
         "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."},
        {"plot state = states", {{"StavKresli", "3"}}, EngineOutcome::Refused,
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {"counts differ", {{"PocetPrvku", "4"}}, EngineOutcome::Refused, WindowMessages::Parallel::CountsDisagree},
        {"time negative", {{"cas", "-1"}, {"DobaProvozu", "-1"}}, EngineOutcome::Refused, WindowMessages::Parallel::TimeNegative},
        {"operation time negative", {{"DobaProvozu", "-1"}}, EngineOutcome::Refused,
         WindowMessages::Parallel::OperationTimeNegative},
        {"critical state unreachable", {{"KritStav", "3"}}, EngineOutcome::Finished,
         "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet "
         "stavů)!"},
        {"risk never reached", {{"PovoleneRiziko", "1,5"}}, EngineOutcome::Finished,
         kNotFound},
        {"no elements", {{"PocetPrvku", "0"}}, EngineOutcome::Failed, ""},
        {"operation time not whole", {{"DobaProvozu", "10,5"}}, EngineOutcome::Failed, ""},
        {"plot state not whole", {{"StavKresli", "1,5"}}, EngineOutcome::Failed, ""},
    };
    for (const auto& c : cases) {
        // Fresh inputs and state drop the messages and the flag of the row before; without this
        // the single expected message would be joined by earlier ones.
        io = PlainSystemIO();
        state = ParallelState();
        layOutExample(c.fields);
        const EngineOutcome outcome = compute();
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        // An error of the number rules brings its own text in the outcome and shows no message, so
        // the message column of these rows is left empty and not compared.
        if (c.kind == EngineOutcome::Failed) {
            EXPECT_FALSE(outcome.error.isEmpty()) << c.name;
            EXPECT_TRUE(io.messages().isEmpty()) << c.name;
        } else {
            EXPECT_EQ(io.messages(), QStringList{c.message}) << c.name;
        }
        // A refused or failed press leaves the flag set, while a chain that ran to its end clears
        // it even when it reported something on the way.
        EXPECT_EQ(state.IntensitiesReady, c.kind != EngineOutcome::Finished) << c.name;
    }
}

TEST_F(ParallelEngineTest, FailedReadingsEndTheChainWhereTheyHappen)
{
    // No elements: the fractions divide by zero before any result is shown.
    layOutExample({{"PocetPrvku", "0"}});
    // The counts 2 and 1 disagree with 0 elements as well, yet the press fails instead of being
    // refused: the division comes before the comparison of the counts.
    EXPECT_EQ(compute().error, QString("Floating point division by zero"));
    EXPECT_FALSE(io.visible("LimRn"));

    // An operation time that is no whole number: the element times are shown, the system's not.
    io = PlainSystemIO();
    state = ParallelState();
    layOutExample({{"DobaProvozu", "10,5"}});
    EXPECT_EQ(compute().error, QString("'10,5' is not a valid integer value"));
    // The element times do not use the operation time, so they are complete: 1/0,05 - 1/0,3 =
    // 16,667 for kind 2. The reliability grid is still hidden because it follows the system times
    // in the chain.
    EXPECT_TRUE(io.visible("MTab"));
    EXPECT_EQ(io.cellText("MTab", 1, 2), "16,6666666666667");
    EXPECT_FALSE(io.visible("MSTab"));
    EXPECT_FALSE(io.visible("Rn"));

    // A plot state that is no whole number: everything but the curves.
    io = PlainSystemIO();
    state = ParallelState();
    layOutExample({{"StavKresli", "1,5"}});
    // The plot state is first read as a whole number when the curves are due. The critical time is
    // already written and the chart already shown by then, so the chart stays empty.
    EXPECT_EQ(compute().error, QString("'1,5' is not a valid integer value"));
    EXPECT_EQ(io.fieldText("KritCas"), "3,1");
    EXPECT_TRUE(io.chartShown());
    for (int curve = 1; curve <= 3; ++curve)
        EXPECT_TRUE(io.points(curve).isEmpty()) << curve;
}

TEST_F(ParallelEngineTest, ARefusedCriticalStateLeavesTheRiskAndItsCurveOut)
{
    layOutExample({{"KritStav", "3"}});
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    // The risk grid is shown without a value and the critical time stays hidden, yet the chain
    // goes on and draws the other two curves with their five points each.
    EXPECT_TRUE(io.visible("FunkceRizika"));
    EXPECT_EQ(io.cellText("FunkceRizika", 1, 1), "");
    EXPECT_FALSE(io.visible("KritCas"));
    EXPECT_EQ(io.points(1).size(), 5);
    EXPECT_EQ(io.points(2).size(), 5);
    EXPECT_TRUE(io.points(3).isEmpty());
}

// The risk step on its own, where no check of Počítej stands before it.
TEST_F(ParallelEngineTest, RiskStepLimitsOfTheCriticalStateAndThePermittedRisk)
{
    const struct {
        const char* critical;
        const char* permittedRisk;
        QString message;
        const char* risk;
        const char* criticalTime;
    } cases[] = {
        {"-1", "0,01", WindowMessages::Parallel::CriticalNotPositive, "", ""},
        {"3", "0,01", "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být "
                      "menší než počet stavů)!", "", ""},
        {"1", "0,5", "", "0,0031", "21"},
        {"1", "1,5", kNotFound, "0,0031", ""},
        // In state 0 the risk is 0 at every time: never above 0, reached at once when 0 is permitted.
        {"0", "0,01", kNotFound, "0", ""},
        {"0", "0", "", "0", "0,1"},
    };
    for (const auto& c : cases) {
        io = PlainSystemIO();
        state = ParallelState();
        layOutExample();
        // The risk step takes its intensities from the state, so the steps that prepare them run
        // first. Each uses its own engine, and the state links them.
        ASSERT_EQ(RunEngine([this] { engine().SpopocitejQ(); engine().VytvorIntenzity(); }).kind,
                  EngineOutcome::Finished);
        // Typed after the layout, because its checks would refuse a critical state of 0 or -1 and
        // a permitted risk of 0.
        typeFields({{"KritStav", c.critical}, {"PovoleneRiziko", c.permittedRisk}});
        // The step finishes in each row, so a wrong critical state shows in the message and the
        // empty cells, not in the outcome.
        EXPECT_EQ(RunEngine([this] { engine().Riziko(); }).kind, EngineOutcome::Finished) << c.critical;
        EXPECT_EQ(io.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.critical;
        EXPECT_EQ(io.cellText("FunkceRizika", 1, 1), c.risk) << c.critical << " " << c.permittedRisk;
        // With fresh inputs an empty text means that no time was written. The row with 1,5 still
        // shows its risk of 0,0031, so the risk is written even when the search finds nothing.
        EXPECT_EQ(io.fieldText("KritCas"), c.criticalTime) << c.critical << " " << c.permittedRisk;
    }
}

// Each field in turn made wrong: the first check that fails reports, and the flag stays unset.
TEST_F(ParallelEngineTest, LayoutChecksTheFieldsInTheirOrder)
{
    const struct {
        const char* field;
        const char* text;
        QString message;
    } cases[] = {
        {"cas", "x", WindowMessages::Parallel::TimeNotPositive},
        {"DobaProvozu", "0", WindowMessages::Parallel::OperationTimeNotPositive},
        {"PocetPrvku", "-1", WindowMessages::Parallel::ElementsNotPositive},
        {"PocetDruhu", "", WindowMessages::Parallel::KindsNotPositive},
        {"KritStav", "0", WindowMessages::Parallel::CriticalNotPositive},
        {"u", "x", WindowMessages::Parallel::StatesNotPositive},
        {"PovoleneRiziko", "x", WindowMessages::Parallel::RiskNotNumber},
        {"PovoleneRiziko", "0", WindowMessages::Parallel::RiskNotPositive},
    };
    for (const auto& c : cases) {
        io = PlainSystemIO();
        state = ParallelState();
        // The permitted risk is made wrong in each row as a second mistake. The row's own field
        // must be reported before it, and a layout that went on after its first failure would give
        // two messages. For the rows about the risk itself, the second entry repeats the row's
        // text.
        typeExample({{c.field, c.text}, {"PovoleneRiziko", c.field == QString("PovoleneRiziko") ? c.text : "x"}});
        EXPECT_EQ(layOut().kind, EngineOutcome::Refused) << c.field;
        EXPECT_EQ(io.messages(), QStringList{c.message}) << c.field << " = " << c.text;
        EXPECT_FALSE(state.IntensitiesReady) << c.field;
        // A refused layout shows no table, so there is nowhere to type intensities for a system
        // that was not accepted.
        EXPECT_FALSE(io.visible("Tab2")) << c.field;
    }
}

TEST_F(ParallelEngineTest, LayoutOfBothFormsAndTheLargestTables)
{
    const struct {
        bool powerForm;
        const char* kinds;
        const char* states;
        EngineOutcome::Kind kind;
    } cases[] = {
        {false, "1001", "3", EngineOutcome::Refused},  {true, "1001", "3", EngineOutcome::Refused},
        {false, "2", "102", EngineOutcome::Refused},   {false, "1000", "101", EngineOutcome::Finished},
        {true, "1000", "500", EngineOutcome::Finished},  // the a^(u-b) table has no state columns
    };
    for (const auto& c : cases) {
        // The inputs alone are renewed here; the state passes from case to case, so a large layout
        // follows the refused ones on the same state.
        io = PlainSystemIO();
        io.tick("VolbaIntenzit", c.powerForm);
        // The example's 3 elements stay even with 1000 kinds. The layout accepts that, since the
        // counts are first compared when computing.
        typeExample({{"PocetDruhu", c.kinds}, {"u", c.states}});
        EXPECT_EQ(layOut().kind, c.kind) << c.kinds << " " << c.states;
        if (c.kind == EngineOutcome::Refused) {
            EXPECT_EQ(io.messages(), QStringList{"Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a "
                                                 "1000 řádků tabulky."});
            // A refused case has no table to look at, so the checks of visibility and size are
            // skipped.
            continue;
        }
        const QString shown = c.powerForm ? "tabulka" : "Tab2";
        EXPECT_TRUE(io.visible(shown));
        EXPECT_FALSE(io.visible(c.powerForm ? "Tab2" : "tabulka"));
        // One heading row and 1000 kinds, the largest number allowed.
        EXPECT_EQ(io.rowCount(shown), 1001);
    }
    // The inputs of the last case are still in place: its table carries the number of states, 500,
    // as the preset b down to the last row.
    EXPECT_EQ(io.cellText("tabulka", 3, 1000), "500");
    EXPECT_EQ(io.cellText("tabulka", 0, 1), "1.druh prvků");
}

TEST_F(ParallelEngineTest, PowerFormGivesIntensitiesFromAAndB)
{
    io.tick("VolbaIntenzit");
    typeExample();
    ASSERT_EQ(layOut().kind, EngineOutcome::Finished);
    // b is laid out as the number of states; a count of 0 passes in this table.
    io.typeRows("tabulka", {{"3", "2"}, {"0", "4"}});
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    // With b = 3, kind 1 gives 2^(1-3) and kind 2 in state 2 gives 4^(2-3), both 0,25. Powers of
    // two are exact in a double, so no tolerance is needed.
    EXPECT_EQ(state.Intensities[1][1], 0.25);
    EXPECT_EQ(state.Intensities[2][2], 0.25);
    EXPECT_EQ(io.cellText("Rn", 1, 2), "1-{[1-exp(-0,25*t)]^3[1-exp(-0,0625*t)]^0}");
    EXPECT_EQ(io.cellText("MTab", 1, 1), "2");
}

TEST_F(ParallelEngineTest, PowerFormTakesAAndBAsTheDoublesTheWindowKeeps)
{
    // With a held extended these element times would end in ...861, ...208 and ...837.
    io.tick("VolbaIntenzit");
    typeExample({{"PocetPrvku", "6"}, {"PocetDruhu", "3"}, {"u", "41"}});
    ASSERT_EQ(layOut().kind, EngineOutcome::Finished);
    // The counts 1, 2 and 3 make up the 6 elements, and b stays at the preset 41.
    io.typeRows("tabulka", {{"1", "1,0731"}, {"2", "1,1117"}, {"3", "1,0503"}});
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    // For state 1 the time is a^40 - a^39, here 1,0731^39 * 0,0731 = 1,145. The high power
    // magnifies the tiny difference between a double and an extended a until it reaches the
    // printed digits.
    EXPECT_EQ(io.cellText("MTab", 1, 1), "1,1452095917986");
    EXPECT_EQ(io.cellText("MTab", 3, 1), "0,994499541184206");
    EXPECT_EQ(io.cellText("MTab", 1, 2), "6,94336177000834");
}

TEST_F(ParallelEngineTest, ClearingEmptiesTheDataCellsOfBothTables)
{
    layOutExample();
    // Row texts are typed into the table that is not in use as well, to show that clearing reaches
    // both tables whichever form is chosen.
    io.typeRows("tabulka", {{"2", "0,5", "9"}});
    ASSERT_EQ(RunEngine([this] { engine().ClearIntensities(); }).kind, EngineOutcome::Finished);
    // The label in column 0 and the heading row survive; just the cells meant for typing are
    // emptied.
    EXPECT_EQ(io.row("Tab2", 1), (QStringList{"1.druh", "", "", ""}));
    EXPECT_EQ(io.cellText("Tab2", 3, 0), "Počet prvků");
    EXPECT_EQ(io.cellText("tabulka", 3, 1), "");
    // Clearing is not a new layout: the flag stays set.
    EXPECT_TRUE(state.IntensitiesReady);
}

}  // namespace
