#pragma once
// Opening a saved system, the same way in a window and in a batch run: the fields and check
// boxes are typed; when the saved grids have been laid out, the layout buttons are pressed as the
// user pressed them (each after the grids it reads have been typed); then every input grid gets
// its saved size and every saved cell is typed. The result grids are left as they are.
#include "engine/SavedSystem.h"
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"

#include <QString>
#include <QStringList>

#include <functional>

struct OpeningTarget {
    std::function<void(const QString& field, const QString& text)> type;
    std::function<void(const QString& box, bool ticked)> tick;
    std::function<void(const QString& grid, int column, int row, const QString& text)> typeCell;
    // The grid forgets every data cell, shown or out of sight, and takes the size and visibility:
    // a window that opens a system computes from the file's cells alone, as a fresh one does.
    std::function<void(const QString& grid, int columns, int rows, bool shown)> shape;
    // False when the button refused or ended by an error; no later layout button is pressed.
    std::function<bool(const QString& button)> press;
};

// Whether any input grid of the file differs in size from the grid of a window just opened: only
// then were the layout buttons pressed before it was saved.
bool NeedsLayout(const SavedSystem& system, const SystemDescription& window);

// The layout buttons that were pressed and ran through, in order. A saved system whose fields the
// layout refuses (they were changed after the layout) still opens with every text as saved; the
// window's module state is then that of a window whose layout was not pressed.
QStringList OpenSavedSystem(const SavedSystem& system, const SystemDescription& window, const OpeningTarget& target);

// How a press over plain data ended.
struct PressOutcome {
    enum Kind { Finished, Refused, Failed } kind = Finished;
    QString error;  // a failure's text, as the error box shows it
};

PressOutcome RunPress(const std::function<void()>& press);

// The error box's text of a failure: a full stop is added when it does not end in one.
QString ErrorBoxText(const QString& error);

// The system as it stands in a window (or in plain data): every input field, check box and
// input-grid cell within the grid's size, and whether each input grid is shown.
SavedSystem CaptureSystem(const SystemDescription& window, const SystemInput& in,
                          const std::function<bool(const QString& grid)>& shown);
