#pragma once
// How a window reads its fields and cells: each reading follows one number rule, so a failure
// happens exactly where the field is read.
#include <QString>

class QLineEdit;
class StringGrid;

long double RealOf(const QLineEdit* field);
int IntOf(const QLineEdit* field);
bool IsNumber(const QLineEdit* field);

long double RealOf(const StringGrid* grid, int column, int row);
int IntOf(const StringGrid* grid, int column, int row);
bool IsNumber(const StringGrid* grid, int column, int row);
