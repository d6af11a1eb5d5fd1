#include "engine/ReportContent.h"

#include "engine/CurveTexts.h"

namespace {

const QString kPlotState = QStringLiteral("StavKresli");
const QString kCriticalState = QStringLiteral("KritStav");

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
    report.title = window.captions.name.isEmpty() ? window.captions.title : window.captions.name;
    report.fileName = fileName;
    report.made = made;
    for (int i = 0; i < window.fields.size(); ++i)
        report.fields << std::make_pair(window.captions.fieldLabels.value(i, window.fields[i]),
                                        in.fieldText(window.fields[i]));
    for (int i = 0; i < window.checks.size(); ++i)
        report.checks << std::make_pair(window.captions.checkLabels.value(i, window.checks[i]),
                                        in.isChecked(window.checks[i]));
    for (const QString& grid : window.grids)
        if (shown(grid))
            report.inputs << WholeTable(in, grid, InputHeading(window, in, grid));
    report.results = ShownResultTables(window, in, shown);
    report.criticalTimeLabel = window.criticalTimeHeading;
    report.criticalTimeShown = shown(window.criticalTime);
    report.criticalTime = in.fieldText(window.criticalTime);
    const std::array<QString, 3> subjects =
        CurveTexts::Subjects(window.captions.title, in.fieldText(kPlotState).trimmed(),
                               in.fieldText(kCriticalState).trimmed());
    for (size_t i = 0; i < 3; ++i)
        report.curves[i] = {CurveTexts::Headings[i], CurveTexts::ValueAxes[i],
                            curves[i].isEmpty() ? QString() : subjects[i], curves[i]};
    report.notes = NoteTexts(ModelNotes(window, in, shown, curves));
    return report;
}
