/*
 * Gathers a report's content as texts from a window's input, its curves and a test of which grids
 * are shown. CollectReport takes input tables whole and result tables as ShownResultTables picks
 * them, and passes both through InLanguage, which translates headings and labels but no data
 * cells. The notes are computed from the same input and curves, so they match the tables beside
 * them.
 */
#include "engine/ReportContent.h"

#include "engine/CurveTexts.h"
#include "engine/Language.h"
#include "engine/ResultGrids.h"
#include "engine/SharedNames.h"

namespace {

const QString& kPlotState = SharedNames::StavKresli;
const QString& kCriticalState = SharedNames::KritStav;

// The two intensity tables have fixed headings; another grid is headed by its own top left cell,
// or by the general kinds heading when that cell is blank.
QString InputHeading(const SystemDescription& window, const SystemInput& in, const QString& grid)
{
    const IntensityTables& tables = window.intensities;
    if (grid == tables.stateTable)
        return ReportTexts::StateTable;
    if (grid == tables.powerTable)
        return ReportTexts::PowerTable;
    const QString corner = in.cellText(grid, 0, 0).trimmed();
    return corner.isEmpty() ? ReportTexts::KindTable : corner;
}

// A table as the report shows it: its heading, header row and label column in the language shown.
ShownTable InLanguage(ShownTable table)
{
    // The table is a copy, so the caller's Czech texts stay as they were.
    table.heading = Translated(table.heading);
    for (int row = 0; row < table.rows.size(); ++row)
        for (int column = 0; column < table.rows[row].size(); ++column)
            if (row == 0 || column == 0)
                table.rows[row][column] = TranslatedLabel(table.rows[row][column]);
    return table;
}

// Row 0 is included, as InLanguage expects the header there.
ShownTable WholeTable(const SystemInput& in, const QString& grid, const QString& heading)
{
    ShownTable table{grid, heading, {}};
    for (int row = 0; row < in.rowCount(grid); ++row)
        table.rows << GridRow(in, grid, row);
    return table;
}

}  // namespace

ReportContent CollectReport(const SystemDescription& window, const SystemInput& in,
                            const std::function<bool(const QString&)>& shown, const CurvePoints& curves,
                            const QString& fileName, const QDateTime& made)
{
    ReportContent report;
    // Everything the report says in words is in the language shown; what was typed and computed
    // is as the window shows it.
    report.title = Translated(window.captions.name.isEmpty() ? window.captions.title : window.captions.name);
    report.fileName = fileName;
    report.made = made;
    // A field without a label is listed under its own name.
    for (int i = 0; i < window.fields.size(); ++i)
        report.fields << std::make_pair(Translated(window.captions.fieldLabels.value(i, window.fields[i])),
                                        in.fieldText(window.fields[i]));
    for (int i = 0; i < window.checks.size(); ++i)
        report.checks << std::make_pair(Translated(window.captions.checkLabels.value(i, window.checks[i])),
                                        in.isChecked(window.checks[i]));
    for (const QString& grid : window.grids)
        if (shown(grid))
            report.inputs << InLanguage(WholeTable(in, grid, InputHeading(window, in, grid)));
    for (const ShownTable& table : ShownResultTables(window, in, shown))
        report.results << InLanguage(table);
    report.criticalTimeLabel = Translated(window.criticalTimeHeading);
    report.criticalTimeShown = shown(window.criticalTime);
    // The text is kept even when hidden; criticalTimeShown tells the two cases apart.
    report.criticalTime = in.fieldText(window.criticalTime);
    const std::array<QString, 3> subjects =
        CurveTexts::Subjects(window.captions.title, in.fieldText(kPlotState).trimmed(),
                               in.fieldText(kCriticalState).trimmed());
    // Headings, axes, subjects and points share one index, so these lists must keep the same curve
    // order. A curve without points gets no subject.
    for (size_t i = 0; i < 3; ++i)
        report.curves[i] = {Translated(CurveTexts::Headings[i]), CurveTexts::ValueAxes[i],
                            curves[i].isEmpty() ? QString() : subjects[i], curves[i]};
    report.notes = NoteTexts(ModelNotes(window, in, shown, curves));
    return report;
}
