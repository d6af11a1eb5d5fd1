#pragma once
// The time from the start of a click handler to its end. The computation runs on the GUI thread
// and calls back now and then (the progress of its long loops, the writes to the widgets); each
// call, at most every few tens of milliseconds, lets the event loop run, so the windows repaint
// and timers fire while the user's input is held off. Once the handler has run half a second, a
// modal progress dialog shows the step being computed with the button "Zrušit".
//
// Input (mouse, keys, shortcuts, wheel, closing a window) reaches only the topmost modal window
// the handler opened, the progress dialog or a box above it, and is dropped everywhere else;
// whatever is still queued when the handler ends is dropped too, so nothing clicked during a
// computation runs after it.
#include <QString>

#include <functional>

class QObject;
class QWidget;

class LongComputation {
public:
    // RunGuarded opens one for each handler; one opened inside another's time adds nothing.
    LongComputation();
    ~LongComputation();
    LongComputation(const LongComputation&) = delete;
    LongComputation& operator=(const LongComputation&) = delete;

    // A long loop of a step computing for `window` has got to `done` of `total`. True once the
    // user has cancelled: the caller then ends the handler as a failed check does.
    static bool Report(QWidget* window, const QString& step, int done, int total);
    // The same between the loops, where a write to a widget is the only sign of life.
    static bool Poll(QWidget* window);
    // A window the handler shows itself comes up above the dialog; this brings the dialog back.
    static void RaiseDialog();
    // A handler is running.
    static bool Running();
    // Runs `then` when the running handler has ended, unless `context` is gone by then.
    static void WhenEnded(QObject* context, std::function<void()> then);
    // The user has cancelled the running handler: what is left to do on its way out is skipped
    // where it can be.
    static bool Cancelled();

private:
    bool outermost_;
};
