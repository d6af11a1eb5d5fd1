/*
 * Supplies the message for a wrong number of kinds and the size check made before tables are
 * allocated.
 */
#include "parallel/KindTable.h"

#include "toolkit/Bounds.h"

QString NoKindsMessage() { return QStringLiteral("Počet druhů vyplněn nesprávně, musí být zadáno kladné číslo!"); }

// A negative count goes in as its K + 1 entries: -1 becomes 0, -2 becomes -1.
void RequireKindTable(int states, int kinds) { RequireTableSize(states, kinds < 0 ? kinds + 1 : kinds); }
