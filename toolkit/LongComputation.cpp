#include "toolkit/LongComputation.h"

#include "toolkit/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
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
// object it owns (the Escape shortcut of the progress dialog).
bool inTopModal(QObject* receiver)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (QObject* object = receiver; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<QWidget*>(object)->window() == modal;
        if (object->isWindowType())
            return object == modal->windowHandle();
    }
    return false;
}

// Drops the user's input to every window but the topmost modal one, from the start of a handler
// to its end and, after a long one, until the event loop has gone round twice: whatever the
// window system queued while it ran arrives in those rounds and is dropped with the rest. The
// rounds run after the handler has returned, so the repaint of what it wrote is not counted to
// it. A handler quicker than the event loop's own round leaves nothing a user could have meant
// for the time it ran; the gate opens as it ends.
class InputGate : public QObject {
public:
    using QObject::QObject;

    void close()
    {
        ++generation_;
        if (!installed_)
            qApp->installEventFilter(this);
        installed_ = true;
    }

    void open(bool drain)
    {
        for (const QEvent::Type type : kInputEvents)
            QCoreApplication::removePostedEvents(nullptr, type);
        if (!drain) {
            remove();
            return;
        }
        const int generation = generation_;
        QTimer::singleShot(0, this, [this, generation] {
            QTimer::singleShot(0, this, [this, generation] {
                // A handler that started meanwhile keeps the gate closed.
                if (generation == generation_ && !running)
                    remove();
            });
        });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!isInput(event->type()) || inTopModal(receiver))
            return false;
        // A close event that nobody refuses closes its window; any other, taken here, goes on to
        // no parent.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    void remove()
    {
        qApp->removeEventFilter(this);
        installed_ = false;
    }

    int generation_ = 0;
    bool installed_ = false;
};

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
    const QString text = QStringLiteral("Probíhá výpočet…");
    return step.isEmpty() ? text : text + QLatin1Char('\n') + step;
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
    dialog->setCancelButtonText(QStringLiteral("Zrušit"));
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
    const bool drain = running->started.elapsed() >= kEventsEveryMs;
    const auto whenEnded = std::move(running->whenEnded);
    delete running;
    running = nullptr;
    gate().open(drain);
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
