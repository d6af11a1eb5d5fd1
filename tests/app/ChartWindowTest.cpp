#include "toolkit/Forms.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/TForm6.h"
#include "numbers/Errors.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

class ChartWindow : public testing::Test {
protected:
    void SetUp() override
    {
        Form6 = &window;
    }
    void TearDown() override { Form6 = nullptr; }

    TForm6 window;
};

TEST_F(ChartWindow, HasThreeNamedChartsWithTheirAxisTitlesAndNoLegend)
{
    EXPECT_EQ(window.windowTitle(), "Form6");
    const char* leftTitles[] = {"R", "Lim R", "r"};
    for (int number = 1; number <= 3; ++number) {
        auto* view = window.findChild<QChartView*>(QString("Chart%1").arg(number));
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->chart()->legend()->isVisible());
        EXPECT_EQ(window.Series(number)->objectName(), QString("Series%1").arg(number));
        QStringList titles;
        for (QAbstractAxis* axis : view->chart()->axes())
            titles << axis->titleText();
        EXPECT_TRUE(titles.contains("t"));
        EXPECT_TRUE(titles.contains(leftTitles[number - 1]));
    }
}

TEST_F(ChartWindow, HandsThePointsOfAHandlerOverWhenItEndsEvenByAnError)
{
    MessageCatcher catcher;
    RunGuarded([&] {
        window.ClearCurves();
        window.AddPoint(1, 0, 1);
        window.AddPoint(1, 0.1, 0.92);
        window.AddPoint(3, 0, 0);
        EXPECT_EQ(window.Series(1)->count(), 0);  // not yet handed over
        throw EZeroDivide();
    });
    EXPECT_EQ(window.Series(1)->points(), (QList<QPointF>{{0, 1}, {0.1, 0.92}}));
    EXPECT_EQ(window.Series(2)->count(), 0);
    EXPECT_EQ(window.Series(3)->points(), (QList<QPointF>{{0, 0}}));
    EXPECT_EQ(catcher.texts(), QStringList{"Floating point division by zero."});
}

TEST_F(ChartWindow, ClearingEmptiesEveryCurveAtOnceAndTheAxesFollowThePoints)
{
    RunGuarded([&] {
        for (int x = 0; x < 5; ++x)
            window.AddPoint(2, x, 0.5 - 0.1 * x);
    });
    EXPECT_EQ(window.Series(2)->count(), 5);
    auto* bottom = qobject_cast<QValueAxis*>(window.Series(2)->attachedAxes().value(0));
    ASSERT_NE(bottom, nullptr);
    EXPECT_LE(bottom->min(), 0);
    EXPECT_GE(bottom->max(), 4);
    RunGuarded([&] { window.ClearCurves(); });
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(window.Series(number)->count(), 0);
}

TEST_F(ChartWindow, ShowingTwiceChangesNothing)
{
    window.ShowChart();
    window.ShowChart();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

TEST_F(ChartWindow, ClosingTheWindowKeepsItsPoints)
{
    RunGuarded([&] {
        window.ShowChart();
        window.AddPoint(1, 0, 1);
    });
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Series(1)->count(), 1);
    window.ShowChart();
    EXPECT_EQ(window.Series(1)->count(), 1);
}

}  // namespace
