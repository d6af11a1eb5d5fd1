#pragma once
// Texts and grid writers that the result and input grids of the windows share.
#include "engine/SystemIO.h"

#include <QString>
#include <QStringList>

#include <functional>

// "z 1do 0", "z 2do 1", ...: the header of the transition from state `state` to the one below.
QString TransitionHeader(int state);

// "stav 1", "stav 2", ...: the state columns of the element sojourn times.
QString ElementStateHeader(int state);

// "1.stav", "2.stav", ...: the state columns of the system sojourn times.
QString SystemStateHeader(int state);

// The number, "." and the label joined: 1.druh, 1.druh prvků, 1.druh řady.
QString NumberedLabel(int number, const QString& label);

// "1. druh řady a 1.druh prvku", "1. řada a 1.druh prvku": a row kind (or subsystem kind) and an
// element kind of the pair tables.
QString PairLabel(int kind, const QString& kindWord, int elementKind);

// "Čas t= " and "pro čas t= " followed by the typed time.
QString TimeHeader(const QString& timeText);
QString RiskTimeLabel(const QString& timeText);

// A label the program wrote into a grid, in the language chosen: a whole text, or one of the
// labels above with its numbers and typed time kept.
QString TranslatedLabel(const QString& czech);

// The header row of a reliability grid ("Stav", "Čas t", "Čas t= " + the typed time) and the
// row of state 0 ("0", "1", "1").
void WriteReliabilityHeader(SystemOutput& out, const QString& grid, const QString& timeText);

// The intensity tables of the series and parallel windows, one row per element kind.
// The a^(u-b) form: the headers "Počet prvků", "a", "b", the row labels 1.druh prvků ... and
// the b column prefilled with the typed number of states. Typed counts and a values stay.
void WritePowerTable(SystemOutput& out, const QString& table, int kinds, const QString& statesText);

// The state-by-state form: one column per transition headed z 1do 0 ..., the last column
// "Počet prvků", the row labels 1.druh ... Typed cells stay.
void WriteStateTable(SystemOutput& out, const QString& table, int kinds, int states);

// Rows 1 ... rows of a large result grid, cells from firstColumn on: the texts of every row are
// formed on every core, then written row after row, as writing each cell as soon as it is formed
// would leave them. `form(row, texts)` appends the texts of the row's cells in order, reads only
// and may fault part way (`cost`: its rough number of evaluations). `after(row)`, when given, runs
// on the calling thread once the row's formed cells are written: what the row leaves besides its
// texts, up to and including the fault the forming met. A fault ends the writing at its row.
void WriteFormedRows(SystemOutput& out, const QString& grid, int firstColumn, int rows, long long cost,
                     const std::function<void(int row, QStringList& texts)>& form,
                     const std::function<void(int row)>& after = {});
