#include "toolkit/GuardedHandler.h"

#include "toolkit/LongComputation.h"
#include "toolkit/Messages.h"
#include "toolkit/TForm6.h"
#include "numbers/Errors.h"

#include <QApplication>

namespace {

// Restores the cursor and hands the collected points to the chart when the handler ends; input
// stays held off until the chart has them.
class HandlerScope {
public:
    HandlerScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HandlerScope()
    {
        if (Form6)
            Form6->FlushPoints();
        QApplication::restoreOverrideCursor();
    }

private:
    LongComputation computation_;
};

}  // namespace

void RunGuarded(const std::function<void()>& handler)
{
    // While a handler runs, only code can start another (no click of the user gets through); it
    // would work on the state the running one is in the middle of, so it does not run.
    if (LongComputation::Running())
        return;
    HandlerScope scope;
    QString failure;
    try {
        handler();
        return;
    } catch (const HandlerRefused&) {
        return;
    } catch (const EConvertError& error) {
        failure = error.message();
    } catch (const EMathError& error) {
        failure = error.message();
    }
    ShowErrorBox(failure);
}
