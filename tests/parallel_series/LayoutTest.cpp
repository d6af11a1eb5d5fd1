// The window as it opens, and the moves that lay out its tables: "Zadat parametry jednotlivých
// podsystémů", "Zadat intenzity přechodu" and "Vymaž intenzity".
#include "ParallelSeriesFixture.h"

#include "parallel_series/TForm5.h"

#include <QLabel>

namespace {

// Both limits are inclusive, as the tests below show: 1000 subsystem kinds and 101 states still
// lay out, while 1001 and 102 bring this box. The header row does not count towards the 1000.
const QString TableTooLarge = "Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky.";

TEST_F(ParallelSeriesWindow, OpensWithEmptyFieldsAndHiddenTablesAndResults)
{
    EXPECT_EQ(window->windowTitle(), "Paralelně - sériový systém systém");
    EXPECT_EQ(window->StaticText1->text(), "Paralelně - sériový systém");
    // KritCas stands in this list and in the next one: the field starts out both empty and hidden.
    for (const char* field : {"PocetPodsystemu", "PocetPrvkuVPodsystemu", "u", "cas", "KritStav", "PovoleneRiziko",
                              "DobaProvozu", "PocetDruhuPodsystemu", "CasKresli", "StavKresli", "KritCas"})
        EXPECT_EQ(driver->text(field), "") << field;
    for (const char* hidden : {"tabulkaRady", "TabIntenzity", "Tab2Intenzity", "Rn", "LimRn", "MTab", "MSTab",
                               "FunkceRizika", "KritCas", "Label4", "Label5", "Label15", "Label17", "Label18", "Label19"})
        EXPECT_FALSE(driver->visible(hidden)) << hidden;
    // The column counts are already in place while the tables are hidden, before any layout has
    // run.
    EXPECT_EQ(driver->columnCount("tabulkaRady"), 3);
    EXPECT_EQ(driver->columnCount("TabIntenzity"), 4);
    EXPECT_EQ(driver->columnCount("Rn"), 3);
    EXPECT_EQ(driver->columnCount("LimRn"), 4);

    // A window that was never shown also counts as hidden in Qt, so it has to be shown first for
    // the check after Button1 to mean anything.
    window->show();
    driver->type("cas", "2");
    EXPECT_EQ(driver->press("Button1"), QStringList());
    EXPECT_TRUE(window->isHidden());
    // Button1 hides the window without resetting it, so a typed time outlives the press.
    EXPECT_EQ(driver->text("cas"), "2");
}

// Each check passes once its field is put right, so every message shows up in its turn.
TEST_F(ParallelSeriesWindow, ParameterChecksRunInTheirOrder)
{
    // The first eight rows hold text that cannot be read as a number, the other nine hold numbers
    // out of range. The right value of the first eight is "0", which can be read but is not
    // positive, so the same field can fail again further down. Keep the rows in the order in which
    // the window checks, or a press will show the message of another field.
    const struct {
        const char* field;
        const char* wrong;
        const char* right;
        const char* message;
    } checks[] = {
        {"cas", "1.5", "0", "Čas vyplněn nesprávně, musí být zadáno číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"DobaProvozu", "", "0", "Doba provozu vyplněna nesprávně, musí být zadáno číslo!"},
        {"PocetPodsystemu", "x", "0", "Počet řad vyplněn nesprávně, musí být zadáno číslo!"},
        {"PocetPrvkuVPodsystemu", "-", "0", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno číslo!"},
        {"KritStav", "", "0", "Kritický stav vyplněn nesprávně, musí být zadáno číslo!"},
        {"u", "", "0", "Počet stavů vyplněn nesprávně, musí být zadáno číslo!"},
        {"PovoleneRiziko", "", "0",
         "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno "
         "s čárkou!"},
        {"PocetDruhuPodsystemu", "", "0", "Počet druhů řad vyplněn nesprávně, musí být zadáno číslo!"},
        {"PocetDruhuPodsystemu", "0", "2", "Počet druhů řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"cas", "0", "1", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"u", "0", "3", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PovoleneRiziko", "0", "1",
         "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno "
         "s čárkou!"},
        {"PovoleneRiziko", "1", "0,5",
         "Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno "
         "s čárkou!"},
        {"KritStav", "0", "1", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PocetPrvkuVPodsystemu", "0", "3", "Počet prvků v řadě vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PocetPodsystemu", "0", "4", "Počet řad vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"DobaProvozu", "0", "10", "Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"},
    };
    // A field listed more than once keeps its last wrong value, so after this loop PovoleneRiziko
    // holds 1 and the other fields hold 0. The first press therefore meets one unreadable field
    // among fields that are merely out of range, and must still report the unreadable one.
    for (const auto& check : checks)
        driver->type(check.field, check.wrong);
    // The wrong value is typed again because the loop above, or an earlier row, has left another
    // text in the field. Comparing with a list of one message also proves that a press stops at
    // its first failed check.
    for (const auto& check : checks) {
        driver->type(check.field, check.wrong);
        EXPECT_EQ(driver->press("Button2"), QStringList{check.message}) << check.field << " = " << check.wrong;
        EXPECT_FALSE(driver->visible("tabulkaRady"));
        driver->type(check.field, check.right);
    }
    // Every field now holds the right value of its last row, for instance time 1, 3 states and
    // risk 0,5, and only this press may show the table.
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_TRUE(driver->visible("tabulkaRady"));
}

TEST_F(ParallelSeriesWindow, SubsystemKindTableGetsOneRowPerKindAndKeepsTypedCounts)
{
    SystemInputs in;
    in.kinds = "2";
    ASSERT_EQ(layOutKinds(in), QStringList());
    // Two kinds give two rows plus the header.
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 3);
    EXPECT_EQ(driver->row("tabulkaRady", 0),
              (QStringList{"Druh podsystému", "Počet podsystémů daného druhu", "Počet druhů prvků v podsystému"}));
    // The driver takes the column before the row: column 0 of row 1 is the name of the first kind.
    EXPECT_EQ(driver->cell("tabulkaRady", 0, 1), "1.druh podsystému");
    EXPECT_EQ(driver->cell("tabulkaRady", 0, 2), "2.druh podsystému");

    // Laying out one kind and then two again must bring back the second row as typed, 1 and 3, so
    // shrinking the table must not lose the text of the rows it drops.
    driver->typeRows("tabulkaRady", {{"2", "1"}, {"1", "3"}});
    driver->type("PocetDruhuPodsystemu", "1");
    ASSERT_EQ(driver->press("Button2"), QStringList());
    driver->type("PocetDruhuPodsystemu", "2");
    ASSERT_EQ(driver->press("Button2"), QStringList());
    EXPECT_EQ(driver->row("tabulkaRady", 2), (QStringList{"2.druh podsystému", "1", "3"}));
}

TEST_F(ParallelSeriesWindow, KindCountThatIsNoWholeNumberOrTooLargeLaysOutNothing)
{
    // The text 2,5 is a positive number but fails when read as a whole number, which ends in an
    // error box. The count 1001 reads well and is refused by the window's own message, hence the
    // opposite results of lastWasError.
    SystemInputs in;
    in.kinds = "2,5";
    EXPECT_EQ(layOutKinds(in), QStringList{"'2,5' is not a valid integer value."});
    EXPECT_TRUE(lastWasError());
    in.kinds = "1001";
    EXPECT_EQ(layOutKinds(in), QStringList{TableTooLarge});
    EXPECT_FALSE(lastWasError());
    EXPECT_FALSE(driver->visible("tabulkaRady"));
    in.kinds = "1000";
    EXPECT_EQ(layOutKinds(in), QStringList());
    EXPECT_EQ(driver->rowCount("tabulkaRady"), 1001);
}

TEST_F(ParallelSeriesWindow, IntensityLayoutSetsTheFlagFirstAndSumsElementKindsBeforeItsChecks)
{
    SystemInputs in;
    in.kinds = "2";
    ASSERT_EQ(layOutKinds(in), QStringList());
    // In each row the first value is the number of subsystems of the kind and the second its
    // number of element kinds. The last case is positive throughout and fails on size alone: 1 +
    // 1001 = 1002 rows.
    const struct {
        QList<QStringList> rows;
        QString box;
    } cases[] = {
        {{{"", ""}, {"", ""}}, "'' is not a valid integer value."},
        // Column 2 of every row is read as a whole number before any cell is checked.
        {{{"x", "1"}, {"1", ""}}, "'' is not a valid integer value."},
        {{{"1", "x"}, {"1", "1"}}, "'x' is not a valid integer value."},
        {{{"1", "1,5"}, {"1", "1"}}, "'1,5' is not a valid integer value."},
        {{{"x", "1"}, {"1", "1"}}, "Parametry jednotlivých řad musí být zadány pomocí čísel!"},
        {{{"0", "1"}, {"1", "1"}}, "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"},
        {{{"1", "0"}, {"1", "1"}}, "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"},
        {{{"1", "1"}, {"-1", "1"}}, "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"},
        {{{"1", "1"}, {"1", "0"}}, "Parametry jednotlivých podsystémů musí být zadány pomocí celých kladných čísel!"},
        {{{"1", "1"}, {"1", "1001"}}, TableTooLarge},
    };
    // The engine tests start each row from a cleared flag; here the flag stays set throughout.
    for (const auto& c : cases) {
        driver->typeRows("tabulkaRady", c.rows);
        EXPECT_EQ(driver->press("Button3"), QStringList{c.box}) << c.rows[0].join('|').toStdString();
        // A set flag does not prove that a table was laid out: it is set here even though each of
        // these presses was refused.
        EXPECT_TRUE(window->State().IntensitiesReady);
        EXPECT_FALSE(driver->visible("Tab2Intenzity"));
    }
    // Only positivity is checked: a fractional number of subsystems passes here.
    driver->typeRows("tabulkaRady", {{"1,5", "1"}, {"1", "2"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_TRUE(driver->visible("Tab2Intenzity"));
}

TEST_F(ParallelSeriesWindow, StateByStateTableHasATransitionColumnPerStateAndTheElementCount)
{
    SystemInputs in;
    in.kinds = "2";
    in.states = "4";
    in.kindRows = {{"2", "2"}, {"1", "1"}};
    in.intensityRows = {};
    layOut(in);
    EXPECT_TRUE(driver->visible("Tab2Intenzity"));
    EXPECT_FALSE(driver->visible("TabIntenzity"));
    // Only the numbers of element kinds make rows: 2 + 1, plus the header, is 4. The 2 subsystems
    // of the first kind add none.
    EXPECT_EQ(driver->rowCount("Tab2Intenzity"), 4);
    // With 4 states there are 3 transitions, each to the next lower state; the name and the
    // element count make it 5 columns.
    EXPECT_EQ(driver->row("Tab2Intenzity", 0), (QStringList{"", "z 1do 0", "z 2do 1", "z 3do 2", "Počet prvků"}));
    EXPECT_EQ(driver->cell("Tab2Intenzity", 0, 1), "1. druh podsystému a 1.druh prvku");
    EXPECT_EQ(driver->cell("Tab2Intenzity", 0, 2), "1. druh podsystému a 2.druh prvku");
    EXPECT_EQ(driver->cell("Tab2Intenzity", 0, 3), "2. druh podsystému a 1.druh prvku");

    // Button2 is not pressed again, so Button3 itself must test the number of states. At 101
    // states the table has 1 + 100 + 1 = 102 columns.
    driver->type("u", "102");
    EXPECT_EQ(driver->press("Button3"), QStringList{TableTooLarge});
    driver->type("u", "101");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->columnCount("Tab2Intenzity"), 102);
}

TEST_F(ParallelSeriesWindow, PowerFormTableStartsEveryBAtTheTypedNumberOfStates)
{
    SystemInputs in;
    // The leading blank shows that b receives the text of the field and not a number read from it
    // and written back.
    in.states = " 3";
    in.powerForm = true;
    // The empty b in the first row leaves the laid-out value standing, while 1,5 in the second
    // replaces it.
    in.intensityRows = {{"2", "", "2"}, {"3", "1,5", "1"}};
    layOut(in);
    EXPECT_TRUE(driver->visible("TabIntenzity"));
    EXPECT_FALSE(driver->visible("Tab2Intenzity"));
    EXPECT_EQ(driver->columnCount("TabIntenzity"), 4);
    EXPECT_EQ(driver->row("TabIntenzity", 0), (QStringList{"", "a", "b", "Počet prvků"}));
    EXPECT_EQ(driver->row("TabIntenzity", 1), (QStringList{"1. druh podsystému a 1.druh prvku", "2", " 3", "2"}));
    EXPECT_EQ(driver->row("TabIntenzity", 2), (QStringList{"1. druh podsystému a 2.druh prvku", "3", "1,5", "1"}));

    // Pressing again writes every b anew; the number of states bounds no column here.
    driver->type("u", "500");
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->cell("TabIntenzity", 2, 2), "500");
}

TEST_F(ParallelSeriesWindow, ClearingEmptiesTheEntriesOfBothTablesUpToTheNumberOfStates)
{
    SystemInputs in;
    in.states = "3";
    in.intensityRows = {{"0,5", "0,6", "2"}, {"0,25", "0,3", "1"}};
    layOut(in);
    // Switching the form and laying out again fills the second table while the first keeps its
    // entries, so a single press of Button4 has both to clear.
    driver->tick("VolbaIntenzit");
    ASSERT_EQ(driver->press("Button3"), QStringList());
    driver->typeRows("TabIntenzity", {{"2", "3", "2"}, {"4", "3", "1"}});

    // Clearing covers columns 1 to u. With u = 2 that is the two intensity columns, or a and b,
    // and the element count in column 3 stays; with u = 3 below, the count goes too.
    driver->type("u", "2");
    EXPECT_EQ(driver->press("Button4"), QStringList());
    EXPECT_EQ(driver->row("TabIntenzity", 1), (QStringList{"1. druh podsystému a 1.druh prvku", "", "", "2"}));
    EXPECT_EQ(driver->row("Tab2Intenzity", 2), (QStringList{"1. druh podsystému a 2.druh prvku", "", "", "1"}));

    driver->type("u", "3");
    EXPECT_EQ(driver->press("Button4"), QStringList());
    EXPECT_EQ(driver->row("TabIntenzity", 2), (QStringList{"1. druh podsystému a 2.druh prvku", "", "", ""}));
    // The header row and the names in column 0 survive the clearing.
    EXPECT_EQ(driver->row("Tab2Intenzity", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(driver->row("Tab2Intenzity", 1), (QStringList{"1. druh podsystému a 1.druh prvku", "", "", ""}));
    // Clearing leaves the flag set, although the intensities are gone.
    EXPECT_TRUE(window->State().IntensitiesReady);

    // Column 2 of row 1 is the number of element kinds of the first subsystem kind. Clearing reads
    // it as a whole number, so a fraction ends the press in an error box.
    driver->typeCell("tabulkaRady", 2, 1, "2,5");
    EXPECT_EQ(driver->press("Button4"), QStringList{"'2,5' is not a valid integer value."});
    EXPECT_TRUE(lastWasError());
}

}  // namespace
