#pragma once
// A fresh parallel-series window per test, driven through its widgets, and the inputs of a
// system that a user would type in the three moves.
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

class TForm5;

// One system as typed. The defaults are the example of one subsystem kind of 3 subsystems whose
// two element kinds have the intensities 0,5 and 0,25 and 2 and 1 elements.
struct SystemInputs {
    QString subsystems = "3";
    QString elements = "3";
    QString states = "2";
    QString time = "1";
    QString critical = "1";
    QString risk = "0,5";
    QString operation = "10";
    QString kinds = "1";
    QList<QStringList> kindRows = {{"3", "2"}};
    bool powerForm = false;
    // State by state: the intensities of states 1 ... U-1 and the element count; in the form
    // a^(u-b): a, b (empty keeps the laid-out b) and the element count.
    QList<QStringList> intensityRows = {{"0,5", "2"}, {"0,25", "1"}};
    bool small = true;
    bool large = false;
    QString range = "1";
    QString plotState = "1";
};

class ParallelSeriesWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Types the parameters and presses "Zadat parametry jednotlivých podsystémů".
    QStringList layOutKinds(const SystemInputs& inputs);
    // The three moves up to "Počítej"; every layout must pass without a box.
    void layOut(const SystemInputs& inputs);
    // The three moves and "Počítej"; the boxes it opened.
    QStringList run(const SystemInputs& inputs);
    QStringList compute() { return driver->press("Button5"); }

    QString intensityTable(const SystemInputs& inputs) const
    {
        return inputs.powerForm ? QStringLiteral("TabIntenzity") : QStringLiteral("Tab2Intenzity");
    }
    bool lastWasError() const;

    TForm5* window = nullptr;
    std::unique_ptr<WindowDriver> driver;
};

// The value of a number as the window writes it: rounded to `decimals` and written with the comma.
QString Shown(long double value, int decimals = 4);
