// The menu "Soubor" of the four system windows: a system saved and opened again, the files that
// cannot be opened, and the result tables exported for a spreadsheet.
#include "engine/Opening.h"
#include "engine/SavedSystem.h"
#include "parallel/ParallelDescription.h"
#include "parallel/TForm3.h"
#include "parallel_series/ParallelSeriesDescription.h"
#include "parallel_series/TForm5.h"
#include "series/SeriesDescription.h"
#include "series/TForm2.h"
#include "series_parallel/SeriesParallelDescription.h"
#include "series_parallel/TForm4.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemChanges.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/WidgetSystemIO.h"
#include "support/Files.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"
#include "support/WorkedExamples.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Everything the window shows: the inputs as a saved file has them, then every result grid,
// caption state and the critical time.
QString Shown(QWidget* window, const SystemDescription& description)
{
    const WidgetSystemIO io(window);
    const auto hidden = [window](const QString& name) { return window->findChild<QWidget*>(name)->isHidden(); };
    QByteArray all = SavedSystemJson(CaptureSystem(description, io, [&](const QString& g) { return !hidden(g); },
                                                   *dynamic_cast<SavedModuleState*>(window)));
    for (const ResultTable& result : description.results) {
        all += (hidden(result.grid) ? "hidden " : "shown ") + result.grid.toUtf8() + "\n";
        all += (hidden(result.label) ? "hidden " : "shown ") + result.label.toUtf8() + "\n";
        for (int row = 0; row < io.rowCount(result.grid); ++row) {
            for (int column = 0; column < io.columnCount(result.grid); ++column)
                all += io.cellText(result.grid, column, row).toUtf8() + "|";
            all += "\n";
        }
    }
    all += (hidden(description.criticalTime) ? "hidden " : "shown ") + io.fieldText(description.criticalTime).toUtf8();
    return QString::fromUtf8(all);
}

class SystemFiles : public testing::Test {
protected:
    static void SetUpTestSuite() { WindowDriver::EnsureChartWindow(); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QWidget* keep(QWidget* window)
    {
        windows.emplace_back(window);
        return window;
    }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<QWidget>> windows;
};

TEST_F(SystemFiles, EachWindowHasTheFileMenu)
{
    for (const Example& example : WorkedExamples()) {
        QWidget* window = keep(example.make());
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr) << example.name;
        QStringList menus;
        for (QAction* action : bar->actions())
            menus << action->text();
        EXPECT_EQ(menus, QStringList({"&Soubor", "Ú&pravy", "&Nápověda"}));
        QMenu* menu = bar->actions().first()->menu();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        // "Soubor" opens with Alt+S, and each of its items has its own key within it.
        EXPECT_EQ(QKeySequence::mnemonic(bar->actions().first()->text()), QKeySequence(Qt::ALT | Qt::Key_S));
        EXPECT_EQ(texts, QStringList({"&Otevřít zadání…", "&Uložit zadání…", "&Exportovat výsledky…",
                                      "Ex&portovat zprávu (PDF)…", "&Tisk…", "—", "&Nedávné soubory", "—",
                                      "&Zavřít"}));
        EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        EXPECT_EQ(menu->actions()[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_EQ(menu->actions()[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }
}

// What saving, opening and the export rely on: every input the user can type is named, every grid
// is an input or a result, each result heading is its caption's text, and a window that has just
// been created has its grids at the sizes the description gives.
TEST_F(SystemFiles, DescriptionsNameEveryInputAndTheFirstSizes)
{
    for (const Example& example : WorkedExamples()) {
        QWidget* window = keep(example.make());
        const SystemDescription& description = example.description();
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (edit->objectName() != description.criticalTime)
                EXPECT_TRUE(description.fields.contains(edit->objectName()))
                    << example.name << " " << edit->objectName().toStdString();
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            EXPECT_TRUE(description.checks.contains(box->objectName())) << box->objectName().toStdString();
        QStringList resultGrids;
        for (const ResultTable& result : description.results)
            resultGrids << result.grid;
        for (StringGrid* grid : window->findChildren<StringGrid*>()) {
            const QString name = grid->objectName();
            EXPECT_NE(description.grids.contains(name), resultGrids.contains(name)) << name.toStdString();
        }
        for (const ResultTable& result : description.results) {
            auto* caption = window->findChild<QLabel*>(result.label);
            ASSERT_NE(caption, nullptr) << result.label.toStdString();
            EXPECT_EQ(caption->text(), result.heading);
        }
        const WidgetSystemIO io(window);
        for (const GridSize& size : description.initialSizes) {
            EXPECT_EQ(io.columnCount(size.grid), size.columns) << example.name << " " << size.grid.toStdString();
            EXPECT_EQ(io.rowCount(size.grid), size.rows) << example.name << " " << size.grid.toStdString();
        }
    }
}

// The worked example typed, saved and opened in a fresh window: the window shows every input byte
// for byte, saving it again gives the same file, and "Počítej" then computes the same results and
// curves as in the window it was typed in.
TEST_F(SystemFiles, WorkedExamplesRoundTrip)
{
    for (const Example& example : WorkedExamples()) {
        SCOPED_TRACE(example.name);
        const SystemDescription& description = example.description();
        QWidget* typed = keep(example.make());
        WindowDriver typing(typed);
        Play(typing, example.typing);
        ASSERT_TRUE(SaveSystemFile(typed, description, path("typed.velmora.json")));

        QWidget* opened = keep(example.make());
        MessageCatcher catcher;
        ASSERT_TRUE(OpenSystemFile(opened, description, path("typed.velmora.json")));
        EXPECT_EQ(catcher.texts(), QStringList());
        WindowDriver reading(opened);
        for (const Step& step : example.typing) {
            for (const auto& [field, text] : step.fields)
                EXPECT_EQ(reading.text(field), text);
            for (const auto& [box, ticked] : step.checks)
                EXPECT_EQ(opened->findChild<QCheckBox*>(box)->isChecked(), ticked);
            for (const auto& [column, row, text] : step.cells)
                EXPECT_EQ(reading.cell(step.grid, column, row), text);
        }
        EXPECT_EQ(Shown(opened, description), Shown(typed, description));
        ASSERT_TRUE(SaveSystemFile(opened, description, path("opened.velmora.json")));
        EXPECT_EQ(ReadAll(path("opened.velmora.json")), ReadAll(path("typed.velmora.json")));

        const QStringList typedMessages = typing.press(description.computeButton);
        const QList<QPointF> typedCurves[] = {WindowDriver::points("Series1"), WindowDriver::points("Series2"),
                                              WindowDriver::points("Series3")};
        EXPECT_EQ(reading.press(description.computeButton), typedMessages);
        EXPECT_EQ(Shown(opened, description), Shown(typed, description));
        EXPECT_FALSE(opened->findChild<QWidget*>(description.results.first().grid)->isHidden());
        EXPECT_EQ(WindowDriver::points("Series1"), typedCurves[0]);
        EXPECT_EQ(WindowDriver::points("Series2"), typedCurves[1]);
        EXPECT_EQ(WindowDriver::points("Series3"), typedCurves[2]);
    }
}

// The largest table a window lays out: 1000 kinds of 101 states, every cell a different text.
TEST_F(SystemFiles, ThousandRowSystemRoundTrips)
{
    QWidget* typed = keep(new TForm2);
    WindowDriver typing(typed);
    Play(typing, {Fields({{"PocetPrvku", "1000"}, {"PocetDruhu", "1000"}, {"u", "101"}, {"cas", "0,5"},
                          {"KritStav", "3"}, {"PovoleneRiziko", "0,2"}, {"CasKresli", "1"}, {"StavKresli", "2"}}),
                  Press("Button2")});
    ASSERT_EQ(typing.rowCount("Tab2"), 1001);
    const int columns = typing.columnCount("Tab2");
    ASSERT_EQ(columns, 102);
    for (int row = 1; row <= 1000; ++row)
        for (int column = 1; column < columns; ++column)
            typing.typeCell("Tab2", column, row, QStringLiteral("%1,%2").arg(row).arg(column));
    typing.typeCell("Tab2", 5, 7, QStringLiteral(" 1e-3\t\"x\" ;ž"));
    typing.typeCell("Tab2", 6, 7, QStringLiteral("a\",\\"));

    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(SaveSystemFile(typed, SeriesDescription(), path("large.velmora.json")));
    const qint64 saving = timer.restart();
    QWidget* opened = keep(new TForm2);
    MessageCatcher catcher;
    ASSERT_TRUE(OpenSystemFile(opened, SeriesDescription(), path("large.velmora.json")));
    const qint64 opening = timer.elapsed();
    EXPECT_EQ(catcher.texts(), QStringList());
    WindowDriver reading(opened);
    EXPECT_EQ(reading.cell("Tab2", 5, 7), QStringLiteral(" 1e-3\t\"x\" ;ž"));
    EXPECT_EQ(reading.cell("Tab2", 6, 7), QStringLiteral("a\",\\"));
    EXPECT_EQ(reading.cell("Tab2", 101, 1000), "1000,101");
    EXPECT_EQ(Shown(opened, SeriesDescription()), Shown(typed, SeriesDescription()));
    ASSERT_TRUE(SaveSystemFile(opened, SeriesDescription(), path("again.velmora.json")));
    EXPECT_EQ(ReadAll(path("again.velmora.json")), ReadAll(path("large.velmora.json")));
    std::printf("1000 x 102 cells: saved in %lld ms, opened in %lld ms\n", static_cast<long long>(saving),
                static_cast<long long>(opening));
}

// A system saved after a field that the layout reads was emptied: the layout is not pressed on
// opening (it would refuse), yet every text comes back as it was saved and no box opens.
TEST_F(SystemFiles, FieldsChangedAfterTheLayoutStillOpen)
{
    QWidget* typed = keep(new TForm2);
    WindowDriver typing(typed);
    Play(typing, WorkedExamples().first().typing);
    typing.type("PocetDruhu", "");
    typing.type("u", "x");
    ASSERT_TRUE(SaveSystemFile(typed, SeriesDescription(), path("changed.velmora.json")));

    QWidget* opened = keep(new TForm2);
    MessageCatcher catcher;
    ASSERT_TRUE(OpenSystemFile(opened, SeriesDescription(), path("changed.velmora.json")));
    EXPECT_EQ(catcher.texts(), QStringList());
    EXPECT_EQ(Shown(opened, SeriesDescription()), Shown(typed, SeriesDescription()));
    EXPECT_TRUE(WindowDriver(opened).visible("Tab2"));
}

// Opening a system empties the results, the critical time and the chart of the one before, as a
// fresh window shows them: nothing of the last "Počítej" is left to be taken for the new system's.
TEST_F(SystemFiles, OpeningEmptiesTheResults)
{
    QWidget* fresh = keep(new TForm4);
    ASSERT_TRUE(SaveSystemFile(fresh, SeriesParallelDescription(), path("empty.velmora.json")));

    const Example example = WorkedExamples()[2];
    QWidget* window = keep(example.make());
    WindowDriver driver(window);
    Play(driver, example.typing);
    EXPECT_EQ(driver.press("Button5"), QStringList());
    ASSERT_TRUE(driver.visible("Rn"));
    ASSERT_FALSE(WindowDriver::points("Series1").isEmpty());

    ASSERT_TRUE(OpenSystemFile(window, SeriesParallelDescription(), path("empty.velmora.json")));
    EXPECT_EQ(Shown(window, SeriesParallelDescription()), Shown(fresh, SeriesParallelDescription()));
    for (const char* hidden : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika", "KritCas", "Label4", "Label18"})
        EXPECT_FALSE(driver.visible(hidden)) << hidden;
    EXPECT_EQ(driver.text("KritCas"), "");
    EXPECT_EQ(driver.cell("Rn", 1, 0), "");
    for (const char* series : {"Series1", "Series2", "Series3"})
        EXPECT_TRUE(WindowDriver::points(series).isEmpty()) << series;
    // What a grid kept out of sight is gone too: grown again, it shows empty cells.
    auto* rn = window->findChild<StringGrid*>("Rn");
    rn->setRowCount(4);
    EXPECT_EQ(driver.row("Rn", 3), (QStringList{"", "", ""}));
}

// Cells a grid keeps out of sight from earlier typing go when a system is opened: a layout that
// shows them again afterwards shows what a fresh window would.
TEST_F(SystemFiles, OpeningForgetsCellsOutOfSight)
{
    const Example example = WorkedExamples().first();
    QWidget* saved = keep(example.make());
    Play(*std::make_unique<WindowDriver>(saved), example.typing);
    ASSERT_TRUE(SaveSystemFile(saved, SeriesDescription(), path("two.velmora.json")));

    QWidget* window = keep(example.make());
    WindowDriver driver(window);
    Play(driver, example.typing + QList<Step>{Fields({{"PocetDruhu", "4"}}), Press("Button2"),
                                              Cells("Tab2", {{1, 4, "0,7"}, {3, 4, "9"}})});
    ASSERT_TRUE(OpenSystemFile(window, SeriesDescription(), path("two.velmora.json")));
    EXPECT_EQ(driver.rowCount("Tab2"), 3);
    driver.type("PocetDruhu", "4");
    EXPECT_EQ(driver.press("Button2"), QStringList());
    EXPECT_EQ(driver.row("Tab2", 4), (QStringList{"4.druh", "", "", ""}));
    EXPECT_EQ(driver.row("Tab2", 1), (QStringList{"1.druh", "0,1", "0,2", "6"}));
}

// A file that cannot be opened: its message, and the window as it was.
TEST_F(SystemFiles, BadFilesChangeNothing)
{
    QWidget* other = keep(new TForm3);
    ASSERT_TRUE(SaveSystemFile(other, ParallelDescription(), path("parallel.velmora.json")));
    QByteArray good = ReadAll(path("parallel.velmora.json"));
    good.replace("\"window\": \"parallel\"", "\"window\": \"series\"");
    ASSERT_TRUE(good.contains("\"window\": \"series\""));
    QByteArray newer = good;
    newer.replace("\"version\": 2", "\"version\": 3");
    QByteArray shortGrid = good;
    shortGrid.replace("\"rows\": 10", "\"rows\": 11");
    QByteArray tooLarge = good;
    tooLarge.replace("\"rows\": 10", "\"rows\": 5000");
    QByteArray numberField = good;
    numberField.replace("\"PocetPrvku\": \"\"", "\"PocetPrvku\": 3");
    QByteArray noSeparator = good;
    noSeparator.replace("\"decimalSeparator\": \",\"", "\"decimalSeparator\": \";\"");
    QByteArray noModule = good;
    noModule.replace("\"IntensitiesReady\": false", "\"IntensitiesReady\": 0");
    Write(path("separator.velmora.json"), noSeparator);
    Write(path("module.velmora.json"), noModule);
    Write(path("newer.velmora.json"), newer);
    Write(path("cut.velmora.json"), good.left(good.size() / 2));
    Write(path("rows.velmora.json"), shortGrid);
    Write(path("large.velmora.json"), tooLarge);
    Write(path("number.velmora.json"), numberField);
    Write(path("other.velmora.json"), "{\"format\": \"something\", \"version\": 1}");
    Write(path("array.velmora.json"), "[]");
    QDir(dir.path()).mkdir("folder.velmora.json");

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"parallel.velmora.json",
         "Soubor „parallel.velmora.json“ obsahuje zadání jiného okna (paralelní systém), do okna sériový systém ho "
         "nelze otevřít."},
        {"newer.velmora.json",
         "Soubor „newer.velmora.json“ byl uložen novější verzí programu (formát verze 3), tato verze umí otevřít "
         "formát nejvýše verze 2."},
        {"cut.velmora.json", nullptr},
        {"separator.velmora.json",
         "Soubor „separator.velmora.json“ je poškozený nebo to není uložené zadání systému (chybí desetinný "
         "oddělovač, čárka nebo tečka)."},
        {"module.velmora.json",
         "Soubor „module.velmora.json“ je poškozený nebo to není uložené zadání systému (chybí stav modulu okna "
         "IntensitiesReady)."},
        {"rows.velmora.json",
         "Soubor „rows.velmora.json“ je poškozený nebo to není uložené zadání systému (tabulka tabulka má jiný počet "
         "řádků, než udává)."},
        {"large.velmora.json",
         "Soubor „large.velmora.json“ je poškozený nebo to není uložené zadání systému (tabulka tabulka nemá platnou "
         "velikost, nejvýše 103 sloupců a 1001 řádků)."},
        {"number.velmora.json",
         "Soubor „number.velmora.json“ je poškozený nebo to není uložené zadání systému (pole PocetPrvku není text)."},
        {"other.velmora.json",
         "Soubor „other.velmora.json“ je poškozený nebo to není uložené zadání systému (chybí označení formátu a jeho "
         "verze)."},
        {"array.velmora.json",
         "Soubor „array.velmora.json“ je poškozený nebo to není uložené zadání systému (chybí označení formátu a jeho "
         "verze)."},
        {"missing.velmora.json", "Soubor „missing.velmora.json“ nelze přečíst: takový soubor není."},
        {"folder.velmora.json", "Soubor „folder.velmora.json“ nelze přečíst: je to složka."},
    };

    const Example example = WorkedExamples().first();
    QWidget* window = keep(example.make());
    {
        // The driver answers the boxes of its own presses; the catcher below must see the rest.
        WindowDriver driver(window);
        Play(driver, example.typing);
        driver.press("Button3");
    }
    const QString before = Shown(window, SeriesDescription());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        MessageCatcher catcher;
        EXPECT_FALSE(OpenSystemFile(window, SeriesDescription(), path(c.file)));
        ASSERT_EQ(catcher.boxes().size(), 1);
        EXPECT_FALSE(catcher.boxes().first().critical);
        if (c.message)
            EXPECT_EQ(catcher.texts().first(), QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(catcher.texts().first().startsWith(QStringLiteral("Soubor „%1“ ").arg(c.file)))
                << catcher.texts().first().toStdString();
        EXPECT_EQ(Shown(window, SeriesDescription()), before);
    }
}

// The CSV of the series window's worked example, written out by hand from the inputs typed and
// the tables the window shows after "Počítej": a byte-order mark, ";" between cells, the inputs
// first, each table under its heading, the critical time (-ln 0,9 / 0,8 = 0,13170) last.
TEST_F(SystemFiles, SeriesExampleExportsByteForByte)
{
    const Example example = WorkedExamples().first();
    QWidget* window = keep(example.make());
    Play(*std::make_unique<WindowDriver>(window), example.typing);
    {
        MessageCatcher catcher;
        EXPECT_FALSE(ExportResultsFile(window, SeriesDescription(), path("nothing.csv")));
        EXPECT_EQ(catcher.texts(), QStringList{"Okno zatím neukazuje žádné výsledky, není co exportovat."});
        EXPECT_FALSE(QFile::exists(path("nothing.csv")));
    }
    EXPECT_EQ(WindowDriver(window).press("Button3"), QStringList());
    ASSERT_TRUE(ExportResultsFile(window, SeriesDescription(), path("series.csv")));

    const char* expected =
        "\xEF\xBB\xBF"
        "Zadání\r\n"
        "Desetinný oddělovač;,\r\n"
        "PocetPrvku;10\r\n"
        "PocetDruhu;2\r\n"
        "u;3\r\n"
        "cas;2\r\n"
        "KritStav;1\r\n"
        "PovoleneRiziko;0,1\r\n"
        "CasKresli;1\r\n"
        "StavKresli;1\r\n"
        "VolbaIntenzit;ne\r\n"
        "\r\n"
        "Spolehlivostní funkce\r\n"
        "Stav;Čas t;Čas t= 2\r\n"
        "0;1;1\r\n"
        "1;exp(-0,8*t);0,2019\r\n"
        "2;exp(-2,4*t);0,0082\r\n"
        "\r\n"
        "Limitní spolehlivostní funkce\r\n"
        "Stav;Čas t;Čas t= 2;T\r\n"
        "0;1;1;2\r\n"
        "1;exp(-0,8*t);0,2019;2\r\n"
        "2;exp(-1,2*t);0,0907;4\r\n"
        "\r\n"
        "Střední doba setrvání prvku v jednotlivých stavech\r\n"
        ";stav 1;stav 2\r\n"
        "1.druh prvků;5;5\r\n"
        "2.druh prvků;16,6666666666667;3,33333333333333\r\n"
        "\r\n"
        "Střední doba setrvání systému v jednotlivých stavech\r\n"
        "1.stav;2.stav;\r\n"
        "0,8333;0,4167;\r\n"
        "\r\n"
        "Funkce rizika\r\n"
        "pro čas t=;1-exp(-0,8t)\r\n"
        "pro čas t= 2;0,7981\r\n"
        "\r\n"
        "Kritický čas\r\n"
        "0,1317\r\n";
    EXPECT_EQ(ReadAll(path("series.csv")), QByteArray(expected));
}

}  // namespace

// The title names the file and marks a change until the system is saved or opened again; a
// system whose changes would be lost asks first, and only "Uložit" or "Zahodit" let it go.
TEST_F(SystemFiles, TheTitleMarksAChangeAndLosingItAsksFirst)
{
    QWidget* window = keep(new TForm2);
    // A driver for each step, so that its own answering of boxes leaves the question to the test.
    const auto type = [window](const char* field, const char* text) { WindowDriver(window).type(field, text); };
    EXPECT_EQ(window->windowTitle(), "Sériový systém");
    EXPECT_TRUE(MayLoseSystem(window));  // nothing changed: no question
    type("PocetPrvku", "10");
    EXPECT_EQ(window->windowTitle(), "*Sériový systém");

    const struct {
        const char* answer;
        bool mayGoOn;
        const char* title;
    } cases[] = {
        {"Zrušit", false, "*Sériový systém"},
        {"Zahodit", true, "*Sériový systém"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        QuestionAnswerer answerer(QString::fromUtf8(c.answer));
        EXPECT_EQ(MayLoseSystem(window), c.mayGoOn);
        EXPECT_EQ(answerer.text, "Zadání v okně „Sériový systém“ se změnilo. Uložit změny?");
        EXPECT_EQ(answerer.buttons.size(), 3);
        for (const char* caption : {"Uložit", "Zahodit", "Zrušit"})
            EXPECT_TRUE(answerer.buttons.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(WindowDriver(window).text("PocetPrvku"), "10");
    }

    ASSERT_TRUE(SaveSystemFile(window, SeriesDescription(), path("typed.velmora.json")));
    EXPECT_EQ(window->windowTitle(), "typed.velmora.json – Sériový systém");
    EXPECT_TRUE(MayLoseSystem(window));
    type("u", "3");
    EXPECT_EQ(window->windowTitle(), "*typed.velmora.json – Sériový systém");
    {
        // "Uložit" saves to the file the window came from, without asking where.
        QuestionAnswerer answerer("Uložit");
        EXPECT_TRUE(MayLoseSystem(window));
    }
    EXPECT_EQ(window->windowTitle(), "typed.velmora.json – Sériový systém");

    QWidget* other = keep(new TForm2);
    ASSERT_TRUE(OpenSystemFile(other, SeriesDescription(), path("typed.velmora.json")));
    EXPECT_EQ(WindowDriver(other).text("u"), "3");
    EXPECT_EQ(other->windowTitle(), "typed.velmora.json – Sériový systém");
}
