#pragma once
// The intensity tables of the series and parallel windows (engine/ResultGrids.h) for a window
// that writes its own grids.
#include <QString>

class StringGrid;

void WritePowerTable(StringGrid* table, int kinds, const QString& statesText);
void WriteStateTable(StringGrid* table, int kinds, int states);
