#pragma once
// Texts at the edges of the number rules and of the windows' limits, for the window fuzzers: a
// byte picks one of them as the text it types.
#include <QString>
#include <QStringList>

inline const QStringList& EdgeTexts()
{
    static const QStringList texts = [] {
        QStringList t{
            // Numbers at and past the ends of the extended and the double range.
            QStringLiteral("1E4932"), QStringLiteral("1E4933"), QStringLiteral("1,18973149535723176502E4932"),
            QStringLiteral("1E-4950"), QStringLiteral("1E-4951"), QStringLiteral("1E308"),
            QStringLiteral("1,7976931348623157E308"), QStringLiteral("1E309"), QStringLiteral("4,9E-324"),
            QStringLiteral("1E-320"), QStringLiteral("1E20"), QStringLiteral("922337203685477"),
            QStringLiteral("922337203685478"), QStringLiteral("92233720368547,76"),
            // Signs, exponents and separators the reading accepts or refuses.
            QStringLiteral("-0"), QStringLiteral("+1"), QStringLiteral("1e5"), QStringLiteral("1,5E+3"),
            QStringLiteral("5e-1"), QStringLiteral("1E"), QStringLiteral("1E+"), QStringLiteral("E5"),
            QStringLiteral("-"), QStringLiteral("+"), QStringLiteral(","), QStringLiteral(",5"),
            QStringLiteral("5,"), QStringLiteral("2.5"), QStringLiteral("2,5"), QStringLiteral("0.5"),
            QStringLiteral(" 5"), QStringLiteral("5 "), QStringLiteral(" 2,5 "), QStringLiteral("\t5"),
            QStringLiteral("5\t"), QStringLiteral(" "), QStringLiteral(""), QStringLiteral("0x10"),
            QStringLiteral("1 000"), QStringLiteral("NaN"), QStringLiteral("INF"), QStringLiteral("--1"),
            // Integers at the ends of the 32-bit range.
            QStringLiteral("2147483647"), QStringLiteral("2147483648"), QStringLiteral("-2147483648"),
            QStringLiteral("-2147483649"), QStringLiteral("4294967296"),
            // Counts and states at the limits of the tables, plots and searches.
            QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-1"),
            QStringLiteral("-2"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("101"),
            QStringLiteral("102"), QStringLiteral("999"), QStringLiteral("1000"), QStringLiteral("1001"),
            QStringLiteral("1000000"), QStringLiteral("1000001"), QStringLiteral("100000000"),
            // Small values, probabilities and rounding halves.
            QStringLiteral("0,1"), QStringLiteral("0,01"), QStringLiteral("0,001"), QStringLiteral("0,0001"),
            QStringLiteral("0,00005"), QStringLiteral("0,000001"), QStringLiteral("0,5"), QStringLiteral("0,99"),
            QStringLiteral("0,9999999999"), QStringLiteral("0,125"), QStringLiteral("0,375"), QStringLiteral("1E-5"),
            QStringLiteral("123456789012345"), QStringLiteral("1E15"),
            // Text that is not a number: a NUL inside, non-ASCII digits and letters.
            QString::fromUtf16(u"1\u00002", 3), QString(QChar(0)), QString::fromUtf16(u"2,5\u0000x", 5),
            QStringLiteral("１"), QStringLiteral("٣"), QStringLiteral("½"), QStringLiteral("2²"),
            QStringLiteral("−1"), QStringLiteral("1\u00a0"), QStringLiteral("ž"), QStringLiteral("Počet prvků"),
            QStringLiteral("😀"), QStringLiteral("a"),
        };
        // A 10,000-digit number, a 10,000-digit fraction and very long texts.
        t << QString(10000, QLatin1Char('7')) << QStringLiteral("0,") + QString(9998, QLatin1Char('0')) + QLatin1Char('1')
          << QStringLiteral("1") + QString(4931, QLatin1Char('0')) << QString(400, QLatin1Char('9'))
          << QString(5000, QLatin1Char('a')) << QString(3000, QLatin1Char(' ')) + QLatin1Char('1');
        return t;
    }();
    return texts;
}
