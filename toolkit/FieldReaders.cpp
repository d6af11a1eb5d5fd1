/*
 * Passes the text of a field or cell to the number rules unchanged; IsNumber asks whether it reads
 * as a real, so a true answer does not promise that IntOf succeeds.
 */
#include "toolkit/FieldReaders.h"

#include "toolkit/StringGrid.h"
#include "numbers/NumberRules.h"

#include <QLineEdit>

long double RealOf(const QLineEdit* field) { return StrToFloat(field->text()); }

int IntOf(const QLineEdit* field) { return StrToInt(field->text()); }

bool IsNumber(const QLineEdit* field) { return IsFloat(field->text()); }

long double RealOf(const StringGrid* grid, int column, int row) { return StrToFloat(grid->cell(column, row)); }

int IntOf(const StringGrid* grid, int column, int row) { return StrToInt(grid->cell(column, row)); }

bool IsNumber(const StringGrid* grid, int column, int row) { return IsFloat(grid->cell(column, row)); }
