#pragma once
// The texts of the three charts, the same in the chart window and in a report: the headings, the
// titles of the value axes, and the line under each heading naming the system and the state the
// chart plots (the critical state for the risk).
#include "engine/Language.h"
#include "engine/SharedTexts.h"

#include <QString>

#include <array>

namespace CurveTexts {

inline const std::array<QString, 3> Headings = {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Funkce spolehlivosti")),
                                                QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vícestavová funkce spolehlivosti")),
                                                SharedTexts::RiskHeading};
inline const std::array<QString, 3> ValueAxes = {QStringLiteral("R"), QStringLiteral("Lim R"), QStringLiteral("r")};
inline const QString TimeAxis = QStringLiteral("t");

// In the language shown; `system` is the window's Czech caption.
inline std::array<QString, 3> Subjects(const QString& system, const QString& plottedState, const QString& criticalState)
{
    const QString shown = Translated(system);
    const QString plotted = Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1, stav %2"))).arg(shown, plottedState);
    return {plotted, plotted,
            Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1, kritický stav %2"))).arg(shown, criticalState)};
}

}  // namespace CurveTexts
