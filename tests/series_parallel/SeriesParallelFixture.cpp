/*
 * Drives a real series-parallel window through its widgets for the tests. Each test gets its own
 * window and driver; compute lays a system out, typing each move's input after the press that
 * prepares its table, and returns the boxes of the last press.
 */
#include "SeriesParallelFixture.h"


#include <QCheckBox>

void SeriesParallelTest::SetUp()
{
    WindowDriver::EnsureChartWindow();
    window = std::make_unique<TForm4>();
    // The global has to point at this test's window before anything is pressed.
    Form4 = window.get();
    driver = std::make_unique<WindowDriver>(window.get());
}

void SeriesParallelTest::TearDown()
{
    // Cleared first so that it never points at a destroyed window; the driver goes before the
    // window it was given.
    Form4 = nullptr;
    driver.reset();
    window.reset();
}

void SeriesParallelTest::typeParameters(const Parameters& p)
{
    driver->type("PocetRad", p.rows);
    driver->type("PocetPrvkuVRade", p.elements);
    driver->type("u", p.states);
    driver->type("cas", p.time);
    driver->type("KritStav", p.critical);
    driver->type("PovoleneRiziko", p.risk);
    driver->type("DobaProvozu", p.operation);
    driver->type("PocetDruhuRad", p.kinds);
}

QString SeriesParallelTest::intensityTable() const
{
    return window->VolbaIntenzit->isChecked() ? "TabIntenzity" : "Tab2Intenzity";
}

void SeriesParallelTest::layOut(const System& system)
{
    typeParameters(system.parameters);
    // An unexpected box ends layOut here, but compute would still press on.
    ASSERT_EQ(driver->press("Button2"), QStringList());
    driver->typeRows("tabulkaRady", system.rowKinds);
    driver->tick("VolbaIntenzit", system.powerForm);
    ASSERT_EQ(driver->press("Button3"), QStringList());
    driver->typeRows(intensityTable(), system.intensities);
    driver->tick("MalaSerie", system.smallSeries);
    driver->tick("VelkaSerie", !system.smallSeries);
    driver->type("CasKresli", system.plotRange);
    driver->type("StavKresli", system.plotState);
}

QStringList SeriesParallelTest::compute(const System& system)
{
    layOut(system);
    return driver->press("Button5");
}
