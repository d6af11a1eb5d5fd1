/*
 * Carries a saved system into a window through the target's callbacks, and gathers one back from
 * what a window holds. OpenSavedSystem writes fields and check boxes first, lets an older file
 * press its layout buttons next, and types the input grids last, so the saved cells win over
 * whatever a layout wrote. A grid absent from the file goes through savedGrid, so NeedsLayout and
 * the typing agree on its size and cells. RunPress turns a handler's exceptions into an outcome
 * that callers can test.
 */
#include "engine/Opening.h"

#include "engine/Refusal.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"

namespace {

void typeGrid(const QString& name, const SavedGrid& grid, const OpeningTarget& target)
{
    // The shape has to come before the cells, since shaping a grid makes it forget them.
    target.shape(name, grid.columns, grid.rows, grid.shown);
    for (int row = 0; row < grid.cells.size(); ++row)
        for (int column = 0; column < grid.cells[row].size(); ++column)
            target.typeCell(name, column, row, grid.cells[row][column]);
}

// A grid the file leaves out stays as a window just opened has it.
SavedGrid savedGrid(const SavedSystem& system, const SystemDescription& window, const QString& name)
{
    if (system.grids.contains(name))
        return system.grids.value(name);
    const GridSize first = window.initialSize(name);
    // Hidden and blank: typing this grid also overwrites with empty texts whatever stood in its
    // cells.
    SavedGrid grid{first.columns, first.rows, false, {}};
    for (int row = 0; row < grid.rows; ++row) {
        QStringList texts;
        for (int column = 0; column < grid.columns; ++column)
            texts << QString();
        grid.cells << texts;
    }
    return grid;
}

}  // namespace

bool NeedsLayout(const SavedSystem& system, const SystemDescription& window)
{
    for (const QString& name : window.grids) {
        const SavedGrid grid = savedGrid(system, window, name);
        const GridSize first = window.initialSize(name);
        // A visible grid counts even at its initial size; a system that holds no grids needs no
        // layout.
        if (grid.columns != first.columns || grid.rows != first.rows || grid.shown)
            return true;
    }
    return false;
}

QStringList OpenSavedSystem(const SavedSystem& system, const SystemDescription& window, const OpeningTarget& target)
{
    for (const QString& field : window.fields)
        target.type(field, system.fields.value(field));
    for (const QString& box : window.checks)
        target.tick(box, system.checks.value(box));
    QStringList pressed;
    if (system.version >= 2) {
        target.setIntensitiesReady(system.intensitiesReady);
    } else {
        // As in a window whose layout was never pressed, until a layout below sets it.
        target.setIntensitiesReady(false);
        if (NeedsLayout(system, window)) {
            // Each button reads the grids typed just before it. It is listed before its result is
            // known, so a refusing button still ends the list.
            for (const LayoutStep& step : window.layout) {
                for (const QString& grid : step.gridsTypedBefore)
                    typeGrid(grid, savedGrid(system, window, grid), target);
                pressed << step.button;
                if (!target.press(step.button))
                    break;
            }
        }
    }
    // This repeats grids typed for the layout, because a press may have resized or refilled them.
    for (const QString& grid : window.grids)
        typeGrid(grid, savedGrid(system, window, grid), target);
    return pressed;
}

// Exceptions other than these three kinds pass through to the caller. A refusal carries no text,
// since its message was shown before the throw.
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
    // "abc" becomes "abc.", "abc." stays, and an empty text becomes a lone full stop.
    return error.endsWith(QLatin1Char('.')) ? error : error + QLatin1Char('.');
}

SavedSystem CaptureSystem(const SystemDescription& window, const SystemInput& in,
                          const std::function<bool(const QString& grid)>& shown, const SavedModuleState& module)
{
    SavedSystem system;
    system.window = window.window;
    system.decimalSeparator = DecimalSeparator();
    system.intensitiesReady = module.intensitiesReady();
    for (const QString& field : window.fields)
        system.fields.insert(field, in.fieldText(field));
    for (const QString& box : window.checks)
        system.checks.insert(box, in.isChecked(box));
    for (const QString& name : window.grids) {
        SavedGrid grid{in.columnCount(name), in.rowCount(name), shown(name), {}};
        // Counting starts at 0, so row 0 and column 0 are saved along with the data, in hidden
        // grids too.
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
