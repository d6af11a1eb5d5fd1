// The series window as it opens, the table layout button and "Vymaž intenzity".
#include "SeriesFixture.h"

#include <QCheckBox>
#include <cstdio>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using SeriesLayout = SeriesWindow;

TEST_F(SeriesLayout, OpensEmptyWithTablesAndResultsHiddenAtTheirDesignShapes)
{
    EXPECT_EQ(window->objectName(), "Form2");
    EXPECT_EQ(window->windowTitle(), "Sériový systém");
    // The result field KritCas is in the list too, so a fresh window shows no critical time.
    for (const char* field : {"PocetPrvku", "PocetDruhu", "u", "cas", "KritStav", "PovoleneRiziko", "CasKresli",
                              "StavKresli", "KritCas"})
        EXPECT_EQ(driver->text(field), "") << field;
    ASSERT_NE(window->findChild<QCheckBox*>("VolbaIntenzit"), nullptr);
    EXPECT_FALSE(window->VolbaIntenzit->isChecked());
    EXPECT_EQ(window->VolbaIntenzit->text(), "Zadat intenzity ve tvaru a^(u-b)");

    // The shapes matter beyond looks: a layout that fails half way leaves Tab2 at these 5 columns
    // and 5 rows, and the computation can then run on them.
    const struct {
        const char* name;
        int columns, rows;
    } grids[] = {{"tabulka", 4, 10}, {"Tab2", 5, 5},  {"Rn", 3, 2},          {"LimRn", 4, 2},
                 {"MTab", 4, 10},    {"MSTab", 5, 2}, {"FunkceRizika", 2, 2}};
    for (const auto& grid : grids) {
        EXPECT_EQ(driver->columnCount(grid.name), grid.columns) << grid.name;
        EXPECT_EQ(driver->rowCount(grid.name), grid.rows) << grid.name;
        EXPECT_FALSE(driver->visible(grid.name)) << grid.name;
    }
    for (const char* caption : {"Spolehlivostní funkce", "Limitní spolehlivostní funkce",
                                "Střední doba setrvání prvku v jednotlivých stavech",
                                "Střední doba setrvání systému v jednotlivých stavech", "Kritický čas", "Funkce rizika"}) {
        // Labels are looked up by caption, so a caption that is missing or misspelt has to fail
        // here; otherwise the loop would pass without checking anything.
        bool found = false;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == caption) {
                found = true;
                // isHidden() tells the label's own state. The window has not been shown, so
                // isVisible() would be false for every label.
                EXPECT_TRUE(label->isHidden()) << caption;
            }
        EXPECT_TRUE(found) << caption;
    }
    EXPECT_FALSE(driver->visible("KritCas"));

    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"Button1", "Zpět"},
                   {"Button2", "Zadat počet a intenzitu přechodu stejných prvků "},
                   {"Button3", "Počítej"},
                   {"Button4", "Vymaž intenzity"}};
    for (const auto& button : buttons) {
        auto* control = window->findChild<QPushButton*>(button.name);
        ASSERT_NE(control, nullptr) << button.name;
        EXPECT_EQ(control->text(), button.caption);
    }
}

// Case i breaks its own field and every field checked after it, so its message can only come
// first if every earlier check passes and the checks run in this order.
TEST_F(SeriesLayout, ChecksTheParametersInTheirOrder)
{
    // Two entries for each field in the order of the checks: first a text that cannot be read as a
    // number, then a number that is not positive.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } checks[] = {
        {"cas", "2.5", "Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"cas", "0", "Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"PocetPrvku", "", "Počet prvků zadán nesprávně, musí být zadáno kladné číslo!"},
        {"PocetPrvku", "-10", "Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PocetDruhu", "dva", "Počet druhů zadán nesprávně, musí být zadáno kladné číslo!"},
        {"PocetDruhu", "0", "Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"KritStav", "-", "Kritický stav zadán nesprávně, musí být zadáno kladné číslo!"},
        {"KritStav", "0", "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"u", "3 stavy", "Počet stavů zadán nesprávně, musí být zadáno kladné číslo!"},
        {"u", "-3", "Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"},
        {"PovoleneRiziko", "0.1",
         "Povolené riziko zadáno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo musí být zadáno s čárkou!"},
        {"PovoleneRiziko", "0",
         "Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"},
    };
    const int count = sizeof checks / sizeof checks[0];
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(checks[i].message);
        // Restores valid values in every field, so that all checks before case i pass.
        typeFields(exampleFields());
        // Runs backwards because two entries share a field: for case 0 the time gets "0" first and
        // then "2.5". Forwards, "0" would be typed last and the wrong message would come.
        for (int later = count - 1; later >= i; --later)
            driver->type(checks[later].field, checks[later].text);
        EXPECT_EQ(driver->press("Button2"), QStringList{checks[i].message});
        EXPECT_FALSE(lastBoxCritical());
        EXPECT_FALSE(driver->visible("Tab2"));
        // A refused layout leaves the flag down, so "Počítej" stays locked.
        EXPECT_FALSE(window->State().IntensitiesReady);
    }
}

TEST_F(SeriesLayout, PermittedRiskHasNoUpperBound)
{
    typeFields(exampleFields());
    driver->type("PovoleneRiziko", "5");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_TRUE(driver->visible("Tab2"));
}

TEST_F(SeriesLayout, StateFormHasOneColumnPerTransitionAndTheCountLast)
{
    typeFields(exampleFields());
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_TRUE(driver->visible("Tab2"));
    EXPECT_FALSE(driver->visible("tabulka"));
    EXPECT_EQ(driver->rowCount("Tab2"), 3);
    // One column for labels, u - 1 = 2 for the transitions and one for the counts; the rows are
    // the header and two kinds.
    EXPECT_EQ(driver->columnCount("Tab2"), 4);
    EXPECT_EQ(driver->row("Tab2", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(driver->row("Tab2", 1), (QStringList{"1.druh", "", "", ""}));
    EXPECT_EQ(driver->row("Tab2", 2), (QStringList{"2.druh", "", "", ""}));
    EXPECT_TRUE(window->State().IntensitiesReady);
    // Laying out computes nothing, so the results stay hidden.
    EXPECT_FALSE(driver->visible("Rn"));
}

TEST_F(SeriesLayout, PowerFormPrefillsColumnBWithTheTextOfTheStates)
{
    typeFields(exampleFields());
    driver->type("u", "3,0");  // the text as typed, not a number written back
    driver->tick("VolbaIntenzit");
    // "3,0" passes the check as a positive number. The power form does not read it as an integer,
    // which would fail, but copies its text.
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_TRUE(driver->visible("tabulka"));
    EXPECT_FALSE(driver->visible("Tab2"));
    EXPECT_EQ(driver->rowCount("tabulka"), 3);
    EXPECT_EQ(driver->columnCount("tabulka"), 4);
    EXPECT_EQ(driver->row("tabulka", 0), (QStringList{"", "Počet prvků", "a", "b"}));
    EXPECT_EQ(driver->row("tabulka", 1), (QStringList{"1.druh prvků", "", "", "3,0"}));
    EXPECT_EQ(driver->row("tabulka", 2), (QStringList{"2.druh prvků", "", "", "3,0"}));

    // A second layout overwrites b with the new text and keeps what was typed in the other columns.
    driver->typeRows("tabulka", {{"6", "2", "1"}});
    driver->type("u", "4");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    // The 1 typed into b is replaced by 4, while 6 and 2 stay.
    EXPECT_EQ(driver->row("tabulka", 1), (QStringList{"1.druh prvků", "6", "2", "4"}));

    // Unticked again, the state form is laid out and the power form hidden.
    driver->tick("VolbaIntenzit", false);
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_TRUE(driver->visible("Tab2"));
    EXPECT_FALSE(driver->visible("tabulka"));
}

TEST_F(SeriesLayout, AGridThatShrinksAndGrowsBackShowsItsOldText)
{
    layOutExample();
    driver->type("PocetDruhu", "1");
    driver->type("u", "2");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_EQ(driver->rowCount("Tab2"), 2);
    EXPECT_EQ(driver->row("Tab2", 0), (QStringList{"", "z 1do 0", "Počet prvků"}));
    // The headers are written anew but the cells are not. The 0,2 typed for the transition from 2
    // to 1 now stands in the last column, under "Počet prvků", until the user types a count.
    EXPECT_EQ(driver->row("Tab2", 1), (QStringList{"1.druh", "0,1", "0,2"}));

    driver->type("PocetDruhu", "2");
    driver->type("u", "3");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    EXPECT_EQ(driver->row("Tab2", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    // The 6 and the whole second row come back although they were out of the grid meanwhile:
    // shrinking hides cells and does not erase them.
    EXPECT_EQ(driver->row("Tab2", 1), (QStringList{"1.druh", "0,1", "0,2", "6"}));
    EXPECT_EQ(driver->row("Tab2", 2), (QStringList{"2.druh", "0,05", "0,3", "4"}));
}

// The flag is set once the checks pass, before the number of kinds is read as an integer.
TEST_F(SeriesLayout, ALayoutThatFailsAfterItsChecksStillLetsTheComputationRun)
{
    typeFields(exampleFields());
    // 2,5 passes the check as a positive number and fails only when it is read as an integer to
    // size the table.
    driver->type("PocetDruhu", "2,5");
    EXPECT_EQ(driver->press("Button2"), QStringList{"'2,5' is not a valid integer value."});
    EXPECT_TRUE(lastBoxCritical());
    EXPECT_FALSE(driver->visible("Tab2"));

    // The state form is shown before the number of states is read as an integer.
    driver->type("PocetDruhu", "2");
    driver->type("u", "3,5");
    EXPECT_EQ(driver->press("Button2"), QStringList{"'3,5' is not a valid integer value."});
    EXPECT_TRUE(driver->visible("Tab2"));
    // Still the first shape, and the label of row 1 is still missing: the failure comes after the
    // table is shown but before it is resized or labelled.
    EXPECT_EQ(driver->columnCount("Tab2"), 5);
    EXPECT_EQ(driver->cell("Tab2", 0, 1), "");

    // The table still has its first shape, large enough for the example.
    driver->type("u", "3");
    // The example needs 4 columns and 3 rows, which fit into 5 by 5, with the counts in column 3
    // as in a proper layout.
    driver->typeRows("Tab2", exampleRows());
    // Runs because both failed layouts had already set the flag.
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->cell("Rn", 2, 2), "0,2019");
}

TEST_F(SeriesLayout, RefusesTablesPastTheLargestAllowed)
{
    // The first row lies exactly on both limits, 1000 kinds and 101 states, and the next two go
    // one past each. The limit on kinds holds for both forms.
    const struct {
        const char* kinds;
        const char* states;
        bool powerForm;
        bool refused;
    } cases[] = {
        {"1000", "101", false, false},
        {"1001", "3", false, true},
        {"2", "102", false, true},
        {"1001", "3", true, true},
        {"2", "102", true, false},  // the power form lays nothing out by the number of states
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kinds) + " kinds, " + c.states + " states");
        typeFields(exampleFields());
        driver->type("PocetDruhu", c.kinds);
        driver->type("u", c.states);
        driver->tick("VolbaIntenzit", c.powerForm);
        const QString grid = c.powerForm ? "tabulka" : "Tab2";
        // Taken before the press, since a refusal must leave the grid as the previous case shaped
        // it.
        const int rowsBefore = driver->rowCount(grid);
        EXPECT_EQ(driver->press("Button2"), c.refused ? QStringList{Msg::TableTooLarge} : QStringList());
        EXPECT_EQ(driver->rowCount(grid), c.refused ? rowsBefore : QString(c.kinds).toInt() + 1);
    }
    // 1 + 100 + 1 columns from the first case. The refused layouts and the one in power form did
    // not touch Tab2.
    EXPECT_EQ(driver->columnCount("Tab2"), 102);
}

TEST_F(SeriesLayout, ClearingEmptiesTheTypedCellsOfBothTablesAndKeepsTheLabels)
{
    layOutExample();
    // Lays out the second table as well, so that both hold typed text when the button is pressed.
    driver->tick("VolbaIntenzit");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("tabulka", {{"6", "2", "3"}, {"4", "3", "3"}});

    EXPECT_EQ(driver->press("Button4"), QStringList());
    EXPECT_EQ(driver->row("Tab2", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(driver->row("Tab2", 1), (QStringList{"1.druh", "", "", ""}));
    EXPECT_EQ(driver->row("Tab2", 2), (QStringList{"2.druh", "", "", ""}));
    EXPECT_EQ(driver->row("tabulka", 0), (QStringList{"", "Počet prvků", "a", "b"}));
    // Columns 1 to u are cleared, and with u = 3 this includes b. Its prefilled text returns only
    // with the next layout.
    EXPECT_EQ(driver->row("tabulka", 1), (QStringList{"1.druh prvků", "", "", ""}));
    // Clearing does not lower the flag, so new intensities can be typed and computed without
    // another layout.
    EXPECT_TRUE(window->State().IntensitiesReady);
}

TEST_F(SeriesLayout, ClearingReachesOnlyTheColumnsOfTheStates)
{
    layOutPowerExample({{"u", "2"}});
    driver->typeRows("tabulka", {{"6", "2", "3"}, {"4", "3", "3"}});
    EXPECT_EQ(driver->press("Button4"), QStringList());
    // With u = 2 only columns 1 and 2 are cleared, so b keeps the 3 typed into it.
    EXPECT_EQ(driver->row("tabulka", 1), (QStringList{"1.druh prvků", "", "", "3"}));
    EXPECT_EQ(driver->row("tabulka", 2), (QStringList{"2.druh prvků", "", "", "3"}));
}

TEST_F(SeriesLayout, ClearingHasNoChecksOfItsOwn)
{
    layOutExample();
    // Counts far past any table clear what is there, and at once.
    driver->type("PocetDruhu", "2000000000");
    // Both counts still fit a 32-bit integer, so they can be read. The clearing must stop at the
    // cells that exist, as walking 2000000000 rows of as many columns would not end in useful
    // time.
    driver->type("u", "2000000000");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(driver->press("Button4"), QStringList());
    std::printf("[ measured ] clearing with counts of two thousand million in %lld ms\n", static_cast<long long>(timer.elapsed()));
    EXPECT_EQ(driver->row("Tab2", 2), (QStringList{"2.druh", "", "", ""}));

    driver->typeRows("Tab2", exampleRows());
    const struct {
        const char* kinds;
        const char* states;
        // The trailing blank in "3 " is enough to make the text unreadable.
        const char* box;
    } unreadable[] = {{"x", "3", "'x' is not a valid integer value."}, {"2", "3 ", "'3 ' is not a valid integer value."}};
    for (const auto& c : unreadable) {
        driver->type("PocetDruhu", c.kinds);
        driver->type("u", c.states);
        EXPECT_EQ(driver->press("Button4"), QStringList{c.box});
        EXPECT_TRUE(lastBoxCritical());
        // Both numbers are read before the first cell is emptied: in the second case the kinds are
        // valid, yet the table is untouched.
        EXPECT_EQ(driver->cell("Tab2", 1, 1), "0,1");
    }
    // A negative count is a readable integer, so no box appears; there are simply no rows to
    // clear.
    driver->type("PocetDruhu", "-1");
    driver->type("u", "3");
    EXPECT_EQ(driver->press("Button4"), QStringList());
    EXPECT_EQ(driver->cell("Tab2", 1, 1), "0,1");
}

TEST_F(SeriesLayout, ClearingRepeatsAnUnreadableTextWholeEvenPastANul)
{
    layOutExample();
    // The NUL is part of the string's length. A message built through a C string would stop at it
    // and lose the closing words.
    const QString typed = QString("3") + QChar(0);
    driver->type("u", typed);
    EXPECT_EQ(driver->press("Button4"), QStringList{"'" + typed + "' is not a valid integer value."});
    EXPECT_TRUE(lastBoxCritical());
    EXPECT_EQ(driver->cell("Tab2", 1, 1), "0,1");
}

TEST_F(SeriesLayout, BackAndTheCloseBoxOnlyHideTheWindow)
{
    layOutExample();
    EXPECT_EQ(driver->press("Button3"), QStringList());
    // The driver presses buttons without the window being shown, so it has to be shown first;
    // otherwise isHidden() would hold whatever the button did.
    window->show();
    EXPECT_EQ(driver->press("Button1"), QStringList());
    EXPECT_TRUE(window->isHidden());
    window->show();
    // close() takes the same path as the close box. The window must survive it with its contents,
    // as the checks after the next show() prove.
    window->close();
    EXPECT_TRUE(window->isHidden());
    window->show();
    EXPECT_EQ(driver->text("PocetPrvku"), "10");
    EXPECT_EQ(driver->cell("Tab2", 1, 1), "0,1");
    EXPECT_EQ(driver->cell("Rn", 2, 2), "0,2019");
    // The results are still visible after both ways of leaving, so returning to the window needs
    // no new computation.
    EXPECT_TRUE(driver->visible("Rn"));
}

}  // namespace
