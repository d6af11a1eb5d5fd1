/*
 * Holds scripted input for the four system windows and replays it through a WindowDriver.
 * WorkedExample picks an entry by name, its make function builds the window, and Play types the
 * entry's steps into a driver for that window. The steps stop short of the compute button, so a
 * caller presses it afterwards, for instance with PressCompute and the entry's description.
 */
#pragma once
// The worked example of each system window as a user types it, up to "Počítej", for the tests
// that save, open, export and run systems from the command line.
#include "engine/SystemDescription.h"
#include "parallel/ParallelDescription.h"
#include "parallel/TForm3.h"
#include "parallel_series/ParallelSeriesDescription.h"
#include "parallel_series/TForm5.h"
#include "series/SeriesDescription.h"
#include "series/TForm2.h"
#include "series_parallel/SeriesParallelDescription.h"
#include "series_parallel/TForm4.h"
#include "support/WindowDriver.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

// One step of what a user does: type fields, tick boxes, type cells of one grid or press.
struct Step {
    // Play works through the members in the order they stand here, fields, checks, cells, then the
    // button, and an empty member does nothing. Input that must follow a press therefore needs a
    // Step of its own.
    QList<std::pair<QString, QString>> fields;
    QList<std::pair<QString, bool>> checks;
    QString grid;
    // Column, row and text, in that order: {3, 1, "6"} types 6 into column 3 of row 1.
    QList<std::tuple<int, int, QString>> cells;
    QString button;
};

struct Example {
    const char* name;
    // Each call creates a new window with no parent, which the caller has to delete.
    std::function<QWidget*()> make;
    const SystemDescription& (*description)();
    QList<Step> typing;  // up to, not including, "Počítej"
};

inline Step Fields(QList<std::pair<QString, QString>> fields) { return {std::move(fields), {}, {}, {}, {}}; }
inline Step Checks(QList<std::pair<QString, bool>> checks) { return {{}, std::move(checks), {}, {}, {}}; }
inline Step Cells(QString grid, QList<std::tuple<int, int, QString>> cells) { return {{}, {}, std::move(grid), std::move(cells), {}}; }
inline Step Press(QString button) { return {{}, {}, {}, {}, std::move(button)}; }

// The worked example of each window.
inline QList<Example> WorkedExamples()
{
    // The numbers within an entry depend on each other. In the series entry PocetDruhu is 2, so
    // Tab2 gets two rows, and their third column adds up to PocetPrvku: 6 + 4 = 10. Change such
    // values together.
    return {
        {"series", [] { return new TForm2; }, SeriesDescription,
         {Fields({{"PocetPrvku", "10"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
                  {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}}),
          Checks({{"VolbaIntenzit", false}}), Press("Button2"),
          Cells("Tab2", {{1, 1, "0,1"}, {2, 1, "0,2"}, {3, 1, "6"}, {1, 2, "0,05"}, {2, 2, "0,3"}, {3, 2, "4"}})}},
        {"parallel", [] { return new TForm3; }, ParallelDescription,
         {Fields({{"PocetPrvku", "3"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "2"},
                  {"PovoleneRiziko", "0,01"}, {"DobaProvozu", "10"}, {"CasKresli", "5"}, {"StavKresli", "1"}}),
          Press("Button2"),
          Cells("Tab2", {{1, 1, "0,1"}, {2, 1, "0,2"}, {3, 1, "2"}, {1, 2, "0,05"}, {2, 2, "0,3"}, {3, 2, "1"}})}},
        {"series-parallel", [] { return new TForm4; }, SeriesParallelDescription,
         {Fields({{"PocetRad", "3"}, {"PocetPrvkuVRade", "2"}, {"u", "3"}, {"cas", "2"}, {"KritStav", "1"},
                  {"PovoleneRiziko", "0,5"}, {"DobaProvozu", "10"}, {"PocetDruhuRad", "1"}, {"CasKresli", "1"},
                  {"StavKresli", "1"}}),
          Checks({{"VelkaSerie", true}}), Press("Button2"), Cells("tabulkaRady", {{1, 1, "3"}, {2, 1, "1"}}),
          Press("Button3"), Cells("Tab2Intenzity", {{1, 1, "0,3"}, {2, 1, "0,5"}, {3, 1, "2"}})}},
        {"parallel-series", [] { return new TForm5; }, ParallelSeriesDescription,
         {Fields({{"PocetPodsystemu", "3"}, {"PocetPrvkuVPodsystemu", "3"}, {"u", "3"}, {"cas", "2"},
                  {"KritStav", "1"}, {"PovoleneRiziko", "0,5"}, {"DobaProvozu", "10"}, {"PocetDruhuPodsystemu", "1"},
                  {"CasKresli", "1"}, {"StavKresli", "1"}}),
          Checks({{"MalaSerie", true}}), Press("Button2"), Cells("tabulkaRady", {{1, 1, "3"}, {2, 1, "2"}}),
          Press("Button3"),
          Cells("Tab2Intenzity",
                {{1, 1, "0,5"}, {2, 1, "0,6"}, {3, 1, "2"}, {1, 2, "0,25"}, {2, 2, "0,125"}, {3, 2, "1"}})}},
    };
}

inline Example WorkedExample(const char* name)
{
    // The list is a temporary that lives only as long as the loop, so the match is returned as a
    // copy.
    for (const Example& example : WorkedExamples())
        if (QLatin1String(example.name) == QLatin1String(name))
            return example;
    // This marks the test as failed but does not stop it, so a usable entry must still be
    // returned.
    ADD_FAILURE() << "no worked example " << name;
    return WorkedExamples().first();
}

inline void Play(WindowDriver& driver, const QList<Step>& steps)
{
    for (const Step& step : steps) {
        for (const auto& [field, text] : step.fields)
            driver.type(field, text);
        for (const auto& [box, ticked] : step.checks)
            driver.tick(box, ticked);
        for (const auto& [column, row, text] : step.cells)
            driver.typeCell(step.grid, column, row, text);
        // A step's press must open no message box. A mismatch is recorded with the button's name
        // and the remaining steps still run.
        if (!step.button.isEmpty())
            EXPECT_EQ(driver.press(step.button), QStringList()) << step.button.toStdString();
    }
}

