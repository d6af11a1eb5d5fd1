#pragma once
// How large a saved system can be. The bounds of the tables give the largest system a window can
// hold; a file is read only up to that size with a generous margin, and its JSON is looked over
// before it is parsed, so that a file of a few megabytes cannot make the parse take gigabytes.
#include "engine/Bounds.h"
#include "engine/SafeFiles.h"

#include <QByteArray>
#include <QString>

// Every cell of the largest system: three input grids (the most a window has) of 101 states and
// 1000 rows, with their label column, count column and header row.
inline constexpr qint64 kLargestSystemCells = 3LL * (kMaxStates + 2) * (kMaxTableRows + 1);
// 64 bytes a cell: a number typed with all its digits takes about 25, with its quotes and comma.
inline constexpr qint64 kMaxSavedFileBytes = 64 * kLargestSystemCells;
// Values (texts, numbers, keys) of the JSON: twice those cells, and room for the fields.
inline constexpr qint64 kMaxSavedValues = 2 * kLargestSystemCells + 10000;
// Arrays and objects: a row of a grid is one; sixteen grids of the largest size, where windows have
// three.
inline constexpr qint64 kMaxSavedContainers = 16 * (kMaxTableRows + 3);

// The file's bytes, or what is wrong with the file as a file (not regular, too large, unreadable).
FileReading ReadSavedFileBytes(const QString& path);

// Empty when the JSON holds no more values and containers than the largest system, else what is
// past the bounds (for the "damaged file" message). Texts are skipped whole; the JSON is not
// checked otherwise.
QString SavedShapeProblem(const QByteArray& json);
