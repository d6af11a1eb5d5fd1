#include "PlainSystemIO.h"

#include "engine/Refusal.h"
#include "numbers/Errors.h"

#include <algorithm>

void PlainSystemIO::typeRows(const QString& grid, const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            typeCell(grid, c + 1, r + 1, rows[r][c]);
}

QString PlainSystemIO::cell(const QString& grid, int column, int row) const
{
    if (column >= columnCount(grid) || row >= rowCount(grid))
        return QStringLiteral("<outside>");
    return cellText(grid, column, row);
}

QStringList PlainSystemIO::row(const QString& grid, int row) const
{
    QStringList texts;
    for (int c = 0; c < columnCount(grid); ++c)
        texts << cell(grid, c, row);
    return texts;
}

void PlainSystemIO::progress(const QString& step, int done, int total)
{
    ++progressReports_;
    if (onProgress)
        onProgress(step, done, total);
}

namespace {
template <class Map>
QList<typename Map::key_type> sortedKeys(const Map& map)
{
    QList<typename Map::key_type> keys = map.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}
QString bits(double value) { return QString::number(value, 'a', 13); }
}  // namespace

QString PlainSystemIO::everything() const
{
    QStringList lines;
    for (const QString& field : sortedKeys(fields_))
        lines << QStringLiteral("field %1=%2").arg(field, fields_[field]);
    for (const QString& box : sortedKeys(checks_))
        lines << QStringLiteral("box %1=%2").arg(box).arg(checks_[box]);
    for (const QString& name : sortedKeys(grids_)) {
        const Grid& grid = grids_[name];
        lines << QStringLiteral("grid %1 %2x%3").arg(name).arg(grid.columns).arg(grid.rows);
        for (const auto& at : sortedKeys(grid.cells))
            lines << QStringLiteral("cell %1 %2,%3=%4").arg(name).arg(at.first).arg(at.second).arg(grid.cells[at]);
    }
    QStringList shown(shown_.begin(), shown_.end());
    shown.sort();
    lines << QStringLiteral("shown ") + shown.join(QLatin1Char(' '));
    for (const QString& message : messages_)
        lines << QStringLiteral("message ") + message;
    for (int curve = 0; curve < 3; ++curve)
        for (const QPointF& point : curves_[curve])
            lines << QStringLiteral("point %1 %2 %3").arg(curve + 1).arg(bits(point.x()), bits(point.y()));
    lines << QStringLiteral("chart %1").arg(chartShown_);
    return lines.join(QLatin1Char('\n'));
}

EngineOutcome RunEngine(const std::function<void()>& operation)
{
    try {
        operation();
        return {EngineOutcome::Finished, {}};
    } catch (const HandlerRefused&) {
        return {EngineOutcome::Refused, {}};
    } catch (const EConvertError& error) {
        return {EngineOutcome::Failed, error.message()};
    } catch (const EMathError& error) {
        return {EngineOutcome::Failed, error.message()};
    }
}
