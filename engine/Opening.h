#pragma once
// Opening a saved system, the same way in a window and in a batch run: the fields and check
// boxes are set, the layout buttons are pressed (each after the grids it reads have been typed),
// and then every saved cell is typed, as a user would have done it.
#include "engine/SavedSystem.h"
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"

#include <QString>

#include <functional>

struct OpeningTarget {
    std::function<void(const QString& field, const QString& text)> type;
    std::function<void(const QString& box, bool ticked)> tick;
    std::function<void(const QString& grid, int column, int row, const QString& text)> typeCell;
    // False when the button refused or ended by an error; the opening stops there.
    std::function<bool(const QString& button)> press;
};

// The button that refused, or the empty text when the whole system was opened.
QString OpenSavedSystem(const SavedSystem& system, const SystemDescription& window, const OpeningTarget& target);

// How a press over plain data ended.
struct PressOutcome {
    enum Kind { Finished, Refused, Failed } kind = Finished;
    QString error;  // a failure's text, as the error box shows it
};

PressOutcome RunPress(const std::function<void()>& press);

// The error box's text of a failure: a full stop is added when it does not end in one.
QString ErrorBoxText(const QString& error);

// The system as it stands in a window (or in plain data): every input field, check box and
// input-grid cell within the grid's size.
SavedSystem CaptureSystem(const SystemDescription& window, const SystemInput& in);
