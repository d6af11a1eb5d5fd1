#include "toolkit/GuardedHandler.h"

#include "toolkit/Forms.h"
#include "toolkit/Messages.h"
#include "toolkit/TForm6.h"
#include "numbers/Errors.h"

#include <QApplication>

namespace {

// Restores the cursor and hands the collected points to the chart when the handler ends.
class HandlerScope {
public:
    HandlerScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HandlerScope()
    {
        if (Form6)
            Form6->FlushPoints();
        QApplication::restoreOverrideCursor();
    }
};

}  // namespace

void RunGuarded(const std::function<void()>& handler)
{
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
