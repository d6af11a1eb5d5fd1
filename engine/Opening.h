#pragma once
// Opening a saved system, the same way in a window and in a batch run. A file that holds the
// window's state (version 2) gives it back as it was saved: every field, check box and input grid
// (size, visibility, cells) and IntensitiesReady, with no layout button pressed, so "Počítej"
// then does what it did in the saved window. A version 1 file is typed: the fields and check
// boxes; when the saved grids have been laid out, the layout buttons are pressed as the user
// pressed them (each after the grids it reads have been typed), with their checks and messages,
// up to one that refuses; then every input grid gets its saved size and every saved cell.
// The result grids are the opener's to empty.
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
    std::function<void(bool ready)> setIntensitiesReady;
};

// Whether any input grid of the file differs in size from the grid of a window just opened: only
// then were the layout buttons pressed before it was saved.
bool NeedsLayout(const SavedSystem& system, const SystemDescription& window);

// The layout buttons that were pressed, in order, the one that refused last. A version 1 system
// whose fields the layout refuses (they were changed after the layout) still opens with every
// text as saved; the window's module state is then what the refusing press left.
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
// input-grid cell within the grid's size, whether each input grid is shown, the module's flag and
// the decimal separator the texts are typed with.
SavedSystem CaptureSystem(const SystemDescription& window, const SystemInput& in,
                          const std::function<bool(const QString& grid)>& shown, const SavedModuleState& module);
