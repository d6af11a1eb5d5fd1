// The checks of "Počítej": their order, their messages, and that a refusal changes nothing else.
#include "SeriesFixture.h"

namespace {

using SeriesChecks = SeriesWindow;

// A field (column < 0) or a cell of the power-form table.
struct Edit {
    const char* target;
    const char* text;
    int column = -1;
    int row = -1;
};

struct CheckCase {
    QString message;
    QList<Edit> edits;
    bool skipLayout = false;
};

// Case i breaks its own check and every check after it (where an edit of a later case would
// undo an earlier one, the earlier case's edit is applied last). So each message can only show
// if every earlier check passes and the checks run in this order.
TEST_F(SeriesChecks, ComputationChecksRunInTheirOrder)
{
    const QList<CheckCase> cases = {
        {"Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!",
         {{"CasKresli", "1.5"}}},
        {"Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!",
         {{"CasKresli", "0"}}},
        {Msg::PlotTooLarge, {{"CasKresli", "100000,1"}}},
        {"Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!", {{"StavKresli", "jedna"}}},
        {"Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!",
         {{"StavKresli", "3"}}},
        {Msg::CellsNotNumbers, {{"tabulka", "3.0", 3, 2}}},
        {Msg::NotLaidOut, {}, true},
        {Msg::CountsDisagree, {{"tabulka", "5", 1, 2}}},
        {Msg::IntensityNotPositive, {{"tabulka", "0", 2, 1}}},
        {"Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!", {{"cas", "-1"}}},
        {"Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!", {{"PovoleneRiziko", "-0,1"}}},
        {"Kritický stav musí být nezáporný!", {{"KritStav", "-1"}}},
        // Counts are not checked in this form, so they can add up to a negative number of elements.
        {"Počet prvků musí být nezáporný!",
         {{"PocetDruhu", "2"}, {"PocetPrvku", "-10"}, {"tabulka", "-6", 1, 1}, {"tabulka", "-4", 1, 2}}},
        {Msg::KindsNotPositive, {{"PocetDruhu", "0"}, {"PocetPrvku", "0"}}},
    };
    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].message.toStdString());
        reopen();
        typeFields(exampleFields());
        driver->tick("VolbaIntenzit");
        bool laidOut = true;
        for (int later = i; later < cases.size(); ++later)
            laidOut = laidOut && !cases[later].skipLayout;
        if (laidOut)
            EXPECT_EQ(driver->press("Button2"), QStringList());
        driver->typeRows("tabulka", {{"6", "2", "3"}, {"4", "3", "3"}});
        for (int later = cases.size() - 1; later >= i; --later)
            for (const Edit& edit : cases[later].edits) {
                if (edit.column < 0)
                    driver->type(edit.target, edit.text);
                else
                    driver->typeCell(edit.target, edit.column, edit.row, edit.text);
            }
        dirtyTheCurves();
        EXPECT_EQ(driver->press("Button3"), QStringList{cases[i].message});
        EXPECT_FALSE(lastBoxCritical());
        EXPECT_TRUE(curvesEmpty());
        EXPECT_EQ(window->State().IntensitiesReady, laidOut);
        for (const char* result : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas"})
            EXPECT_FALSE(driver->visible(result)) << result;
    }
}

TEST_F(SeriesChecks, StateFormChecksEveryIntensityAndEveryCount)
{
    const struct {
        int column, row;
        const char* text;
        const char* elements;
        QString message;
    } cases[] = {
        {2, 1, "x", "10", Msg::CellsNotNumbers},
        {3, 2, "", "10", Msg::CellsNotNumbers},
        {1, 2, "0,05 ", "10", ""},  // trailing blanks read as a real
        {2, 2, "0", "10", Msg::IntensityNotPositive},
        {1, 1, "-0,1", "10", Msg::IntensityNotPositive},
        {3, 2, "0", "6", Msg::IntensityNotPositive},  // counts add up, but a count of 0 is refused here
        {3, 2, "5", "10", Msg::CountsDisagree},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row) + " = " + c.text);
        reopen();
        layOutExample();
        driver->type("PocetPrvku", c.elements);
        driver->typeCell("Tab2", c.column, c.row, c.text);
        EXPECT_EQ(driver->press("Button3"), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(driver->visible("Rn"), c.message.isEmpty());
    }
}

TEST_F(SeriesChecks, TheTickedBoxChoosesTheTableAtTheMomentOfTheComputation)
{
    layOutExample();
    driver->tick("VolbaIntenzit");  // the power-form table was never filled
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::CellsNotNumbers});
    driver->typeRows("tabulka", {{"10", "2", "3"}, {"0", "3", "3"}});
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_EQ(driver->row("Rn", 2), (QStringList{"1", "exp(-2,5*t)", "0,0067"}));
}

TEST_F(SeriesChecks, CountsAreAddedAsWholeNumbersWithoutWrappingAround)
{
    typeFields(exampleFields());
    driver->type("PocetDruhu", "3");
    EXPECT_EQ(driver->press("Button2"), QStringList());
    // 2147483647 + 2147483647 + 12 wraps around to 10 in 32 bits; the true sum is not 10.
    driver->typeRows("Tab2", {{"0,1", "0,2", "2147483647"}, {"0,1", "0,2", "2147483647"}, {"0,1", "0,2", "12"}});
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::CountsDisagree});
    EXPECT_FALSE(driver->visible("Rn"));
}

TEST_F(SeriesChecks, StatesPastTheLargestTableAreRefusedWhenTheChainWouldSizeByThem)
{
    // The power form lays out nothing by the number of states, so the computation meets it.
    layOutPowerExample({{"PocetDruhu", "1"}, {"PocetPrvku", "1"}, {"u", "102"}});
    driver->typeRows("tabulka", {{"1", "2"}});
    EXPECT_EQ(driver->cell("tabulka", 3, 1), "102");
    EXPECT_EQ(driver->press("Button3"), QStringList{Msg::TableTooLarge});
    EXPECT_FALSE(driver->visible("Rn"));
    EXPECT_TRUE(curvesEmpty());
}

TEST_F(SeriesChecks, NegativeNumbersOfKindsAreLeftToTheChecksDownToMinusOne)
{
    // The layout refuses any count below 1 by its own check, before it sizes a table.
    for (const char* kinds : {"-1", "-2"}) {
        reopen();
        typeFields(exampleFields());
        driver->type("PocetDruhu", kinds);
        EXPECT_EQ(driver->press("Button2"), QStringList{Msg::KindsNotPositive}) << kinds;
        EXPECT_FALSE(driver->visible("Tab2"));
    }

    // Changed after the layout: -1 kinds give the arrays of the kinds no entries at all, and
    // the computation's checks decide; only a count below that would size an array negatively.
    const struct {
        const char* kinds;
        const char* elements;
        QString box;
    } cases[] = {
        {"-1", "10", Msg::CountsDisagree},
        {"-1", "0", "Počet druhů musí být nezáporný!"},
        {"-2", "10", Msg::TableTooLarge},
        {"-2", "0", Msg::TableTooLarge},
    };
    for (const auto& c : cases) {
        reopen();
        layOutExample();
        driver->type("PocetDruhu", c.kinds);
        driver->type("PocetPrvku", c.elements);
        EXPECT_EQ(driver->press("Button3"), QStringList{c.box}) << c.kinds << " " << c.elements;
        EXPECT_FALSE(lastBoxCritical());
        EXPECT_FALSE(driver->visible("Rn"));
        EXPECT_TRUE(window->State().IntensitiesReady);
    }
}

}  // namespace
