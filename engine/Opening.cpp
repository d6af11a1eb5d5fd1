#include "engine/Opening.h"

#include "engine/Refusal.h"
#include "numbers/Errors.h"

namespace {

void typeGrid(const QString& name, const SavedGrid& grid, const OpeningTarget& target)
{
    for (int row = 0; row < grid.cells.size(); ++row)
        for (int column = 0; column < grid.cells[row].size(); ++column)
            target.typeCell(name, column, row, grid.cells[row][column]);
}

}  // namespace

QString OpenSavedSystem(const SavedSystem& system, const SystemDescription& window, const OpeningTarget& target)
{
    for (const QString& field : window.fields)
        target.type(field, system.fields.value(field));
    for (const QString& box : window.checks)
        target.tick(box, system.checks.value(box));
    for (const LayoutStep& step : window.layout) {
        for (const QString& grid : step.gridsTypedBefore)
            typeGrid(grid, system.grids.value(grid), target);
        if (!target.press(step.button))
            return step.button;
    }
    for (const QString& grid : window.grids)
        typeGrid(grid, system.grids.value(grid), target);
    return {};
}

PressOutcome RunPress(const std::function<void()>& press)
{
    try {
        press();
        return {};
    } catch (const HandlerRefused&) {
        return {PressOutcome::Refused, {}};
    } catch (const EConvertError& error) {
        return {PressOutcome::Failed, ErrorBoxText(error.message())};
    } catch (const EMathError& error) {
        return {PressOutcome::Failed, ErrorBoxText(error.message())};
    }
}

QString ErrorBoxText(const QString& error)
{
    return error.endsWith(QLatin1Char('.')) ? error : error + QLatin1Char('.');
}

SavedSystem CaptureSystem(const SystemDescription& window, const SystemInput& in)
{
    SavedSystem system;
    system.window = window.window;
    for (const QString& field : window.fields)
        system.fields.insert(field, in.fieldText(field));
    for (const QString& box : window.checks)
        system.checks.insert(box, in.isChecked(box));
    for (const QString& name : window.grids) {
        SavedGrid grid{in.columnCount(name), in.rowCount(name), {}};
        for (int row = 0; row < grid.rows; ++row) {
            QStringList texts;
            for (int column = 0; column < grid.columns; ++column)
                texts << in.cellText(name, column, row);
            grid.cells << texts;
        }
        system.grids.insert(name, grid);
    }
    return system;
}
