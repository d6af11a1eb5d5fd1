#pragma once
// The progress of a long loop, told to the output under the name of its step.
#include "engine/SharedTexts.h"
#include "engine/SystemIO.h"
#include "numbers/ParallelWork.h"

WorkProgress ProgressOf(SystemOutput& out, const QString& step);
