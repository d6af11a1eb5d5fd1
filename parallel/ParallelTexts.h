#pragma once
// The names, messages and captions of the parallel window that no other window has; those it
// shares come from engine/SharedNames.h and engine/SharedTexts.h. The engine addresses controls by
// these names, and the window gives its controls the same names as objectNames.
#include "engine/SharedNames.h"
#include "engine/SharedTexts.h"

#include <QString>

namespace ParallelNames {
using namespace SharedNames;
using namespace ElementKindsNames;
using namespace OperationTimeNames;
}  // namespace ParallelNames

// The layout button refuses a text that is no number and a value not above 0 with one message,
// except for the permitted risk.
namespace ParallelTexts {
using namespace SharedTexts;
using namespace ElementKindsTexts;
using namespace OperationTimeTexts;

inline const QString OperationTimeNegative = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Doba provozu musí být nezáporná!"));

inline const QString Title = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Paralelní systém"));

}  // namespace ParallelTexts
