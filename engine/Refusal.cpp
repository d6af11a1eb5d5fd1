/*
 * Shows the message, then throws HandlerRefused to end the handler; RefuseCell points at the cell
 * before throwing.
 */
#include "engine/Refusal.h"

void Refuse(SystemOutput& out, const QString& message)
{
    out.showMessage(message);
    throw HandlerRefused();
}

void RefuseCell(SystemOutput& out, const QString& message, const QString& grid, int column, int row)
{
    out.showMessage(message);
    out.showCell(grid, column, row);
    throw HandlerRefused();
}
