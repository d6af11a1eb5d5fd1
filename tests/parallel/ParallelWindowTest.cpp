// The parallel window as created, its layout and clearing buttons, the order of the checks of
// both buttons, and the paths on which a computation fails or is refused.
#include "ParallelFixture.h"

#include "toolkit/TForm6.h"
#include "parallel/TForm3.h"
#include "support/WindowMessages.h"

#include <QAbstractItemView>
#include <cstdio>
#include <QElapsedTimer>
#include <QLineEdit>

#include <functional>

namespace {

// One text reports both a bad intensity and a bad number of elements, because the counts stand in
// the last column of the same table as the intensities.
const QString kCellsMessage =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
const QString kNotLaidOutMessage = kNotLaidOutParallel;
const QString kTableSizeMessage = kTableTooLarge;
const QString kCriticalTimeNotFound = kNotFound;
// Both buttons show this text: the layout button for a field it can't read or that isn't positive,
// the compute button for a count of 0. A count of -1 gets a different text from the compute
// button.
const QString kNoKinds = "Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!";

// The fixture's window is checked before any input. KritCas appears in two lists because it is a
// result field: it must be empty and also hidden until a computation writes it.
TEST_F(ParallelWindowTest, StartsWithEmptyFieldsAndHiddenTablesAndResults)
{
    EXPECT_EQ(form->objectName(), "Form3");
    EXPECT_EQ(form->windowTitle(), "Paralelní systém");
    for (const char* field : {"PocetPrvku", "PocetDruhu", "u", "cas", "KritStav", "PovoleneRiziko", "DobaProvozu",
                              "CasKresli", "StavKresli", "KritCas"})
        EXPECT_EQ(window.text(field), "") << field;
    for (const char* hidden : {"tabulka", "Tab2", "Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas", "Label4",
                               "Label5", "Label15", "Label17", "Label18", "Label19"})
        EXPECT_FALSE(window.visible(hidden)) << hidden;
    for (const char* shown : {"StaticText1", "StaticText2", "StaticText3", "PocetPrvku", "DobaProvozu", "VolbaIntenzit",
                              "Button1", "Button2", "Button3", "Button4", "CasKresli", "StavKresli"})
        EXPECT_TRUE(window.visible(shown)) << shown;
    EXPECT_FALSE(form->State().IntensitiesReady);

    const struct {
        const char* grid;
        int columns, rows;
        bool editable;
    } grids[] = {{"tabulka", 4, 10, true}, {"Tab2", 5, 5, true},         {"Rn", 3, 2, false},
                 {"LimRn", 4, 2, false},   {"FunkceRizika", 2, 2, false}, {"MSTab", 5, 2, false},
                 {"MTab", 4, 10, true}};
    // Whether a grid can be edited is judged by the result of setData on its model. The smallest
    // grid here is 2 by 2, so row 1, column 1 exists in each of them. The call leaves a "7" in the
    // editable ones, so the size checks come first and nothing after it reads the cells.
    for (const auto& g : grids) {
        EXPECT_EQ(window.columnCount(g.grid), g.columns) << g.grid;
        EXPECT_EQ(window.rowCount(g.grid), g.rows) << g.grid;
        QAbstractItemModel* model = form->findChild<QAbstractItemView*>(g.grid)->model();
        EXPECT_EQ(model->setData(model->index(1, 1), "7", Qt::EditRole), g.editable) << g.grid;
    }
}

// Button1 only hides the form. The same object is shown again, so fields, cells and the layout
// flag must all come through, and the user can compute without a new layout.
TEST_F(ParallelWindowTest, BackHidesTheWindowAndKeepsItsContents)
{
    form->show();
    layOutExample();
    window.press("Button1");
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(window.text("DobaProvozu"), "10");
    EXPECT_EQ(window.cell("Tab2", 1, 2), "0,05");
    EXPECT_TRUE(form->State().IntensitiesReady);
}

// With 3 states the table has 4 columns: the kind, the transitions from 1 to 0 and from 2 to 1,
// and the number of elements. The 3 rows are the heading and one row for each of the 2 kinds.
// Cells are addressed as column, then row.
TEST_F(ParallelWindowTest, StateByStateLayoutHeadsTheTransitionsAndKeepsTypedCells)
{
    typeExample();
    EXPECT_EQ(layOut(), QStringList());
    EXPECT_TRUE(form->State().IntensitiesReady);
    EXPECT_TRUE(window.visible("Tab2"));
    EXPECT_FALSE(window.visible("tabulka"));
    EXPECT_EQ(window.rowCount("Tab2"), 3);
    EXPECT_EQ(window.row("Tab2", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(window.cell("Tab2", 0, 1), "1.druh");
    EXPECT_EQ(window.cell("Tab2", 0, 2), "2.druh");

    // Typed values start at column 1, after the kind. Raising the kinds from 2 to 3 and laying out
    // again must add a heading for the third kind without touching the values of the first.
    window.typeRows("Tab2", {{"0,1", "0,2", "2"}});
    window.type("PocetDruhu", "3");
    layOut();
    EXPECT_EQ(window.row("Tab2", 1), (QStringList{"1.druh", "0,1", "0,2", "2"}));
    EXPECT_EQ(window.cell("Tab2", 0, 3), "3.druh");
}

// In the power form each layout writes the number of states into column b of each kind's row, so a
// value typed there lasts only until the next layout, while the count and a are kept.
TEST_F(ParallelWindowTest, PowerLayoutFillsBWithTheNumberOfStatesEachTime)
{
    window.tick("VolbaIntenzit");
    typeExample();
    layOut();
    EXPECT_TRUE(window.visible("tabulka"));
    EXPECT_FALSE(window.visible("Tab2"));
    EXPECT_EQ(window.rowCount("tabulka"), 3);
    EXPECT_EQ(window.row("tabulka", 0), (QStringList{"", "Počet prvků", "a", "b"}));
    EXPECT_EQ(window.row("tabulka", 1), (QStringList{"1.druh prvků", "", "", "3"}));

    // The typed 7 and 8 in column b are there to be overwritten: after the layout with u = 4 both
    // rows hold 4, next to the untouched 2 and 0,5 and 1 and 0,4.
    window.typeRows("tabulka", {{"2", "0,5", "7"}, {"1", "0,4", "8"}});
    window.type("u", "4");
    layOut();
    EXPECT_EQ(window.row("tabulka", 1), (QStringList{"1.druh prvků", "2", "0,5", "4"}));
    EXPECT_EQ(window.row("tabulka", 2), (QStringList{"2.druh prvků", "1", "0,4", "4"}));
}

// Button4 empties columns 1 to u of the kinds' rows and leaves row 0 and column 0. In the
// state-by-state table with 3 states this covers both transitions and the count. The flag stays
// set, so a computation afterwards would be stopped by the empty cells and not by a missing
// layout.
TEST_F(ParallelWindowTest, ClearingEmptiesDataCellsOnlyAndLeavesTheFlag)
{
    layOutExample();
    window.press("Button4");
    EXPECT_EQ(window.row("Tab2", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(window.row("Tab2", 1), (QStringList{"1.druh", "", "", ""}));
    EXPECT_EQ(window.row("Tab2", 2), (QStringList{"2.druh", "", "", ""}));
    EXPECT_TRUE(form->State().IntensitiesReady);

    // With 2 states only the first two columns of the a^(u-b) table are cleared.
    window.tick("VolbaIntenzit");
    layOut();
    window.typeRows("tabulka", {{"2", "0,5", "9"}});
    // The number of states is lowered after the layout, so the table keeps its four columns while
    // the clearing goes by the field. Columns 1 and 2 are emptied and the 9 in column 3 stays.
    window.type("u", "2");
    window.press("Button4");
    EXPECT_EQ(window.row("tabulka", 1), (QStringList{"1.druh prvků", "", "", "9"}));
}

// The clearing takes its limits from the fields, and these may hold far more than the grid. Two
// thousand million still fits a 32-bit int, so the value is read without an error and the loops
// have to stop at the edge of the grid. The time is printed but not asserted; a loop over the full
// counts would show as a test that doesn't end.
TEST_F(ParallelWindowTest, ClearingWithHugeCountsEndsAtOnce)
{
    layOutExample();
    window.type("PocetDruhu", "2000000000");
    window.type("u", "2000000000");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(window.press("Button4"), QStringList());
    std::printf("[ measured ] clearing with counts of two thousand million in %lld ms\n", static_cast<long long>(timer.elapsed()));
    EXPECT_EQ(window.cell("Tab2", 1, 1), "");
    // Column 3 of row 2 is the last data cell of the example's table, so the clearing must reach
    // the far corner and not stop early.
    EXPECT_EQ(window.cell("Tab2", 3, 2), "");
}

// Each field in turn is made wrong together with every field after it: the first one reports.
TEST_F(ParallelWindowTest, LayoutChecksSevenFieldsInTheirOrder)
{
    // An empty notPositive means that the field has one text for both faults. Only PovoleneRiziko,
    // the last field checked, tells a value it can't read from one that is not positive.
    const struct {
        const char* field;
        QString notANumber;
        QString notPositive;
    } rules[] = {
        {"cas", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!", ""},
        {"DobaProvozu", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!", ""},
        {"PocetPrvku", "Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!", ""},
        {"PocetDruhu", "Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!", ""},
        {"KritStav", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!", ""},
        {"u", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!", ""},
        {"PovoleneRiziko",
         "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno "
         "s čárkou!",
         "Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
    };
    const int count = sizeof rules / sizeof rules[0];
    // Seven starting fields times five wrong values. With first = 2 and "0", the fields from
    // PocetPrvku to PovoleneRiziko all hold 0, and the single box must be the one for PocetPrvku.
    // Retyping the example at the start of each round repairs the fields before it.
    for (int first = 0; first < count; ++first)
        for (const char* wrong : {"x", "", "0", "-1", "2.5"}) {
            typeExample();
            for (int later = first; later < count; ++later)
                window.type(rules[later].field, wrong);
            // "2.5" counts as unreadable because the decimal separator is a comma. "0" and "-1"
            // are read as numbers and fail only the test for a positive value.
            const bool unreadable = QString(wrong) == "x" || QString(wrong).isEmpty() || QString(wrong) == "2.5";
            const QString expected =
                unreadable || rules[first].notPositive.isEmpty() ? rules[first].notANumber : rules[first].notPositive;
            EXPECT_EQ(layOut(), QStringList{expected}) << rules[first].field << " = " << wrong;
            // These refusals are plain messages, not error boxes. They come before the flag is set
            // and before the table is shown, so both must hold in every round, as no round gets
            // through a layout.
            EXPECT_FALSE(window.lastBoxes().value(0).critical);
            EXPECT_FALSE(form->State().IntensitiesReady);
            EXPECT_FALSE(window.visible("Tab2"));
        }
}

// The cases sit on both sides of the limits: 1000 kinds pass and 1001 don't, 101 states pass in
// the state-by-state table and 102 don't. In the power form 500 states pass, since there the
// states only go into column b.
TEST_F(ParallelWindowTest, LayoutRefusesTablesPastTheLargestSize)
{
    const struct {
        bool powerForm;
        const char* kinds;
        const char* states;
        bool refused;
    } cases[] = {
        {false, "1001", "3", true}, {true, "1001", "3", true}, {false, "2", "102", true},
        {false, "1000", "101", false}, {true, "1000", "500", false},  // the a^(u-b) table has no state columns
    };
    for (const auto& c : cases) {
        window.tick("VolbaIntenzit", c.powerForm);
        typeExample({{"PocetDruhu", c.kinds}, {"u", c.states}});
        EXPECT_EQ(layOut(), c.refused ? QStringList{kTableSizeMessage} : QStringList()) << c.kinds << " " << c.states;
    }
    // 1000 kinds and the heading make 1001 rows. The last row must be filled too, so its column b
    // is read.
    EXPECT_EQ(window.rowCount("tabulka"), 1001);
    EXPECT_EQ(window.cell("tabulka", 3, 1000), "500");
    window.tick("VolbaIntenzit", false);
    typeExample({{"PocetDruhu", "1000"}, {"u", "101"}});
    layOut();
    EXPECT_EQ(window.rowCount("Tab2"), 1001);
    // 101 states give 100 transitions, and with the column of kinds and the column of counts that
    // makes 102 columns. The last transition is therefore in column 100 and the count in column
    // 101.
    EXPECT_EQ(window.columnCount("Tab2"), 102);
    EXPECT_EQ(window.cell("Tab2", 101, 0), "Počet prvků");
    EXPECT_EQ(window.cell("Tab2", 100, 0), "z 100do 99");
}

// "2,5" is a positive number, so it passes the check of the field, and only the later conversion
// to a whole number raises the error. The flag is set between the two, so it is true although the
// layout ended in an error box. Moving that assignment would change what the compute button
// reports next.
TEST_F(ParallelWindowTest, LayoutReadsTheCountsAsWholeNumbersAfterSettingTheFlag)
{
    typeExample({{"PocetDruhu", "2,5"}});
    EXPECT_EQ(layOut(), QStringList{"'2,5' is not a valid integer value."});
    EXPECT_TRUE(window.lastBoxes().value(0).critical);
    EXPECT_TRUE(form->State().IntensitiesReady);
}

// The compute button's checks, each case breaking one thing (and often a later one too).
TEST_F(ParallelWindowTest, ComputeChecksInTheirOrder)
{
    // The points in cells are column and row, with column 3 holding the counts. A later input is
    // often spoiled as well to prove the order. In "count 0" the total is lowered to 2 so that 2 +
    // 0 still agrees with it; otherwise the check of the sum would answer first.
    const struct {
        const char* name;
        Fields fields;
        QList<QPair<QPoint, QString>> cells;
        QString expected;
    } cases[] = {
        {"range no number", {{"CasKresli", "x"}, {"StavKresli", "x"}}, {},
         "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"range 0", {{"CasKresli", "0"}, {"StavKresli", "x"}}, {},
         "Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"range too large", {{"CasKresli", "1000000,5"}, {"StavKresli", "x"}}, {},
         "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."},
        {"largest range passes", {{"CasKresli", "1000000"}, {"StavKresli", "x"}}, {},
         "Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!"},
        {"plot state 0", {{"StavKresli", "0"}}, {{QPoint(1, 1), "x"}},
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {"plot state = states", {{"StavKresli", "3"}}, {{QPoint(1, 1), "x"}},
         "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {"cell no number", {{"PocetPrvku", "7"}}, {{QPoint(3, 2), "1.5"}}, kCellsMessage},
        {"count cell empty", {}, {{QPoint(3, 2), ""}}, kCellsMessage},
        {"counts differ", {{"PocetPrvku", "4"}}, {{QPoint(1, 1), "0"}},
         "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"},
        {"intensity 0", {{"cas", "-1"}}, {{QPoint(2, 2), "0"}},
         "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"},
        {"count 0", {{"PocetPrvku", "2"}, {"cas", "-1"}}, {{QPoint(3, 2), "0"}},
         "Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno s čárkou!"},
        {"time negative", {{"cas", "-1"}, {"PovoleneRiziko", "-1"}, {"KritStav", "-1"}, {"DobaProvozu", "-1"}}, {},
         "Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!"},
        {"risk negative", {{"PovoleneRiziko", "-1"}, {"KritStav", "-1"}, {"DobaProvozu", "-1"}}, {},
         "Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!"},
        {"critical state negative", {{"KritStav", "-1"}, {"DobaProvozu", "-1"}}, {}, "Kritický stav musí být nezáporný!"},
        {"operation time negative", {{"DobaProvozu", "-1"}, {"PocetDruhu", "0"}, {"PocetPrvku", "0"}}, {},
         "Doba provozu musí být nezáporná!"},
        // No kinds leave no cells to check and no counts to add up.
        {"kinds negative", {{"PocetDruhu", "-1"}, {"PocetPrvku", "0"}}, {}, "Počet druhů musí být nezáporný!"},
        {"no kinds at all", {{"PocetDruhu", "0"}, {"PocetPrvku", "0"}}, {}, kNoKinds},
    };
    for (const auto& c : cases) {
        // Each case starts from a full layout, which restores the fields and cells the previous
        // case broke. The faults are typed afterwards, because the layout button would itself
        // refuse several of them.
        layOutExample();
        typeFields(c.fields);
        for (const auto& cell : c.cells)
            window.typeCell("Tab2", cell.first.x(), cell.first.y(), cell.second);
        EXPECT_EQ(compute(), QStringList{c.expected}) << c.name;
        EXPECT_FALSE(window.lastBoxes().value(0).critical) << c.name;
        EXPECT_TRUE(form->State().IntensitiesReady) << c.name;
        // LimRn is the first grid the computation shows, so while it is hidden no result has been
        // written.
        EXPECT_FALSE(window.visible("LimRn")) << c.name;
    }
}

// The layout refuses -1 elements, so it is done with 1 and the -1 is typed afterwards, both as the
// total and as the count of the only kind. The sums then agree at -1, the power table lets the
// negative count through, and the check of PocetPrvku is the one to report.
TEST_F(ParallelWindowTest, ElementsCountedNegativelyInThePowerTableMeetTheirCheck)
{
    window.tick("VolbaIntenzit");
    typeExample({{"PocetPrvku", "-1"}, {"PocetDruhu", "1"}});
    EXPECT_EQ(layOut(), QStringList{"Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"});
    window.type("PocetPrvku", "1");
    layOut();
    window.typeRows("tabulka", {{"-1", "0,5"}});
    window.type("PocetPrvku", "-1");
    EXPECT_EQ(compute(), QStringList{"Počet prvků musí být nezáporný!"});
}

// Cells are checked before the flag: without a layout the empty cells report first. A computation
// that runs through clears the flag, so a second press with the same good inputs is told to lay
// out again.
TEST_F(ParallelWindowTest, ComputeBeforeTheLayoutStopsAtTheCellsThenAtTheFlag)
{
    typeExample();
    EXPECT_EQ(compute(), QStringList{kCellsMessage});
    layOutExample();
    EXPECT_EQ(compute(), QStringList());
    EXPECT_EQ(compute(), QStringList{kNotLaidOutMessage});
}

// The curves are cleared before the checks, so even a refused press leaves the chart empty and no
// old curve can be taken for the current inputs.
TEST_F(ParallelWindowTest, AFailedCheckLeavesTheCurvesEmpty)
{
    layOutExample();
    ASSERT_EQ(compute(), QStringList());
    ASSERT_EQ(WindowDriver::points("Series1").size(), 5);
    EXPECT_EQ(compute(), QStringList{kNotLaidOutMessage});
    for (const char* series : {"Series1", "Series2", "Series3"})
        EXPECT_TRUE(WindowDriver::points(series).isEmpty()) << series;
}

// The checks accept 10,5 as a number that isn't negative. The step for the system's mean times
// converts it to a whole number and raises the error, after LimRn and MTab are filled and before
// the remaining grids.
TEST_F(ParallelWindowTest, AnOperationTimeThatIsNoWholeNumberEndsTheChainAfterTheElementTimes)
{
    layOutExample({{"DobaProvozu", "10"}});
    window.type("DobaProvozu", "10,5");
    EXPECT_EQ(compute(), QStringList{"'10,5' is not a valid integer value."});
    EXPECT_TRUE(window.lastBoxes().value(0).critical);
    EXPECT_TRUE(window.visible("LimRn"));
    // The mean time of the second kind in state 1 is 1/0,05 - 1/0,3 = 20 - 3,3333 = 16,6667.
    EXPECT_EQ(window.cell("MTab", 1, 2), "16,6666666666667");
    EXPECT_FALSE(window.visible("MSTab"));
    EXPECT_FALSE(window.visible("Rn"));
    EXPECT_FALSE(window.visible("FunkceRizika"));
    // The flag is cleared at the end of the chain, so an error raised on the way leaves it set.
    EXPECT_TRUE(form->State().IntensitiesReady);

    // The flag is still set: corrected, the next press computes without a new layout.
    window.type("DobaProvozu", "10");
    EXPECT_EQ(compute(), QStringList());
    EXPECT_EQ(window.cell("MSTab", 0, 1), "2,6879");
}

// 1,5 lies between 0 and the 3 states, so it passes the range check and fails only when the plot,
// the last step, needs a whole number. The results of the earlier steps therefore stand.
TEST_F(ParallelWindowTest, APlotStateThatIsNoWholeNumberEndsTheChainInThePlot)
{
    layOutExample({{"StavKresli", "1,5"}});
    EXPECT_EQ(compute(), QStringList{"'1,5' is not a valid integer value."});
    // For state 2 at time 2 this is 1 - (1-exp(-0,4))^2 (1-exp(-0,6)) = 1 - 0,1087 * 0,4512 =
    // 0,951.
    EXPECT_EQ(window.cell("Rn", 2, 3), "0,951");
    EXPECT_EQ(window.text("KritCas"), "3,1");
    EXPECT_TRUE(Form6->isVisible());
    for (const char* series : {"Series1", "Series2", "Series3"})
        EXPECT_TRUE(WindowDriver::points(series).isEmpty()) << series;
    EXPECT_TRUE(form->State().IntensitiesReady);
}

// The total is set to 0 after the layout, which would refuse it. The kinds still hold 2 + 1
// elements, yet the division is reported and not the differing sum, so the fractions are computed
// before the sum is compared.
TEST_F(ParallelWindowTest, NoElementsDivideByZeroInTheFractions)
{
    layOutExample();
    window.type("PocetPrvku", "0");
    EXPECT_EQ(compute(), QStringList{"Floating point division by zero."});
    EXPECT_TRUE(window.lastBoxes().value(0).critical);
}

// With 3 states the system can be in 0, 1 or 2, so 3 is out of reach. The layout and the button's
// checks let it pass, and the risk step refuses it with a message instead of an error. The steps
// after it still run and the flag is cleared as after a full computation.
TEST_F(ParallelWindowTest, ACriticalStateTheSystemCannotReachIsRefusedAndTheChainGoesOn)
{
    layOutExample();
    ASSERT_EQ(compute(), QStringList());
    // The first run supplies known risk results. Comparing with them later shows that the refused
    // step left them untouched.
    const QStringList riskRow = window.row("FunkceRizika", 0);
    layOutExample({{"KritStav", "3"}});
    window.typeRows("Tab2", {{"0,2", "0,2", "2"}});
    EXPECT_EQ(compute(), QStringList{"Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení "
                                     "musí být menší než počet stavů)!"});
    EXPECT_FALSE(window.lastBoxes().value(0).critical);
    // The grids before it are filled for the new table, the risk grid and the critical time are
    // not written, and the curves are drawn except the risk.
    EXPECT_EQ(window.cell("Rn", 1, 2), "1-{[1-exp(-0,2*t)]^2[1-exp(-0,05*t)]^1}");
    // Both intensities of the first kind are now 0,2, so its mean time in state 1 is 1/0,2 - 1/0,2
    // = 0. This proves that the grid was refilled.
    EXPECT_EQ(window.cell("MTab", 1, 1), "0");
    EXPECT_EQ(window.row("FunkceRizika", 0), riskRow);
    EXPECT_EQ(window.text("KritCas"), "3,1");
    EXPECT_EQ(WindowDriver::points("Series1").size(), 5);
    EXPECT_EQ(WindowDriver::points("Series2").size(), 5);
    EXPECT_TRUE(WindowDriver::points("Series3").isEmpty());
    EXPECT_FALSE(form->State().IntensitiesReady);
}

// The search for the critical time has to end even when the risk can't reach the permitted value.
// It then shows its message and leaves the critical time of the previous run, 3,1, while the risk
// grid is written and the risk curve drawn.
TEST_F(ParallelWindowTest, APermittedRiskNeverReachedEndsTheSearchWithItsMessage)
{
    layOutExample();
    ASSERT_EQ(compute(), QStringList());
    // Above 1 the risk can never reach it; in state 0 the risk is 0 at every time.
    const struct {
        const char* criticalState;
        const char* permittedRisk;
        const char* formula;
        const char* risk;
    } cases[] = {
        {"1", "1,5", "[1-exp(-0,1*t)]^2[1-exp(-0,05*t)]^1", "0,0031"},
        {"0", "0,01", "[1-exp(-0*t)]^2[1-exp(-0*t)]^1", "0"},
    };
    for (const auto& c : cases) {
        layOutExample();
        // Both fields are typed after the layout, because the layout button refuses a critical
        // state of 0.
        typeFields({{"KritStav", c.criticalState}, {"PovoleneRiziko", c.permittedRisk}});
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(compute(), QStringList{kCriticalTimeNotFound}) << c.criticalState;
        std::printf("[ measured ] the search without a hit in %lld ms\n", static_cast<long long>(timer.elapsed()));
        EXPECT_EQ(window.cell("FunkceRizika", 1, 0), c.formula);
        EXPECT_EQ(window.cell("FunkceRizika", 1, 1), c.risk);
        EXPECT_EQ(window.text("KritCas"), "3,1");
        EXPECT_EQ(WindowDriver::points("Series3").size(), 5);
        EXPECT_FALSE(form->State().IntensitiesReady);
    }
    // State 0 with no risk permitted is reached at the first step.
    layOutExample();
    // The risk is 0 at each time and the permitted risk is 0 as well. Equality counts as reached,
    // so the search stops at its first time, 0,1.
    typeFields({{"KritStav", "0"}, {"PovoleneRiziko", "0"}});
    EXPECT_EQ(compute(), QStringList());
    EXPECT_EQ(window.text("KritCas"), "0,1");
    EXPECT_EQ(ys("Series3"), (QList<double>{0, 0, 0, 0, 0}));
}

// The step has a check of its own, with a text that differs from the one the button shows for a
// negative critical state. On refusal the critical time of the previous run stays in the field.
TEST_F(ParallelWindowTest, ACriticalStateBelowZeroIsRefusedWhenTheRiskStepRuns)
{
    layOutExample();
    ASSERT_EQ(compute(), QStringList());
    layOutExample();
    // The checks of the button refuse a negative field, so the step is reached directly.
    window.type("KritStav", "-1");
    form->Riziko();
    ASSERT_EQ(window.lastBoxes().size(), 1);
    EXPECT_EQ(window.lastBoxes()[0].text, "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!");
    EXPECT_EQ(window.text("KritCas"), "3,1");
}

TEST_F(ParallelWindowTest, PowerFormTakesAAndBAsTheDoublesTheWindowKeeps)
{
    // a^(s - b) with a kept as a double; with a held extended these element times end in
    // ...861, ...208 and ...837.
    window.tick("VolbaIntenzit");
    typeExample({{"PocetPrvku", "6"}, {"PocetDruhu", "3"}, {"u", "41"}});
    layOut();
    // Only the count and a are typed; b keeps the 41 the layout wrote. The counts 1 + 2 + 3 agree
    // with the total of 6.
    window.typeRows("tabulka", {{"1", "1,0731"}, {"2", "1,1117"}, {"3", "1,0503"}});
    EXPECT_EQ(compute(), QStringList());
    // The time in state 1 is 1/a^(1-41) - 1/a^(2-41) = 1,0731^40 - 1,0731^39, about 15,666 *
    // 0,0731 = 1,1452. The high powers enlarge the rounding of a until it shows in the last
    // printed digits.
    EXPECT_EQ(window.cell("MTab", 1, 1), "1,1452095917986");
    EXPECT_EQ(window.cell("MTab", 3, 1), "0,994499541184206");
    EXPECT_EQ(window.cell("MTab", 1, 2), "6,94336177000834");
}

// Each published step, called on the window in the chain's order, runs its own step of the engine
// over the window's widgets and leaves what that step shows.
TEST_F(ParallelWindowTest, EachPublishedStepReachesItsStep)
{
    layOutExample();
    // The chart window is shared by every test; only a press of "Počítej" would clear it.
    Form6->ClearCurves();
    // Each entry pairs a call with a condition that only its result can meet. The intensities are
    // indexed by kind and then state, both from 1, which is why 2 kinds give a size of 3. The
    // order of the entries matters: later steps work on the fractions and intensities left by the
    // first two.
    const struct {
        const char* step;
        std::function<void()> call;
        std::function<bool()> done;
    } steps[] = {
        {"SpopocitejQ", [this] { form->SpopocitejQ(); }, [this] { return form->State().KindCountSum == 3; }},
        {"VytvorIntenzity", [this] { form->VytvorIntenzity(); },
         [this] { return form->State().Intensities.size() == 3 && form->State().Intensities[2][2] == 0.3; }},
        {"LimitniSpolehlivostniFunkce", [this] { form->LimitniSpolehlivostniFunkce(2); },
         [this] { return window.visible("LimRn") && window.cell("LimRn", 2, 2) == "0,0441"; }},
        {"StredniDobaPrvku", [this] { form->StredniDobaPrvku(); },
         [this] { return window.visible("MTab") && window.cell("MTab", 1, 2) == "16,6666666666667"; }},
        {"StredniDobaSystemu", [this] { form->StredniDobaSystemu(); },
         [this] { return window.visible("MSTab") && window.cell("MSTab", 0, 1) == "2,6879"; }},
        {"SpolehlivostniFunkce", [this] { form->SpolehlivostniFunkce(2); },
         [this] { return window.visible("Rn") && window.cell("Rn", 2, 3) == "0,951"; }},
        {"Riziko", [this] { form->Riziko(); }, [this] { return window.text("KritCas") == "3,1"; }},
        {"Kresli", [this] { form->Kresli(); }, [] { return WindowDriver::points("Series1").size() == 5; }},
    };
    for (const auto& s : steps) {
        // The condition must be false beforehand, or a result left by an earlier step would pass
        // for this one's.
        EXPECT_FALSE(s.done()) << s.step;
        s.call();
        Form6->FlushPoints();
        EXPECT_TRUE(s.done()) << s.step;
    }
    // Running all the steps directly doesn't clear the flag, so clearing it is the work of the
    // compute button and not of a step.
    EXPECT_TRUE(form->State().IntensitiesReady);
}

}  // namespace
