// The series-parallel engine without a window: the buttons and steps over plain data.
#include "numbers/NumberRules.h"
#include "support/ExactValues.h"
#include "support/WindowMessages.h"
#include "series_parallel/SeriesParallelEngine.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace Texts = WindowMessages::SeriesParallel;

// The cells 0 … columns − 1 of one row, whatever size the grid was given.
QStringList cells(const PlainSystemIO& io, const QString& grid, int row, int columns)
{
    // A grid can be wider than the part a test looks at, so the caller gives the number of
    // columns; cellText takes the column before the row.
    QStringList texts;
    for (int column = 0; column < columns; ++column)
        texts << io.cellText(grid, column, row);
    return texts;
}

// gtest builds a new object of this class for each test, so io and state start out fresh there;
// within one test they are what one press leaves for the next.
class SeriesParallelEngineTest : public testing::Test {
protected:
    // The same io fills both of the engine's first two arguments, and what the engine changes in
    // state is read back from the member after a press.
    SeriesParallelEngine engine() { return SeriesParallelEngine(io, io, state); }

    EngineOutcome press(void (SeriesParallelEngine::*operation)())
    {
        // The engine is built inside the callback, so no press can lean on something an earlier
        // engine object kept. The outcome tells how the operation ended: Finished, Refused or
        // Failed.
        return RunEngine([this, operation] {
            SeriesParallelEngine running = engine();
            (running.*operation)();
        });
    }

    // The parameters of the worked example: 3 rows of 2 elements, states 0 … 2, t typed as "1,0".
    void typeParameters()
    {
        // Numbers are typed with a decimal comma; a point, as in the "2.0" of the failure table,
        // is refused. With u = 3 the states are 0, 1 and 2, which gives each element kind two
        // intensities.
        for (const auto& [field, text] : QList<std::pair<QString, QString>>{
                 {"PocetRad", "3"}, {"PocetPrvkuVRade", "2"}, {"u", "3"}, {"cas", "1,0"}, {"KritStav", "1"},
                 {"PovoleneRiziko", "0,5"}, {"DobaProvozu", "10"}, {"PocetDruhuRad", "1"}, {"CasKresli", "1"},
                 {"StavKresli", "1"}})
            io.type(field, text);
    }

    // The worked example through both layout moves: one row kind of 3 rows with one element kind,
    // λ(1) = 0,3 and λ(2) = 0,5, a large number of elements in the rows.
    void layOutExample()
    {
        typeParameters();
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // test would go on with a half-filled example.
        ASSERT_EQ(press(&SeriesParallelEngine::LayOutRowKinds).kind, EngineOutcome::Finished);
        // Typed rows start at column 1 of row 1, beside the labels and below the headings: here 3
        // rows of the kind and 1 element kind. The intensity layout reads them, so they must be
        // typed before it.
        io.typeRows("tabulkaRady", {{"3", "1"}});
        ASSERT_EQ(press(&SeriesParallelEngine::LayOutIntensities).kind, EngineOutcome::Finished);
        // The last cell is the number of elements, 2, and has to agree with PocetPrvkuVRade; 3
        // there would bring up a warning.
        io.typeRows("Tab2Intenzity", {{"0,3", "0,5", "2"}});
        io.tick("VelkaSerie");
    }

    EngineOutcome compute() { return press(&SeriesParallelEngine::Compute); }

    PlainSystemIO io;
    SeriesParallelState state;
};

TEST_F(SeriesParallelEngineTest, LayoutMovesWriteTheRowKindsAndTheStateForm)
{
    layOutExample();
    EXPECT_TRUE(io.visible("tabulkaRady"));
    // One heading row and one row for the single row kind.
    EXPECT_EQ(io.rowCount("tabulkaRady"), 2);
    EXPECT_EQ(cells(io, "tabulkaRady", 0, 3),
              (QStringList{"Druh řady", "Počet řad daného druhu", "Počet druhů prvků v řadě"}));
    EXPECT_EQ(io.cellText("tabulkaRady", 0, 1), "1.druh řady");
    EXPECT_TRUE(state.IntensitiesReady);
    EXPECT_TRUE(io.visible("Tab2Intenzity"));
    EXPECT_FALSE(io.visible("TabIntenzity"));
    // The width follows from u: a label, u − 1 = 2 intensities and the element count make 4
    // columns.
    EXPECT_EQ(io.columnCount("Tab2Intenzity"), 4);
    EXPECT_EQ(io.row("Tab2Intenzity", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(io.cell("Tab2Intenzity", 0, 1), "1. druh řady a 1.druh prvku");
}

TEST_F(SeriesParallelEngineTest, WorkedExampleFillsTheResultsAndTheCurves)
{
    layOutExample();
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    EXPECT_TRUE(io.messages().isEmpty());
    // A finished computation uses up the flag, so another press needs the intensity layout again.
    EXPECT_FALSE(state.IntensitiesReady);
    // Λ(1) = 2·0,3 = 0,6, and at t = 1 the reliability is 1 − (1 − e^(−0,6))^3 = 1 − 0,4512^3 =
    // 0,9082.
    EXPECT_EQ(cells(io, "Rn", 2, 3), (QStringList{"1", "1-{[1-exp(-0,6*t)]^3}", "0,9082"}));
    EXPECT_EQ(cells(io, "Rn", 3, 3), (QStringList{"2", "1-{[1-exp(-1*t)]^3}", "0,7474"}));
    EXPECT_EQ(cells(io, "LimRn", 0, 4), (QStringList{"Stav", "Čas t", "Čas t= 1,0", "T"}));
    EXPECT_EQ(cells(io, "LimRn", 1, 4), (QStringList{"0", "1", "1", "1,0"}));
    // The last column is the normalised time, t·2·0,3 = 0,6 for state 1, while the limit beside it
    // is taken at t = 1 itself: 1 − (1 − e^(−1))^3 = 0,7474.
    EXPECT_EQ(cells(io, "LimRn", 2, 4), (QStringList{"1", "1-(1-exp(-1*t))^3", "0,7474", "0,6"}));
    EXPECT_EQ(io.row("MTab", 0), (QStringList{"", "stav 1", "stav 2"}));
    // State 2 lasts 1/0,5 = 2 on average; state 1 gets the rest, 1/0,3 − 1/0,5 = 1,3333.
    EXPECT_EQ(io.row("MTab", 1), (QStringList{"1. řada a 1.druh prvku", "1,3333", "2"}));
    EXPECT_EQ(cells(io, "MSTab", 0, 3), (QStringList{"1.stav", "2.stav", ""}));
    EXPECT_EQ(io.columnCount("MSTab"), 3);
    EXPECT_EQ(cells(io, "FunkceRizika", 0, 2), (QStringList{"pro čas t", "[1-exp(-0,6*t)]^3"}));
    // The risk is the complement of the reliability in state 1: 1 − 0,9082 = 0,0918.
    EXPECT_EQ(cells(io, "FunkceRizika", 1, 2), (QStringList{"pro čas t= 1,0", "0,0918"}));
    // (1 − e^(−0,6·t))^3 reaches the permitted 0,5 at about t = 2,6307. The expected time is
    // slightly later, so the solved equation can't stand in for this value.
    EXPECT_EQ(io.fieldText("KritCas"), "2,632");
    for (const char* control : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas", "Label4", "Label5",
                                "Label15", "Label17", "Label18", "Label19"})
        EXPECT_TRUE(io.visible(control)) << control;
    EXPECT_TRUE(io.chartShown());
    // The plot range of 1 is covered by 100 points 0,01 apart, which puts index 50 at t = 0,5.
    EXPECT_EQ(io.points(1).size(), 100);
    EXPECT_EQ(io.points(2).size(), 100);
    EXPECT_EQ(io.points(3).size(), 10);
    // 1 − (1 − e^(−0,3))^3 at t = 0,5, to 4 decimals.
    EXPECT_EQ(io.points(1)[50].y(), FourDecimals(9826));
    // The arrays of the state count kinds and states from 1. All 3 rows belong to row kind 1 and
    // both elements to element kind 1, so each fraction is exactly 1.
    EXPECT_EQ(state.RowFractions[1], 1.0);
    EXPECT_EQ(state.ElementFractions[1][1], 1.0);
    // Compared bit for bit, so the expected product is formed in extended precision and stored
    // once.
    EXPECT_EQ(state.RowIntensities[1][1], Stored(2.0L * 0.3));
    EXPECT_EQ(state.RowIntensities[1][2], Stored(2.0L * 0.5));
    EXPECT_EQ(state.RowTotal, 3);
    EXPECT_EQ(state.ElementTotal, 2);
    // 1/0,3 − 1/0,5 unrounded in the module, to 4 decimals in the grid.
    EXPECT_EQ(state.ElementSojournTimes[1][1], Stored(static_cast<long double>(Stored(1.0L / 0.3)) - Stored(1.0L / 0.5)));
    // The integrals come from the integration nodes, which the closed form only approaches.
    EXPECT_NEAR(state.SystemSojournTimes[1], 3.0432 - 1.8332, 2e-4);
}

TEST_F(SeriesParallelEngineTest, SmallNumberOfElementsShiftsTheNormalisedTime)
{
    layOutExample();
    // The large case is unticked first because the two boxes exclude each other: with both ticked
    // the computation is refused with NoSystemType.
    io.tick("VelkaSerie", false);
    io.tick("MalaSerie");
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    // The small case subtracts ln 3 = 1,0986 from the normalised time: 0,6 − 1,0986 = −0,4986 for
    // state 1 and 1 − 1,0986 = −0,0986 for state 2. The limit no longer depends on the state: 1 −
    // exp(−e^(−1)) = 0,3078.
    EXPECT_EQ(cells(io, "LimRn", 2, 4), (QStringList{"1", "1-exp(-1*exp(-t))", "0,3078", "-0,4986"}));
    EXPECT_EQ(cells(io, "LimRn", 3, 4), (QStringList{"2", "1-exp(-1*exp(-t))", "0,3078", "-0,0986"}));
    // An ASSERT, since the next check indexes into the points.
    ASSERT_EQ(io.points(2).size(), 100);
    // The small case's limit curve is drawn unrounded.
    EXPECT_NE(io.points(2)[1].y(), RoundTo(io.points(2)[1].y(), -4));
}

// Each row breaks one input of a laid-out example; the press ends with that message or error.
TEST_F(SeriesParallelEngineTest, FailurePointsOfPocitej)
{
    // A box alone does not mean a refusal: a Finished press may leave a warning box, and a Failed
    // one leaves no box but its text in the outcome's error.
    const struct {
        std::function<void(PlainSystemIO&)> breakIt;
        EngineOutcome::Kind kind;
        QString message;  // the box shown, or the text of the failed reading
    } cases[] = {
        {[](PlainSystemIO& io) { io.tick("MalaSerie"); }, EngineOutcome::Refused, Texts::NoSystemType},
        {[](PlainSystemIO& io) { io.typeCell("tabulkaRady", 2, 1, "1,5"); }, EngineOutcome::Failed,
         "'1,5' is not a valid integer value"},
        {[](PlainSystemIO& io) { io.type("CasKresli", "x"); }, EngineOutcome::Refused, WindowMessages::SeriesParallel::RangeNotNumber},
        {[](PlainSystemIO& io) { io.type("CasKresli", "20000"); }, EngineOutcome::Refused, kPlotTooLarge},
        {[](PlainSystemIO& io) { io.type("StavKresli", "3"); }, EngineOutcome::Refused, kPlotStateOutside},
        {[](PlainSystemIO& io) { io.typeCell("Tab2Intenzity", 3, 1, "2.0"); }, EngineOutcome::Refused,
         Texts::CellsNotNumbers},
        {[](PlainSystemIO& io) { io.type("PocetRad", "4"); }, EngineOutcome::Refused, Texts::RowsDisagree},
        {[](PlainSystemIO& io) { io.typeCell("Tab2Intenzity", 2, 1, "0"); }, EngineOutcome::Refused,
         Texts::IntensityNotPositive},
        // Warnings: the chain goes on to its end.
        {[](PlainSystemIO& io) { io.typeCell("Tab2Intenzity", 3, 1, "3"); }, EngineOutcome::Finished,
         Texts::ElementsDisagree},
        {[](PlainSystemIO& io) { io.type("KritStav", "3"); }, EngineOutcome::Finished, kUnreachable},
        {[](PlainSystemIO& io) { io.type("KritStav", "0"); }, EngineOutcome::Finished,
         kCriticalNotPositive},
        // The plotted state is read as a whole number where the first curve is drawn.
        {[](PlainSystemIO& io) { io.type("StavKresli", "1,5"); }, EngineOutcome::Failed,
         "'1,5' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        // Both are replaced so that neither a break nor a message of the case before reaches this
        // one.
        io = PlainSystemIO();
        state = SeriesParallelState();
        layOutExample();
        // The break comes after both layouts, which would otherwise be the ones to meet the bad
        // input.
        c.breakIt(io);
        const EngineOutcome outcome = compute();
        EXPECT_EQ(outcome.kind, c.kind) << c.message.toStdString();
        if (c.kind == EngineOutcome::Failed) {
            EXPECT_EQ(outcome.error, c.message);
            EXPECT_TRUE(io.messages().isEmpty()) << c.message.toStdString();
        } else {
            EXPECT_EQ(io.messages(), QStringList{c.message});
        }
        // Only a chain that ran to its end clears the flag; a refused press shows no result.
        EXPECT_EQ(state.IntensitiesReady, c.kind != EngineOutcome::Finished) << c.message.toStdString();
        // Failed cases are left out, because a reading may fail part-way through the chain: a
        // plotted state of 1,5 lies in the permitted range and fails only where a whole number is
        // needed.
        if (c.kind == EngineOutcome::Refused)
            EXPECT_FALSE(io.visible("LimRn")) << c.message.toStdString();
    }
}

TEST_F(SeriesParallelEngineTest, PocitejBeforeTheIntensityLayoutIsRefused)
{
    layOutExample();
    // The tables stay filled and only the flag is taken back, so the refusal can come from nothing
    // but the flag.
    state.IntensitiesReady = false;
    EXPECT_EQ(compute().kind, EngineOutcome::Refused);
    EXPECT_EQ(io.messages(), QStringList{Texts::NotLaidOut});
    EXPECT_FALSE(io.visible("Rn"));
    EXPECT_FALSE(io.chartShown());
}

// The checks of the first move in their order: with every field from one on broken, the first of
// them is the one reported.
TEST_F(SeriesParallelEngineTest, RowKindLayoutChecksInItsOrder)
{
    const struct {
        // A field may be listed more than once, as "x" for the check that it is a number and as
        // "0" for the later check of its size.
        const char* field;
        const char* text;
        QString message;
    } checks[] = {
        {"cas", "x", Texts::TimeNotNumber},
        {"DobaProvozu", "x", Texts::OperationNotNumber},
        {"PocetRad", "x", Texts::RowsNotNumber},
        {"PocetPrvkuVRade", "x", Texts::ElementsNotNumber},
        {"KritStav", "x", Texts::CriticalNotNumber},
        {"u", "x", Texts::StatesNotNumber},
        {"PovoleneRiziko", "x", Texts::RiskWrong},
        {"PocetDruhuRad", "x", Texts::KindsNotNumber},
        {"PocetDruhuRad", "0", Texts::KindsNotPositive},
        {"cas", "0", Texts::TimeNotPositive},
        {"u", "0", Texts::StatesNotPositive},
        {"PovoleneRiziko", "0", Texts::RiskWrong},
        {"PovoleneRiziko", "1", Texts::RiskWrong},
        {"KritStav", "0", Texts::CriticalNotPositive},
        {"PocetPrvkuVRade", "0", Texts::ElementsNotPositive},
        {"PocetRad", "0", Texts::RowsNotPositive},
        {"DobaProvozu", "0", Texts::OperationNotPositive},
    };
    const int count = int(std::size(checks));
    // Round 0 breaks all the listed fields and the last round only DobaProvozu. From the second
    // "cas" entry on, every field holds a readable number, so the size checks are reached.
    for (int c = 0; c < count; ++c) {
        io = PlainSystemIO();
        typeParameters();
        // Later breaks first, so that a field broken twice keeps the earlier, stronger break.
        for (int later = count - 1; later >= c; --later)
            io.type(checks[later].field, checks[later].text);
        EXPECT_EQ(press(&SeriesParallelEngine::LayOutRowKinds).kind, EngineOutcome::Refused) << "check " << c;
        EXPECT_EQ(io.messages(), QStringList{checks[c].message}) << "check " << c;
        EXPECT_FALSE(io.visible("tabulkaRady")) << "check " << c;
    }
}

TEST_F(SeriesParallelEngineTest, IntensityLayoutRefusesRowKindsThatAreNotPositiveAndStillSetsTheFlag)
{
    // A zero count, a text that is no number, and a row left empty.
    for (const QStringList& rowKind : {QStringList{"0", "1"}, QStringList{"3", "x"}, QStringList{"", ""}}) {
        io = PlainSystemIO();
        // Without a fresh state the flag set in one round would still be true in the next, and the
        // check of it below would prove nothing.
        state = SeriesParallelState();
        typeParameters();
        ASSERT_EQ(press(&SeriesParallelEngine::LayOutRowKinds).kind, EngineOutcome::Finished);
        io.typeRows("tabulkaRady", {rowKind});
        EXPECT_EQ(press(&SeriesParallelEngine::LayOutIntensities).kind, EngineOutcome::Refused);
        EXPECT_EQ(io.messages(), QStringList{Texts::RowKindsWrong});
        // The flag therefore does not tell that an intensity table was shown.
        EXPECT_TRUE(state.IntensitiesReady);
        EXPECT_FALSE(io.visible("Tab2Intenzity"));
    }
}

TEST_F(SeriesParallelEngineTest, PowerFormPrefillsBAndComputesPowersOfA)
{
    typeParameters();
    ASSERT_EQ(press(&SeriesParallelEngine::LayOutRowKinds).kind, EngineOutcome::Finished);
    io.typeRows("tabulkaRady", {{"3", "2"}});
    // The box chooses which of the two tables is laid out, so it must be ticked before the press.
    io.tick("VolbaIntenzit");
    ASSERT_EQ(press(&SeriesParallelEngine::LayOutIntensities).kind, EngineOutcome::Finished);
    EXPECT_TRUE(io.visible("TabIntenzity"));
    EXPECT_FALSE(io.visible("Tab2Intenzity"));
    EXPECT_EQ(cells(io, "TabIntenzity", 0, 4), (QStringList{"", "a", "b", "Počet prvků"}));
    // Only b is filled in beforehand; a and the element count are left for the user.
    EXPECT_EQ(cells(io, "TabIntenzity", 2, 4), (QStringList{"1. druh řady a 2.druh prvku", "", "3", ""}));
    // λ(s) = 3^(s−3): 1/9 and 1/3; the second element kind has no elements and adds nothing.
    io.typeRows("TabIntenzity", {{"3", "3", "2"}, {"5", "1", "0"}});
    io.tick("VelkaSerie");
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    EXPECT_EQ(state.Intensities[1][1], Stored(1.0L / 9));
    // The second element kind has λ(2) = 5^(2−1) = 5.
    EXPECT_EQ(state.Intensities[2][2], 5.0);
    // Λ(1) = 2/9 is shortened to 0,22 in the text only: the value uses it unrounded, since 0,22
    // itself would give 0,9923.
    EXPECT_EQ(cells(io, "Rn", 2, 3), (QStringList{"1", "1-{[1-exp(-0,22*t)]^3}", "0,9921"}));
    // A kind without elements still gets its own times: λ(1) = 1 and λ(2) = 5 give 1 − 1/5 = 0,8
    // and 1/5 = 0,2.
    EXPECT_EQ(io.row("MTab", 2), (QStringList{"1. řada a 2.druh prvku", "0,8", "0,2"}));
}

TEST_F(SeriesParallelEngineTest, IntensityTablesPastTheLargestAreRefused)
{
    typeParameters();
    io.type("PocetDruhuRad", "2");
    ASSERT_EQ(press(&SeriesParallelEngine::LayOutRowKinds).kind, EngineOutcome::Finished);
    // The intensity table has one row for each pair of row kind and element kind, so the two kinds
    // add up to 600 + 401 = 1001 rows. The row counts 2 + 1 match the 3 rows typed.
    io.typeRows("tabulkaRady", {{"2", "600"}, {"1", "401"}});
    for (bool powerForm : {false, true}) {
        // The second round presses on the same io, so the first round's message has to go before
        // the list is compared.
        io.forgetMessages();
        io.tick("VolbaIntenzit", powerForm);
        EXPECT_EQ(press(&SeriesParallelEngine::LayOutIntensities).kind, EngineOutcome::Refused) << powerForm;
        EXPECT_EQ(io.messages(), QStringList{kTableTooLarge}) << powerForm;
    }
}

TEST_F(SeriesParallelEngineTest, ClearingEmptiesBothTablesUpToTheirColumns)
{
    layOutExample();
    // This table was never laid out, which is why its label cell stays empty below; it is filled
    // to show that clearing reaches both tables, not just the chosen one.
    io.typeRows("TabIntenzity", {{"2", "1", "2"}});
    io.type("u", "2");
    ASSERT_EQ(press(&SeriesParallelEngine::ClearIntensities).kind, EngineOutcome::Finished);
    // U = 2 reaches columns 1 and 2 only: the element counts stay.
    EXPECT_EQ(cells(io, "Tab2Intenzity", 1, 4), (QStringList{"1. druh řady a 1.druh prvku", "", "", "2"}));
    EXPECT_EQ(cells(io, "TabIntenzity", 1, 4), (QStringList{"", "", "", "2"}));
    // With u = 4 the clearing reaches column 3, where the element counts stand, and so empties
    // them too.
    io.type("u", "4");
    ASSERT_EQ(press(&SeriesParallelEngine::ClearIntensities).kind, EngineOutcome::Finished);
    EXPECT_EQ(cells(io, "TabIntenzity", 1, 4), (QStringList{"", "", "", ""}));
    // The heading row is spared even in a column that was cleared.
    EXPECT_EQ(io.cellText("Tab2Intenzity", 3, 0), "Počet prvků");
}

TEST_F(SeriesParallelEngineTest, NoKindsOfRowsIsRefusedBeforeTheChain)
{
    layOutExample();
    io.type("PocetDruhuRad", "0");
    // With no row kinds the rows add up to 0, so 0 is typed here as well; a disagreement of the
    // row totals then can't be what refuses the press.
    io.type("PocetRad", "0");
    EXPECT_EQ(compute().kind, EngineOutcome::Refused);
    EXPECT_EQ(io.messages(), QStringList{Texts::KindsNotPositive});
}

}  // namespace
