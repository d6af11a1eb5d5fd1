#pragma once
#include "support/WindowDriver.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class TForm3;

// A fresh parallel window for every test, driven through its widgets, with the chart window that
// start-up would have created.
class ParallelWindowTest : public ::testing::Test {
protected:
    ParallelWindowTest();
    ~ParallelWindowTest() override;

    using Fields = QList<QPair<QString, QString>>;

    // Types every field, the worked example's values first and then `changes` over them.
    void typeExample(const Fields& changes = {});
    void typeFields(const Fields& fields);
    // The worked example: 3 elements, kind 1 with 2 elements and lambda = (0,1; 0,2), kind 2 with
    // 1 element and lambda = (0,05; 0,3), 3 states, t = 2, operation time 10, range 5.
    QStringList layOutExample(const Fields& changes = {});

    QStringList layOut() { return window.press(QStringLiteral("Button2")); }
    QStringList compute() { return window.press(QStringLiteral("Button3")); }

    // The y values of a chart series.
    static QList<double> ys(const QString& series);
    static QList<double> xs(const QString& series);

    TForm3* form;
    WindowDriver window;
};
