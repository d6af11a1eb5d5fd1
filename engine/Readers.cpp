#include "engine/Readers.h"

#include "numbers/NumberRules.h"

long double RealOf(const SystemInput& in, const QString& field) { return StrToFloat(in.fieldText(field)); }

int IntOf(const SystemInput& in, const QString& field) { return StrToInt(in.fieldText(field)); }

bool IsNumber(const SystemInput& in, const QString& field) { return IsFloat(in.fieldText(field)); }

long double RealOf(const SystemInput& in, const QString& grid, int column, int row)
{
    return StrToFloat(in.cellText(grid, column, row));
}

int IntOf(const SystemInput& in, const QString& grid, int column, int row)
{
    return StrToInt(in.cellText(grid, column, row));
}

bool IsNumber(const SystemInput& in, const QString& grid, int column, int row)
{
    return IsFloat(in.cellText(grid, column, row));
}
