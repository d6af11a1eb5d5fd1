#include "engine/Progress.h"

#include <algorithm>
#include <climits>

WorkProgress ProgressOf(SystemOutput& out, const QString& step)
{
    return [&out, step](long long done, long long total) {
        // Counts past an int are told in proportion.
        const long long scale = std::max<long long>(1, total / INT_MAX + 1);
        out.progress(step, static_cast<int>(done / scale), static_cast<int>(total / scale));
    };
}
