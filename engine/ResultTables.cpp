/*
 * Turns the result grids on screen into CSV text. ShownResultTables copies the cells of the
 * visible grids into ShownTable values, and ResultsCsv joins them with the inputs, the critical
 * time and the notes into one text. CsvLine quotes the cells and ends the line, and CsvFile
 * encodes the finished text once at the end. Nothing here writes to disk or keeps state between
 * calls.
 */
#include "engine/ResultTables.h"

#include "engine/Language.h"
#include "engine/ResultGrids.h"
#include "engine/ModelNotes.h"
#include "engine/ReportContent.h"
#include "numbers/NumberRules.h"

namespace {

// A cell holding the separator, a quote or a line break is quoted, its quotes doubled.
QString csvCell(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    // Quotes are doubled before the outer pair is added, so the outer pair stays single: a"b
    // becomes "a""b".
    QString doubled = text;
    doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

}  // namespace

QString CsvLine(const QStringList& cells)
{
    QStringList quoted;
    for (const QString& cell : cells)
        quoted << csvCell(cell);
    return quoted.join(QLatin1Char(';')) + QLatin1String("\r\n");
}

// Takes the whole text at once: the byte-order mark belongs only at the very start, and without it
// a spreadsheet may read the Czech letters in another encoding.
QByteArray CsvFile(const QString& text) { return QByteArray("\xEF\xBB\xBF") + text.toUtf8(); }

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
        // The heading is kept as the window gives it; ResultsCsv translates it when writing.
        ShownTable table{result.grid, result.heading, {}};
        for (int row = 0; row < in.rowCount(result.grid); ++row)
            table.rows << GridRow(in, result.grid, row);
        tables << table;
    }
    return tables;
}

QByteArray ResultsCsv(const SystemDescription& window, const SystemInput& in, const QList<ShownTable>& tables,
                      const QString& criticalTime, const QStringList& notes)
{
    // The headings, the header rows and the label columns speak the language shown.
    QString text = CsvLine({Translated(ReportTexts::Inputs)});
    text += CsvLine({Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Desetinný oddělovač"))), QString(DecimalSeparator())});
    for (const QString& field : window.fields)
        text += CsvLine({field, in.fieldText(field)});
    const QString yes = Translated(ReportTexts::Yes);
    const QString no = Translated(ReportTexts::No);
    for (const QString& box : window.checks)
        text += CsvLine({box, in.isChecked(box) ? yes : no});
    for (const ShownTable& table : tables) {
        text += QLatin1String("\r\n") + CsvLine({Translated(table.heading)});
        for (int row = 0; row < table.rows.size(); ++row) {
            // A copy, so the caller's tables keep their texts. Of a table with 3 rows and 3
            // columns, 5 cells lie in the header row or label column and are translated; the other
            // 4 go out as they are.
            QStringList cells = table.rows[row];
            for (int column = 0; column < cells.size(); ++column)
                if (row == 0 || column == 0)
                    cells[column] = TranslatedLabel(cells[column]);
            text += CsvLine(cells);
        }
    }
    // Null, not empty, means hidden: an empty text would still get its caption.
    if (!criticalTime.isNull())
        text += QLatin1String("\r\n") + CsvLine({Translated(window.criticalTimeHeading)}) + CsvLine({criticalTime});
    if (!notes.isEmpty()) {
        text += QLatin1String("\r\n") + CsvLine({Translated(ModelNoteTexts::Heading)});
        for (const QString& note : notes)
            text += CsvLine({note});
    }
    return CsvFile(text);
}
