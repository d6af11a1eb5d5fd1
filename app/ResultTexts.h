#pragma once
// Texts that the result and input grids of all four windows share.
#include <QString>

class StringGrid;

// "z 1do 0", "z 2do 1", ...: the header of the transition from state `state` to the one below.
QString TransitionHeader(int state);

// "stav 1", "stav 2", ...: the state columns of the element sojourn times.
QString ElementStateHeader(int state);

// "1.stav", "2.stav", ...: the state columns of the system sojourn times.
QString SystemStateHeader(int state);

// The number, "." and the label joined: 1.druh, 1.druh prvků, 1.druh řady.
QString NumberedLabel(int number, const QString& label);

// The header row of a reliability grid ("Stav", "Čas t", "Čas t= " + the typed time) and the
// row of state 0 ("0", "1", "1").
void WriteReliabilityHeader(StringGrid* grid, const QString& timeText);
