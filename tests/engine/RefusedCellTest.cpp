// A check that refuses one cell of a table points the user at that cell once the message has
// been read: every system's cell checks, one worked example each with one cell spoilt.
#include "parallel/ParallelEngine.h"
#include "support/WindowMessages.h"
#include "parallel_series/ParallelSeriesEngine.h"
#include "series/SeriesEngine.h"
#include "series_parallel/SeriesParallelEngine.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Fields = QList<std::pair<QString, QString>>;

// Types the fields in the order listed.
void TypeFields(PlainSystemIO& io, const Fields& fields)
{
    for (const auto& [field, text] : fields)
        io.type(field, text);
}

// Each system's engine over the same plain data, with its own module state.
struct Systems {
    // Shared by the four engines, each of which takes it for two of its arguments. What one press
    // lays out or the test types is there for the next press.
    PlainSystemIO io;
    // The states are kept here because the engines below are temporary: the one that lays out a
    // table is gone before another computes from it.
    SeriesState series;
    ParallelState parallel;
    SeriesParallelState seriesParallel;
    ParallelSeriesState parallelSeries;

    // Builds a new engine for every call, holding on to this object's IO and state, so the Systems
    // object must outlive it.
    SeriesEngine seriesEngine() { return SeriesEngine(io, io, series); }
    ParallelEngine parallelEngine() { return ParallelEngine(io, io, parallel); }
    SeriesParallelEngine seriesParallelEngine() { return SeriesParallelEngine(io, io, seriesParallel); }
    ParallelSeriesEngine parallelSeriesEngine() { return ParallelSeriesEngine(io, io, parallelSeries); }
};

// The worked examples up to the press that checks the cells; `table` is typed last.
void SeriesExample(Systems& s, bool powerForm)
{
    // With u at 3 the state form has two intensity columns, for states 1 and 2, and then the
    // count. The counts 6 and 4 of the two kinds add up to the 10 in PocetPrvku.
    TypeFields(s.io, {{"PocetPrvku", "10"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
                      {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}});
    // The form is chosen before the layout, and the same flag decides below which grid is filled:
    // tabulka for the power form, Tab2 for the state form.
    s.io.tick("VolbaIntenzit", powerForm);
    // The table is laid out before anything is typed into it. A failed ASSERT leaves this function
    // but not the test that called it.
    ASSERT_EQ(RunEngine([&] { s.seriesEngine().LayOutTable(); }).kind, EngineOutcome::Finished);
    if (powerForm)
        s.io.typeRows("tabulka", {{"6", "0,5", "1"}, {"4", "0,4", "1"}});
    else
        s.io.typeRows("Tab2", {{"0,1", "0,2", "6"}, {"0,05", "0,3", "4"}});
}

// Same course as the series example, with counts 2 and 1 adding up to the 3 in PocetPrvku. In
// tabulka the count is the first column and a the second; in Tab2 the count comes last.
void ParallelExample(Systems& s, bool powerForm)
{
    TypeFields(s.io, {{"PocetPrvku", "3"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
                      {"PovoleneRiziko", "0,01"}, {"DobaProvozu", "10"}, {"CasKresli", "5"}, {"StavKresli", "1"}});
    s.io.tick("VolbaIntenzit", powerForm);
    ASSERT_EQ(RunEngine([&] { s.parallelEngine().LayOutTable(); }).kind, EngineOutcome::Finished);
    if (powerForm)
        s.io.typeRows("tabulka", {{"2", "0,5", "1"}, {"1", "0,4", "1"}});
    else
        s.io.typeRows("Tab2", {{"0,1", "0,2", "2"}, {"0,05", "0,3", "1"}});
}

// Stops with the table of row kinds filled and the intensities not laid out yet, because the cells
// of tabulkaRady are checked by the press that lays out the intensities. The kinds hold 2 and 1
// rows, together the 3 in PocetRad.
void SeriesParallelKinds(Systems& s, bool powerForm)
{
    TypeFields(s.io, {{"PocetRad", "3"}, {"PocetPrvkuVRade", "2"}, {"u", "3"}, {"cas", "1,0"}, {"KritStav", "1"},
                      {"PovoleneRiziko", "0,5"}, {"DobaProvozu", "10"}, {"PocetDruhuRad", "2"}, {"CasKresli", "1"},
                      {"StavKresli", "1"}});
    s.io.tick("VolbaIntenzit", powerForm);
    s.io.tick("VelkaSerie");
    ASSERT_EQ(RunEngine([&] { s.seriesParallelEngine().LayOutRowKinds(); }).kind, EngineOutcome::Finished);
    s.io.typeRows("tabulkaRady", {{"2", "1"}, {"1", "1"}});
}

void SeriesParallelExample(Systems& s, bool powerForm)
{
    // The kinds come first, as LayOutIntensities refuses wrong ones. Two row kinds with one
    // element kind each give the two rows typed below, and their count of 2 matches
    // PocetPrvkuVRade.
    SeriesParallelKinds(s, powerForm);
    ASSERT_EQ(RunEngine([&] { s.seriesParallelEngine().LayOutIntensities(); }).kind, EngineOutcome::Finished);
    if (powerForm)
        s.io.typeRows("TabIntenzity", {{"0,5", "1", "2"}, {"0,4", "1", "2"}});
    else
        s.io.typeRows("Tab2Intenzity", {{"0,3", "0,5", "2"}, {"0,2", "0,4", "2"}});
}

// Ends before the intensity table for the same reason as SeriesParallelKinds. The single row says
// 3 subsystems with 2 kinds of elements.
void ParallelSeriesKinds(Systems& s, bool powerForm)
{
    TypeFields(s.io, {{"PocetPodsystemu", "3"}, {"PocetPrvkuVPodsystemu", "3"}, {"u", "2"}, {"cas", "1"},
                      {"KritStav", "1"}, {"PovoleneRiziko", "0,5"}, {"DobaProvozu", "10"},
                      {"PocetDruhuPodsystemu", "1"}, {"CasKresli", "1"}, {"StavKresli", "1"}});
    s.io.tick("VolbaIntenzit", powerForm);
    s.io.tick("MalaSerie");
    ASSERT_EQ(RunEngine([&] { s.parallelSeriesEngine().LayOutSubsystemKinds(); }).kind, EngineOutcome::Finished);
    s.io.typeRows("tabulkaRady", {{"3", "2"}});
}

// The 2 element kinds of the one subsystem kind give two rows, whose counts 2 and 1 add up to the
// 3 in PocetPrvkuVPodsystemu. With u at 2 there is one intensity column, so in Tab2Intenzity the
// count is column 2 here, not column 3.
void ParallelSeriesExample(Systems& s, bool powerForm)
{
    ParallelSeriesKinds(s, powerForm);
    ASSERT_EQ(RunEngine([&] { s.parallelSeriesEngine().LayOutIntensityTable(); }).kind, EngineOutcome::Finished);
    if (powerForm)
        s.io.typeRows("TabIntenzity", {{"0,5", "1", "2"}, {"0,25", "1", "1"}});
    else
        s.io.typeRows("Tab2Intenzity", {{"0,5", "2"}, {"0,25", "1"}});
}

struct RefusedCellCase {
    const char* name;
    // Brings the system to the point just before the press under test, with valid cells
    // throughout, so the spoilt cell is the one thing to refuse.
    std::function<void(Systems&, bool)> example;
    bool powerForm;
    // The engine call whose check must refuse the cell: Compute for intensities and counts, the
    // intensity layout for the kinds.
    std::function<void(Systems&)> press;
    const char* grid;
    // Column and row count from 1 for the typed values: in the series example's Tab2, column 3 of
    // row 1 is the "6".
    int column;
    int row;
    const char* spoilt;  // typed into the cell before the press
    QString message;
};

void SeriesCompute(Systems& s) { s.seriesEngine().Compute(); }
void ParallelCompute(Systems& s) { s.parallelEngine().Compute(); }
void SeriesParallelCompute(Systems& s) { s.seriesParallelEngine().Compute(); }
// Used as a press of its own because the row kinds are refused here, before any intensities exist.
void SeriesParallelIntensities(Systems& s) { s.seriesParallelEngine().LayOutIntensities(); }
void ParallelSeriesCompute(Systems& s) { s.parallelSeriesEngine().Compute(); }
void ParallelSeriesIntensities(Systems& s) { s.parallelSeriesEngine().LayOutIntensityTable(); }

class RefusedCellTest : public testing::TestWithParam<RefusedCellCase> {};

// Spoils one cell of a valid example, presses, and expects one refusal, one message and one cell
// shown, the spoilt one.
TEST_P(RefusedCellTest, TheRefusedCellIsShownAfterTheMessageWithItsTextKept)
{
    const RefusedCellCase& c = GetParam();
    Systems s;
    c.example(s, c.powerForm);
    // Typed after the example, which lays out the grid and fills this very cell; the other way
    // round the valid value would overwrite the spoilt one.
    s.io.typeCell(c.grid, c.column, c.row, c.spoilt);
    // Clears what the layout presses may have shown, so the single message counted below comes
    // from the press under test.
    s.io.forgetMessages();

    EXPECT_EQ(RunEngine([&] { c.press(s); }).kind, EngineOutcome::Refused);
    // Has to stop the test when it fails, since first() of an empty list is not allowed; the same
    // holds for the shown cells below.
    ASSERT_EQ(s.io.messages().size(), 1);
    EXPECT_EQ(s.io.messages().first(), c.message);
    ASSERT_EQ(s.io.shownCells().size(), 1);
    EXPECT_EQ(s.io.shownCells().first().grid, c.grid);
    EXPECT_EQ(s.io.shownCells().first().column, c.column);
    EXPECT_EQ(s.io.shownCells().first().row, c.row);
    // The refusal leaves the user's text as typed, even an empty one, so it can be corrected in
    // place.
    EXPECT_EQ(s.io.cellText(c.grid, c.column, c.row), c.spoilt);
}

// Covers both forms of the four systems and the two tables of kinds. Unreadable texts include an
// empty cell, a word and "1.5", whose point is not the decimal comma; zero and negative values are
// readable and get the message on values instead. The function at the end turns the case name into
// the test name, so names must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryCellCheck, RefusedCellTest,
    testing::Values(
        RefusedCellCase{"SeriesStateFormNotANumber", SeriesExample, false, SeriesCompute, "Tab2", 2, 2, "x",
                        WindowMessages::Series::CellsNotNumbers},
        RefusedCellCase{"SeriesStateFormCountNotANumber", SeriesExample, false, SeriesCompute, "Tab2", 3, 1, "",
                        WindowMessages::Series::CellsNotNumbers},
        RefusedCellCase{"SeriesStateFormZero", SeriesExample, false, SeriesCompute, "Tab2", 1, 2, "0",
                        WindowMessages::Series::IntensityNotPositive},
        RefusedCellCase{"SeriesPowerFormNotANumber", SeriesExample, true, SeriesCompute, "tabulka", 3, 2, "b",
                        WindowMessages::Series::CellsNotNumbers},
        RefusedCellCase{"SeriesPowerFormNegativeA", SeriesExample, true, SeriesCompute, "tabulka", 2, 2, "-1",
                        WindowMessages::Series::IntensityNotPositive},
        RefusedCellCase{"ParallelStateFormNotANumber", ParallelExample, false, ParallelCompute, "Tab2", 1, 2, "1.5",
                        WindowMessages::Parallel::CellsNotNumbers},
        RefusedCellCase{"ParallelStateFormZero", ParallelExample, false, ParallelCompute, "Tab2", 2, 1, "0",
                        WindowMessages::Parallel::IntensityNotPositive},
        RefusedCellCase{"ParallelPowerFormZeroA", ParallelExample, true, ParallelCompute, "tabulka", 2, 1, "0",
                        WindowMessages::Parallel::IntensityNotPositive},
        RefusedCellCase{"SeriesParallelRowKindZero", SeriesParallelKinds, false, SeriesParallelIntensities,
                        "tabulkaRady", 2, 2, "0", WindowMessages::SeriesParallel::RowKindsWrong},
        RefusedCellCase{"SeriesParallelRowKindNotANumber", SeriesParallelKinds, false, SeriesParallelIntensities,
                        "tabulkaRady", 1, 1, "tři", WindowMessages::SeriesParallel::RowKindsWrong},
        RefusedCellCase{"SeriesParallelStateFormNotANumber", SeriesParallelExample, false, SeriesParallelCompute,
                        "Tab2Intenzity", 2, 2, "x", WindowMessages::SeriesParallel::CellsNotNumbers},
        RefusedCellCase{"SeriesParallelStateFormZero", SeriesParallelExample, false, SeriesParallelCompute,
                        "Tab2Intenzity", 1, 2, "0", WindowMessages::SeriesParallel::IntensityNotPositive},
        RefusedCellCase{"SeriesParallelPowerFormNegativeA", SeriesParallelExample, true, SeriesParallelCompute,
                        "TabIntenzity", 1, 2, "-0,5", WindowMessages::SeriesParallel::IntensityNotPositive},
        RefusedCellCase{"ParallelSeriesKindNotANumber", ParallelSeriesKinds, false, ParallelSeriesIntensities,
                        "tabulkaRady", 1, 1, "x", WindowMessages::ParallelSeries::KindRowNotNumber},
        RefusedCellCase{"ParallelSeriesKindZero", ParallelSeriesKinds, false, ParallelSeriesIntensities,
                        "tabulkaRady", 2, 1, "0", WindowMessages::ParallelSeries::KindRowNotPositive},
        RefusedCellCase{"ParallelSeriesStateFormNotANumber", ParallelSeriesExample, false, ParallelSeriesCompute,
                        "Tab2Intenzity", 2, 2, "", WindowMessages::ParallelSeries::CellsNotNumbers},
        RefusedCellCase{"ParallelSeriesStateFormZero", ParallelSeriesExample, false, ParallelSeriesCompute,
                        "Tab2Intenzity", 1, 2, "0", WindowMessages::ParallelSeries::IntensityNotPositive},
        RefusedCellCase{"ParallelSeriesPowerFormZeroA", ParallelSeriesExample, true, ParallelSeriesCompute,
                        "TabIntenzity", 1, 1, "0", WindowMessages::ParallelSeries::IntensityNotPositive}),
    [](const testing::TestParamInfo<RefusedCellCase>& info) { return std::string(info.param.name); });

// A refusal that is not about one cell points nowhere.
TEST(RefusedCellTest, ACheckOfAFieldShowsNoCell)
{
    Systems s;
    SeriesExample(s, false);
    // The cells stay valid and a field is spoilt after the layout, so the refusal has no cell to
    // point at.
    s.io.type("CasKresli", "x");
    EXPECT_EQ(RunEngine([&] { s.seriesEngine().Compute(); }).kind, EngineOutcome::Refused);
    EXPECT_TRUE(s.io.shownCells().isEmpty());
}

}  // namespace
