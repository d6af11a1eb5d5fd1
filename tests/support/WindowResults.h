#pragma once
// What a window shows after "Počítej", in the shape the command line writes it, for the tests that
// compare the two.
#include "engine/SystemDescription.h"
#include "support/WindowDriver.h"
#include "toolkit/ModelNotesView.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

inline QJsonArray Texts(QWidget* window, const QString& grid, int row)
{
    WindowDriver reader(window);
    QJsonArray texts;
    for (int column = 0; column < reader.columnCount(grid); ++column)
        texts.append(reader.cell(grid, column, row));
    return texts;
}

// What the window shows after a press, in the shape the command line writes it: every shown
// result table, the critical time when it is shown, the points of the three curves, the notes.
inline QJsonObject WindowResults(QWidget* window, const SystemDescription& description)
{
    WindowDriver reader(window);
    QJsonArray tables;
    for (const ResultTable& result : description.results) {
        if (!reader.visible(result.grid))
            continue;
        QJsonArray rows;
        for (int row = 1; row < reader.rowCount(result.grid); ++row)
            rows.append(Texts(window, result.grid, row));
        tables.append(QJsonObject{{"grid", result.grid},
                                  {"heading", result.heading},
                                  {"header", Texts(window, result.grid, 0)},
                                  {"rows", rows}});
    }
    QJsonObject curves;
    for (const char* series : {"Series1", "Series2", "Series3"}) {
        QJsonArray points;
        for (const QPointF& point : WindowDriver::points(series))
            points.append(QJsonArray{point.x(), point.y()});
        curves.insert(series, points);
    }
    // The notes the window lists under its results, with the cells it marks.
    QJsonArray notes;
    for (const ModelNote& note : window->findChild<ModelNotesView*>()->notes()) {
        QJsonArray cells;
        for (const NotedCell& cell : note.cells)
            cells.append(QJsonArray{cell.grid, cell.column, cell.row});
        notes.append(QJsonObject{{"text", note.text}, {"cells", cells}});
    }
    const QString critical = description.criticalTime;
    return {{"window", description.window},
            {"tables", tables},
            {critical, reader.visible(critical) ? QJsonValue(reader.text(critical)) : QJsonValue()},
            {"curves", curves},
            {"notes", notes}};
}

inline QJsonObject Parsed(const QByteArray& output)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(output, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// The results of a run without what it echoes of itself (the file, the overrides, the separator).
inline QJsonObject Results(const QByteArray& output)
{
    QJsonObject results = Parsed(output);
    for (const char* echo : {"file", "overrides", "decimalSeparator"})
        results.remove(echo);
    return results;
}

// What a window shows after "Počítej", with the texts of the boxes the press opened.
struct Pressed {
    QStringList boxes;
    QJsonObject results;
    qint64 milliseconds = 0;
};

inline Pressed PressCompute(QWidget* window, const SystemDescription& description)
{
    QElapsedTimer timer;
    timer.start();
    Pressed press;
    press.boxes = WindowDriver(window).press(description.computeButton);
    press.milliseconds = timer.elapsed();
    press.results = WindowResults(window, description);
    return press;
}

