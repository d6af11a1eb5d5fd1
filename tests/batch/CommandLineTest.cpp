// The command line's own options: --set typed after opening, --layout, sweeps against the single
// runs they stand for, the cells a sweep picks, and the options it does not know.
#include "batch/BatchRun.h"
#include "toolkit/SystemFileMenu.h"
#include "support/Files.h"
#include "support/MessageCatcher.h"
#include "support/WindowDriver.h"
#include "support/WindowResults.h"
#include "support/WorkedExamples.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kSeries = QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/series.velmora.json");
const QString kSeriesParallel = QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/series-parallel.velmora.json");

BatchResult BatchOf(const QStringList& arguments) { return RunBatch(QStringList{"velmora", "--batch"} + arguments); }

QList<QJsonObject> Lines(const QByteArray& output)
{
    QList<QJsonObject> records;
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty())
            records << Parsed(line);
    return records;
}

class CommandLine : public testing::Test {
protected:
    static void SetUpTestSuite() { WindowDriver::EnsureChartWindow(); }
};

// The case: a permitted risk typed after opening reaches "Počítej" as typed, as in the
// window, and a time with the decimal point is read where the window reads it.
TEST_F(CommandLine, OverridesAreTypedAfterOpening)
{
    const BatchResult risk = BatchOf({kSeriesParallel, "--set", "PovoleneRiziko=2"});
    EXPECT_EQ(risk.status, kComputed);
    EXPECT_EQ(risk.messages, QStringList{"Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"});
    const BatchResult point = BatchOf({kSeries, "--set", "cas=0.5"});
    EXPECT_EQ(point.status, kNumberError);
    EXPECT_EQ(point.messages, QStringList{"'0.5' is not a valid floating point value."});
}

// --layout presses the layouts after the overrides, with their checks: the window typed the same
// way and laid out again shows the same; a layout that refuses ends the run with its message.
TEST_F(CommandLine, LayoutPressesTheLayoutsAfterTheOverrides)
{
    const Example example = WorkedExample("series");
    std::unique_ptr<QWidget> window(example.make());
    {
        WindowDriver driver(window.get());
        Play(driver, example.typing + QList<Step>{Fields({{"PocetDruhu", "1"}, {"PocetPrvku", "6"}, {"u", "2"}}),
                                                  Press("Button2")});
    }
    const Pressed inWindow = PressCompute(window.get(), SeriesDescription());
    const BatchResult laidOut = BatchOf({kSeries, "--set", "PocetDruhu=1", "--set", "PocetPrvku=6", "--set", "u=2", "--layout"});
    EXPECT_EQ(laidOut.messages, inWindow.boxes);
    EXPECT_EQ(Results(laidOut.output), inWindow.results);
    // Laid out for two states, the count of the kind is read from column 2, where 0,2 was typed.
    EXPECT_EQ(laidOut.status, kNumberError);
    EXPECT_EQ(laidOut.messages, QStringList{"'0,2' is not a valid integer value."});
    // Without --layout the table keeps its three states and its counts in column 3.
    EXPECT_EQ(BatchOf({kSeries, "--set", "PocetDruhu=1", "--set", "PocetPrvku=6"}).status, kComputed);

    const BatchResult refused = BatchOf({kSeries, "--set", "KritStav=0", "--layout"});
    EXPECT_EQ(refused.status, kRefused);
    EXPECT_EQ(refused.messages, QStringList{"Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"});
    EXPECT_EQ(Parsed(refused.output).value("tables"), QJsonArray());
}

// Each record of a sweep is the single run with the value set, echoing the file, the overrides
// and the separator; a range gives its values in the run's decimal separator.
TEST_F(CommandLine, SweepRecordsAreTheSingleRuns)
{
    const struct {
        const char* sweep;
        QStringList values;
    } cases[] = {
        {"PovoleneRiziko=0,1:1:0,1", {"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1"}},
        {"Tab2Intenzity[2,1]=0,5;0,25;x;", {"0,5", "0,25", "x", ""}},
        {"cas=3:1:-1", {"3", "2", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sweep);
        const BatchResult sweep = BatchOf({kSeriesParallel, "--set", "cas=3", "--sweep", c.sweep});
        const QList<QJsonObject> records = Lines(sweep.output);
        ASSERT_EQ(records.size(), c.values.size());
        const QString target = QString::fromUtf8(c.sweep).section('=', 0, 0);
        int worst = 0;
        for (int i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(c.values[i].toStdString());
            const QJsonObject& record = records[i];
            EXPECT_EQ(record.value("value"), c.values[i]);
            EXPECT_EQ(record.value("sweep"), target);
            EXPECT_EQ(record.value("file"), kSeriesParallel);
            EXPECT_EQ(record.value("overrides"), QJsonArray{"cas=3"});
            EXPECT_EQ(record.value("decimalSeparator"), ",");
            const BatchResult single = BatchOf({kSeriesParallel, "--set", "cas=3", "--set", target + "=" + c.values[i]});
            const QJsonObject results = Results(single.output);
            EXPECT_EQ(record.value("status"), single.status);
            EXPECT_EQ(record.value("messages"), QJsonArray::fromStringList(single.messages));
            EXPECT_EQ(record.value("KritCas"), results.value("KritCas"));
            EXPECT_EQ(record.value("tables"), results.value("tables"));
            worst = std::max(worst, single.status);
        }
        EXPECT_EQ(sweep.status, worst);
    }
    // A sweep and its single runs with the decimal point asked for.
    const QList<QJsonObject> point =
        Lines(BatchOf({kSeriesParallel, "--decimal-separator", ".", "--sweep", "cas=0.5:1:0.25"}).output);
    ASSERT_EQ(point.size(), 3);
    EXPECT_EQ(point[1].value("value"), "0.75");
    EXPECT_EQ(point[1].value("tables"),
              Results(BatchOf({kSeriesParallel, "--decimal-separator", ".", "--set", "cas=0.75"}).output).value("tables"));
}

// The CSV of a sweep: one row a value with the picked cells and the critical time, the cells as
// the single runs show them.
TEST_F(CommandLine, SweepCsvPicksCells)
{
    const BatchResult sweep = BatchOf({kSeriesParallel, "--sweep", "PovoleneRiziko=0,2;0,4", "--format", "csv",
                                   "--pick", "Rn[2,2]", "--pick", "MSTab[0,1]", "--pick", "Rn[9,9]"});
    EXPECT_EQ(sweep.status, kComputed);
    QStringList expected = {"Soubor;Přepsáno;Desetinný oddělovač;PovoleneRiziko;Návratový kód;Hlášení;KritCas;"
                            "Rn[2,2];MSTab[0,1];Rn[9,9]"};
    for (const char* value : {"0,2", "0,4"}) {
        const QJsonObject single = Results(BatchOf({kSeriesParallel, "--set", QStringLiteral("PovoleneRiziko=%1").arg(value)}).output);
        const QJsonArray tables = single.value("tables").toArray();
        const QString reliability = tables[0].toObject().value("rows").toArray()[1].toArray()[2].toString();
        const QString systemTime = tables[3].toObject().value("rows").toArray()[0].toArray()[0].toString();
        ASSERT_EQ(tables[0].toObject().value("grid"), "Rn");
        ASSERT_EQ(tables[3].toObject().value("grid"), "MSTab");
        expected << QStringList{kSeriesParallel, "", ",", value, "0", "", single.value("KritCas").toString(),
                                reliability, systemTime, ""}
                        .join(';');
    }
    EXPECT_EQ(sweep.output, QByteArray("\xEF\xBB\xBF") + (expected.join("\r\n") + "\r\n").toUtf8());
}

// Options the command line does not take end with status 3 and what is wrong, in Czech and
// English where the parser finds it; the program started with an unknown option opens no window,
// even with no display at all.
TEST_F(CommandLine, UnknownOptionsEndWithStatusThree)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "Neznámá volba --bogus. / Unknown option --bogus. (velmora --help)"},
        {{"-x", "--batch", kSeries}, "Neznámá volba -x. / Unknown option -x. (velmora --help)"},
        {{"--batch"}, "Volbě --batch chybí hodnota. / Missing value after --batch. (velmora --help)"},
        {{"--batch", kSeries, "--decimal-separator", ";"},
         "Desetinný oddělovač ; není čárka ani tečka. / The decimal separator ; is neither a comma nor a point."},
        {{"--batch", kSeries, "--pick", "Rn[1,1]"}, "Volba --pick patří k volbě --sweep. / --pick goes with --sweep."},
        {{"--batch", kSeries, "--sweep", "cas=1", "--sweep", "cas=2"},
         "Volbu --sweep lze zadat jen jednou. / Only one --sweep is allowed."},
        {{"--batch", kSeries, "--sweep", "cas=1:2"}, "Volba --sweep cas=1:2: rozsah má tvar OD:DO:KROK."},
        {{"--batch", kSeries, "--sweep", "cas=0:1:a"},
         "Volba --sweep cas=0:1:a: od, do a krok musí být čísla s desetinným oddělovačem „,“."},
        {{"--batch", kSeries, "--sweep", "cas=0:1:0"},
         "Volba --sweep cas=0:1:0: krok musí vést od první hodnoty k poslední v nejvýše 100000 hodnotách."},
        {{"--batch", kSeries, "--sweep", "cas=1:0:0,5"},
         "Volba --sweep cas=1:0:0,5: krok musí vést od první hodnoty k poslední v nejvýše 100000 hodnotách."},
        {{"--batch", kSeries, "--sweep", "cas=0:1:0,000001"},
         "Volba --sweep cas=0:1:0,000001: krok musí vést od první hodnoty k poslední v nejvýše 100000 hodnotách."},
        {{"--batch", kSeries, "--sweep", "nic=1"}, "Volba --sweep nic=1: okno nemá pole nic."},
        {{"--batch", kSeries, "--sweep", "Tab2[7,1]=1"},
         "Volba --sweep Tab2[7,1]=1: buňka leží mimo tabulku Tab2, která má v souboru sloupce 0 až 3 a řádky 0 až 2."},
        {{"--batch", kSeries, "--sweep", "cas=1", "--pick", "Rn"},
         "Volba --pick Rn musí mít tvar TABULKA[sloupec,řádek]."},
        {{"--batch", kSeries, "--sweep", "cas=1", "--pick", "Most[1,1]"}, "Volba --pick Most[1,1]: okno nemá tabulku Most."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const BatchResult result = RunBatch(QStringList{"velmora"} + c.arguments);
        EXPECT_EQ(result.status, kUnreadable);
        EXPECT_EQ(result.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(result.output.isEmpty());
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VELMORA_EXECUTABLE, {"--bogus"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), kUnreadable);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              "Neznámá volba --bogus. / Unknown option --bogus. (velmora --help)\n");
}

}  // namespace
