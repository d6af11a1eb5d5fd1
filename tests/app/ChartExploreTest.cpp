// Exploring and keeping the charts: the nearest point under the mouse, zooming the time axis and
// back, copying and saving a chart, and the line naming what a chart plots.
#include "toolkit/GuardedHandler.h"
#include "toolkit/TForm6.h"
#include "toolkit/TForm6Explore.h"
#include "numbers/NumberRules.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QHelpEvent>
#include <QToolTip>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(NearestPoint, IsTheClosestInTimeAndTheEarlierOfTwoEquallyClose)
{
    // Times a double holds exactly, so the ties are true ties.
    const QList<QPointF> points{{0, 1}, {0.5, 0.9}, {1, 0.8}, {2.5, 0.4}};
    const struct {
        double x;
        int index;
    } cases[] = {
        {-3, 0},                            // before the first
        {0, 0},     {0.2, 0},   {0.3, 1},   // between: the closer one
        {0.25, 0},  {0.75, 1},  {1.75, 2},  // ties: the earlier
        {1.8, 3},   {2.5, 3},
        {7, 3},                             // after the last
    };
    for (const auto& example : cases)
        EXPECT_EQ(NearestPointIndex(points, example.x), example.index) << "x = " << example.x;
    EXPECT_EQ(NearestPointIndex({}, 0.5), -1);
    EXPECT_EQ(NearestPointIndex({{2, 0.5}}, -1), 0);
    // Two points at the same time: the first of them.
    EXPECT_EQ(NearestPointIndex({{0, 1}, {1, 0.5}, {1, 0.4}}, 0.9), 1);
}

class ChartExplore : public testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator(',');
        Form6 = &window;
        RunGuarded([&] {
            for (int step = 0; step <= 20; ++step)
                window.AddPoint(1, step * 0.5, 1.0 - step * 0.04);
        });
    }
    void TearDown() override { Form6 = nullptr; }

    ExploredChartView* view(int number) const
    {
        return qobject_cast<ExploredChartView*>(window.findChild<QChartView*>(QString("Chart%1").arg(number)));
    }
    QValueAxis* timeAxis(int number) const
    {
        for (QAbstractAxis* axis : window.Drawn(number)->attachedAxes())
            if (axis->alignment() == Qt::AlignBottom)
                return qobject_cast<QValueAxis*>(axis);
        return nullptr;
    }
    static QAction* action(QMenu* menu, const QString& text)
    {
        for (QAction* each : menu->actions())
            if (each->text() == text)
                return each;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }

    // The tooltip comes a moment after the mouse; QTest's own waiting checks report to QTest only.
    static bool tooltipReads(const QString& text)
    {
        return QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == text; }, 2000);
    }

    TForm6 window;
};

TEST_F(ChartExplore, TheTooltipShowsTheNearestPointWithTheProgramsSeparator)
{
    ASSERT_NE(view(1), nullptr);
    EXPECT_EQ(view(1)->hoverText(1.2), "t = 1\nR = 0,92");
    EXPECT_EQ(view(1)->hoverText(1.3), "t = 1,5\nR = 0,88");
    EXPECT_EQ(view(2)->hoverText(1.3), "");  // an empty curve has no point to show
    SetDecimalSeparator('.');
    EXPECT_EQ(view(1)->hoverText(99), "t = 10\nR = 0.2");
    SetDecimalSeparator(',');
}

TEST_F(ChartExplore, TheMouseOverTheCurveBringsTheTooltip)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QChart* chart = view(1)->chart();
    const QPointF point = window.Series(1)->at(6);  // t = 3, R = 0,76
    const QPoint onCurve = view(1)->mapFromScene(chart->mapToScene(chart->mapToPosition(point, window.Drawn(1))));
    QTest::mouseMove(view(1)->viewport(), onCurve + QPoint(0, -20));
    QTest::mouseMove(view(1)->viewport(), onCurve);
    EXPECT_TRUE(tooltipReads("t = 3\nR = 0,76")) << QToolTip::text().toStdString();
    // Along the curve to the next points, without leaving it: the tooltip follows.
    const auto at = [&](int index) {
        return view(1)->mapFromScene(chart->mapToScene(chart->mapToPosition(window.Series(1)->at(index), window.Drawn(1))));
    };
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(view(1)->viewport(), onCurve + (at(8) - onCurve) * step / 10);
    EXPECT_TRUE(tooltipReads("t = 4\nR = 0,68")) << QToolTip::text().toStdString();
    // Away from the curve it goes.
    QTest::mouseMove(view(1)->viewport(), at(8) + QPoint(0, -60));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

// The tooltip stays while the mouse rests on the curve: the toolkit's tooltip request, a moment
// after the mouse stops, is answered with the same point instead of hiding it.
TEST_F(ChartExplore, TheTooltipStaysWhileTheMouseRestsOnTheCurve)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QChart* chart = view(1)->chart();
    const QPoint onCurve =
        view(1)->mapFromScene(chart->mapToScene(chart->mapToPosition(window.Series(1)->at(6), window.Drawn(1))));
    QTest::mouseMove(view(1)->viewport(), onCurve + QPoint(0, -20));
    QTest::mouseMove(view(1)->viewport(), onCurve);
    ASSERT_TRUE(tooltipReads("t = 3\nR = 0,76")) << QToolTip::text().toStdString();
    QHelpEvent rest(QEvent::ToolTip, onCurve, view(1)->viewport()->mapToGlobal(onCurve));
    QCoreApplication::sendEvent(view(1)->viewport(), &rest);
    QTest::qWait(50);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "t = 3\nR = 0,76");
}

TEST_F(ChartExplore, EveryChartHasItsMenuAndZoomsTheTimeAxisOnly)
{
    for (int number = 1; number <= 3; ++number) {
        ASSERT_NE(view(number), nullptr);
        EXPECT_EQ(view(number)->rubberBand(), QChartView::HorizontalRubberBand);
        std::unique_ptr<QMenu> menu(view(number)->makeContextMenu(nullptr));
        QStringList texts;
        for (QAction* each : menu->actions())
            if (!each->isSeparator())
                texts << each->text();
        EXPECT_EQ(texts, (QStringList{"Obnovit měřítko", "Kopírovat graf", "Uložit graf…"}));
    }
}

TEST_F(ChartExplore, ABandZoomsInAndResettingFitsTheWholeCurveAgain)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double fullMin = timeAxis(1)->min(), fullMax = timeAxis(1)->max();
    EXPECT_LE(fullMin, 0);
    EXPECT_GE(fullMax, 10);

    // A band dragged over the middle of the plot area.
    QChart* chart = view(1)->chart();
    const QRectF plot = chart->plotArea();
    const QPoint from = view(1)->mapFromScene(chart->mapToScene(QPointF(plot.left() + plot.width() * 0.3, plot.center().y())));
    const QPoint to = view(1)->mapFromScene(chart->mapToScene(QPointF(plot.left() + plot.width() * 0.6, plot.center().y())));
    QTest::mousePress(view(1)->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(view(1)->viewport(), to);
    QTest::mouseRelease(view(1)->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_GT(timeAxis(1)->min(), fullMin + 1);
    EXPECT_LT(timeAxis(1)->max(), fullMax - 1);
    // The zoomed stretch is labelled: several ticks fall within it.
    const double span = timeAxis(1)->max() - timeAxis(1)->min();
    EXPECT_GE(span / timeAxis(1)->tickInterval(), 4);
    EXPECT_LE(span / timeAxis(1)->tickInterval(), 10);

    std::unique_ptr<QMenu> menu(view(1)->makeContextMenu(nullptr));
    action(menu.get(), "Obnovit měřítko")->trigger();
    EXPECT_EQ(timeAxis(1)->min(), fullMin);
    EXPECT_EQ(timeAxis(1)->max(), fullMax);

    // Zoomed again, then new points: a double click fits the new curve, not the old one.
    chart->zoomIn(QRectF(plot.left() + 10, plot.top(), plot.width() / 4, plot.height()));
    RunGuarded([&] {
        window.ClearCurves();
        window.AddPoint(1, 0, 1);
        window.AddPoint(1, 40, 0.1);
    });
    QTest::mouseDClick(view(1)->viewport(), Qt::LeftButton, Qt::NoModifier, view(1)->viewport()->rect().center());
    EXPECT_LE(timeAxis(1)->min(), 0);
    EXPECT_GE(timeAxis(1)->max(), 40);
    EXPECT_LT(timeAxis(1)->max(), 60);
}

TEST_F(ChartExplore, TheChartIsCopiedAsAnImageAndSavedAsPngOrSvg)
{
    window.SetSubject("Sériový systém", "1", "1");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(view(1)->captionLines(), (QStringList{"Funkce spolehlivosti", "Sériový systém, stav 1"}));
    EXPECT_EQ(view(3)->captionLines(), (QStringList{"Funkce rizika", "Sériový systém, kritický stav 1"}));
    std::unique_ptr<QMenu> menu(view(1)->makeContextMenu(nullptr));
    QApplication::clipboard()->clear();
    action(menu.get(), "Kopírovat graf")->trigger();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);

    // The chart as on the screen, under a band that holds the two caption lines in dark type.
    const QImage chart = view(1)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(copied.width(), chart.width());
    const int caption = copied.height() - chart.height();
    EXPECT_GE(caption, 2 * view(1)->fontMetrics().height());
    EXPECT_EQ(copied.copy(0, caption, chart.width(), chart.height()), chart);
    int darkRows = 0;
    for (int y = 0; y < caption; ++y)
        for (int x = 0; x < copied.width(); ++x)
            if (qGray(copied.pixel(x, y)) < 128) {
                ++darkRows;
                break;
            }
    EXPECT_GE(darkRows, 8) << "the caption lines are written";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath("graf.png");
    const QString svg = folder.filePath("graf.SVG");
    ASSERT_EQ(SaveChartImage(view(1), png), QString());
    QImage saved(png, "PNG");
    EXPECT_EQ(saved.size(), copied.size());
    EXPECT_EQ(SaveChartImage(view(1), folder.filePath("missing/graf.png")),
              "Soubor „graf.png“ nelze uložit: taková složka není.");
#if VELMORA_SVG
    ASSERT_EQ(SaveChartImage(view(1), svg), QString());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("<path") || text.contains("<polyline")) << "the curve is drawn";
    EXPECT_TRUE(QString::fromUtf8(text).contains("Sériový systém, stav 1")) << "the caption is written";
#else
    EXPECT_NE(SaveChartImage(view(1), svg), QString());  // built without Qt's SVG module
#endif
}

TEST_F(ChartExplore, ALineUnderEachHeadingNamesTheSystemAndTheStateUntilTheCurvesAreCleared)
{
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(window.Subject(number)->text().isEmpty());
    window.SetSubject("Sériový systém", "1", "2");
    EXPECT_EQ(window.Subject(1)->text(), "Sériový systém, stav 1");
    EXPECT_EQ(window.Subject(2)->text(), "Sériový systém, stav 1");
    EXPECT_EQ(window.Subject(3)->text(), "Sériový systém, kritický stav 2");
    EXPECT_EQ(window.Subject(1)->objectName(), "Subject1");
    // The headings keep their texts.
    EXPECT_EQ(window.findChild<QLabel*>("StaticText1")->text(), "Funkce spolehlivosti");
    EXPECT_EQ(window.findChild<QLabel*>("StaticText3")->text(), "Funkce rizika");
    window.ClearCurves();
    for (int number = 1; number <= 3; ++number) {
        EXPECT_TRUE(window.Subject(number)->text().isEmpty());
        EXPECT_TRUE(window.Subject(number)->isHidden());
    }
}

}  // namespace
