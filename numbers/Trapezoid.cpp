#include "numbers/Trapezoid.h"

#include "numbers/EarlyEnd.h"
#include "numbers/MonotoneRuns.h"
#include "numbers/NumberRules.h"

#include <algorithm>

namespace {
double stepOf(double D) { return Store(Divide(D, 999.0L)); }

// The nodes in the order the sums take them: the inner ones, then the two ends.
int nodeInOrder(int position)
{
    constexpr int last = TrapezoidIntegration::kNodes - 1;
    if (position < last - 1)
        return position + 1;
    return position == last - 1 ? 0 : last;
}

// The nodes move one way: h has one sign and rounding to the nearest double keeps the order of
// sums, but the last node is set to D, which a subnormal h could leave behind the node before it.
bool inOrder(const std::vector<double>& nodes)
{
    return std::is_sorted(nodes.begin(), nodes.end()) || std::is_sorted(nodes.rbegin(), nodes.rend());
}

using Node = TrapezoidIntegration::Node;

// Every node's values, each node in full.
std::vector<std::exception_ptr> everyNode(const std::vector<double>& nodes, const Node& node,
                                          std::vector<std::vector<double>>& values, int states,
                                          const WorkProgress& progress)
{
    std::vector<std::exception_ptr> faults(nodes.size());
    ForEachItem(static_cast<long long>(nodes.size()), node.cost > 0 ? node.cost : states, [&](long long j) {
        try {
            node.evaluate(nodes[j], values[j]);
        } catch (...) {
            faults[j] = std::current_exception();
        }
    }, progress);
    return faults;
}

// The same values, each state's monotone runs over the nodes filled. A node where some state
// faults is marked with that fault; which fault the plain loop raises there is found by
// evaluating the node in full (see below).
std::vector<std::exception_ptr> nodeRuns(const std::vector<double>& nodes, const Node& node,
                                         std::vector<std::vector<double>>& values, int states,
                                         const WorkProgress& progress)
{
    const long long stateCost = std::max(node.cost > 0 ? node.cost / std::max(states, 1) : 1, 1LL);
    const std::vector<EvaluatedItems<double>> runs = EvaluateRuns(
        states, static_cast<long long>(nodes.size()), stateCost,
        [&](int s, long long j) { return node.stateValue(nodes[size_t(j)], s + 1); },
        [&](int s) { return node.stateMonotone(s + 1); }, progress);
    std::vector<std::exception_ptr> faults(nodes.size());
    for (size_t j = 0; j < nodes.size(); ++j)
        for (int s = 1; s <= states; ++s) {
            if (runs[size_t(s - 1)].faults[j] && !faults[j])
                faults[j] = runs[size_t(s - 1)].faults[j];
            values[j][size_t(s)] = runs[size_t(s - 1)].values[j];
        }
    return faults;
}
}  // namespace

std::vector<double> TrapezoidIntegration::Nodes(double D)
{
    const double h = stepOf(D);
    std::vector<double> nodes(kNodes);
    nodes[0] = 0.0;
    for (int j = 1; j < kNodes; ++j)
        nodes[j] = Store(static_cast<long double>(nodes[j - 1]) + h);
    nodes[kNodes - 1] = D;
    return nodes;
}

std::vector<double> TrapezoidIntegration::Integrals(double D, int states, const Node& node,
                                                    const WorkProgress& progress)
{
    const double h = stepOf(D);
    const std::vector<double> nodes = Nodes(D);
    std::vector<std::vector<double>> values(kNodes, std::vector<double>(states + 1, 0.0));
    const bool runs = node.stateValue && node.stateMonotone && EarlyEnd::Allowed() && inOrder(nodes);
    const std::vector<std::exception_ptr> faults =
        runs ? nodeRuns(nodes, node, values, states, progress) : everyNode(nodes, node, values, states, progress);

    std::vector<double> sums(states + 1, 0.0);
    for (int position = 0; position < kNodes; ++position) {
        const int j = nodeInOrder(position);
        if (faults[j]) {
            if (node.fault)
                node.fault(nodes[j]);
            // A fault of the runs may be a filled one, or a later state's where the node in full
            // meets another first: the node in full raises the loop's own.
            if (runs) {
                std::vector<double> scratch(states + 1, 0.0);
                node.evaluate(nodes[j], scratch);
            }
            std::rethrow_exception(faults[j]);
        }
        const long double weight = position < kNodes - 2 ? 1.0L : 0.5L;
        for (int s = 1; s <= states; ++s)
            sums[s] = Store(sums[s] + weight * values[j][s]);
        if (node.keep)
            node.keep(values[j]);
    }

    std::vector<double> integrals(states + 1, 0.0);
    for (int s = 1; s <= states; ++s)
        integrals[s] = RoundTo(static_cast<long double>(h) * sums[s], -4);
    return integrals;
}
