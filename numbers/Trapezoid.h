#pragma once
#include "numbers/ParallelWork.h"

#include <functional>
#include <vector>

// The mean time a system stays in each state subset during [0, D]: the composite trapezoidal
// rule with 999 equal intervals over the reliability values of every state.
//
// Each node is evaluated once for all states, and every state's sum is formed in the order of
// the per-state rule: the inner nodes 2 ... 999, then half of node 1, then half of node 1000.
class TrapezoidIntegration {
public:
    static constexpr int kNodes = 1000;

    // What one node does, in three parts so that the nodes can be evaluated on every core:
    struct Node {
        // Fills values[s] (s = 1 ... states) with the reliability of every state at time t, already
        // rounded as it is shown. A pure function of t: it runs on any thread, in any order.
        std::function<void(double t, std::vector<double>& values)> evaluate;
        // What the loop keeps of a node once its values are known; run in node order.
        std::function<void(const std::vector<double>& values)> keep = {};
        // The node at which the loop first faults, done as the one-thread loop does it, writes
        // included, up to the fault it raises. Empty: evaluate raises it.
        std::function<void(double t)> fault = {};
        // About how many exp evaluations a node takes (0: one per state); small work stays on
        // the calling thread.
        long long cost = 0;
        // For fewer evaluations, both or neither: the value of state s alone at t, to the bit
        // what evaluate leaves in values[s], and whether that value is monotone in t (as for a
        // monotone curve: it never falls or never rises, and faults only in one run at an end).
        // With products allowed to end early, a monotone state is then evaluated only at the ends
        // of its runs of equal values over the nodes (the nodes are monotone in their index).
        std::function<double(double t, int s)> stateValue = {};
        std::function<bool(int s)> stateMonotone = {};
    };

    // The nodes t_1 ... t_1000 (index 0 ... 999): h accumulated from 0, the last set to D exactly.
    static std::vector<double> Nodes(double D);

    // I(s) for s = 1 ... states (index 0 unused), each h * sum rounded to 4 decimals.
    static std::vector<double> Integrals(double D, int states, const Node& node, const WorkProgress& progress = {});
};
