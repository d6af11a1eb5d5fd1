#pragma once
// The result tables a window shows, as texts, and the CSV file a Czech spreadsheet reads them
// from: UTF-8 with a byte-order mark, ";" between cells, each table under a line with its
// heading and an empty line between tables.
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ShownTable {
    QString grid;
    QString heading;
    QList<QStringList> rows;  // row 0 is the header row
};

// Every result grid that is shown, in the window's order, with all its cells as shown.
QList<ShownTable> ShownResultTables(const SystemDescription& window, const SystemInput& in,
                                    const std::function<bool(const QString&)>& shown);

QStringList GridRow(const SystemInput& in, const QString& grid, int row);

// The notes on the model, when there are any, follow the tables under their own heading.
QByteArray ResultTablesCsv(const QList<ShownTable>& tables, const QStringList& notes = {});
