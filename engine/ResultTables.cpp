#include "engine/ResultTables.h"

#include "engine/ModelNotes.h"

namespace {

// A cell holding the separator, a quote or a line break is quoted, its quotes doubled.
QString csvCell(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString csvLine(const QStringList& cells)
{
    QStringList quoted;
    for (const QString& cell : cells)
        quoted << csvCell(cell);
    return quoted.join(QLatin1Char(';')) + QLatin1String("\r\n");
}

}  // namespace

QStringList GridRow(const SystemInput& in, const QString& grid, int row)
{
    QStringList texts;
    for (int column = 0; column < in.columnCount(grid); ++column)
        texts << in.cellText(grid, column, row);
    return texts;
}

QList<ShownTable> ShownResultTables(const SystemDescription& window, const SystemInput& in,
                                    const std::function<bool(const QString&)>& shown)
{
    QList<ShownTable> tables;
    for (const ResultTable& result : window.results) {
        if (!shown(result.grid))
            continue;
        ShownTable table{result.grid, result.heading, {}};
        for (int row = 0; row < in.rowCount(result.grid); ++row)
            table.rows << GridRow(in, result.grid, row);
        tables << table;
    }
    return tables;
}

QByteArray ResultTablesCsv(const QList<ShownTable>& tables, const QStringList& notes)
{
    QString text;
    for (int i = 0; i < tables.size(); ++i) {
        if (i > 0)
            text += QLatin1String("\r\n");
        text += csvLine({tables[i].heading});
        for (const QStringList& row : tables[i].rows)
            text += csvLine(row);
    }
    if (!notes.isEmpty()) {
        text += QLatin1String("\r\n") + csvLine({ModelNoteTexts::Heading});
        for (const QString& note : notes)
            text += csvLine({note});
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
