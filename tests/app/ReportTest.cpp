// The report of each window and the notes under its results: the report turned back into text
// holds every input, every result cell and the critical time as the window shows them, also when
// the command line draws it with no display; a long table breaks across pages with its header
// row on each; the charts are drawn, not pasted as images; the notes are listed and their cells
// marked without a single box more.
#include "engine/ModelNotes.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemReport.h"
#include "support/Files.h"
#include "support/MessageCatcher.h"
#include "support/WindowDriver.h"
#include "support/WorkedExamples.h"

#include <QColor>
#include <QImage>
#include <QHash>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Text without any white space, so a cell the layout wraps still reads as one.
QString Squashed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << " " << arguments.join(" ").toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF in the order it is drawn, pages parted by form feeds.
QString PdfText(const QString& path) { return RunTool(Tool("pdftotext"), {"-raw", "-enc", "UTF-8", path, "-"}); }

// Everything the report must hold of a window, as the window shows it.
QStringList ShownTexts(QWidget* window, const SystemDescription& description)
{
    WindowDriver reader(window);
    QStringList texts;
    for (const QString& field : description.fields)
        texts << reader.text(field);
    QStringList grids = description.grids;
    for (const ResultTable& result : description.results)
        grids << result.grid;
    for (const QString& grid : grids) {
        if (!reader.visible(grid))
            continue;
        for (int row = 0; row < reader.rowCount(grid); ++row)
            texts << reader.row(grid, row);
    }
    if (reader.visible(description.criticalTime))
        texts << QStringLiteral("Kritický čas: ") + reader.text(description.criticalTime);
    for (const ModelNote& note : window->findChild<ModelNotesView*>()->notes())
        texts << note.text;
    texts.removeAll(QString());
    return texts;
}

void ExpectHolds(const QString& pdfText, const QStringList& texts)
{
    const QString squashed = Squashed(pdfText);
    for (const QString& text : texts)
        EXPECT_TRUE(squashed.contains(Squashed(text))) << "missing: " << text.toStdString();
}

class Report : public testing::Test {
protected:
    static void SetUpTestSuite() { WindowDriver::EnsureChartWindow(); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (Tool("pdftotext").isEmpty() || Tool("pdfimages").isEmpty() || Tool("pdftoppm").isEmpty())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfimages, pdftoppm) are not installed";
    }

    QWidget* typed(const Example& example)
    {
        QWidget* window = example.make();
        windows.emplace_back(window);
        WindowDriver driver(window);
        Play(driver, example.typing);
        return window;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<QWidget>> windows;
};

TEST_F(Report, HoldsWhatTheWindowShowsAlsoFromTheCommandLine)
{
    for (const Example& example : WorkedExamples()) {
        SCOPED_TRACE(example.name);
        QWidget* window = typed(example);
        EXPECT_EQ(WindowDriver(window).press(example.description().computeButton), QStringList());
        const QStringList shown = ShownTexts(window, example.description());
        ASSERT_TRUE(ExportReportFile(window, example.description(), path("window.pdf")));
        const QString text = PdfText(path("window.pdf"));
        ExpectHolds(text, shown);
        const QHash<QString, QString> titles = {{"series", "Sériový systém"},
                                                {"parallel", "Paralelní systém"},
                                                {"series-parallel", "Sériově - paralelní systém"},
                                                {"parallel-series", "Paralelně - sériový systém"}};
        EXPECT_TRUE(text.startsWith(titles.value(example.name) + "\nZpráva o výpočtu\n")) << text.left(80).toStdString();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(name);
        environment.insert("LC_ALL", "cs_CZ.UTF-8");
        QProcess process;
        process.setProcessEnvironment(environment);
        const QString saved = QStringLiteral(VELMORA_SOURCE_DIR "/docs/examples/%1.velmora.json").arg(example.name);
        process.start(VELMORA_EXECUTABLE, {"--batch", saved, "--format", "pdf", "--output", path("batch.pdf")});
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(process.readAllStandardError(), QByteArray());
        const QString batchText = PdfText(path("batch.pdf"));
        ExpectHolds(batchText, shown);
        EXPECT_TRUE(batchText.contains(QStringLiteral("Soubor zadání: %1.velmora.json").arg(example.name)));
    }
}

// A thousand kinds: the intensity table runs over many pages, each of them under its header row.
TEST_F(Report, LongTableRepeatsItsHeaderOnEveryPage)
{
    auto window = std::make_unique<TForm2>();
    WindowDriver driver(window.get());
    for (const auto& [field, text] : QList<std::pair<QString, QString>>{
             {"PocetPrvku", "1000"}, {"PocetDruhu", "1000"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
             {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}})
        driver.type(field, text);
    EXPECT_EQ(driver.press("Button2"), QStringList());
    for (int row = 1; row <= 1000; ++row) {
        driver.typeCell("Tab2", 1, row, QStringLiteral("0,%1").arg(row));
        driver.typeCell("Tab2", 3, row, "1");
    }
    ASSERT_TRUE(ExportReportFile(window.get(), SeriesDescription(), path("long.pdf")));
    const QStringList pages = PdfText(path("long.pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    int pagesOfRows = 0;
    for (const QString& page : pages) {
        if (!QRegularExpression(QStringLiteral("\\b\\d+\\.druh\\b")).match(page).hasMatch())
            continue;
        ++pagesOfRows;
        EXPECT_TRUE(page.contains(QStringLiteral("z 1do 0 z 2do 1 Počet prvků")));
        EXPECT_TRUE(page.contains(QStringLiteral("Intenzity přechodu")));
    }
    EXPECT_GE(pagesOfRows, 10);
    EXPECT_TRUE(PdfText(path("long.pdf")).contains(QStringLiteral("1000.druh 0,1000")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Strana %1 z %1").arg(pages.size())));
}

// No page is an image: the PDF holds none, and the curves are there when the pages are drawn.
TEST_F(Report, ChartsAreDrawnAsPaths)
{
    QWidget* window = typed(WorkedExamples().first());
    EXPECT_EQ(WindowDriver(window).press("Button3"), QStringList());
    ASSERT_TRUE(ExportReportFile(window, SeriesDescription(), path("charts.pdf")));
    const QStringList images = RunTool(Tool("pdfimages"), {"-list", path("charts.pdf")}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join("\n").toStdString();  // the two heading lines, no image
    const QStringList pages = PdfText(path("charts.pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    int chartPage = 0;
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i].contains(QStringLiteral("Sériový systém, kritický stav 1")))
            chartPage = i + 1;
    ASSERT_GT(chartPage, 0);
    RunTool(Tool("pdftoppm"), {"-r", "40", "-png", "-f", QString::number(chartPage), "-l", QString::number(chartPage),
                           "-singlefile", path("charts.pdf"), path("page")});
    const QImage page(path("page.png"));
    ASSERT_FALSE(page.isNull());
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            red += colour.red() > 180 && colour.green() < 120 && colour.blue() < 120;
        }
    EXPECT_GT(red, 50);
}

// The notes in the window: listed under the results and their cells marked where the model
// cannot mean what it shows, nothing where it can; the cells keep their texts and no box opens.
TEST_F(Report, WindowListsTheNotesAndMarksTheirCells)
{
    for (const Example& example : WorkedExamples()) {
        SCOPED_TRACE(example.name);
        QWidget* window = typed(example);
        WindowDriver driver(window);
        EXPECT_EQ(driver.press(example.description().computeButton), QStringList());
        auto* view = window->findChild<ModelNotesView*>();
        ASSERT_NE(view, nullptr);
        const bool noted = QLatin1String(example.name) == QLatin1String("parallel-series");
        EXPECT_EQ(!view->isHidden(), noted);
        EXPECT_EQ(view->list()->count(), noted ? 3 : 0);
        auto* times = window->findChild<StringGrid*>("MTab");
        const QModelIndex fall = times->model()->index(2, 1);
        EXPECT_EQ(fall.data(Qt::BackgroundRole).isValid(), noted);
        if (noted) {
            EXPECT_EQ(fall.data(Qt::DisplayRole).toString(), "-4");
            EXPECT_TRUE(fall.data(Qt::ToolTipRole).toString().startsWith("1. druh podsystému a 2.druh prvku: "));
            // Intensities that rise with the state leave nothing to note, and the marks go.
            Play(driver, {Press("Button3"), Cells("Tab2Intenzity", {{1, 2, "0,125"}, {2, 2, "0,25"}})});
            EXPECT_EQ(driver.press("Button5"), QStringList());
            EXPECT_TRUE(view->isHidden());
            EXPECT_FALSE(fall.data(Qt::BackgroundRole).isValid());
            EXPECT_FALSE(window->findChild<StringGrid*>("MSTab")->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
        }
    }
}

}  // namespace
