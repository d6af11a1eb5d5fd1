#include "numbers/Trapezoid.h"

#include "numbers/NumberRules.h"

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
    std::vector<std::exception_ptr> faults(kNodes);
    ForEachItem(kNodes, node.cost > 0 ? node.cost : states, [&](long long j) {
        try {
            node.evaluate(nodes[j], values[j]);
        } catch (...) {
            faults[j] = std::current_exception();
        }
    }, progress);

    std::vector<double> sums(states + 1, 0.0);
    for (int position = 0; position < kNodes; ++position) {
        const int j = nodeInOrder(position);
        if (faults[j]) {
            if (node.fault)
                node.fault(nodes[j]);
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
