#include "engine/Refusal.h"

void Refuse(SystemOutput& out, const QString& message)
{
    out.showMessage(message);
    throw HandlerRefused();
}
