#pragma once
// The number rules every window reads, computes and writes by.
//
// Values are evaluated in long double (the 80-bit extended type) and stored in double. The
// hardware raises no traps here, so every operation that can fault checks for itself:
// division, ln, exp, storing to double, RoundTo's range and IntPower of 0 with a negative
// exponent. Underflow is silent.
#include <QChar>
#include <QString>

#include <cmath>

// The decimal separator used for reading and writing reals; the application sets it from the
// user's regional settings.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
// The separator of the regional settings, as QLocale reads them from the environment.
void TakeSystemDecimalSeparator();

long double StrToFloat(const QString& text);  // throws EConvertError
int StrToInt(const QString& text);            // throws EConvertError
bool IsFloat(const QString& text);            // StrToFloat would succeed

QString FloatToStr(long double value);
// The same text formed through the C library's printf of the extended value, for any value.
QString FloatToStrThroughPrintf(long double value);
QString IntToStr(long long value);

// Rounds to -digit decimals (digit is -4 or -2 here) by the stored double nearest to 10^digit.
double RoundTo(long double value, int digit);

long double Power(long double base, long double exponent);
long double IntPower(long double base, int exponent);
long double Exp(long double x);
long double Ln(long double x);

// a / b with the faults of a division: 0/0 is invalid, x/0 divides by zero.
long double Divide(long double a, long double b);

// Raises the fault of storing a value that is not a number (invalid) or too large (overflow).
[[noreturn]] void StoreFault(bool invalid);

// The value rounded to double as it is stored; too large for a double is an overflow. Inline:
// every factor of the heavy loops is stored, and a call costs as much as the checks.
inline double Store(long double value)
{
    if (std::isnan(value))
        StoreFault(true);
    const double stored = double(value);
    if (std::isinf(stored))
        StoreFault(false);
    return stored;
}
