/*
 * Lets a window that holds its own grid use the writers that work through a WidgetSystemIO,
 * handing them the grid's object name.
 */
#include "toolkit/KindTables.h"

#include "engine/ResultGrids.h"
#include "toolkit/StringGrid.h"
#include "toolkit/WidgetSystemIO.h"

void WritePowerTable(StringGrid* table, int kinds, const QString& statesText)
{
    WidgetSystemIO io(table->window());
    WritePowerTable(io, table->objectName(), kinds, statesText);
}

void WriteStateTable(StringGrid* table, int kinds, int states)
{
    WidgetSystemIO io(table->window());
    WriteStateTable(io, table->objectName(), kinds, states);
}
