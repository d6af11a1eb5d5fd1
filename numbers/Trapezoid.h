#pragma once
#include <functional>
#include <vector>

// The mean time a system stays in each state subset during [0, D]: the composite trapezoidal
// rule with 999 equal intervals over the reliability values of every state.
//
// `evaluate(t, values)` fills values[s] (s = 1 ... states) with the reliability of every state at
// time t, already rounded as it is shown. Each node is evaluated once for all states, and every
// state's sum is formed in the order of the per-state rule: the inner nodes 2 ... 999, then half
// of node 1, then half of node 1000.
class TrapezoidIntegration {
public:
    static constexpr int kNodes = 1000;

    // The nodes t_1 ... t_1000 (index 0 ... 999): h accumulated from 0, the last set to D exactly.
    static std::vector<double> Nodes(double D);

    // I(s) for s = 1 ... states (index 0 unused), each h * sum rounded to 4 decimals.
    static std::vector<double> Integrals(double D, int states,
                                         const std::function<void(double t, std::vector<double>& values)>& evaluate);
};
