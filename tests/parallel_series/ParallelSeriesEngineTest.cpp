// The parallel-series engine without a window: the layouts, "Počítej" and the steps over plain
// data.
#include "numbers/NumberRules.h"
#include "support/ExactValues.h"
#include "support/WindowMessages.h"
#include "parallel_series/ParallelSeriesEngine.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rounds before writing, so a result is compared as the exact text of a grid cell: 0.90074 becomes
// 0,9007.
QString Shown(long double value) { return FloatToStr(RoundTo(value, -4)); }

// The first `columns` cells of a row, for the grids whose width the window gives and the engine
// leaves alone.
QStringList Cells(const PlainSystemIO& io, const QString& grid, int row, int columns)
{
    // Read cell by cell instead of through row(), because the trailing columns of these grids are
    // not what the test is about and a whole-row comparison would depend on their number.
    QStringList texts;
    for (int c = 0; c < columns; ++c)
        texts << io.cellText(grid, c, row);
    return texts;
}

// R(t) of one kind of k subsystems with element kinds (intensity, count), straight from the formula.
double OneKindReliability(double k, const QList<std::pair<double, double>>& elements, double t)
{
    // For k = 3, elements {0.5, 2} and {0.25, 1} and t = 1 the product is 0.3935^2 * 0.2212 =
    // 0.0342, and (1 - 0.0342)^3 gives 0.9007. The casts keep the work in long double until the
    // return, so that rounding here does not disturb the four decimals compared.
    long double product = 1;
    for (const auto& [lambda, count] : elements)
        product *= std::pow(1 - std::exp(-static_cast<long double>(lambda) * t), static_cast<long double>(count));
    return static_cast<double>(std::pow(1 - product, static_cast<long double>(k)));
}

// Plain data stands in for the window: io takes both interface arguments of the engine, and the
// tests read the results back from io and state. Both members are new for each test, since
// googletest builds a new fixture object every time.
class ParallelSeriesEngineTest : public testing::Test {
protected:
    // A new engine for every press, so whatever one press leaves for the next has to live in io or
    // in state.
    ParallelSeriesEngine engine() { return ParallelSeriesEngine(io, io, state); }

    // RunEngine turns the way the operation ended into an outcome that a test can compare:
    // Finished, Refused or Failed. An operation can finish and still have left a message in io, so
    // tests that care check both.
    EngineOutcome press(void (ParallelSeriesEngine::*operation)())
    {
        return RunEngine([this, operation] {
            ParallelSeriesEngine e = engine();
            (e.*operation)();
        });
    }

    // The example: one kind of 3 subsystems of 3 elements, whose two element kinds have the
    // intensities 0,5 and 0,25 and 2 and 1 elements; two states.
    void typeParameters()
    {
        // Everything is typed as text with a decimal comma, as a user would enter it. The kind
        // rows and element counts typed later have to add up to the 3 subsystems and 3 elements
        // given here, or Compute reports a differing sum.
        for (const auto& [field, text] : QList<std::pair<QString, QString>>{
                 {"PocetPodsystemu", "3"}, {"PocetPrvkuVPodsystemu", "3"}, {"u", "2"}, {"cas", "1"},
                 {"KritStav", "1"}, {"PovoleneRiziko", "0,5"}, {"DobaProvozu", "10"},
                 {"PocetDruhuPodsystemu", "1"}, {"CasKresli", "1"}, {"StavKresli", "1"}})
            io.type(field, text);
    }

    void layOutExample()
    {
        // The order is fixed: the kind layout prepares tabulkaRady, the intensity layout reads its
        // rows to size Tab2Intenzity, and only then are there labelled rows to fill. An ASSERT in
        // this helper leaves only the helper, so the calling test carries on after a failed
        // layout.
        typeParameters();
        ASSERT_EQ(press(&ParallelSeriesEngine::LayOutSubsystemKinds).kind, EngineOutcome::Finished);
        io.typeRows("tabulkaRady", {{"3", "2"}});
        ASSERT_EQ(press(&ParallelSeriesEngine::LayOutIntensityTable).kind, EngineOutcome::Finished);
        io.typeRows("Tab2Intenzity", {{"0,5", "2"}, {"0,25", "1"}});
        io.tick("MalaSerie");
    }

    EngineOutcome compute() { return press(&ParallelSeriesEngine::Compute); }

    PlainSystemIO io;
    ParallelSeriesState state;
};

TEST_F(ParallelSeriesEngineTest, LayoutsWriteTheKindTableAndTheIntensityTable)
{
    layOutExample();
    EXPECT_TRUE(io.visible("tabulkaRady"));
    EXPECT_EQ(Cells(io, "tabulkaRady", 0, 3),
              (QStringList{"Druh podsystému", "Počet podsystémů daného druhu", "Počet druhů prvků v podsystému"}));
    EXPECT_EQ(io.cellText("tabulkaRady", 0, 1), "1.druh podsystému");
    EXPECT_TRUE(state.IntensitiesReady);
    EXPECT_TRUE(io.visible("Tab2Intenzity"));
    EXPECT_FALSE(io.visible("TabIntenzity"));
    // Three rows are the heading and one for each of the two element kinds. Three columns are the
    // label, one intensity for the single state above 0, and the element count.
    EXPECT_EQ(io.rowCount("Tab2Intenzity"), 3);
    EXPECT_EQ(io.columnCount("Tab2Intenzity"), 3);
    EXPECT_EQ(io.row("Tab2Intenzity", 0), (QStringList{"", "z 1do 0", "Počet prvků"}));
    EXPECT_EQ(io.cell("Tab2Intenzity", 0, 2), "1. druh podsystému a 2.druh prvku");
}

TEST_F(ParallelSeriesEngineTest, ExampleFillsEveryResultAndTheThreeCurves)
{
    layOutExample();
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    EXPECT_TRUE(io.messages().isEmpty());
    // A finished run uses up the layout, so a second Compute needs LayOutIntensityTable again.
    EXPECT_FALSE(state.IntensitiesReady);
    // About 0.9007. It is expected twice: as the reliability of state 1, which stands in row 2
    // because row 1 belongs to state 0, and as its complement 0,0993 in the risk grid.
    const double r1 = OneKindReliability(3, {{0.5, 2}, {0.25, 1}}, 1);
    EXPECT_EQ(Cells(io, "Rn", 2, 3), (QStringList{"1", "[1-(1-exp(-0,5*t))^2(1-exp(-0,25*t))^1]^3", Shown(r1)}));
    // One kind: L = 1, and the exponent is the element count as typed.
    EXPECT_EQ(io.cellText("LimRn", 1, 2), "exp(-1*t^3)");
    EXPECT_EQ(io.cellText("LimRn", 2, 2), Shown(std::exp(-1.0)));
    // With two states there is no higher state to subtract, so the times are the plain inverses
    // 1/0,5 = 2 and 1/0,25 = 4.
    EXPECT_EQ(io.row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "2"}));
    EXPECT_EQ(io.row("MTab", 2), (QStringList{"1. řada a 2.druh prvku", "4"}));
    EXPECT_EQ(io.cellText("MSTab", 0, 0), "1.stav");
    EXPECT_GT(state.SystemSojournTimes[1], 0);
    EXPECT_EQ(Cells(io, "FunkceRizika", 1, 2), (QStringList{"pro čas t= 1", Shown(1.0L - r1)}));
    EXPECT_TRUE(io.visible("KritCas"));
    EXPECT_FALSE(io.fieldText("KritCas").isEmpty());
    for (const char* control : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "Label4", "Label5", "Label15",
                                "Label17", "Label18", "Label19"})
        EXPECT_TRUE(io.visible(control)) << control;
    EXPECT_TRUE(io.chartShown());
    // Below a range of 1: the fine curves step by 0,01, the risk curve by 0,1.
    EXPECT_EQ(io.points(1).size(), 100);
    EXPECT_EQ(io.points(2).size(), 100);
    EXPECT_EQ(io.points(3).size(), 10);
    // All 3 of the 3 subsystems are of kind 1, and 2 of the 3 elements in each are of element kind
    // 1. Intensities is indexed by table row first and state second, so [2][1] is the 0,25 typed
    // in the second row.
    EXPECT_EQ(state.SubsystemFractions[1], 1.0);
    EXPECT_EQ(state.ElementFractions[1][1], Stored(2.0L / 3));
    EXPECT_EQ(state.Intensities[2][1], 0.25);
}

// Each row breaks one input of a laid-out example; the press ends with that message or error.
TEST_F(ParallelSeriesEngineTest, FailurePointsOfPocitej)
{
    // Three endings are told apart. Refused stops the chain with one message, Finished with a
    // message means that a step complained and the chain still ran to its end, and Failed carries
    // its text in the outcome and not in io.messages(). The sum rows show the second: the kind
    // table still adds up to 3 when the field says 4.
    const struct {
        const char* field;
        const char* text;
        EngineOutcome::Kind kind;
        QString message;
    } cases[] = {
        {"CasKresli", "x", EngineOutcome::Refused, WindowMessages::ParallelSeries::RangeNotNumber},
        {"CasKresli", "10000,01", EngineOutcome::Refused, kPlotTooLarge},
        {"StavKresli", "2", EngineOutcome::Refused, kPlotStateOutside},
        {"PocetDruhuPodsystemu", "0", EngineOutcome::Refused, WindowMessages::ParallelSeries::KindsNotPositive},
        // The cells past the laid-out table are read too.
        {"u", "102", EngineOutcome::Refused, WindowMessages::ParallelSeries::CellsNotNumbers},
        {"KritStav", "2", EngineOutcome::Finished, kUnreachable},
        {"KritStav", "0", EngineOutcome::Finished, kCriticalNotPositive},
        {"PocetPodsystemu", "4", EngineOutcome::Finished, WindowMessages::ParallelSeries::SubsystemSumDiffers},
        {"PocetPrvkuVPodsystemu", "4", EngineOutcome::Finished, WindowMessages::ParallelSeries::ElementSumDiffers},
        {"StavKresli", "1,5", EngineOutcome::Failed, ""},
    };
    for (const auto& c : cases) {
        // Fresh data for each case, because messages would otherwise pile up and the flag of the
        // previous case would carry over. The bad text is typed after the layouts, so that Compute
        // is the operation that meets it.
        io = PlainSystemIO();
        state = ParallelSeriesState();
        layOutExample();
        io.type(c.field, c.text);
        const EngineOutcome outcome = compute();
        EXPECT_EQ(outcome.kind, c.kind) << c.field << " = " << c.text;
        if (c.kind == EngineOutcome::Failed) {
            EXPECT_FALSE(outcome.error.isEmpty()) << c.field;
        } else {
            EXPECT_EQ(io.messages(), QStringList{c.message}) << c.field << " = " << c.text;
        }
        // Only a chain that ran to its end clears the flag.
        EXPECT_EQ(state.IntensitiesReady, c.kind != EngineOutcome::Finished) << c.field;
    }
}

TEST_F(ParallelSeriesEngineTest, PocitejChecksTheLimitCaseFirstAndTheLayoutAfterTheCells)
{
    // The example already has MalaSerie ticked, so ticking VelkaSerie as well leaves no single
    // limit case. The range is broken too, yet only one message is expected, which shows that the
    // limit case is looked at first and that a refusal ends the press.
    layOutExample();
    io.tick("VelkaSerie");
    io.type("CasKresli", "x");
    EXPECT_EQ(compute().kind, EngineOutcome::Refused);
    EXPECT_EQ(io.messages(), QStringList{WindowMessages::ParallelSeries::NoLimitCase});

    io.forgetMessages();
    io.tick("VelkaSerie", false);
    io.type("CasKresli", "1");
    // Every input is valid again and only the flag is taken away by hand, so the refusal can come
    // from nothing else. Rn staying hidden shows that no result step has run.
    state.IntensitiesReady = false;
    EXPECT_EQ(compute().kind, EngineOutcome::Refused);
    EXPECT_EQ(io.messages(), QStringList{WindowMessages::ParallelSeries::NotLaidOut});
    EXPECT_FALSE(io.visible("Rn"));
}

// The flag is set before anything is read, so a layout that fails still counts as done.
TEST_F(ParallelSeriesEngineTest, IntensityLayoutSetsTheFlagEvenWhenItFails)
{
    // An empty cell ends as an error without a message, while text that is no number is refused
    // with one. The row with 1001 element kinds is one more than the 1000 that the sojourn tests
    // lay out successfully.
    const struct {
        QList<QStringList> rows;
        EngineOutcome::Kind kind;
        QString message;
    } cases[] = {
        {{{"", ""}}, EngineOutcome::Failed, ""},
        {{{"x", "1"}}, EngineOutcome::Refused, WindowMessages::ParallelSeries::KindRowNotNumber},
        {{{"0", "1"}}, EngineOutcome::Refused, WindowMessages::ParallelSeries::KindRowNotPositive},
        {{{"1", "1001"}}, EngineOutcome::Refused, kTableTooLarge},
        {{{"1", "2"}}, EngineOutcome::Finished, ""},
    };
    for (const auto& c : cases) {
        io = PlainSystemIO();
        state = ParallelSeriesState();
        typeParameters();
        io.typeRows("tabulkaRady", c.rows);
        const EngineOutcome outcome = press(&ParallelSeriesEngine::LayOutIntensityTable);
        EXPECT_EQ(outcome.kind, c.kind) << c.rows[0].join('|').toStdString();
        EXPECT_EQ(io.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_TRUE(state.IntensitiesReady);
        // The flag is set in every case, but the table appears only when the layout finished, so
        // the two must not be taken for the same sign.
        EXPECT_EQ(io.visible("Tab2Intenzity"), c.kind == EngineOutcome::Finished);
    }
}

TEST_F(ParallelSeriesEngineTest, PowerFormPrefillsBAndComputesPowersOfA)
{
    typeParameters();
    // Three states make the laid-out b equal to 3, which tells it apart from the 2 states of the
    // other tests.
    io.type("u", "3");
    ASSERT_EQ(press(&ParallelSeriesEngine::LayOutSubsystemKinds).kind, EngineOutcome::Finished);
    io.typeRows("tabulkaRady", {{"3", "2"}});
    io.tick("VolbaIntenzit");
    ASSERT_EQ(press(&ParallelSeriesEngine::LayOutIntensityTable).kind, EngineOutcome::Finished);
    EXPECT_TRUE(io.visible("TabIntenzity"));
    EXPECT_FALSE(io.visible("Tab2Intenzity"));
    EXPECT_EQ(Cells(io, "TabIntenzity", 0, 4), (QStringList{"", "a", "b", "Počet prvků"}));
    EXPECT_EQ(Cells(io, "TabIntenzity", 1, 4), (QStringList{"1. druh podsystému a 1.druh prvku", "", "3", ""}));
    // The rows are a, b and the element count. The second row replaces the laid-out b = 3 by 2, so
    // both a kept and a changed b go through Compute.
    io.typeRows("TabIntenzity", {{"2", "3", "2"}, {"4", "2", "1"}});
    io.tick("MalaSerie");
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    // 2^(1-3), 2^(2-3); 4^(1-2), 4^(2-2).
    EXPECT_EQ(state.Intensities[1][1], 0.25);
    EXPECT_EQ(state.Intensities[1][2], 0.5);
    EXPECT_EQ(state.Intensities[2][1], 0.25);
    EXPECT_EQ(state.Intensities[2][2], 1.0);
    // Row 3 belongs to state 2, whose intensities are 0,5 and 1. A whole number is written without
    // decimals, hence exp(-1*t).
    EXPECT_EQ(io.cellText("Rn", 1, 3), "[1-(1-exp(-0,5*t))^2(1-exp(-1*t))^1]^3");
}

// The large case: the kind is represented by its element kind of the larger intensity in state
// 1, a(c) = ln(n)/Λ(c) and b(c) = 1/Λ(c).
TEST_F(ParallelSeriesEngineTest, LargeCaseOfTheExample)
{
    // The example ticks the small case, which has to be cleared first, because two ticked cases
    // are refused.
    layOutExample();
    io.tick("MalaSerie", false);
    io.tick("VelkaSerie");
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    EXPECT_EQ(io.cellText("LimRn", 1, 2), "[1-exp(-exp(-t))]^3");
    // The second column is the limit formula taken at t = 1: (1 - exp(-0.3679))^3 is about 0.0292.
    EXPECT_EQ(io.cellText("LimRn", 2, 2), Shown(std::pow(1 - std::exp(-std::exp(-1.0)), 3)));
    // The third column holds the normalised time (t - a)/b. With Λ = 0,5 and n = 3, a is 2.1972
    // and b is 2, so t = 1 gives -0,5986.
    EXPECT_EQ(io.cellText("LimRn", 3, 2), Shown((1 - std::log(3.0) / 0.5) / 2));
}

TEST_F(ParallelSeriesEngineTest, ClearingEmptiesBothTablesAndKeepsTheLabels)
{
    // The rows must hold typed values first: row 1 has 0,5 and 2, and after clearing only its
    // label is left.
    layOutExample();
    EXPECT_EQ(press(&ParallelSeriesEngine::ClearIntensities).kind, EngineOutcome::Finished);
    EXPECT_EQ(io.row("Tab2Intenzity", 1), (QStringList{"1. druh podsystému a 1.druh prvku", "", ""}));
    EXPECT_EQ(io.cell("Tab2Intenzity", 2, 0), "Počet prvků");
}

}  // namespace
