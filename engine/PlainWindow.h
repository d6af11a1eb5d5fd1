#pragma once
// A system window made of plain data: the window's module state, its controls as texts, and its
// buttons pressed by name, each ending as the window's press ends (run through, refused after
// its message, or failed with the error box's text). It runs with no display at all.
#include "engine/Opening.h"
#include "engine/DataSystemIO.h"
#include "engine/SavedSystem.h"

#include <QStringList>

#include <memory>

struct ModelNote;

class PlainWindow {
public:
    explicit PlainWindow(const SystemDescription& window);
    // A window in the same state, for runs that start from one opening.
    PlainWindow(const PlainWindow& other);
    PlainWindow& operator=(const PlainWindow&) = delete;

    // Opens the system as its window does (engine/Opening.h), a version 1 file's layout buttons
    // with their messages. Returns the layout buttons that were pressed; lastPress() tells how
    // the last of them ended.
    QStringList open(const SavedSystem& system);
    bool press(const QString& button);

    const PressOutcome& lastPress() const { return last_; }
    const SystemDescription& description() const { return window_; }
    DataSystemIO& io() { return io_; }
    const DataSystemIO& io() const { return io_; }
    const SavedModuleState& module() const { return *session_; }

    // Every message the window would have shown so far, the error box's text included.
    QStringList messages() const { return messages_; }

private:
    const SystemDescription& window_;
    DataSystemIO io_;
    std::unique_ptr<ButtonSession> session_;
    PressOutcome last_;
    QStringList messages_;
};

// The notes on the model of what the plain window shows now, its curves included.
QList<ModelNote> PlainWindowNotes(const PlainWindow& window);
