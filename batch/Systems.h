#pragma once
// The four system windows by the name their saved files give.
#include "engine/SystemDescription.h"

#include <QList>
#include <QString>

QList<const SystemDescription*> AllSystems();
// Null for a name no window has.
const SystemDescription* FindSystem(const QString& window);
