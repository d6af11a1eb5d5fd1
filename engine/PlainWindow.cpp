/*
 * Presses a window's buttons over controls held in memory, keeping the last press's outcome and a
 * running list of messages. Opening a file goes through the same press, so layout messages and the
 * last outcome are recorded too.
 */
#include "engine/PlainWindow.h"

#include "engine/ModelNotes.h"

// The description is held by reference and must outlive this object.
PlainWindow::PlainWindow(const SystemDescription& window)
    : window_(window), io_(window), session_(window.newSession())
{
}

// The session is cloned, so presses in one window leave the other's module state alone.
PlainWindow::PlainWindow(const PlainWindow& other)
    : window_(other.window_),
      io_(other.io_),
      session_(other.session_->clone()),
      last_(other.last_),
      messages_(other.messages_)
{
}

bool PlainWindow::press(const QString& button)
{
    // Without this, messages of earlier presses would be appended again below.
    io_.forgetMessages();
    last_ = RunPress([&] { session_->press(io_, io_, button); });
    messages_ << io_.messages();
    // A refusal has already put its message in io_.
    if (last_.kind == PressOutcome::Failed)
        messages_ << last_.error;
    return last_.kind == PressOutcome::Finished;
}

QStringList PlainWindow::open(const SavedSystem& system)
{
    OpeningTarget target{
        [this](const QString& field, const QString& text) { io_.type(field, text); },
        [this](const QString& box, bool ticked) { io_.tick(box, ticked); },
        [this](const QString& grid, int column, int row, const QString& text) {
            io_.typeCell(grid, column, row, text);
        },
        [this](const QString& grid, int columns, int rows, bool shown) {
            io_.forgetCells(grid);
            io_.setColumnCount(grid, columns);
            io_.setRowCount(grid, rows);
            io_.setVisible(grid, shown);
        },
        [this](const QString& button) { return press(button); },
        [this](bool ready) { session_->setIntensitiesReady(ready); },
    };
    return OpenSavedSystem(system, window_, target);
}

QList<ModelNote> PlainWindowNotes(const PlainWindow& window)
{
    const DataSystemIO& io = window.io();
    const CurvePoints curves{io.points(1), io.points(2), io.points(3)};
    return ModelNotes(window.description(), io, [&io](const QString& grid) { return io.visible(grid); }, curves);
}
