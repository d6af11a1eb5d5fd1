/*
 * Holds one process-wide switch, on at start, which threads read atomically.
 */
#include "numbers/EarlyEnd.h"

#include <atomic>

namespace {
std::atomic<bool> allowed{true};
}

bool EarlyEnd::Allowed() { return allowed.load(std::memory_order_relaxed); }

void EarlyEnd::Allow(bool allow) { allowed = allow; }
