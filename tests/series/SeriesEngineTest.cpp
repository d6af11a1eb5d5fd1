// The series engine without a window: the buttons and steps over plain data.
#include "series/SeriesEngine.h"
#include "support/WindowMessages.h"
#include "support/ExactValues.h"
#include "support/PlainSystemIO.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Runs the buttons of the engine over plain data. Inputs, grids, messages and curves live in io,
// while the layout flag and the computed intensities live in state, so both outlast a single press
// and a test can inspect them after it.
class SeriesEngineTest : public testing::Test {
protected:
    // A new engine for every press, with the same io passed twice. What one press must leave for
    // the next therefore has to sit in io or state, not in the engine.
    SeriesEngine engine() { return SeriesEngine(io, io, state); }

    // The worked example, laid out with its intensities typed in.
    void layOutExample()
    {
        for (const auto& [field, text] : QList<std::pair<QString, QString>>{
                 {"PocetPrvku", "10"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
                 {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}})
            io.type(field, text);
        // The fields must be typed before this, since the layout sizes the table by them. A
        // failing ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(RunEngine([this] { engine().LayOutTable(); }).kind, EngineOutcome::Finished);
        io.typeRows("Tab2", {{"0,1", "0,2", "6"}, {"0,05", "0,3", "4"}});
    }

    // Hands back how the press ended instead of asserting it, because refusals and failures are
    // expected results in some tests.
    EngineOutcome compute()
    {
        return RunEngine([this] { engine().Compute(); });
    }

    PlainSystemIO io;
    SeriesState state;
};

TEST_F(SeriesEngineTest, LayoutWritesTheStateFormAndSetsTheFlag)
{
    layOutExample();
    EXPECT_TRUE(state.IntensitiesReady);
    EXPECT_TRUE(io.visible("Tab2"));
    EXPECT_FALSE(io.visible("tabulka"));
    // A header and two kinds make 3 rows; a label, the two intensities of states 1 and 2 and the
    // count make 4 columns.
    EXPECT_EQ(io.rowCount("Tab2"), 3);
    EXPECT_EQ(io.columnCount("Tab2"), 4);
    EXPECT_EQ(io.row("Tab2", 0), (QStringList{"", "z 1do 0", "z 2do 1", "Počet prvků"}));
    EXPECT_EQ(io.cell("Tab2", 0, 2), "2.druh");
}

TEST_F(SeriesEngineTest, WorkedExampleFillsTheResultsAndTheCurves)
{
    layOutExample();
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    EXPECT_TRUE(io.messages().isEmpty());
    EXPECT_FALSE(state.IntensitiesReady);
    EXPECT_EQ(io.cellText("Rn", 1, 2), "exp(-0,8*t)");
    EXPECT_EQ(io.cellText("Rn", 2, 3), "0,0082");
    EXPECT_EQ(io.cellText("LimRn", 1, 3), "exp(-1,2*t)");
    EXPECT_EQ(io.cellText("LimRn", 3, 3), "4");
    EXPECT_EQ(io.cellText("MTab", 1, 2), "16,6666666666667");
    EXPECT_EQ(io.cellText("MSTab", 0, 1), "0,8333");
    EXPECT_EQ(io.cellText("FunkceRizika", 1, 1), "0,7981");
    EXPECT_EQ(io.fieldText("KritCas"), "0,1317");
    for (const char* control : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas", "Label11", "Label16"})
        EXPECT_TRUE(io.visible(control)) << control;
    EXPECT_TRUE(io.chartShown());
    ASSERT_EQ(io.points(1).size(), 10);
    // Curves are numbered from 1 but their points from 0, so this is the point at t = 0.1:
    // exp(-0.08) = 0.923, rounded to 92 hundredths. The risk there is 1 - exp(-0.08), or 769
    // ten-thousandths.
    EXPECT_EQ(io.points(1)[1].y(), TwoDecimals(92));
    EXPECT_EQ(io.points(3)[1].y(), FourDecimals(769));
    // The index is the state itself: Λ(2) = 6·0.2 + 4·0.3 = 2.4, held as 24000 ten-thousandths.
    // Kinds count from 1 as well, and kind 1 dominates with λ(1) = 0.1 over 0.05.
    EXPECT_EQ(state.SystemIntensities[2], FourDecimals(24000));
    EXPECT_EQ(state.DominantKind, 1);
}

// Each row breaks one input of a laid-out example; the press ends with that message or error.
TEST_F(SeriesEngineTest, FailurePointsOfPocitej)
{
    // The three kinds of ending differ in what they leave. A range of 100001 at steps of 0.1 needs
    // 1000010 points and is refused. Critical state 3 of a system with states 0 to 2 gives a
    // message, yet the chain finishes. A permitted risk of 1 leads to ln(1 - 1) and fails without
    // a message.
    const struct {
        const char* field;
        const char* text;
        EngineOutcome::Kind kind;
        QString message;
    } cases[] = {
        {"CasKresli", "x", EngineOutcome::Refused, "Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"},
        {"CasKresli", "100001", EngineOutcome::Refused, "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů."},
        {"StavKresli", "3", EngineOutcome::Refused, "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!"},
        {"PocetPrvku", "11", EngineOutcome::Refused, WindowMessages::Series::CountsDisagree},
        {"cas", "-1", EngineOutcome::Refused, WindowMessages::Series::TimeNegative},
        {"KritStav", "3", EngineOutcome::Finished, "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!"},
        {"PovoleneRiziko", "1", EngineOutcome::Failed, ""},
        {"StavKresli", "1,5", EngineOutcome::Failed, ""},
    };
    for (const auto& c : cases) {
        // Both objects start afresh, or the messages and the flag of the previous case would leak
        // into this one.
        io = PlainSystemIO();
        state = SeriesState();
        layOutExample();
        io.type(c.field, c.text);
        const EngineOutcome outcome = compute();
        EXPECT_EQ(outcome.kind, c.kind) << c.field << " = " << c.text;
        if (c.kind == EngineOutcome::Failed) {
            // A failure carries its text in the outcome, while refusals and notices go through the
            // messages of io.
            EXPECT_FALSE(outcome.error.isEmpty()) << c.field;
            EXPECT_TRUE(io.messages().isEmpty()) << c.field;
        } else {
            EXPECT_EQ(io.messages(), QStringList{c.message}) << c.field << " = " << c.text;
        }
        // Only a chain that ran to its end clears the flag.
        EXPECT_EQ(state.IntensitiesReady, c.kind != EngineOutcome::Finished) << c.field;
    }
}

TEST_F(SeriesEngineTest, PocitejBeforeTheLayoutIsRefused)
{
    layOutExample();
    // Everything else stays valid, so the flag alone decides the refusal.
    state.IntensitiesReady = false;
    EXPECT_EQ(compute().kind, EngineOutcome::Refused);
    EXPECT_EQ(io.messages(), QStringList{WindowMessages::Series::NotLaidOut});
    EXPECT_FALSE(io.visible("Rn"));
}

TEST_F(SeriesEngineTest, TablesPastTheLargestAreRefusedByTheLayout)
{
    layOutExample();
    for (const auto& [field, text] : QList<std::pair<QString, QString>>{{"u", "102"}, {"PocetDruhu", "1001"}}) {
        io.forgetMessages();
        // Both sizes go back to allowed values first, so that each round exceeds one limit by one:
        // 102 states against 101, or 1001 rows against 1000.
        io.type("u", "3");
        io.type("PocetDruhu", "2");
        io.type(field, text);
        EXPECT_EQ(RunEngine([this] { engine().LayOutTable(); }).kind, EngineOutcome::Refused) << field.toStdString();
        EXPECT_EQ(io.messages(),
                  QStringList{"Zadané hodnoty vedou k příliš velké tabulce! Nejvýše 101 stavů a 1000 řádků tabulky."});
    }
}

TEST_F(SeriesEngineTest, ClearingEmptiesTheTypedCellsAndKeepsTheLabels)
{
    layOutExample();
    EXPECT_EQ(RunEngine([this] { engine().ClearIntensities(); }).kind, EngineOutcome::Finished);
    // Column 0 holds the label of the kind and survives; the two intensities and the count are
    // emptied.
    EXPECT_EQ(io.row("Tab2", 1), (QStringList{"1.druh", "", "", ""}));
    EXPECT_EQ(io.cell("Tab2", 3, 0), "Počet prvků");
}

TEST_F(SeriesEngineTest, PowerFormPrefillsBAndComputesPowersOfA)
{
    layOutExample();
    io.tick("VolbaIntenzit");
    ASSERT_EQ(RunEngine([this] { engine().LayOutTable(); }).kind, EngineOutcome::Finished);
    EXPECT_EQ(io.cellText("tabulka", 0, 1), "1.druh prvků");
    EXPECT_EQ(io.cellText("tabulka", 3, 2), "3");
    // Two texts per row leave column 3 alone, so b keeps the 3 that the layout took from the
    // number of states.
    io.typeRows("tabulka", {{"6", "2"}, {"4", "2"}});
    ASSERT_EQ(compute().kind, EngineOutcome::Finished);
    // a^(s-b) = 2^(1-3) = 0,25 and 2^(2-3) = 0,5 for every kind: Λ = 10 λ.
    EXPECT_EQ(state.Intensities[1][1], 0.25);
    // 0.25 and 0.5 are exact in binary, which lets these comparisons do without a tolerance.
    EXPECT_EQ(state.Intensities[2][2], 0.5);
    EXPECT_EQ(io.cellText("Rn", 1, 2), "exp(-2,5*t)");
}

}  // namespace
