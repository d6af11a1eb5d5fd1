// The first two moves: the parameters with the table of row kinds, and the intensity tables.
#include "SeriesParallelFixture.h"

#include "toolkit/StringGrid.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace {

// The same text answers too many row kinds, pair rows or states, so the tests tell these apart by
// the values they type.
const QString kTableTooLarge = "Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky.";
const QString kRowKindsWrong = "Parametry jednotlivých řad musí být zadány pomocí celých kladných čísel!";

// The state before any press: fields empty, boxes unticked, tables and results hidden, flag off.
// The later tests rely on it when they take a visible table as proof that a button got through.
TEST_F(SeriesParallelTest, StartsWithEmptyFieldsAndHiddenTablesAndResults)
{
    EXPECT_EQ(window->windowTitle(), "Sériově - paralelní systém");
    EXPECT_EQ(window->objectName(), "Form4");
    for (const char* field : {"PocetRad", "PocetPrvkuVRade", "u", "cas", "KritStav", "PovoleneRiziko", "DobaProvozu",
                              "PocetDruhuRad", "CasKresli", "StavKresli", "KritCas"})
        EXPECT_EQ(driver->text(field), "") << field;
    for (QCheckBox* box : {window->MalaSerie, window->VelkaSerie, window->VolbaIntenzit})
        EXPECT_FALSE(box->isChecked());
    for (const char* hidden : {"tabulkaRady", "TabIntenzity", "Tab2Intenzity", "Rn", "LimRn", "MTab", "MSTab",
                               "FunkceRizika", "KritCas", "Label4", "Label5", "Label15", "Label17", "Label18", "Label19"})
        EXPECT_FALSE(driver->visible(hidden)) << hidden;
    for (StringGrid* grid : {window->tabulkaRady, window->TabIntenzity, window->Tab2Intenzity, window->Rn, window->LimRn,
                             window->MTab, window->MSTab, window->FunkceRizika})
        EXPECT_FALSE(grid->gridModel()->isFixed(0, 1)) << grid->objectName().toStdString();
    EXPECT_EQ(driver->columnCount("TabIntenzity"), 4);
    EXPECT_EQ(driver->columnCount("LimRn"), 4);
    EXPECT_EQ(driver->rowCount("FunkceRizika"), 2);
    EXPECT_FALSE(window->State().IntensitiesReady);
}

// The order has two passes. Every field is first tested for being a number, and only then are the
// values tested for their range, in a different order of fields. So a zero number of kinds is
// reported only when all fields hold numbers.
TEST_F(SeriesParallelTest, ParametersAreTestedInTheirOrder)
{
    // Used for text that is no number and for both ends of the range: 0 and 1 are refused, while
    // 0,99 passes at the end of the test.
    const QString riskMessage =
        "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!";
    const struct {
        const char* field;
        const char* text;
        QString message;
    } checks[] = {
        {"cas", "x", "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"DobaProvozu", "", "Doba provozu vyplněna nesprávně, musí být zadáno číslo!"},
        {"PocetRad", "3.0", "Počet řad vyplněn nesprávně, musí být zadáno číslo!"},
        {"PocetPrvkuVRade", "-", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"},
        {"KritStav", "1 1", "Kritický stav vyplněn nesprávně, musí být zadáno číslo!"},
        {"u", "tři", "Počet stavů vyplněn nesprávně, musí být zadáno číslo!"},
        {"PovoleneRiziko", "0.5", riskMessage},
        {"PocetDruhuRad", "", "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"},
        {"PocetDruhuRad", "0", "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"cas", "-1", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"u", "0", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PovoleneRiziko", "0", riskMessage},
        {"PovoleneRiziko", "1", riskMessage},
        {"KritStav", "0", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PocetPrvkuVRade", "0", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PocetRad", "-3", "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"DobaProvozu", "0", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"},
    };
    const int count = int(std::size(checks));
    // Case c breaks its own check and every later one; the earlier breakings win on a shared field.
    for (int c = 0; c < count; ++c) {
        // All fields are typed afresh, since the breakings of the previous case would otherwise
        // still be there.
        typeParameters(Parameters());
        for (int later = count - 1; later >= c; --later)
            driver->type(checks[later].field, checks[later].text);
        EXPECT_EQ(driver->press("Button2"), QStringList{checks[c].message}) << "check " << c;
        EXPECT_FALSE(driver->lastBoxes().value(0).critical);
        // No press in this loop succeeds, so the table must stay hidden through all the cases.
        EXPECT_FALSE(driver->visible("tabulkaRady"));
    }
    typeParameters(Parameters());
    driver->type("PovoleneRiziko", "0,99");
    EXPECT_EQ(driver->press("Button2"), QStringList());
}

// Pressing Button2 again resizes the table and rewrites the label column, but keeps the counts
// that were typed. A refused or failed press leaves the old size as it was.
TEST_F(SeriesParallelTest, RowKindTableGetsItsLabelsAndKeepsTypedCounts)
{
    Parameters parameters;
    parameters.kinds = "2";
    typeParameters(parameters);
    ASSERT_EQ(driver->press("Button2"), QStringList());
    EXPECT_TRUE(driver->visible("tabulkaRady"));
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 3);
    EXPECT_EQ(driver->row("tabulkaRady", 0), (QStringList{"Druh řady", "Počet řad daného druhu", "Počet druhů prvků v řadě"}));
    EXPECT_EQ(driver->cell("tabulkaRady", 0, 2), "2.druh řady");
    driver->typeRows("tabulkaRady", {{"2", "1"}, {"1", "3"}});
    // Overwrites a label on purpose: the next press must put back "1.druh řady" while the counts 2
    // and 1 beside it remain.
    driver->typeCell("tabulkaRady", 0, 1, "mine");

    driver->type("PocetDruhuRad", "3");
    ASSERT_EQ(driver->press("Button2"), QStringList());
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 4);
    EXPECT_EQ(driver->row("tabulkaRady", 1), (QStringList{"1.druh řady", "2", "1"}));
    EXPECT_EQ(driver->row("tabulkaRady", 2), (QStringList{"2.druh řady", "1", "3"}));
    EXPECT_EQ(driver->row("tabulkaRady", 3), (QStringList{"3.druh řady", "", ""}));
    // Laying out the row kinds does not make the intensities ready; that is left to Button3.
    EXPECT_FALSE(window->State().IntensitiesReady);

    // A fractional number of kinds passes the tests and fails where it is read as a whole number.
    driver->type("PocetDruhuRad", "1,5");
    EXPECT_EQ(driver->press("Button2"), QStringList{"'1,5' is not a valid integer value."});
    EXPECT_TRUE(driver->lastBoxes().value(0).critical);
    // The exception came before the resize, so the four rows of the previous layout are still
    // there.
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 4);

    driver->type("PocetDruhuRad", "1001");
    EXPECT_EQ(driver->press("Button2"), QStringList{kTableTooLarge});
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 4);
    driver->type("PocetDruhuRad", "1000");
    // 1000 kinds are the most allowed, and the header makes 1001 rows.
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 1001);
}

// Button3 switches the flag on before it looks at the cells, so the flag is on even after a
// refusal. It says that the button was pressed, not that the intensity table was laid out.
TEST_F(SeriesParallelTest, IntensityLayoutSetsTheFlagFirstAndTestsEveryRowKindCell)
{
    Parameters parameters;
    parameters.kinds = "2";
    typeParameters(parameters);
    ASSERT_EQ(driver->press("Button2"), QStringList());
    const struct {
        QList<QStringList> rowKinds;
        QStringList boxes;
    } cases[] = {
        {{{"", ""}, {"", ""}}, {kRowKindsWrong}},
        {{{"2", "1"}, {"1", "x"}}, {kRowKindsWrong}},
        {{{"2", "0"}, {"1", "1"}}, {kRowKindsWrong}},
        {{{"2", "1"}, {"-1", "1"}}, {kRowKindsWrong}},
        // Only positivity is tested; a fractional count of element kinds fails when it is summed.
        {{{"2", "1"}, {"1", "1,5"}}, {"'1,5' is not a valid integer value."}},
        {{{"2", "0,5"}, {"1", "x"}}, {kRowKindsWrong}},
        {{{"1,5", "1"}, {"1", "2"}}, {}},
    };
    for (const auto& c : cases) {
        // Cleared before each press, so that finding it on afterwards is the work of this press.
        window->SetIntensitiesReady(false);
        driver->typeRows("tabulkaRady", c.rowKinds);
        EXPECT_EQ(driver->press("Button3"), c.boxes) << c.rowKinds.value(1).join(' ').toStdString();
        EXPECT_TRUE(window->State().IntensitiesReady);
        EXPECT_EQ(driver->visible("Tab2Intenzity"), c.boxes.isEmpty());
    }
}

// Three states give two transition columns and then the element count. The pair rows go through
// the element kinds of row kind 1 before those of row kind 2: 2 + 1 rows and the header make 4.
TEST_F(SeriesParallelTest, StateByStateTableHasATransitionColumnPerStateAndAPairRowPerElementKind)
{
    Parameters parameters;
    parameters.kinds = "2";
    typeParameters(parameters);
    ASSERT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("tabulkaRady", {{"2", "2"}, {"1", "1"}});
    ASSERT_EQ(driver->press("Button3"), QStringList());
    EXPECT_TRUE(driver->visible("Tab2Intenzity"));
    EXPECT_FALSE(driver->visible("TabIntenzity"));
    EXPECT_EQ(driver->rowCount("Tab2Intenzity"), 4);
    EXPECT_EQ(driver->row("Tab2Intenzity", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(driver->cell("Tab2Intenzity", 0, 1), "1. druh řady a 1.druh prvku");
    EXPECT_EQ(driver->cell("Tab2Intenzity", 0, 2), "1. druh řady a 2.druh prvku");
    EXPECT_EQ(driver->cell("Tab2Intenzity", 0, 3), "2. druh řady a 1.druh prvku");
    driver->typeRows("Tab2Intenzity", {{"0,1", "0,2", "1"}});

    // The power form replaces it; b starts as the text of the number of states.
    driver->type("u", " 3");
    driver->tick("VolbaIntenzit");
    ASSERT_EQ(driver->press("Button3"), QStringList());
    EXPECT_TRUE(driver->visible("TabIntenzity"));
    EXPECT_FALSE(driver->visible("Tab2Intenzity"));
    EXPECT_EQ(driver->rowCount("TabIntenzity"), 4);
    EXPECT_EQ(driver->columnCount("TabIntenzity"), 4);
    EXPECT_EQ(driver->row("TabIntenzity", 0), (QStringList{"", "a", "b", "Počet prvků"}));
    EXPECT_EQ(driver->row("TabIntenzity", 3), (QStringList{"2. druh řady a 1.druh prvku", "", " 3", ""}));
    // The 1 typed for b is lost with the next layout, which writes the text of the number of
    // states there again; a and the element count are kept.
    driver->typeRows("TabIntenzity", {{"2", "1", "1"}});
    ASSERT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("TabIntenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "2", " 3", "1"}));

    // Back to the state-by-state form: what was typed there is still there.
    driver->tick("VolbaIntenzit", false);
    ASSERT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("Tab2Intenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "0,1", "0,2", "1"}));
}

// The bounds are tried separately and then together: 102 states with 1000 pair rows, 1001 pair
// rows without state columns, and finally exactly 101 states with 1000 pair rows, which passes.
TEST_F(SeriesParallelTest, IntensityTablesAreBoundedInPairRowsAndStates)
{
    Parameters parameters;
    parameters.kinds = "2";
    parameters.states = "102";
    typeParameters(parameters);
    ASSERT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("tabulkaRady", {{"2", "600"}, {"1", "400"}});
    // The 600 + 400 pair rows are just allowed, so it is the 102 states that are refused.
    EXPECT_EQ(driver->press("Button3"), QStringList{kTableTooLarge});
    EXPECT_FALSE(driver->visible("Tab2Intenzity"));
    driver->tick("VolbaIntenzit");  // the power form has no column per state
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->rowCount("TabIntenzity"), 1001);
    // 600 + 401 makes 1001 pair rows, one too many for the power form as well.
    driver->typeCell("tabulkaRady", 2, 2, "401");
    EXPECT_EQ(driver->press("Button3"), QStringList{kTableTooLarge});
    EXPECT_EQ(driver->rowCount("TabIntenzity"), 1001);
    driver->tick("VolbaIntenzit", false);
    driver->type("u", "101");
    driver->typeCell("tabulkaRady", 2, 2, "400");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // The label, 100 transitions between 101 states and the element count.
    EXPECT_EQ(driver->columnCount("Tab2Intenzity"), 102);

    // A number of states with a fraction fails where it is read, after the tables have swapped.
    driver->tick("VolbaIntenzit");
    // The power form is shown first, so that the swap of the tables can be seen although the
    // following press fails.
    ASSERT_EQ(driver->press("Button3"), QStringList());
    driver->tick("VolbaIntenzit", false);
    driver->type("u", "2,5");
    EXPECT_EQ(driver->press("Button3"), QStringList{"'2,5' is not a valid integer value."});
    EXPECT_TRUE(driver->visible("Tab2Intenzity"));
    EXPECT_FALSE(driver->visible("TabIntenzity"));
    // The columns are still those of the 101 states, as the failure comes before they are resized.
    EXPECT_EQ(driver->columnCount("Tab2Intenzity"), 102);
}

// Button4 empties columns 1 to U in both grids, whichever is visible, and leaves headers, labels
// and the flag alone. The number of states is read at the press, so typing another one changes how
// far the clearing reaches.
TEST_F(SeriesParallelTest, ClearingEmptiesTheEntriesOfBothTablesUpToTheirColumns)
{
    System system;
    system.parameters.states = "2";
    system.powerForm = true;
    system.intensities = {{"2", "1", "2"}};
    layOut(system);
    driver->tick("VolbaIntenzit", false);
    ASSERT_EQ(driver->press("Button3"), QStringList());
    driver->typeRows("Tab2Intenzity", {{"0,3", "2"}});
    // Switched off so that the check after the press shows that clearing does not switch it on.
    window->SetIntensitiesReady(false);

    // U = 2 reaches columns 1 and 2: the element count of the power form stays.
    EXPECT_EQ(driver->press("Button4"), QStringList());
    EXPECT_EQ(driver->row("TabIntenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "", "", "2"}));
    // For two states columns 1 and 2 are the only transition and the element count, so here the
    // count goes too.
    EXPECT_EQ(driver->row("Tab2Intenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "", ""}));
    EXPECT_EQ(driver->row("Tab2Intenzity", 0), (QStringList{"", "z 1do 0", "Počet prvků"}));
    EXPECT_FALSE(window->State().IntensitiesReady);

    // With three states the clearing reaches column 3, the element count of the power form that
    // was left before.
    driver->type("u", "3");
    EXPECT_EQ(driver->press("Button4"), QStringList());
    EXPECT_EQ(driver->row("TabIntenzity", 1), (QStringList{"1. druh řady a 1.druh prvku", "", "", ""}));
    // The next computation finds the emptied cells.
    driver->tick("VolbaIntenzit");
    // The flag is set directly, because a press of Button3 would write the number of states into b
    // again.
    window->SetIntensitiesReady(true);
    EXPECT_EQ(driver->press("Button5"),
              QStringList{"Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!"});
}

// Both ways of leaving only hide the window, so the typed text is still there when it is shown
// again.
TEST_F(SeriesParallelTest, ZpetAndTheCloseBoxOnlyHide)
{
    window->show();
    driver->type("PocetRad", "3");
    driver->press("Button1");
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(driver->text("PocetRad"), "3");
    window->close();
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(driver->text("PocetRad"), "3");
    window->hide();
}

}  // namespace
