#pragma once
#include "numbers/ParallelWork.h"

#include <functional>
#include <vector>

// The values of several sequences at once, item i of sequence s being value(s, i), a pure function
// that runs on any thread in any order, and the fault each item raised.
//
// A sequence `monotone` (its values never fall or never rise as i grows, and the items that fault
// are one run at one of its ends: what a window proves of a product before it bisects for its
// critical time) is not evaluated at every item: between two evaluated items whose values are the
// same to the last bit, every value is that value (a monotone sequence that comes back to where it
// was has stayed there), and between two faulting items every item faults. So each such sequence
// is evaluated every 64th item and at its last, and then every stretch between two of those is
// filled where its ends say the same and halved where they do not: only the ends of each run of
// equal values are looked for. Any other sequence is evaluated at every item.
//
// A filled fault is the fault of the stretch's first end, not necessarily the item's own: a caller
// that raises a fault where the plain loop would meets that fault by evaluating the item again.
std::vector<EvaluatedItems<double>> EvaluateRuns(int sequences, long long length, long long cost,
                                                 const std::function<double(int sequence, long long item)>& value,
                                                 const std::function<bool(int sequence)>& monotone,
                                                 const WorkProgress& progress = {});
