// The command line: a saved system computed with no window, compared with what its window shows
// after the same typing and "Počítej"; the exit statuses; the overrides; the program run with no
// display at all.
#include "batch/BatchRun.h"
#include "engine/SavedSystem.h"
#include "toolkit/SystemFileMenu.h"
#include "support/Files.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"
#include "support/WindowResults.h"
#include "support/WorkedExamples.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets its own folder and its own list of windows, while the chart window is set up once
// for the whole suite. Files and windows made in one test are therefore never seen by another.
class Batch : public testing::Test {
protected:
    static void SetUpTestSuite() { WindowDriver::EnsureChartWindow(); }
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Joins the name to the folder without creating or checking anything, so it also serves the
    // cases that need a file or a folder that does not exist.
    QString path(const QString& name) const { return dir.filePath(name); }

    // Types the steps into a fresh window and saves them; the window is kept for its press.
    QWidget* typeAndSave(const Example& example, const QList<Step>& steps, const QString& file)
    {
        QWidget* window = example.make();
        // The fixture owns the window from here on. The raw pointer returned stays good until the
        // test ends, so callers must not delete it.
        windows.emplace_back(window);
        WindowDriver driver(window);
        Play(driver, steps);
        // EXPECT, because an ASSERT returns without a value and cannot stand in a function that
        // returns one. A save that fails is reported and the caller goes on.
        EXPECT_TRUE(SaveSystemFile(window, example.description(), path(file)));
        return window;
    }

    // Declared before the windows, so it is destroyed after them: the folder still exists while
    // they close.
    QTemporaryDir dir;
    // Grows through a test and is emptied only with the fixture. A loop over cases keeps the
    // windows of its earlier rounds alive.
    std::vector<std::unique_ptr<QWidget>> windows;
};

// One system and the way its press must end. The expected status also decides whether messages or
// a drawn curve are demanded of the run.
struct Case {
    const char* name;
    const char* window;
    QList<Step> changes;  // typed after the worked example
    int status;
};

// The worked examples, a few systems of the windows' own tests and the ways a press ends: the
// batch run gives what the window shows after opening the file and pressing "Počítej", text for
// text and point for point, with the window's messages and the status of how the press ended;
// the window the system was typed in shows the same.
TEST_F(Batch, GivesWhatTheWindowShows)
{
    // Empty changes leave the worked example as it is. A cell is given as column, row, text, so
    // {2, 1, "1,0731"} goes into column 2 of row 1. Changes to the table's size need
    // Press("Button2") before the cells, as in the 40-state case, because the new cells exist only
    // after the layout.
    const QList<Case> cases = {
        {"series example", "series", {}, kComputed},
        {"parallel example", "parallel", {}, kComputed},
        {"series-parallel example", "series-parallel", {}, kComputed},
        {"parallel-series example", "parallel-series", {}, kComputed},
        {"series in the a^(u-b) form, 40 states",
         "series",
         {Fields({{"PocetPrvku", "6"}, {"PocetDruhu", "3"}, {"u", "41"}}), Checks({{"VolbaIntenzit", true}}),
          Press("Button2"),
          Cells("tabulka", {{1, 1, "1"}, {2, 1, "1,0731"}, {1, 2, "2"}, {2, 2, "1,1117"}, {1, 3, "3"}, {2, 3, "1,0503"}})},
         kComputed},
        {"parallel with kinds of equal intensity", "parallel", {Cells("Tab2", {{1, 2, "0,1"}, {2, 2, "0,2"}})}, kComputed},
        {"series-parallel in the small-series case", "series-parallel",
         {Checks({{"VelkaSerie", false}, {"MalaSerie", true}})}, kComputed},
        {"series with no plot range", "series", {Fields({{"CasKresli", ""}})}, kRefused},
        {"parallel-series with a critical state past the states", "parallel-series", {Fields({{"KritStav", "7"}})},
         kComputed},
        {"series-parallel with an intensity that is no number", "series-parallel",
         {Cells("Tab2Intenzity", {{1, 1, "x"}})}, kRefused},
        {"series with a critical state of 1,5", "series", {Fields({{"KritStav", "1,5"}})}, kNumberError},
        {"parallel with a critical state of 2,5", "parallel", {Fields({{"KritStav", "2,5"}})}, kNumberError},
        // Reopened, the window reads the empty time as the saving window does, no longer refused as
        // "not laid out".
        {"parallel with the time emptied after the layout", "parallel", {Fields({{"cas", ""}})}, kNumberError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Example example = WorkedExample(c.window);
        const SystemDescription& description = example.description();
        // The changes are typed after the example's own steps, so a field named in both ends with
        // the changed text. Each round saves under the same name, which the opening and the batch
        // run below then read.
        QWidget* typed = typeAndSave(example, example.typing + c.changes, "system.velmora.json");
        QWidget* opened = example.make();
        windows.emplace_back(opened);
        {
            // The inner block ends the catcher before the presses. It sees only boxes shown by the
            // opening, which must be none; those of a press come back in Pressed::boxes.
            MessageCatcher catcher;
            // Fatal, since a window that did not open the file would make every comparison below
            // meaningless.
            ASSERT_TRUE(OpenSystemFile(opened, description, path("system.velmora.json")));
            EXPECT_EQ(catcher.texts(), QStringList());
        }
        // Both windows are pressed before the batch run: one holds the system as typed, the other
        // as read back from the file. The opened one is what the batch run is measured against, as
        // both start from the same file.
        const Pressed inTyped = PressCompute(typed, description);
        const Pressed inOpened = PressCompute(opened, description);
        QElapsedTimer timer;
        timer.start();
        // The list starts with the program's name, as argv does. The timer covers this call alone,
        // and its reading is printed, never asserted.
        const BatchResult batch = RunBatch({"velmora", "--batch", path("system.velmora.json")});
        const qint64 running = timer.elapsed();

        EXPECT_EQ(batch.status, c.status);
        EXPECT_EQ(batch.messages, inOpened.boxes);
        // A press that did not compute must say why. Equality with the window's boxes would also
        // hold if both were empty, so this is demanded separately.
        if (c.status != kComputed)
            EXPECT_FALSE(batch.messages.isEmpty());
        const QJsonObject actual = Results(batch.output);
        // The tables are also compared by themselves, so a difference in them is reported apart
        // from the curves and the rest of the results.
        EXPECT_EQ(actual.value("tables"), inOpened.results.value("tables"));
        EXPECT_EQ(actual, inOpened.results);
        // Typed against opened: saving and reopening must lose nothing that affects the results.
        // Together with the checks above, the batch run then equals the typed window too.
        EXPECT_EQ(inTyped.boxes, inOpened.boxes);
        EXPECT_EQ(inTyped.results, inOpened.results);
        EXPECT_EQ(Parsed(batch.output).value("file"), path("system.velmora.json"));
        EXPECT_EQ(Parsed(batch.output).value("decimalSeparator"), ",");
        // Without --set the key is still there, holding an empty array.
        EXPECT_EQ(Parsed(batch.output).value("overrides"), QJsonArray());
        // Guards against a comparison of nothing with nothing: a computed case must have drawn
        // points in its first series.
        if (c.status == kComputed)
            EXPECT_FALSE(actual.value("curves").toObject().value("Series1").toArray().isEmpty());
        std::printf("%-52s window %3lld ms, batch %3lld ms, status %d\n", c.name,
                    static_cast<long long>(inOpened.milliseconds), static_cast<long long>(running), batch.status);

        // The CSV of the run is the window's export; with no tables shown it holds the inputs alone.
        const BatchResult csv = RunBatch({"velmora", "--batch", path("system.velmora.json"), "--format", "csv"});
        // The tables decide, not the status. Without them the CSV must open with the UTF-8 byte
        // order mark and the inputs, and hold no empty line. With them it must match the window's
        // export byte for byte.
        if (actual.value("tables").toArray().isEmpty()) {
            EXPECT_TRUE(csv.output.startsWith("\xEF\xBB\xBF" "Zadání\r\nDesetinný oddělovač;,\r\n"));
            EXPECT_FALSE(csv.output.contains("\r\n\r\n"));
        } else {
            // Exports what the opened window has shown since its press above, so the window must
            // not be changed between the two.
            ASSERT_TRUE(ExportResultsFile(opened, description, path("window.csv")));
            EXPECT_EQ(csv.output, ReadAll(path("window.csv")));
        }
    }
}

// A --set gives what the same text saved in the file gives, for a field and for a cell.
TEST_F(Batch, OverridesEqualTheSameTextSaved)
{
    const Example example = WorkedExample("series");
    // This file stays untouched through the test. The variants are saved under other names, so
    // every override starts from the same system.
    typeAndSave(example, example.typing, "example.velmora.json");
    const struct {
        // The same change written in two ways: as the text after --set and as the steps that type
        // it into the window. KritStav=x is there so that a text that is no number is also carried
        // through unchanged.
        const char* setting;
        QList<Step> saved;
    } cases[] = {
        {"PocetPrvku=20", {Fields({{"PocetPrvku", "20"}})}},
        {"cas=0,5", {Fields({{"cas", "0,5"}})}},
        {"Tab2[2,1]=0,25", {Cells("Tab2", {{2, 1, "0,25"}})}},
        {"KritStav=x", {Fields({{"KritStav", "x"}})}},
    };
    // The system with no change at all, the yardstick that shows below that each override had an
    // effect.
    const BatchResult plain = RunBatch({"velmora", "--batch", path("example.velmora.json")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        typeAndSave(example, example.typing + c.saved, "saved.velmora.json");
        const BatchResult overridden =
            RunBatch({"velmora", "--batch", path("example.velmora.json"), "--set", c.setting});
        const BatchResult saved = RunBatch({"velmora", "--batch", path("saved.velmora.json")});
        EXPECT_EQ(overridden.status, saved.status);
        EXPECT_EQ(overridden.messages, saved.messages);
        EXPECT_EQ(Results(overridden.output), Results(saved.output));
        // The output repeats the override exactly as it was given on the command line.
        EXPECT_EQ(Parsed(overridden.output).value("overrides"), QJsonArray{c.setting});
        // Equality with the saved file would also hold if both changes were lost, so the run must
        // differ from the plain one. Results and messages are joined because a change may show in
        // either.
        EXPECT_NE(QJsonDocument(Results(overridden.output)).toJson() + overridden.messages.join("").toUtf8(),
                  QJsonDocument(Results(plain.output)).toJson() + plain.messages.join("").toUtf8());
    }
    // Several overrides apply in their order, the last one of a field winning.
    const BatchResult twice = RunBatch({"velmora", "--batch", path("example.velmora.json"), "--set", "cas=7",
                                        "--set", "PocetPrvku=20", "--set", "cas=0,5"});
    // The first cas=7 must leave no trace: the run has to equal a file with 20 in PocetPrvku and
    // 0,5 in cas, while the override standing between the two cas settings is kept.
    typeAndSave(example, example.typing + QList<Step>{Fields({{"PocetPrvku", "20"}, {"cas", "0,5"}})},
                "both.velmora.json");
    EXPECT_EQ(Results(twice.output), Results(RunBatch({"velmora", "--batch", path("both.velmora.json")}).output));
}

// Every way a run cannot start: status 3 and what is wrong, on one line.
TEST_F(Batch, UnreadableInputsEndWithStatusThree)
{
    const Example example = WorkedExample("series");
    typeAndSave(example, example.typing, "example.velmora.json");
    // The first 100 bytes are left, so the JSON breaks off in the middle. The expected message
    // names character 101, the first one past the cut.
    Write(path("cut.velmora.json"), ReadAll(path("example.velmora.json")).left(100));
    QByteArray unknown = ReadAll(path("example.velmora.json"));
    // Matches the saved text literally, with one space after the colon. If the file were written
    // with other spacing, nothing would be replaced and the case would find a file that opens.
    unknown.replace("\"window\": \"series\"", "\"window\": \"bridge\"");
    Write(path("unknown.velmora.json"), unknown);
    const QString file = path("example.velmora.json");
    // Messages are compared whole. --set reaches neither VolbaIntenzit, which the series window
    // has as a check box, nor Rn, a table of results. Tab2[4,1] is the first column outside, as
    // the columns run from 0 to 3.
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--batch", path("missing.velmora.json")}, "Soubor „missing.velmora.json“ nelze přečíst: takový soubor není."},
        {{"--batch", path("cut.velmora.json")},
         "Soubor „cut.velmora.json“ je poškozený nebo to není uložené zadání systému (chyba zápisu JSON na znaku "
         "101)."},
        {{"--batch", path("unknown.velmora.json")}, "Soubor „unknown.velmora.json“ patří oknu, které program nemá (bridge)."},
        {{"--format", "csv"}, "Chybí volba --batch SOUBOR. / Missing --batch FILE. (velmora --help)"},
        {{"--batch", file, "--format", "xml"},
         "Neznámý formát xml, lze json, csv nebo pdf. / Unknown format xml: json, csv or pdf."},
        {{"--batch", file, "--format", "pdf"}, "Formát pdf tento běh programu neumí. / This run cannot write pdf."},
        {{"--batch", file, "--set", "Pocet=3"}, "Volba --set Pocet=3: okno nemá pole Pocet."},
        {{"--batch", file, "--set", "VolbaIntenzit=1"}, "Volba --set VolbaIntenzit=1: okno nemá pole VolbaIntenzit."},
        {{"--batch", file, "--set", "Tab2[4,1]=2"}, "Volba --set Tab2[4,1]=2: buňka leží mimo tabulku Tab2, která má v souboru sloupce 0 až 3 a "
         "řádky 0 až 2."},
        {{"--batch", file, "--set", "Rn[1,1]=2"}, "Volba --set Rn[1,1]=2: okno nemá tabulku Rn."},
        {{"--batch", file, "--set", "nothing"},
         "Volba --set nothing musí mít tvar POLE=TEXT nebo TABULKA[sloupec,řádek]=TEXT."},
        {{"--batch", file, "extra"}, "Nečekaný argument extra. / Unexpected argument extra. (velmora --help)"},
        {{"--batch", file, "--output", path("no-folder/out.json")},
         "Soubor „out.json“ nelze uložit: taková složka není."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const BatchResult result = RunBatch(QStringList{"velmora"} + c.arguments);
        EXPECT_EQ(result.status, kUnreadable);
        // Exactly one message, and no output beside it, even where only the writing of the result
        // fails, as with the folder that does not exist.
        EXPECT_EQ(result.messages, QStringList{c.message});
        EXPECT_TRUE(result.output.isEmpty());
    }
}

// With --output the result's own output stays empty and the file receives the same bytes that
// would otherwise be printed.
TEST_F(Batch, OutputGoesToTheNamedFile)
{
    const Example example = WorkedExample("parallel");
    typeAndSave(example, example.typing, "example.velmora.json");
    const BatchResult toStdout = RunBatch({"velmora", "--batch", path("example.velmora.json")});
    const BatchResult toFile =
        RunBatch({"velmora", "--batch", path("example.velmora.json"), "--output", path("out.json")});
    EXPECT_EQ(toFile.status, kComputed);
    EXPECT_TRUE(toFile.output.isEmpty());
    EXPECT_EQ(ReadAll(path("out.json")), toStdout.output);
}

// The program itself, started with no platform plugin named and no display: it computes, prints
// and ends with the status of the run. The example files of the README are the worked examples
// saved in the first format, so they open by pressing the layouts and compute what the window
// the example is typed in computes.
TEST_F(Batch, RunsWithNoDisplay)
{
    // Starts from the environment of the test and takes out what would lead Qt to a display or
    // name a platform plugin. LC_ALL overrides the other locale variables, so the decimal comma
    // does not depend on the machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    environment.insert("LC_ALL", "cs_CZ.UTF-8");
    environment.insert("XDG_CONFIG_HOME", path("config"));  // no language the user chose
    // Runs the built program to its end and hands back both streams and the exit code. The
    // environment must be set before start, which is when the process takes it over.
    const auto run = [&](const QStringList& arguments, QByteArray* output, QByteArray* errors) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(VELMORA_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        *output = process.readAllStandardOutput();
        *errors = process.readAllStandardError();
        // A crash gives -1, which none of the expected statuses can be mistaken for.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    QByteArray output, errors;
    for (const Example& example : WorkedExamples()) {
        SCOPED_TRACE(example.name);
        const QString saved = QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/%1.velmora.json").arg(example.name);
        typeAndSave(example, example.typing, "typed.velmora.json");
        // Keeps the shipped example in the first format. Saved anew in a later one, it would no
        // longer test that old files open.
        EXPECT_TRUE(ReadAll(saved).contains("\"version\": 1,"));
        EXPECT_EQ(run({"--batch", saved}, &output, &errors), 0);
        EXPECT_EQ(errors, QByteArray());
        // The process and the call inside the test must print the same bytes for the same path.
        // Against the freshly typed file only the results are compared, as the output also names
        // its file.
        EXPECT_EQ(output, RunBatch({"velmora", "--batch", saved}).output);
        EXPECT_EQ(Results(output), Results(RunBatch({"velmora", "--batch", path("typed.velmora.json")}).output));
    }

    // The remaining exit statuses as a shell sees them: 1 for a refused input, 2 for a text that
    // is no valid number, 3 for a file that cannot be read.
    EXPECT_EQ(run({"--batch", QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/series.velmora.json"), "--set",
                   "StavKresli=9"},
                  &output, &errors),
              1);
    // One message makes one line, closed by a line break.
    EXPECT_EQ(QString::fromUtf8(errors).count('\n'), 1) << errors.toStdString();
    EXPECT_EQ(run({"--batch", QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/series.velmora.json"), "--set",
                   "KritStav=1,5"},
                  &output, &errors),
              2);
    EXPECT_EQ(errors, "'1,5' is not a valid integer value.\n");
    EXPECT_EQ(run({"--batch", path("missing.velmora.json")}, &output, &errors), 3);
    EXPECT_EQ(QString::fromUtf8(errors), "Soubor „missing.velmora.json“ nelze přečíst: takový soubor není.\n");

    // Both --version and --help end with 0 and need no --batch.
    EXPECT_EQ(run({"--version"}, &output, &errors), 0);
    EXPECT_EQ(output, "velmora 1.0\n");
    EXPECT_EQ(run({"--help"}, &output, &errors), 0);
    const QString help = QString::fromUtf8(output);
    // The help is one text in both languages, so words of each are looked for in the same output.
    for (const char* text : {"Použití", "Usage", "--batch", "--format", "--output", "--set", "--version",
                             "Návratový kód", "Exit status"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    // Each option's description starts in one column, on the option's own line where it has room.
    for (const char* lines : {
             "\n  --batch SOUBOR     Spočítá uložené zadání bez oken, stejně jako jeho okno po otevření souboru\n"
             "                     a stisku „Počítej“.\n",
             "\n  --format json|csv|pdf\n                     json (výchozí): soubor, přepsání, oddělovač",
             "(repeatable).\n  --set TABULKA[sloupec,řádek]=TEXT\n"
             "                     Napíše text do buňky vstupní tabulky. / Types into a cell of an input grid.\n",
             "\n  --layout           Po přepsání stiskne tlačítka rozvržení tabulek s jejich kontrolami.\n",
             "\n  --help, -h         Vypíše tuto nápovědu. / Prints this help.\n"
             "  --version, -v      Vypíše verzi programu. / Prints the program's version.\n"
             "  --language cs|en   Jazyk hlášení a oken;",
             "                     Czech otherwise).\n\nČísla se čtou"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(lines))) << lines;
}

// The command line speaks English under English regional settings or when asked, and Czech
// otherwise; the numbers stay those of the regional settings.
TEST_F(Batch, SpeaksTheLanguageOfTheSettingsOrTheOneAskedFor)
{
    const QString series = QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/series.velmora.json");
    // Runs the series example with a plot state that is refused and returns the message. The
    // arguments are taken by value because the common ones are appended to them, which also puts
    // the caller's options first.
    const auto errors = [&](const char* locale, QStringList arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        environment.insert("XDG_CONFIG_HOME", path("config"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(VELMORA_EXECUTABLE, arguments << "--batch" << series << "--set" << "StavKresli=9");
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1) << locale;
        return QString::fromUtf8(process.readAllStandardError());
    };
    const QString czech = "Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!\n";
    const QString english =
        "The state to plot is filled in wrongly, a positive number less than the number of states must be typed!\n";
    // Only English settings change the language: C and German stay Czech. --language wins over the
    // settings, in both spellings, with a space or with an equals sign.
    EXPECT_EQ(errors("cs_CZ.UTF-8", {}), czech);
    EXPECT_EQ(errors("C", {}), czech);
    EXPECT_EQ(errors("de_DE.UTF-8", {"--set", "cas=2"}), czech);
    EXPECT_EQ(errors("cs_CZ.UTF-8", {"--language", "en"}), english);
    // English settings read a decimal point, so PovoleneRiziko is typed anew as 0.1 to get as far
    // as the refusal of the plot state. The next case needs it as well, since --language=cs
    // changes the words and not the separator.
    EXPECT_EQ(errors("en_US.UTF-8", {"--set", "cas=2", "--set", "PovoleneRiziko=0.1"}), english);
    EXPECT_EQ(errors("en_GB.UTF-8", {"--language=cs", "--set", "cas=2", "--set", "PovoleneRiziko=0.1"}), czech);
}

}  // namespace
