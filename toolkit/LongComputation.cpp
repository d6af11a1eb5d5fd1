#include "toolkit/LongComputation.h"

#include "engine/Language.h"
#include "toolkit/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kDialogAfterMs = 500;
// Often enough that the windows repaint smoothly and a cancel is answered well within 0.2 s,
// seldom enough that the event loop takes little from the computation.
constexpr qint64 kEventsEveryMs = 25;
// Writes to the widgets come by the thousand; the clock is read at one in this many.
constexpr int kPollsPerClockReading = 64;

// The handler running now, if any.
struct Session;
Session* running = nullptr;

// What the user does to a window: pointing, typing, shortcuts, dragging, closing it.
constexpr QEvent::Type kInputEvents[] = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove,
    QEvent::NonClientAreaMouseButtonPress, QEvent::NonClientAreaMouseButtonRelease,
    QEvent::NonClientAreaMouseButtonDblClick, QEvent::NonClientAreaMouseMove, QEvent::Wheel, QEvent::KeyPress,
    QEvent::KeyRelease, QEvent::ShortcutOverride, QEvent::Shortcut, QEvent::InputMethod, QEvent::ContextMenu,
    QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd, QEvent::TouchCancel, QEvent::TabletPress,
    QEvent::TabletMove, QEvent::TabletRelease, QEvent::NativeGesture, QEvent::DragEnter, QEvent::DragMove,
    QEvent::Drop, QEvent::Close,
};

bool isInput(QEvent::Type type)
{
    return std::find(std::begin(kInputEvents), std::end(kInputEvents), type) != std::end(kInputEvents);
}

// The receiver belongs to the topmost modal window: a widget in it, its native window, or an
// object it owns (the Escape shortcut of the progress dialog). A popup (the context menu of a
// box's text) can only have been opened from there.
bool inTopModal(QObject* receiver)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (QObject* object = receiver; object; object = object->parent()) {
        if (object->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(object)->window();
            return window == modal || window->windowType() == Qt::Popup;
        }
        if (object->isWindowType())
            return object == modal->windowHandle() || static_cast<QWindow*>(object)->type() == Qt::Popup;
    }
    return false;
}

// Drops the user's input to every window but the topmost modal one while a handler runs. Input is
// what the window system delivers (a top-level window's close() goes that way too, so no window
// closes meanwhile); shortcuts and context menus come of it, whoever sends them. An event the
// program posts itself is no input.
class InputGate : public QObject {
public:
    using QObject::QObject;

    void close() { qApp->installEventFilter(this); }
    void open() { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!isInput(type) || inTopModal(receiver))
            return false;
        if (!event->spontaneous() && type != QEvent::Shortcut && type != QEvent::ShortcutOverride &&
            type != QEvent::ContextMenu)
            return false;
        // A close event that nobody refuses closes its window; any other, taken here, goes on to
        // no parent.
        event->setAccepted(type != QEvent::Close);
        return true;
    }
};

// What the window system queued while a long handler ran is delivered now, to the gate, and so
// dropped. A handler quicker than the event loop's own round leaves nothing a user could have meant
// for the time it ran. The windows repaint in the same round, as they do while the handler runs:
// a top-level window whose updates are held takes the repaint request queued for it and drops it,
// and then asks for no other until something uncovers it, so it would go on showing what the
// handler's box or an earlier result left on the screen.
void dropQueuedInput() { QCoreApplication::processEvents(); }

InputGate& gate()
{
    static InputGate* const theGate = new InputGate(qApp);
    return *theGate;
}

struct Session {
    QElapsedTimer started;
    QElapsedTimer sinceEvents;
    QPointer<QProgressDialog> dialog;
    QProgressBar* bar = nullptr;
    QString step;
    int done = 0;
    int total = 0;
    int polls = 0;
    bool cancelled = false;
    bool inEvents = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> whenEnded;
};

QString dialogText(const QString& step)
{
    const QString text = Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Probíhá výpočet…")));
    return step.isEmpty() ? text : text + QLatin1Char('\n') + Translated(step);
}

void showProgress(Session& session)
{
    const QString text = dialogText(session.step);
    if (session.dialog->labelText() != text)
        session.dialog->setLabelText(text);
    if (session.bar->maximum() != session.total)
        session.bar->setRange(0, session.total);  // 0 of 0: the bar shows that it is busy
    session.bar->setValue(session.done);
}

void openDialog(Session& session, QWidget* window)
{
    auto* dialog = new QProgressDialog(window ? window->window() : nullptr);
    session.dialog = dialog;
    dialog->setWindowTitle(ApplicationTitle());
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButtonText(Translated(DialogTexts::Cancel));
    // The bar is driven here, not through the dialog's own value, which would hide the dialog
    // whenever a step reaches its end.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    session.bar = new QProgressBar(dialog);
    dialog->setBar(session.bar);
    dialog->setMinimumWidth(dialog->fontMetrics().averageCharWidth() * 50);
    // Escape rejects the dialog rather than pressing "Zrušit"; either ends the computation.
    const auto cancel = [&session] { session.cancelled = true; };
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, cancel);
    QObject::connect(dialog, &QDialog::rejected, dialog, cancel);
    showProgress(session);
    dialog->show();
}

// Lets the event loop run when it has not for a while: the dialog comes up once the handler has
// run long enough, and stays up to date.
bool keepAlive(QWidget* window)
{
    Session& session = *running;
    if (session.inEvents || session.sinceEvents.elapsed() < kEventsEveryMs)
        return session.cancelled;
    if (!session.dialog && !session.cancelled && session.started.elapsed() >= kDialogAfterMs)
        openDialog(session, window);
    else if (session.dialog && !session.cancelled)
        showProgress(session);
    session.inEvents = true;
    QCoreApplication::processEvents();
    session.inEvents = false;
    session.sinceEvents.restart();
    return session.cancelled;
}

bool onGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

}  // namespace

LongComputation::LongComputation() : outermost_(running == nullptr)
{
    if (!outermost_)
        return;
    running = new Session;
    running->started.start();
    running->sinceEvents.start();
    gate().close();
}

LongComputation::~LongComputation()
{
    if (!outermost_)
        return;
    delete running->dialog;
    running->inEvents = true;
    if (running->started.elapsed() >= kEventsEveryMs)
        dropQueuedInput();
    gate().open();
    const auto whenEnded = std::move(running->whenEnded);
    delete running;
    running = nullptr;
    for (const auto& [context, then] : whenEnded)
        if (context)
            then();
}

bool LongComputation::Report(QWidget* window, const QString& step, int done, int total)
{
    if (!running || !onGuiThread())
        return false;
    running->step = step;
    running->done = done;
    running->total = total;
    return keepAlive(window);
}

bool LongComputation::Poll(QWidget* window)
{
    if (!running || !onGuiThread())
        return false;
    if (++running->polls % kPollsPerClockReading != 0)
        return running->cancelled;
    return keepAlive(window);
}

void LongComputation::RaiseDialog()
{
    if (running && running->dialog && running->dialog->isVisible())
        running->dialog->raise();
}

bool LongComputation::Cancelled() { return running && running->cancelled; }

bool LongComputation::Running() { return running != nullptr; }

void LongComputation::WhenEnded(QObject* context, std::function<void()> then)
{
    if (running)
        running->whenEnded.emplace_back(context, std::move(then));
    else
        then();
}
