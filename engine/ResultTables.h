#pragma once
// The result tables a window shows, as texts, and the CSV file a Czech spreadsheet reads them
// from: UTF-8 with a byte-order mark, ";" between cells, CRLF line ends. The file starts with the
// inputs they were computed from (the decimal separator, then one line a field and a check box,
// by name), then each table under a line with its heading and the critical time under its caption
// where the window shows it, with an empty line between the parts.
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

// One CSV line, cells quoted where they hold ";", a quote or a line break.
QString CsvLine(const QStringList& cells);
QByteArray CsvFile(const QString& text);

// The shown results with their inputs; `criticalTime` is null where the window hides it. The notes
// on the model, when there are any, follow under their own heading.
QByteArray ResultsCsv(const SystemDescription& window, const SystemInput& in, const QList<ShownTable>& tables,
                      const QString& criticalTime, const QStringList& notes = {});
