#pragma once
// What the steps of the parallel window share about the table of kinds.
#include <QString>

// The message of the layout button for the number of kinds, also given when there are none.
QString NoKindsMessage();

// The tables and arrays of the kinds have K + 1 entries (the header row or index 0, then one per
// kind); a size below 0 or past the largest table is refused before anything is sized.
void RequireKindTable(int states, int kinds);
