#pragma once
// How an engine reads a field or a cell: each reading follows one number rule at the moment it
// happens, so a text that is no number fails exactly where it is read.
#include "engine/SystemIO.h"

#include <QString>

long double RealOf(const SystemInput& in, const QString& field);
int IntOf(const SystemInput& in, const QString& field);
bool IsNumber(const SystemInput& in, const QString& field);

long double RealOf(const SystemInput& in, const QString& grid, int column, int row);
int IntOf(const SystemInput& in, const QString& grid, int column, int row);
bool IsNumber(const SystemInput& in, const QString& grid, int column, int row);
