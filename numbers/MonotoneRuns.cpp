/*
 * Evaluates a table of sequences by items, sparing evaluations where a sequence is monotone. A
 * first pass evaluates the marks; a second halves each stretch between two marks and copies the
 * result across wherever both ends agree. The second pass reads what the first stored, so it must
 * start after it. An exception from `value` is kept with its item, so the other items are still
 * evaluated.
 */
#include "numbers/MonotoneRuns.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A stretch between two marks costs at most this many evaluations, a chunk of a few milliseconds
// for the largest tables.
constexpr long long kEvery = 64;

struct Item {
    int sequence;
    long long item;
};

}  // namespace

std::vector<EvaluatedItems<double>> EvaluateRuns(int sequences, long long length, long long cost,
                                                 const std::function<double(int, long long)>& value,
                                                 const std::function<bool(int)>& monotone,
                                                 const WorkProgress& progress)
{
    std::vector<EvaluatedItems<double>> runs(static_cast<size_t>(std::max(sequences, 0)));
    for (EvaluatedItems<double>& run : runs) {
        run.values.resize(static_cast<size_t>(length));
        run.faults.resize(static_cast<size_t>(length));
    }
    if (length <= 0)
        return runs;
    auto evaluate = [&](const Item& at) {
        EvaluatedItems<double>& run = runs[size_t(at.sequence)];
        try {
            run.values[size_t(at.item)] = value(at.sequence, at.item);
        } catch (...) {
            run.faults[size_t(at.item)] = std::current_exception();
        }
    };
    // Two items say the same: both values alike to the last bit, or both faults.
    auto same = [&](const EvaluatedItems<double>& run, long long a, long long b) {
        const bool faultA = bool(run.faults[size_t(a)]), faultB = bool(run.faults[size_t(b)]);
        if (faultA || faultB)
            return faultA && faultB;
        // Compared by bits, not by ==: 0.0 and -0.0 count as different, so the items between them
        // are evaluated.
        return std::memcmp(&run.values[size_t(a)], &run.values[size_t(b)], sizeof(double)) == 0;
    };

    std::vector<Item> marks;    // evaluated first, on every core
    std::vector<Item> stretch;  // the first mark of each stretch between two marks
    for (int s = 0; s < sequences; ++s) {
        const bool runsOnly = monotone(s);
        // A sequence not known to be monotone gets every item as a mark and no stretch, so nothing
        // in it is filled by copying.
        const long long every = runsOnly ? kEvery : 1;
        for (long long i = 0; i < length; i += every) {
            if (runsOnly && i > 0)
                stretch.push_back({s, i - every});
            marks.push_back({s, i});
        }
        // The last item must be a mark too, or the tail would have no upper end: length 150 gives
        // marks 0, 64, 128 and 149, and stretches from 0, 64 and 128.
        const long long last = marks.back().item;
        if (last != length - 1) {
            if (runsOnly)
                stretch.push_back({s, last});
            marks.push_back({s, length - 1});
        }
    }
    ForEachItem(static_cast<long long>(marks.size()), cost, [&](long long m) { evaluate(marks[size_t(m)]); }, progress);
    // Stretches share only their end marks, which are just read here, so no two threads write the
    // same item.
    ForEachItem(static_cast<long long>(stretch.size()), cost * 8, [&](long long m) {
        const Item first = stretch[size_t(m)];
        EvaluatedItems<double>& run = runs[size_t(first.sequence)];
        std::vector<std::pair<long long, long long>> open{{first.item, std::min(first.item + kEvery, length - 1)}};
        while (!open.empty()) {
            const auto [low, high] = open.back();
            open.pop_back();
            if (high - low <= 1)
                continue;
            // Rests on `monotone`: equal ends leave nothing different between them. Between two
            // faults, the lower end's exception is copied.
            if (same(run, low, high)) {
                for (long long i = low + 1; i < high; ++i) {
                    run.values[size_t(i)] = run.values[size_t(low)];
                    run.faults[size_t(i)] = run.faults[size_t(low)];
                }
                continue;
            }
            const long long middle = low + (high - low) / 2;
            evaluate({first.sequence, middle});
            open.push_back({middle, high});
            open.push_back({low, middle});
        }
    }, progress);
    return runs;
}
