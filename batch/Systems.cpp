/*
 * Collects the addresses of the four window descriptions, which live elsewhere and are not the
 * caller's to delete, and finds one by exact, case-sensitive comparison of its window name.
 */
#include "batch/Systems.h"

#include "parallel/ParallelDescription.h"
#include "parallel_series/ParallelSeriesDescription.h"
#include "series/SeriesDescription.h"
#include "series_parallel/SeriesParallelDescription.h"

QList<const SystemDescription*> AllSystems()
{
    return {&SeriesDescription(), &ParallelDescription(), &SeriesParallelDescription(),
            &ParallelSeriesDescription()};
}

const SystemDescription* FindSystem(const QString& window)
{
    for (const SystemDescription* system : AllSystems())
        if (system->window == window)
            return system;
    return nullptr;
}
