// The notes on the model as a table of systems with and without each case, over plain data: the
// worked example of each window opened from its file, then typed into as a user would, computed,
// and the notes compared with what each case must and must not say.
#include "engine/ModelNotes.h"
#include "engine/PlainWindow.h"
#include "engine/SavedSystem.h"
#include "numbers/NumberRules.h"
#include "parallel/ParallelDescription.h"
#include "parallel_series/ParallelSeriesDescription.h"
#include "series/SeriesDescription.h"
#include "series_parallel/SeriesParallelDescription.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One round of user input, applied by NotesOf in the order fields, boxes, cells, buttons. A case
// needs two rounds when a table must be laid out before its cells are typed: the first ticks
// VolbaIntenzit and presses Button2, the second fills tabulka.
struct Typing {
    QList<std::pair<QString, QString>> fields;
    QList<std::pair<QString, bool>> checks;
    // The one grid that all cells of this round go into; left empty when the round types no cells.
    // Cells of two grids need two rounds.
    QString grid;
    // Column, row and text, with the column first as in typeCell: {2, 1, "0,5"} is column 2 of row
    // 1.
    QList<std::tuple<int, int, QString>> cells;
    QStringList presses;  // layout buttons pressed after the typing
};

// The members are filled by position in the table below, so a new member belongs at the end or
// every row has to change with it.
struct Case {
    const char* name;
    // Name of the saved example without its folder and ".velmora.json" ending.
    const char* example;
    // A function rather than an object, so the table can name the description; NotesOf calls it
    // for the window and again for the compute button.
    const SystemDescription& (*description)();
    QList<Typing> typing;
    // Fragments each expected note begins with, in the order of the notes.
    QStringList notes;
    QList<NotedCell> marked;  // cells that must be among the marked ones
};

// Opens the example, applies the typing rounds in order, presses the compute button and returns
// the notes of the finished window. The compute press comes last, so the notes belong to the
// inputs as typed.
QList<ModelNote> NotesOf(const Case& c)
{
    // The source folder is compiled in, so the example is found whatever directory the test is
    // started from.
    const SavedSystemReading reading =
        ReadSavedSystem(QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/%1.velmora.json").arg(c.example));
    // ASSERT_TRUE needs a function returning void, and this one returns the notes; a failed read
    // is therefore recorded with its error and the run goes on.
    EXPECT_TRUE(reading.ok) << reading.error.toStdString();
    PlainWindow window(c.description());
    window.open(reading.system);
    for (const Typing& typing : c.typing) {
        for (const auto& [field, text] : typing.fields)
            window.io().type(field, text);
        for (const auto& [box, ticked] : typing.checks)
            window.io().tick(box, ticked);
        for (const auto& [column, row, text] : typing.cells)
            window.io().typeCell(typing.grid, column, row, text);
        // A layout button has to succeed, since the next round types into the table it lays out.
        for (const QString& button : typing.presses)
            EXPECT_TRUE(window.press(button));
    }
    window.press(c.description().computeButton);
    // When the computation did not finish, the messages the window showed are printed, which tell
    // what it refused.
    EXPECT_EQ(window.lastPress().kind, PressOutcome::Finished) << window.messages().join(" | ").toStdString();
    return PlainWindowNotes(window);
}

class ModelNotesTest : public testing::Test {
protected:
    // The examples are typed and the expected notes written with a decimal comma ("0,125",
    // "0,7097"), so the separator is set before each test of this fixture.
    void SetUp() override { SetDecimalSeparator(QLatin1Char(',')); }
};

TEST_F(ModelNotesTest, SystemsWithAndWithoutEachCase)
{
    // Empty notes mean that the system must give none. The parallel-series example falls from 0,25
    // to 0,125; typing the two values the other way round makes the intensity rise and all three
    // notes vanish. In the a^(u-b) case, a = 0,5 gives 4 and 2, as 0,5^(1-3) and 0,5^(2-3) do,
    // while the second kind with a = 2 rises and is not noted. For the negative count the system
    // intensity is 1 - 4 = -3, and 1 / -3 is the -0,3333 expected.
    const QList<Case> cases = {
        {"series example", "series", SeriesDescription, {}, {}, {}},
        {"parallel example", "parallel", ParallelDescription, {}, {}, {}},
        {"series-parallel example", "series-parallel", SeriesParallelDescription, {}, {}, {}},
        {"parallel-series with rising intensities", "parallel-series", ParallelSeriesDescription,
         {{{}, {}, "Tab2Intenzity", {{1, 2, "0,125"}, {2, 2, "0,25"}}, {}}}, {}, {}},
        {"parallel-series example: a falling intensity", "parallel-series", ParallelSeriesDescription, {},
         {"1. druh podsystému a 2.druh prvku: intenzita přechodu klesá se stavem (λ(1) = 0,25 > λ(2) = 0,125).",
          "Spolehlivostní funkce roste se stavem (R(t, 2) = 0,7097 > R(t, 1) = 0,5986)",
          "Střední doba setrvání systému vychází záporná ve stavu 1 (-0,8602)"},
         {{"Tab2Intenzity", 1, 2}, {"Tab2Intenzity", 2, 2}, {"MTab", 1, 2}, {"Rn", 2, 3}, {"MSTab", 0, 1}}},
        {"series with a falling intensity of one kind", "series", SeriesDescription,
         {{{}, {}, "Tab2", {{1, 1, "0,2"}, {2, 1, "0,1"}}, {}}},
         {"1.druh: intenzita přechodu klesá se stavem (λ(1) = 0,2 > λ(2) = 0,1)."},
         {{"Tab2", 1, 1}, {"Tab2", 2, 1}, {"MTab", 1, 1}}},
        {"parallel in the a^(u-b) form with a < 1", "parallel", ParallelDescription,
         {{{}, {{"VolbaIntenzit", true}}, {}, {}, {"Button2"}},
          {{}, {}, "tabulka", {{1, 1, "2"}, {2, 1, "0,5"}, {1, 2, "1"}, {2, 2, "2"}}, {}}},
         {"1.druh prvků: intenzita přechodu klesá se stavem (λ(1) = 4 > λ(2) = 2)."},
         {{"tabulka", 2, 1}, {"MTab", 1, 1}}},
        {"series-parallel with a falling intensity", "series-parallel", SeriesParallelDescription,
         {{{}, {}, "Tab2Intenzity", {{1, 1, "0,5"}, {2, 1, "0,3"}}, {}}},
         {"1. druh řady a 1.druh prvku: intenzita přechodu klesá se stavem (λ(1) = 0,5 > λ(2) = 0,3).",
          "Spolehlivostní funkce roste se stavem (R(t, 2) = 0,6588 > R(t, 1) = 0,3535)",
          "Střední doba setrvání systému vychází záporná ve stavu 1 (-1,21)"},
         {{"Tab2Intenzity", 1, 1}, {"MTab", 1, 1}, {"Rn", 2, 2}, {"MSTab", 0, 1}}},
        // Counts are not checked in the a^(u-b) form: 2 and -1 of one element pass, and the system
        // intensity 2·0,5 - 1·4 is negative, so everything the notes look at goes the wrong way.
        {"series with a negative count", "series", SeriesDescription,
         {{{{"PocetPrvku", "1"}, {"u", "2"}}, {{"VolbaIntenzit", true}}, {}, {}, {"Button2"}},
          {{}, {}, "tabulka", {{1, 1, "2"}, {2, 1, "2"}, {1, 2, "-1"}, {2, 2, "0,25"}}, {}}},
         {"2.druh prvků: „Počet prvků“ je -1, méně než 0.", "Spolehlivostní funkce roste se stavem (R(t, 1) = ",
          "Střední doba setrvání systému vychází záporná ve stavu 1 (-0,3333)",
          "Křivka spolehlivostní funkce stavu 1 roste s časem (z 1 v čase 0 na ",
          "Křivka limitní spolehlivostní funkce stavu 1 roste s časem", "Křivka funkce rizika pro kritický stav 1 klesá s časem"},
         {{"tabulka", 1, 2}, {"Rn", 2, 2}, {"MSTab", 0, 1}}},
    };
    for (const Case& c : cases) {
        // Adds the case name to every failure in this round of the loop, as the checks below do
        // not print it themselves.
        SCOPED_TRACE(c.name);
        const QList<ModelNote> notes = NotesOf(c);
        QStringList texts = NoteTexts(notes);
        // Must stop here on a difference, because the loop below indexes c.notes by the notes
        // found. It also ends the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(notes.size(), c.notes.size()) << texts.join("\n").toStdString();
        QList<NotedCell> marked;
        for (int i = 0; i < notes.size(); ++i) {
            // Compares the beginning alone, so an expected text can stop before figures or
            // explanations that follow; the wording in full is held by the next test.
            EXPECT_TRUE(notes[i].text.startsWith(c.notes[i])) << notes[i].text.toStdString();
            // Marks of all notes are pooled: a cell has to be marked by some note, not by a
            // particular one, and further marked cells are allowed.
            marked += notes[i].cells;
        }
        for (const NotedCell& cell : c.marked)
            EXPECT_TRUE(marked.contains(cell)) << cell.grid.toStdString() << " " << cell.column << " " << cell.row;
    }
}

// The whole text of the window's own example, as the note under its results reads.
TEST_F(ModelNotesTest, ParallelSeriesExampleInFull)
{
    // No typing rounds, so the example is computed exactly as saved. The notes and marks stay
    // empty because NotesOf does not read them.
    const Case example{"", "parallel-series", ParallelSeriesDescription, {}, {}, {}};
    // Exact comparison of number, order and full wording, where the table above looks at
    // beginnings.
    EXPECT_EQ(NoteTexts(NotesOf(example)),
              QStringList({"1. druh podsystému a 2.druh prvku: intenzita přechodu klesá se stavem (λ(1) = 0,25 > "
                           "λ(2) = 0,125). Spolehlivost podmnožiny stavů {1, 2} je pak menší než spolehlivost "
                           "podmnožiny {2}, kterou obsahuje, což žádný prvek mít nemůže; střední doba setrvání prvku "
                           "ve stavu 1 vychází záporná.",
                           "Spolehlivostní funkce roste se stavem (R(t, 2) = 0,7097 > R(t, 1) = 0,5986): podmnožina "
                           "stavů {2} by byla spolehlivější než podmnožina {1, 2}, která ji obsahuje, což nemůže "
                           "nastat.",
                           "Střední doba setrvání systému vychází záporná ve stavu 1 (-0,8602): systém by v "
                           "podmnožině stavů {1, 2} setrval kratší dobu než v podmnožině {2}, kterou obsahuje, což "
                           "nemůže nastat."}));
}

// A window with no result shown has no notes, whatever its inputs hold.
TEST_F(ModelNotesTest, NoneBeforeAnyResult)
{
    // The same file gives three notes once computed, as the test above shows; here it is opened
    // and the compute button is left alone, so any note would come from the inputs.
    PlainWindow window(ParallelSeriesDescription());
    const SavedSystemReading reading =
        ReadSavedSystem(QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/parallel-series.velmora.json"));
    ASSERT_TRUE(reading.ok);
    window.open(reading.system);
    EXPECT_TRUE(PlainWindowNotes(window).isEmpty());
}

}  // namespace
