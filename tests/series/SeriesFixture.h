#pragma once
// A fresh series window for every test, driven through its widgets, with the chart window that
// start-up would have created.
#include "toolkit/TForm6.h"
#include "series/TForm2.h"
#include "support/ExactValues.h"
#include "support/QtPrinters.h"
#include "support/WindowMessages.h"
#include "support/WindowDriver.h"

#include <QPointF>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

using FieldTexts = QList<std::pair<QString, QString>>;

// The points a curve holds, bit for bit: the times stepped by 0,1 and rounded to 2 decimals, and
// the values rounded to `digits` decimals (the values are written here as they are shown).
inline void ExpectPoints(const QList<QPointF>& actual, const QList<double>& shown, int digits)
{
    ASSERT_EQ(actual.size(), shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(actual[i].x(), SteppedRoundedTime(i, 0.1L)) << "point " << i;
        EXPECT_EQ(actual[i].y(), Rounded(shown[i], digits)) << "point " << i;
    }
}

// Two runs' curves, point for point and bit for bit.
inline void ExpectPoints(const QList<QPointF>& actual, const QList<QPointF>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].x(), expected[i].x()) << "point " << i;
        EXPECT_EQ(actual[i].y(), expected[i].y()) << "point " << i;
    }
}

class SeriesWindow : public testing::Test {
protected:
    void SetUp() override
    {
        WindowDriver::EnsureChartWindow();
        reopen();
    }

    // A new window, as the program has at start; the curves of earlier tests are cleared.
    void reopen()
    {
        Form6->ClearCurves();
        driver.reset();
        window = std::make_unique<TForm2>();
        Form2 = window.get();
        driver = std::make_unique<WindowDriver>(window.get());
    }

    void TearDown() override
    {
        driver.reset();
        Form2 = nullptr;
        window.reset();
    }

    void typeFields(const FieldTexts& fields)
    {
        for (const auto& [field, text] : fields)
            driver->type(field, text);
    }

    // The worked example: N = 10, two kinds with λ = (0,1; 0,2) × 6 and (0,05; 0,3) × 4, u = 3,
    // t = 2, critical state 1, permitted risk 0,1, curves of state 1 up to 1.
    static FieldTexts exampleFields()
    {
        return {{"PocetPrvku", "10"}, {"PocetDruhu", "2"}, {"u", "3"},          {"cas", "2"},
                {"KritStav", "1"},    {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}};
    }

    static QList<QStringList> exampleRows() { return {{"0,1", "0,2", "6"}, {"0,05", "0,3", "4"}}; }

    // Types the example, lays out the table, types the intensities; the window is ready to compute.
    void layOutExample()
    {
        typeFields(exampleFields());
        EXPECT_EQ(driver->press("Button2"), QStringList());
        driver->typeRows("Tab2", exampleRows());
    }

    // The same system in the a^(u-b) form: a = 2, b prefilled with u.
    void layOutPowerExample(const FieldTexts& changes = {})
    {
        typeFields(exampleFields());
        typeFields(changes);
        driver->tick("VolbaIntenzit");
        EXPECT_EQ(driver->press("Button2"), QStringList());
    }

    // Puts a point on every curve, so a test sees whether "Počítej" cleared them.
    static void dirtyTheCurves()
    {
        for (int series = 1; series <= 3; ++series)
            Form6->AddPoint(series, 5, 5);
        Form6->FlushPoints();
    }

    static bool curvesEmpty()
    {
        return WindowDriver::points("Series1").isEmpty() && WindowDriver::points("Series2").isEmpty() &&
               WindowDriver::points("Series3").isEmpty();
    }

    bool lastBoxCritical() const { return !driver->lastBoxes().isEmpty() && driver->lastBoxes().back().critical; }

    std::unique_ptr<TForm2> window;
    std::unique_ptr<WindowDriver> driver;
};

// The window's messages, as the user reads them.
namespace Msg {
inline const QString TableTooLarge = kTableTooLarge;
inline const QString PlotTooLarge = kPlotTooLarge;
inline const QString KindsNotPositive = "Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!";
inline const QString CellsNotNumbers =
    "Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí být zadáno s čárkou!";
inline const QString NotLaidOut = kNotLaidOutSeries;
inline const QString CountsDisagree = "Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!";
inline const QString IntensityNotPositive =
    "Intenzita přechodu musí být nezáporné číslo! Desetinné číslo musí být zadáno s čárkou!";
inline const QString CriticalUnreachable =
    "Kritický stav musí být stavem, kterého může systém dosáhnout (jeho ohodnocení musí být menší než počet stavů)!";
inline const QString CriticalNotPositive = "Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!";
}  // namespace Msg
