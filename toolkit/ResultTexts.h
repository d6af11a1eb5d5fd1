#pragma once
// The shared grid texts (engine/ResultGrids.h) for a window that writes its own grids.
#include "engine/ResultGrids.h"

class StringGrid;

void WriteReliabilityHeader(StringGrid* grid, const QString& timeText);
