#pragma once
// The intensity tables of the series and parallel windows, one row per element kind.
#include <QString>

class StringGrid;

// The a^(u-b) form: the headers "Počet prvků", "a", "b", the row labels 1.druh prvků ... and
// the b column prefilled with the typed number of states. Typed counts and a values stay.
void WritePowerTable(StringGrid* table, int kinds, const QString& statesText);

// The state-by-state form: one column per transition headed z 1do 0 ..., the last column
// "Počet prvků", the row labels 1.druh ... Typed cells stay.
void WriteStateTable(StringGrid* table, int kinds, int states);
