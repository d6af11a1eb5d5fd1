/*
 * Writes the reliability header into a grid, addressed by object name through its window.
 */
#include "toolkit/ResultTexts.h"

#include "toolkit/StringGrid.h"
#include "toolkit/WidgetSystemIO.h"

void WriteReliabilityHeader(StringGrid* grid, const QString& timeText)
{
    WidgetSystemIO io(grid->window());
    WriteReliabilityHeader(io, grid->objectName(), timeText);
}
