#pragma once
// The texts of the three charts, the same in the chart window and in a report: the headings, the
// titles of the value axes, and the line under each heading naming the system and the state the
// chart plots (the critical state for the risk).
#include <QString>

#include <array>

namespace CurveTexts {

inline const std::array<QString, 3> Headings = {QStringLiteral("Funkce spolehlivosti"),
                                                QStringLiteral("Vícestavová funkce spolehlivosti"),
                                                QStringLiteral("Funkce rizika")};
inline const std::array<QString, 3> ValueAxes = {QStringLiteral("R"), QStringLiteral("Lim R"), QStringLiteral("r")};
inline const QString TimeAxis = QStringLiteral("t");

inline std::array<QString, 3> Subjects(const QString& system, const QString& plottedState, const QString& criticalState)
{
    const QString plotted = QStringLiteral("%1, stav %2").arg(system, plottedState);
    return {plotted, plotted, QStringLiteral("%1, kritický stav %2").arg(system, criticalState)};
}

}  // namespace CurveTexts
