#pragma once
// The exact doubles the number rules leave, written out from the rules themselves so that a test
// can compare bit for bit: a value rounded to 4 or 2 decimals is n·f with f the double nearest to
// 0.0001 or 0.01, formed in extended precision; a value a rule forms in extended precision and
// stores is that expression cast to double once.

// What rounding to `digits` decimals leaves for `units` of the last decimal (FourDecimals(2019)
// is 0,2019 as the rounding stores it, which need not be the double nearest to 0.2019).
#include <cmath>

inline double RoundedDecimals(long long units, int digits)
{
    long double power = 1;
    for (int i = 0; i < digits; ++i)
        power *= 10;
    const double unit = static_cast<double>(1 / power);
    return static_cast<double>(units * static_cast<long double>(unit));
}

inline double FourDecimals(long long units) { return RoundedDecimals(units, 4); }
inline double TwoDecimals(long long units) { return RoundedDecimals(units, 2); }

// What rounding to `digits` decimals leaves for a value written with at most that many decimals
// (Rounded(0.92, 2) is TwoDecimals(92)).
inline double Rounded(double written, int digits)
{
    return RoundedDecimals(std::llround(written * std::pow(10.0, digits)), digits);
}

// An expression evaluated in extended precision and stored.
inline double Stored(long double value) { return static_cast<double>(value); }

// The time after `steps` steps of `step`, each sum formed in extended precision and stored.
inline double SteppedTime(long long steps, long double step)
{
    double t = 0.0;
    for (long long i = 0; i < steps; ++i)
        t = static_cast<double>(t + step);
    return t;
}

// The same, with each sum rounded to 2 decimals as the plotting loops of the series window do.
inline double SteppedRoundedTime(long long steps, long double step)
{
    double t = 0.0;
    for (long long i = 0; i < steps; ++i) {
        const long double units = static_cast<long double>(static_cast<double>(t + step)) / TwoDecimals(1);
        t = static_cast<double>(static_cast<long double>(llrintl(units)) * TwoDecimals(1));
    }
    return t;
}
